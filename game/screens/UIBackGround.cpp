/*
 * Shows the apple count as a snapshot, taken at Start and again whenever UpdateApple runs.
 */
#include "game/screens/UIBackGround.h"

#include <string>

#include "engine/UIText.h"
#include "game/data/GameManager.h"

void UIBackGround::Start() { UpdateApple(); }

void UIBackGround::UpdateApple() {
    if (txtApple && GameManager::ins) txtApple->text = std::to_string(GameManager::ins->countApple);
}
