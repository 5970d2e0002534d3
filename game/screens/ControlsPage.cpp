#include "game/screens/ControlsPage.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

using engine::Action;
using engine::Key;
using engine::KeyBindings;

void ControlsPage::OnEnable() {
    if (message) message->text = kHint;
    Refresh();
}

void ControlsPage::OnDisable() {
    // Closed while listening: the next key is the game's again.
    engine().bindings().CancelCapture();
}

std::string ControlsPage::Caption(Action action) {
    switch (action) {
        case Action::Throw: return "THROW";
        case Action::Back: return "BACK";
        case Action::Pause: return "PAUSE";
        case Action::Mute: return "MUTE";
        case Action::Fullscreen: return "FULLSCREEN";
        case Action::Screenshot: return "SCREENSHOT";
        case Action::PageLeft: return "SHOP LEFT";
        case Action::PageRight: return "SHOP RIGHT";
    }
    return "";
}

std::string ControlsPage::KeysText(const KeyBindings::Slot& slot) {
    std::string text = KeyBindings::DisplayName(slot.key);
    if (slot.extra != Key::Unknown) text += " / " + KeyBindings::DisplayName(slot.extra);
    if (slot.pad != Key::Unknown) text += "  ·  " + KeyBindings::DisplayName(slot.pad);
    return text;
}

void ControlsPage::Listen(Action action) {
    Refresh();
    for (Row& row : rows)
        if (row.action == action && row.keys) row.keys->text = "PRESS A KEY…";
    if (message) message->text = "PRESS A KEY OR A BUTTON FOR " + Caption(action);
    engine().bindings().BeginCapture([this, action](Key key) { Chosen(action, key); });
}

void ControlsPage::Chosen(Action action, Key key) {
    KeyBindings& bindings = engine().bindings();
    if (key == Key::Unknown) {
        // A tap elsewhere: nothing chosen.
        if (message) message->text = kHint;
        Refresh();
        return;
    }
    Action holder = action;
    const std::string name = KeyBindings::DisplayName(key);
    const std::string added = KeyBindings::DisplayName(bindings.For(action).extra);
    switch (bindings.Bind(action, key, &holder)) {
        case KeyBindings::Result::Bound:
            bindings.Save(engine().prefs());
            if (message) message->text = Caption(action) + " IS NOW " + name;
            break;
        case KeyBindings::Result::Added:
            bindings.Save(engine().prefs());
            if (message) message->text = name + " ADDED FOR " + Caption(action);
            break;
        case KeyBindings::Result::Replaced:
            bindings.Save(engine().prefs());
            if (message) message->text = name + " REPLACES " + added + " FOR " + Caption(action);
            break;
        case KeyBindings::Result::InUse:
            if (message) message->text = name + " IS ALREADY USED FOR " + Caption(holder);
            break;
        case KeyBindings::Result::Fixed:
            if (message) message->text = name + " IS KEPT FOR THE MENUS";
            break;
    }
    Refresh();
}

void ControlsPage::ResetDefaults() {
    engine().bindings().CancelCapture();
    engine().bindings().ResetDefaults();
    engine().bindings().Save(engine().prefs());
    if (message) message->text = "EVERY ACTION HAS ITS FIRST KEYS AGAIN, NO ADDED ONES";
    Refresh();
}

void ControlsPage::Back() {
    gameObject().SetActive(false);
    if (settingsPanel) settingsPanel->SetActive(true);
}

void ControlsPage::Refresh() {
    for (Row& row : rows)
        if (row.keys) row.keys->text = KeysText(engine().bindings().For(row.action));
}
