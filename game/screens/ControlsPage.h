#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/KeyBindings.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

// The settings popup's controls page: one row per action with its keys and gamepad
// button. Pressing a row's button listens for the next key or button: a key joins the
// action's own (a second one replaces the first added), a button takes the pad slot,
// unless another action has it (the page says which) or it is a menu key. The page says
// what the choice did. Kept in the preferences at once.
class ControlsPage : public engine::Component {
public:
    struct Row {
        engine::Action action = engine::Action::Throw;
        engine::UIText* keys = nullptr;  // "SPACE  ·  PAD A", or the listening prompt
    };
    std::vector<Row> rows;                         // scene values
    engine::UIText* message = nullptr;             // what the last choice did
    engine::GameObject* settingsPanel = nullptr;   // the page it came from


    void OnEnable() override;
    void OnDisable() override;

    void Listen(engine::Action action);
    void ResetDefaults();
    void Back();

    static std::string Caption(engine::Action action);
    // The text table key of Caption.
    static std::string CaptionKey(engine::Action action);
    static std::string KeysText(const engine::KeyBindings::Slot& slot);

private:
    void Chosen(engine::Action action, engine::Key key);
    void Refresh();
};
