/*
 * Turns the keys a player has chosen into the default keys the game reads, and keeps those choices
 * as text preferences. The shared state is one slot per action: binding, loading and resetting
 * write it, while translation and saving read it. A frame's keys go either to a waiting capture
 * handler, untranslated, or through translation.
 */
#include "engine/KeyBindings.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace engine {
namespace {

// Translate and Bind stop at the first match in this order, and Load lets earlier actions keep a
// contested key. A new action must be added here too: a list shorter than the count would be
// padded with value 0, which is Throw.
constexpr Action kActions[kActionCount] = {Action::Throw,      Action::Back,       Action::Pause,
                                           Action::Mute,       Action::Fullscreen, Action::Screenshot,
                                           Action::PageLeft,   Action::PageRight};

}  // namespace

KeyBindings::Slot KeyBindings::Default(Action action) {
    switch (action) {
        case Action::Throw: return {Key::Space, Key::PadA};
        case Action::Back: return {Key::Escape, Key::PadB};
        case Action::Pause: return {Key::P, Key::PadStart};
        case Action::Mute: return {Key::M, Key::Unknown};
        case Action::Fullscreen: return {Key::F11, Key::Unknown};
        case Action::Screenshot: return {Key::F12, Key::Unknown};
        case Action::PageLeft: return {Key::PageUp, Key::PadL};
        case Action::PageRight: return {Key::PageDown, Key::PadR};
    }
    return {};
}

const char* KeyBindings::ActionName(Action action) {
    switch (action) {
        case Action::Throw: return "Throw";
        case Action::Back: return "Back";
        case Action::Pause: return "Pause";
        case Action::Mute: return "Mute";
        case Action::Fullscreen: return "Fullscreen";
        case Action::Screenshot: return "Screenshot";
        case Action::PageLeft: return "PageLeft";
        case Action::PageRight: return "PageRight";
    }
    return "?";
}

bool KeyBindings::IsPadButton(Key key) {
    switch (key) {
        case Key::PadA: case Key::PadB: case Key::PadStart: case Key::PadL: case Key::PadR:
        case Key::PadX: case Key::PadY: case Key::PadBack: return true;
        default: return false;
    }
}

// Unknown counts as fixed so that Bind refuses it: passing on the Key::Unknown of a cancelled
// capture changes no slot.
bool KeyBindings::IsFixed(Key key) {
    switch (key) {
        case Key::Enter: case Key::Tab: case Key::BackTab: case Key::Up: case Key::Down:
        case Key::Left: case Key::Right: case Key::Unknown: return true;
        default: return false;
    }
}

namespace {
KeyBindings::NameLookup& Lookup() {
    static KeyBindings::NameLookup lookup;
    return lookup;
}
}  // namespace

void KeyBindings::SetNameLookup(NameLookup lookup) { Lookup() = std::move(lookup); }

std::string KeyBindings::DisplayName(Key key) {
    if (Lookup())
        if (std::string name = Lookup()(key); !name.empty()) return name;
    switch (key) {
        case Key::Space: return "SPACE";
        case Key::Escape: return "ESC";
        case Key::Enter: return "ENTER";
        case Key::PageUp: return "PG UP";
        case Key::PageDown: return "PG DOWN";
        case Key::PadA: return "PAD A";
        case Key::PadB: return "PAD B";
        case Key::PadX: return "PAD X";
        case Key::PadY: return "PAD Y";
        case Key::PadStart: return "START";
        case Key::PadBack: return "SELECT";
        case Key::PadL: return "PAD LB";
        case Key::PadR: return "PAD RB";
        case Key::Unknown: return "—";
        default: break;
    }
    std::string name = KeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return name;
}

Key KeyBindings::Translate(Key pressed) const {
    if (pressed == Key::Unknown) return pressed;
    // Slots are searched before defaults, so a default key that now serves a different action
    // takes its new meaning. With Throw's key loaded as Q, Q comes out as Space, while Space
    // itself matches no slot and is swallowed by the second loop.
    for (Action a : kActions) {
        const Slot& s = For(a);
        if (s.key == pressed || s.extra == pressed) return Default(a).key;
        if (s.pad == pressed) return Default(a).pad;
    }
    // A default key whose action now has another one does nothing.
    for (Action a : kActions) {
        const Slot d = Default(a);
        if (d.key == pressed || d.pad == pressed) return Key::Unknown;
    }
    return pressed;
}

KeyBindings::Result KeyBindings::Bind(Action action, Key pressed, Action* holder) {
    if (IsFixed(pressed)) return Result::Fixed;
    const bool pad = IsPadButton(pressed);
    // The other actions are checked before anything is written, so a refusal leaves the slots as
    // they were, and holder is set only for InUse. The action's own slot is skipped, since
    // pressing its current key again is no conflict.
    for (Action a : kActions) {
        if (a == action) continue;
        const Slot& s = For(a);
        if (pad ? s.pad == pressed : s.key == pressed || s.extra == pressed) {
            if (holder) *holder = a;
            return Result::InUse;
        }
    }
    Slot& slot = slots_[std::size_t(action)];
    if (pad) {
        slot.pad = pressed;
        return Result::Bound;
    }
    // Without this, pressing Space for a Throw already on Space would store it twice and push out
    // an added key.
    if (slot.key == pressed || slot.extra == pressed) return Result::Bound;
    const bool had = slot.extra != Key::Unknown;
    slot.extra = pressed;
    return had ? Result::Replaced : Result::Added;
}

void KeyBindings::ResetDefaults() {
    for (Action a : kActions) slots_[std::size_t(a)] = Default(a);
}

// The action's name is part of the stored key, so renaming one in ActionName orphans what players
// have saved.
std::string KeyBindings::PrefKey(Action action, bool pad) {
    return std::string(pad ? "BindPad" : "BindKey") + ActionName(action);
}

std::string KeyBindings::ExtraPrefKey(Action action) { return std::string("BindKey2") + ActionName(action); }

bool KeyBindings::IsPrefKey(const std::string& key) {
    for (int i = 0; i < kActionCount; ++i)
        for (bool pad : {false, true})
            if (key == PrefKey(Action(i), pad) || key == ExtraPrefKey(Action(i))) return true;
    return false;
}

namespace {
// The three places of a slot, in the order they are loaded and checked.
enum class Place { Key, Extra, Pad };
constexpr Place kPlaces[] = {Place::Key, Place::Extra, Place::Pad};
Key& At(KeyBindings::Slot& s, Place p) { return p == Place::Key ? s.key : p == Place::Extra ? s.extra : s.pad; }
}  // namespace

void KeyBindings::Load(const Preferences& prefs) {
    ResetDefaults();
    // First what is stored, then each slot checked against the ones before it, so that
    // keys swapped between two actions load as they were saved.
    std::array<Slot, kActionCount> wanted = slots_;
    auto prefName = [](Action a, Place p) { return p == Place::Extra ? ExtraPrefKey(a) : PrefKey(a, p == Place::Pad); };
    for (Action a : kActions)
        for (Place place : kPlaces) {
            const std::string name = prefName(a, place);
            if (!prefs.HasKey(name)) continue;
            const std::string text = prefs.GetString(name);
            Key key = text == "None" ? Key::Unknown : KeyFromName(text);
            const bool pad = place == Place::Pad;
            // KeyFromName gives Unknown for unreadable text as well, so the text itself is checked
            // for "None". That empties an extra or pad slot but is refused for an action's own
            // key. A real key must suit its place: PadX under BindKeyThrow is refused.
            const bool fits = key == Key::Unknown ? text == "None" && place != Place::Key
                                                  : !IsFixed(key) && IsPadButton(key) == pad;
            if (!fits) {
                Log::Warning(prefs.FilePath() + ": " + name + " = \"" + text + "\" is not a key for it; the default stays");
                continue;
            }
            At(wanted[std::size_t(a)], place) = key;
        }
    // Emptied so that a key is compared only with slots already settled. If Throw was saved as P
    // and Pause as Space, checking against the defaults would reject P because Pause still held
    // it.
    for (auto& s : slots_) s = {};
    for (Action a : kActions)
        for (Place place : kPlaces) {
            Key key = At(wanted[std::size_t(a)], place);
            const bool pad = place == Place::Pad;
            auto taken = [&](Key k) {
                if (k == Key::Unknown) return false;
                for (const Slot& s : slots_)
                    if (pad ? s.pad == k : s.key == k || s.extra == k) return true;
                return false;
            };
            if (taken(key)) {
                Log::Warning(prefs.FilePath() + ": " + prefName(a, place) +
                             " clashes with another action; the default stays");
                // The default may itself be gone. If Throw's stored key is Escape and Back has
                // none stored, Back wants Escape, finds it taken, falls back to Escape again and
                // ends with no key of its own.
                key = place == Place::Pad ? Default(a).pad : place == Place::Key ? Default(a).key : Key::Unknown;
                if (taken(key)) key = Key::Unknown;
            }
            At(slots_[std::size_t(a)], place) = key;
        }
}

void KeyBindings::Save(Preferences& prefs) const {
    for (Action a : kActions) {
        const Slot& s = For(a);
        prefs.SetString(PrefKey(a, false), s.key == Key::Unknown ? "None" : KeyName(s.key));
        // An empty pad slot is written as "None" because Load would read a missing entry as the
        // default.
        prefs.SetString(PrefKey(a, true), s.pad == Key::Unknown ? "None" : KeyName(s.pad));
        prefs.SetString(ExtraPrefKey(a), s.extra == Key::Unknown ? "None" : KeyName(s.extra));
    }
}

void KeyBindings::Apply(InputFrame& frame) {
    if (capture_) {
        if (!frame.keysPressed.empty()) {
            // The handler is moved out and the member cleared before the call, so a handler may
            // begin another capture without it being wiped afterwards. It gets the raw key, and
            // other keys pressed in the same frame are dropped.
            auto onKey = std::move(capture_);
            capture_ = nullptr;
            Key pressed = frame.keysPressed.front();
            frame.keysPressed.clear();
            onKey(pressed);
            return;
        }
        if (frame.pointerPressed) {
            auto onKey = std::move(capture_);
            capture_ = nullptr;
            onKey(Key::Unknown);
        }
    }
    // Two keys of one action can arrive together: with Q added to Throw, Space and Q in one frame
    // yield Space twice.
    std::vector<Key> translated;
    for (Key k : frame.keysPressed) {
        Key t = Translate(k);
        if (t != Key::Unknown) translated.push_back(t);
    }
    frame.keysPressed = std::move(translated);
}

}  // namespace engine
