#pragma once

namespace engine {
class GameObject;
}
class ControlsPage;
class UiKit;

// The settings popup's controls page: a panel of the popup's size beside its main panel,
// one row per action, a line that says what the last choice did, "reset to defaults" and
// the way back. Inactive until the popup's controls button opens it.
class ControlsLayout {
public:
    static ControlsPage* Build(UiKit& kit, engine::GameObject* popupRoot, engine::GameObject* settingsPanel);
};
