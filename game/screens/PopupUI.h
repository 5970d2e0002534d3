#pragma once
#include "engine/Component.h"
#include "engine/Template.h"
#include "game/data/MenuPopup.h"

class ExpPopup;
class SettingPopup;
class PopupGift;

// Switches the popups over the screens (settings and gift; the gameplay screen hosts
// its own) and floats the not-enough notice.
class PopupUI : public engine::Component {
public:
    static inline PopupUI* ins = nullptr;

    ExpPopup* expPopup = nullptr;
    SettingPopup* settingPopup = nullptr;
    PopupGift* gift = nullptr;
    engine::Template txtNotEnough;

    // How long one notice floats before it goes back to its pool, seconds.
    static constexpr double kNotEnoughSeconds = 0.667;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangePopup(MenuPopup menuPopup);
    void SpawnNotEnough();

    // The popup open on top right now, wherever it is hosted (None when there is none).
    MenuPopup OpenPopup() const;
};
