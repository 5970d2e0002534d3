/*
 * Shows one power-up card as unlocked or locked from its record's flag, and hands a press to the
 * screen with the card's id.
 */
#include "game/rewards/ItemPowerup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/rewards/UIPowerUp.h"
#include "game/data/TextTable.h"

void ItemPowerup::CheckUnlock() {
    GameManager* gm = GameManager::ins;
    // With no GameManager, or an id past the end of the list, the card shows as locked.
    const bool unlocked = gm && id < int(gm->dataItem.size()) && gm->dataItem[id]->isUnlock;
    if (imageItem) imageItem->gameObject().SetActive(unlocked);
    if (imageItemLock) imageItemLock->gameObject().SetActive(!unlocked);
    if (buttonPopup) buttonPopup->SetActive(unlocked);
    if (unlocked) {
        // NOTE: a fixed trace line, as recorded sessions hold it; do not reword it.
        engine::Log::Info("???");
        return;
    }
    // Numbered from 1, so id 0 gives 1; an unlocked card keeps its text.
    ShowText(txtDescription, "powerup.n", {{"n", std::to_string(id + 1)}});
}

void ItemPowerup::PopupPower() {
    if (screen) screen->OpenPopup(id);
}
