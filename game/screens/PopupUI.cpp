#include "game/screens/PopupUI.h"

#include "game/screens/ControlUI.h"

void PopupUI::Awake() { ins = this; }

void PopupUI::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void PopupUI::ChangePopup(MenuPopup popup) {
    current = popup;
    if (setting && popup != MenuPopup::Setting) setting->Show(false);
    if (gift && popup != MenuPopup::Gift) gift->Show(false);
    if (setting && popup == MenuPopup::Setting) setting->Show(true);
    if (gift && popup == MenuPopup::Gift) gift->Show(true);
}
