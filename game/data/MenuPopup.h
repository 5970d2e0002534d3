#pragma once

// Which popup is shown over the screens.
enum class MenuPopup { None, Exp, Setting, Revive, UnlockKnife, NextChallenge, Gift };

const char* MenuPopupName(MenuPopup popup);
