#pragma once

namespace engine {
class GameObject;
}

class SettingPopup;
class UiBuilder;
struct SocialLinks;

// The settings popup on `canvas`: a panel of switch rows, then the four social buttons
// with their reward badges, and the close button; and the settings button on the home
// screen `home`. Rows are a list, so a new setting is one entry.
class SettingLayout {
public:
    static SettingPopup* Build(UiBuilder& b, engine::GameObject* canvas, engine::GameObject* home,
                               const SocialLinks& links);
};
