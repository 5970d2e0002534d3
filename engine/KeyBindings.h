#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/Input.h"

namespace engine {

class Preferences;

// The actions a player can give other keys, each with a keyboard key, a second keyboard
// key the player may add (as desktop games offer) and a gamepad button.
enum class Action { Throw, Back, Pause, Mute, Fullscreen, Screenshot, PageLeft, PageRight };
constexpr int kActionCount = 8;

// Which key or gamepad button does what. The game and the backends read the default keys
// ("Space throws"); every pressed key is first translated, so a key given to an action
// arrives as that action's default key, and a default key given away arrives as nothing.
// Keys no action uses pass unchanged; the menu keys (Enter, Tab, the arrows) stay fixed,
// so the menus can always be worked.
class KeyBindings {
public:
    struct Slot {
        Key key = Key::Unknown;    // keyboard: the action's own key
        Key pad = Key::Unknown;    // gamepad button; Unknown = none
        Key extra = Key::Unknown;  // keyboard: one the player added; Unknown = none
    };
    // Bound: a pad button took the pad slot (or the key was the action's already);
    // Added: a key joined the action's own; Replaced: it took the place of the one added.
    enum class Result { Bound, Added, Replaced, InUse, Fixed };

    KeyBindings() { ResetDefaults(); }

    static Slot Default(Action action);
    static const char* ActionName(Action action);  // "Throw", "PageLeft"...
    // True for the preference keys Save writes ("BindKeyThrow", "BindPadPause"...).
    static bool IsPrefKey(const std::string& key);
    static bool IsPadButton(Key key);
    // A menu key no action can take.
    static bool IsFixed(Key key);
    // The name a player reads: "SPACE", "ESC", "PAGE UP", "PAD A", "Q".
    static std::string DisplayName(Key key);
    // The player's language's name for a key ("LEERTASTE"), or "" to keep the name above;
    // DisplayName asks it first. Process-wide, like the language itself.
    using NameLookup = std::function<std::string(Key)>;
    static void SetNameLookup(NameLookup lookup);

    const Slot& For(Action action) const { return slots_[std::size_t(action)]; }
    // The key the game reads for `pressed`.
    Key Translate(Key pressed) const;

    // Gives `action` the pressed key: a key is added beside the action's own (or replaces
    // the one added before), a gamepad button goes to its gamepad slot. Refused when
    // another action has it (`holder` says which) or it is a menu key.
    Result Bind(Action action, Key pressed, Action* holder = nullptr);
    void ResetDefaults();

    // Stored as text in the preferences, one key per slot ("BindKeyThrow" = "Q"). A stored
    // value that is not a key, is a menu key or clashes with an earlier slot keeps the
    // default (or none, if that is taken too) with one warning.
    void Load(const Preferences& prefs);
    void Save(Preferences& prefs) const;
    static std::string PrefKey(Action action, bool pad);
    static std::string ExtraPrefKey(Action action);  // "BindKey2Throw"

    // While capturing, the next key or button pressed goes to `onKey` instead of the game
    // (nothing else hears it); a pointer press cancels with Key::Unknown and then acts.
    void BeginCapture(std::function<void(Key)> onKey) { capture_ = std::move(onKey); }
    void CancelCapture() { capture_ = nullptr; }
    bool capturing() const { return bool(capture_); }

    // Tick phase 1: captures or translates the frame's keys in place.
    void Apply(InputFrame& frame);

private:
    std::array<Slot, kActionCount> slots_{};
    std::function<void(Key)> capture_;
};

}  // namespace engine
