/*
 * Lets the player rebind keys and shows the outcome. Listen puts a prompt in the chosen row and
 * hands the key bindings a callback; the captured key arrives in Chosen, which tries to bind it
 * and turns the result into a message. Refresh rewrites the rows from the bindings, so it also
 * wipes a prompt. The bindings own the state, and this page saves them only after a change.
 */
#include "game/screens/ControlsPage.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "game/data/TextTable.h"

using engine::Action;
using engine::Key;
using engine::KeyBindings;

void ControlsPage::OnEnable() {
    ShowText(message, "controls.hint");
    Refresh();
}

void ControlsPage::OnDisable() {
    // Closed while listening: the next key is the game's again.
    engine().bindings().CancelCapture();
}

std::string ControlsPage::Caption(Action action) {
    const std::string key = CaptionKey(action);
    return key.empty() ? "" : Tr(key);
}

std::string ControlsPage::CaptionKey(Action action) {
    switch (action) {
        case Action::Throw: return "controls.action.throw";
        case Action::Back: return "controls.action.back";
        case Action::Pause: return "controls.action.pause";
        case Action::Mute: return "controls.action.mute";
        case Action::Fullscreen: return "controls.action.fullscreen";
        case Action::Screenshot: return "controls.action.screenshot";
        case Action::PageLeft: return "controls.action.shop_left";
        case Action::PageRight: return "controls.action.shop_right";
    }
    // Reached by a value outside the cases above; Caption turns the empty key into an empty text
    // without a table lookup.
    return "";
}

// The main key is written in any case, the other two only when set: Space with pad A and no extra
// gives "SPACE  ·  PAD A".
std::string ControlsPage::KeysText(const KeyBindings::Slot& slot) {
    std::string text = KeyBindings::DisplayName(slot.key);
    if (slot.extra != Key::Unknown) text += " / " + KeyBindings::DisplayName(slot.extra);
    if (slot.pad != Key::Unknown) text += "  ·  " + KeyBindings::DisplayName(slot.pad);
    return text;
}

void ControlsPage::Listen(Action action) {
    // Clears the prompt of a row that was listening before, so that only the new row shows one.
    Refresh();
    for (Row& row : rows)
        if (row.action == action && row.keys) ShowText(row.keys, "controls.press_key");
    ShowText(message, "controls.press_for", {{"action", Caption(action)}});
    // The callback holds this page, so the capture must not outlive it; OnDisable cancels it.
    engine().bindings().BeginCapture([this, action](Key key) { Chosen(action, key); });
}

void ControlsPage::Chosen(Action action, Key key) {
    KeyBindings& bindings = engine().bindings();
    if (key == Key::Unknown) {
        // A tap elsewhere: nothing chosen.
        ShowText(message, "controls.hint");
        Refresh();
        return;
    }
    Action holder = action;
    const std::string name = KeyBindings::DisplayName(key);
    // Read before Bind, which may overwrite the extra key; the Replaced message still needs the
    // old name.
    const std::string added = KeyBindings::DisplayName(bindings.For(action).extra);
    switch (bindings.Bind(action, key, &holder)) {
        case KeyBindings::Result::Bound:
            bindings.Save(engine().prefs());
            ShowText(message, "controls.is_now", {{"action", Caption(action)}, {"key", name}});
            break;
        case KeyBindings::Result::Added:
            bindings.Save(engine().prefs());
            ShowText(message, "controls.added", {{"key", name}, {"action", Caption(action)}});
            break;
        case KeyBindings::Result::Replaced:
            bindings.Save(engine().prefs());
            ShowText(message, "controls.replaces", {{"key", name}, {"old", added}, {"action", Caption(action)}});
            break;
        // Neither this result nor Fixed is saved. Here holder, filled in by Bind, names the action
        // that has the key.
        case KeyBindings::Result::InUse:
            ShowText(message, "controls.already_used", {{"key", name}, {"action", Caption(holder)}});
            break;
        case KeyBindings::Result::Fixed:
            ShowText(message, "controls.kept", {{"key", name}});
            break;
    }
    Refresh();
}

void ControlsPage::ResetDefaults() {
    // Ends any listening first, so a key pressed afterwards is not bound over the defaults.
    engine().bindings().CancelCapture();
    engine().bindings().ResetDefaults();
    engine().bindings().Save(engine().prefs());
    ShowText(message, "controls.reset_done");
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
