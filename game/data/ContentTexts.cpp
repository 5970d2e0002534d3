/*
 * Hands the names and descriptions found in the content records to the text table as sources,
 * skipping null boss, ladder and power-up pointers; a power-up's description3 is not registered,
 * as it is authored only.
 */
#include "game/data/ContentTexts.h"

#include "game/data/ContentRecords.h"
#include "game/data/TextTable.h"

void ContentTexts::Register(const ContentRecords& records, TextTable& table) {
    for (const auto& boss : records.dataBosses)
        if (boss) table.AddSource(boss->nameBoss);
    for (const auto& ladder : records.dataChallenges)
        if (ladder) table.AddSource(ladder->nameChallenge);
    for (const auto& item : records.dataItem) {
        if (!item) continue;
        table.AddSource(item->nameItem);
        table.AddSource(item->description);
        table.AddSource(item->description2);
    }
    for (const PageScroll& page : records.pageScrolls) table.AddSource(page.namePage);
}
