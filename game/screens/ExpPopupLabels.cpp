/*
 * Rewrites the level and experience labels on every update from LevelSystem and its front bar.
 */
#include "game/screens/ExpPopupLabels.h"

#include <cmath>
#include <string>

#include "engine/Slider.h"
#include "engine/UIText.h"
#include "game/data/LevelSystem.h"
#include "game/data/TextTable.h"

void ExpPopupLabels::Update() {
    const LevelSystem* levels = LevelSystem::ins;
    if (!levels) return;
    ShowText(txtLevel, "common.level_n", {{"level", std::to_string(levels->level + 1)}});
    if (txtExp && levels->expFront) {
        const engine::Slider& bar = *levels->expFront;
        // The bar moves through fractions, so both ends are rounded: 12.6 of 50 reads "13 / 50".
        txtExp->text = std::to_string(std::lround(bar.value)) + " / " + std::to_string(std::lround(bar.maxValue));
    }
}
