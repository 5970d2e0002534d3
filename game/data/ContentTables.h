#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataBoss.h"
#include "game/data/DataTarget.h"
#include "game/data/KnifeData.h"
#include "game/data/LevelData.h"

// Readers of the four comma-separated content tables and the boss shadow matcher.
//
// Every reader splits the text on line feeds, logs the line count and skips line 0 (the
// header); line r fills record r - 1. A carriage return before a line feed is dropped (a
// table saved with CRLF line ends reads like any other), blank lines at the end are not rows,
// and a last row without a final line feed is read. Number cells accept surrounding white
// space; a cell that does not parse stores 0, and is reported into `badCells` when given
// ("DataTarget.csv line 4 column 2: "abc" is not a whole number"). A row that lacks the highest column the reader needs,
// a knife sprite name without "_", or more data rows than records stops the reader at that
// row with one error line naming the table and the line: earlier rows keep what they were
// given, that row's record and all later ones keep their previous values.
//
// Each returns true when every data row was read. When `error` is given it also receives the
// text of the error line (the line is logged either way).
class ContentTables {
public:
    // "Level": 0 level (integer), 1 expNextLevel (float).
    static bool ReadLevel(std::string_view text, const std::vector<std::shared_ptr<LevelData>>& dataLevel,
                          std::string* error = nullptr, std::vector<std::string>* badCells = nullptr);

    // "DataKnife": 0 id (integer), 1 sprite name, 2 cost (integer). The sprite whose name equals
    // the cell becomes spriteKnife; "<a>_<b>" also names the shadow "<a>_shadow_<b>". A name
    // that matches no sprite leaves the previous one in place.
    static bool ReadKnife(std::string_view text, const std::vector<std::shared_ptr<KnifeData>>& dataKnife,
                          const std::vector<std::string>& knifeSpriteNames,
                          const std::vector<std::string>& knifeShadowSpriteNames, std::string* error = nullptr,
                          std::vector<std::string>* badCells = nullptr);

    // "DataBoss": 0 id (integer), 1 nameBoss (text as it stands).
    static bool ReadBoss(std::string_view text, const std::vector<std::shared_ptr<DataBoss>>& dataBosses,
                         std::string* error = nullptr, std::vector<std::string>* badCells = nullptr);

    // "DataTarget": 0 label (not read), 1 countKnifeNextStage, 2 posKnifeInTarget, 3..6 posApple1..4,
    // 7 not read, 8 rotateID. List cells hold integer angles separated by "-"; a cell whose first
    // part is "null" is an empty list; any other part that does not parse is an entry 0.
    static bool ReadStage(std::string_view text, const std::vector<std::shared_ptr<DataTarget>>& dataTarget,
                          std::string* error = nullptr, std::vector<std::string>* badCells = nullptr);

    // For each skin and each name: when the name's part before the first "_" is the skin id in
    // decimal, it becomes the skin's shadowSprite (the last match wins).
    static void GetSpriteShadow(const std::vector<std::shared_ptr<DataBoss>>& dataBosses,
                                const std::vector<std::string>& spriteShadowNames);

    // Cell parsing shared with the tools: decimal integer / float after trimming white space,
    // 0 when the cell does not parse.
    static int ParseIntCell(std::string_view cell);
    static float ParseFloatCell(std::string_view cell);
    // The data rows the readers read, in order (the header and blank lines at the end left
    // out, carriage returns before line feeds dropped), and how many there are.
    static std::vector<std::string_view> DataRows(std::string_view text);
    static size_t DataRowCount(std::string_view text);
    // `text` with control characters made visible ("\r", "\t", "\x01"), for messages.
    static std::string Visible(std::string_view text);
    // Splits on one character, keeping empty parts ("a,,b" gives three parts, "" gives one).
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};
