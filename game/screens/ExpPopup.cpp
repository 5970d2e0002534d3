/*
 * Carries out what LevelSystem asks of the experience popup through LevelView: the badge and the
 * level-up panel grow from nothing, and texts and icon are filled in. The scene parts are
 * optional, so a missing one is skipped.
 */
#include "game/screens/ExpPopup.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteCatalog.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/Motion.h"

// Turns both extras off at once, without shrinking them, and leaves the popup itself as it is.
void ExpPopup::ClearRun() {
    if (levelUp) levelUp->SetActive(false);
    if (sparkDoubleExp) sparkDoubleExp->SetActive(false);
}

bool ExpPopup::BadgeShown() const { return sparkDoubleExp && sparkDoubleExp->activeSelf(); }

void ExpPopup::ShowBadge(bool show, float seconds) {
    if (!sparkDoubleExp) return;
    engine::Transform& t = sparkDoubleExp->transform;
    if (show) {
        sparkDoubleExp->SetActive(true);
        t.localScale = {0, 0, 0};
        Motion::Scale(engine(), t, engine::Vec3::One(), seconds);
    } else {
        // Only shrinks the badge. Its object stays active, so BadgeShown remains true until
        // ClearRun or ClosePopup switches it off.
        Motion::Scale(engine(), t, {0, 0, 0}, seconds);
    }
}

void ExpPopup::ShowLevelUp(const std::string& itemSprite, float seconds) {
    // Set before the panel check, so the icon changes even where there is no panel.
    if (imageItem) imageItem->sprite = engine().sprites().Find(itemSprite);
    if (!levelUp) return;
    levelUp->SetActive(true);
    levelUp->transform.localScale = {0, 0, 0};
    Motion::Scale(engine(), levelUp->transform, engine::Vec3::One(), seconds);
}

void ExpPopup::ShowPowerUp(const std::string& title, const std::string& description) {
    if (txtPowerUp) txtPowerUp->text = title;
    if (txtDescription) txtDescription->text = description;
}

void ExpPopup::ClosePopup() {
    Show(false);
    if (sparkDoubleExp) sparkDoubleExp->SetActive(false);
}
