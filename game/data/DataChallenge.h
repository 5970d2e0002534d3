#pragma once
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "game/data/DataBoss.h"
#include "game/data/KnifeData.h"
#include "game/data/TextTable.h"

// One challenge ladder of ten boss rungs. `idBoss` and `knifeUnlock` point into the same
// shared boss and knife records that GameManager holds.
struct DataChallenge {
    std::string spiteChallenge;  // logo sprite name, e.g. "challenge_0"
    std::string nameChallenge;
    int levelBoss = 0;    // progress: current rung 0..9; 10 or more is a finished ladder
    int levelUnlock = 3;  // progress: rung whose win pays the next reward knife; +2 per reward
    int idUnlock = 0;     // progress: index into knifeUnlock of the next reward knife
    std::vector<std::shared_ptr<DataBoss>> idBoss;        // per rung: boss skin and name
    std::vector<std::shared_ptr<KnifeData>> knifeUnlock;  // reward knives in the order given
    std::vector<int> idStage;    // per rung: stage row whose knife and apple layout the boss uses
    std::vector<int> idRolling;  // per rung: stage row whose rotateID the boss uses
    std::vector<int> exp;        // per rung: experience for the boss (before the multiplier)

    // The name as the screens show it: in the player's language, in capitals like the rest
    // of the game's words.
    std::string DisplayName() const { return TextTable::Current().Upper(ContentText(nameChallenge)); }
};
