#pragma once
#include <memory>
#include <vector>

#include "game/data/DataBoss.h"
#include "game/data/DataChallenge.h"
#include "game/data/DataItem.h"
#include "game/data/DataTarget.h"
#include "game/data/KnifeData.h"
#include "game/data/LevelData.h"
#include "game/data/PageScroll.h"

// Every content record array the game holds, in GameManager's declaration order, plus the
// knife shop's page descriptors. Records are shared objects: a change made through any
// holder of a pointer is seen by all.
struct ContentRecords {
    std::vector<std::shared_ptr<DataBoss>> dataBosses;
    std::vector<std::shared_ptr<DataTarget>> dataTarget;
    std::vector<std::shared_ptr<KnifeData>> dataKnife;
    std::vector<std::shared_ptr<DataItem>> dataItem;
    std::vector<std::shared_ptr<LevelData>> dataLevel;
    std::vector<std::shared_ptr<DataChallenge>> dataChallenges;
    std::vector<PageScroll> pageScrolls;  // index equals page number

    // A copy with fresh records; challenge references point into the copy's own boss and
    // knife arrays (a reference to a record outside those arrays is dropped).
    ContentRecords DeepCopy() const;
};
