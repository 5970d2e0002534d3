#pragma once
#include "engine/Component.h"
#include "game/screens/MenuPopup.h"

class ControlUI;

// Switches the popups over the screens: at most one is shown at a time.
class PopupUI : public engine::Component {
public:
    static inline PopupUI* ins = nullptr;

    ControlUI* setting = nullptr;
    ControlUI* gift = nullptr;

    MenuPopup current = MenuPopup::None;

    void Awake() override;
    void OnDestroy() override;

    void ChangePopup(MenuPopup popup);
};
