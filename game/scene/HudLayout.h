#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class UIGamePlay;

// Builds the gameplay screen (the HUD over a run) with the popups it hosts, inactive.
class HudLayout {
public:
    static UIGamePlay* Build(UiKit& kit, engine::GameObject* parent);
};
