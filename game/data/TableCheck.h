#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"

// The records against the text tables they are imported from: the table readers run on a
// copy and every table-filled field the records do not hold yet is reported, with the
// messages naming the files inside `folder`. ContentCheck's table checks come here.
class TableCheck {
public:
    using Violations = std::vector<ContentCheck::Violation>;

    explicit TableCheck(std::string folder) : folder_(std::move(folder)) {}

    // Reads the Level table onto `imported` (a copy of the level records), as the game does
    // at every start, and checks what the game would then play: the table reads to its end,
    // has one row per level record, and every row's threshold is usable.
    Violations LevelTable(const ContentRecords& records, const std::optional<std::string>& text,
                          std::vector<std::shared_ptr<LevelData>>& imported) const;
    Violations Tables(const ContentRecords& records, const ContentCheck::TableTexts& tables,
                      const ContentCheck::SpriteNames& sprites) const;

private:
    std::string File(const char* name) const { return folder_ + "/" + name; }

    std::string folder_;
};
