#pragma once
#include "game/screens/ControlUI.h"

namespace engine {
class RectTransform;
class Transform;
class UIImage;
class UIText;
}  // namespace engine

// The reward knife won on a rung, before the win popup: equip it, or keep the knife in
// hand. Either way the win popup follows.
class PopupUnlockKnife : public ControlUI {
public:
    engine::UIText* nameBoss = nullptr;  // the defeated boss line
    engine::Transform* imageFlare = nullptr;   // decorative light rays
    engine::Transform* imageFlare1 = nullptr;
    engine::UIImage* imageKnife = nullptr;
    int idUnlock = 0;  // id of the reward knife
    engine::RectTransform* bg = nullptr;

    // Scene value: the body's scale-in, seconds. The rays behind the knife hold still (a
    // popup at rest draws no new frames).
    float showSeconds = 0.3f;

    void Show(bool value) override;
    void Equip();
    void NoThanks();
};
