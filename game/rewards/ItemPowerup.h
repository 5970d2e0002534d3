#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

class UIPowerUp;

// One entry of the power-up screen; shows power-up record `id`.
class ItemPowerup : public engine::Component {
public:
    // What a locked card says when pressed: power-ups come with the levels.
    static constexpr const char* kLockedHint = "powerup.locked_hint";  // a text table key
    int id = 0;  // set by UIPowerUp::InitItem
    engine::UIImage* imageItem = nullptr;
    engine::UIImage* imageItemLock = nullptr;
    engine::UIText* txtDescription = nullptr;
    engine::GameObject* buttonPopup = nullptr;
    engine::GameObject* loePartical = nullptr;  // burst shown after a paid upgrade lands here

    UIPowerUp* screen = nullptr;  // the screen that holds this entry

    void CheckUnlock();
    void PopupPower();
};
