/*
 * Turns comma-separated text into values stored in existing records; no record is created here, so
 * the arrays must already have their length. A public reader hands ReadRows a lambda that fills
 * one record, and ReadRows supplies the cells, counts lines and stops at the first row error. The
 * lambda takes numbers through a CellReader, which substitutes 0 for an unparsable cell and lets
 * the row go on. Rows and cells are string_view slices of the caller's text, so that text must
 * outlive the read; what is kept in a record is copied out. GetSpriteShadow works on names alone
 * and relies on boss ids that are already set.
 */
#include "game/data/ContentTables.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "engine/FloatChars.h"
#include "engine/Log.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Only moves the ends of the view, so nothing is copied and the result still points into the
// caller's text. Text made up of white space alone ends up empty, which the number parsers test
// for separately.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A leading "+" is accepted like a leading "-", but only directly before the number.
std::string_view StripPlus(std::string_view text) {
    // Needed because std::from_chars rejects a leading plus. "+5" becomes "5", while "+-5", "++5"
    // and a lone "+" stay as they are and then fail to parse, instead of passing as some other
    // number.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

void ReportError(std::string_view table, size_t line, const std::string& what, std::string* error) {
    // Editors count lines from 1: text line r is line r + 1 there.
    std::string message = std::string(table) + " line " + std::to_string(line + 1) + " (record " +
                          std::to_string(line - 1) + "): " + what +
                          "; reading stopped, this and later records keep their values";
    engine::Log::Error(message);
    if (error) *error = message;
}

// Reports cells that do not parse (they still store 0). Null when nobody asked.
class CellReader {
public:
    CellReader(std::string_view table, std::vector<std::string>* badCells) : table_(table), badCells_(badCells) {}
    // Must be called before the cells of a row are read, since Bad takes the line number for its
    // message from here.
    void AtLine(size_t line) { line_ = line; }

    int Int(const std::vector<std::string_view>& cells, size_t column) {
        return IntPart(cells[column], column, cells[column]);
    }
    float Float(const std::vector<std::string_view>& cells, size_t column) {
        const std::string_view text = StripPlus(Trim(cells[column]));
        float value = 0.0f;
        // Infinity and NaN are turned away even if the parser accepts them, so a stored value is
        // always finite.
        if (text.empty() || !engine::FloatChars::Parse(text, value) || !std::isfinite(value)) {
            // A number too large for the cell still reads as one in double precision.
            double wide = 0;
            const bool outOfRange = !text.empty() && engine::FloatChars::Parse(text, wide);
            Bad(column, cells[column], outOfRange ? "is out of range" : "is not a number");
            return 0.0f;
        }
        return value;
    }
    // One "-"-separated part of a list cell.
    int IntPart(std::string_view part, size_t column, std::string_view cell) {
        // Trimming comes first because from_chars does not skip leading white space, and the plus
        // can only be seen once it is the first character.
        const std::string_view text = StripPlus(Trim(part));
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
        // The whole text has to be consumed: for "12x" or "12.5" from_chars succeeds but stops
        // after "12", and the end check turns that into a bad cell instead of 12.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
            Bad(column, cell,
                ec == std::errc::result_out_of_range ? "is out of range for a whole number" : "is not a whole number");
            return 0;
        }
        return value;
    }

private:
    void Bad(size_t column, std::string_view cell, const char* what) {
        // Without a list the fault passes silently and the 0 is still stored. Messages are
        // appended and the list is never cleared here, so one list can collect the bad cells of
        // several tables.
        if (!badCells_) return;
        badCells_->push_back(std::string(table_) + ".csv line " + std::to_string(line_ + 1) + " column " +
                             std::to_string(column + 1) + ": \"" + ContentTables::Visible(cell) + "\" " + what);
    }
    std::string_view table_;
    std::vector<std::string>* badCells_;
    size_t line_ = 0;
};

// The common row loop. `readRow` gets the row's cells and its record index and returns an
// error text, or an empty string when the row was taken.
bool ReadRows(std::string_view table, std::string_view text, size_t recordCount, std::string* error,
              CellReader& cellReader,
              const std::function<std::string(const std::vector<std::string_view>&, size_t)>& readRow) {
    // Split here only for the logged count, which includes the header and any empty remainder.
    // "h\na\nb\n" logs 4 although it has 2 data rows.
    const std::vector<std::string_view> lines = ContentTables::Split(text, '\n');
    engine::Log::Debug(std::to_string(lines.size()));
    const std::vector<std::string_view> rows = ContentTables::DataRows(text);
    for (size_t row = 0; row < rows.size(); ++row) {
        const size_t line = row + 1;
        const size_t record = line - 1;
        cellReader.AtLine(line);
        // Tested row by row, not up front, so with 5 rows for 3 records the first three are stored
        // before the read fails. Fewer rows than records is no error; the remaining records are
        // simply not touched.
        if (record >= recordCount) {
            ReportError(table, line, "more data rows than the " + std::to_string(recordCount) + " records", error);
            return false;
        }
        // A blank line between data rows is still a row. It splits into one empty cell, so the
        // readers' column checks reject it and the read ends there.
        const std::string problem = readRow(ContentTables::Split(rows[row], ','), record);
        if (!problem.empty()) {
            ReportError(table, line, problem, error);
            return false;
        }
    }
    return true;
}

std::string MissingColumn(size_t column, size_t count) {
    // `column` is the 0-based index the readers use, unlike the bad-cell messages, which add 1. A
    // Level row with a single cell reads "lacks column 1 (it has 1 column)".
    return "the row lacks column " + std::to_string(column) + " (it has " + std::to_string(count) +
           (count == 1 ? " column)" : " columns)");
}

// A list cell: "null" as the first part means an empty list; every other part is an integer
// angle, 0 when it does not parse (so a leading "-" gives a leading 0 entry).
void FillList(std::string_view cell, size_t column, CellReader& cells, std::vector<float>& list) {
    // Examples: "90-180" gives 90 and 180; "-90" splits into an empty part and "90", giving 0 and
    // 90. Because the minus sign is the separator, a negative angle cannot be written. front() is
    // valid because Split returns at least one part even for an empty cell.
    const std::vector<std::string_view> parts = ContentTables::Split(cell, '-');
    if (Trim(parts.front()) == "null") return;
    // Appends without clearing, so the caller must empty the list first. A "null" after the first
    // part is an ordinary unparsable part: "90-null" gives 90 and 0.
    for (std::string_view part : parts) list.push_back(static_cast<float>(cells.IntPart(part, column, cell)));
}

}  // namespace

std::vector<std::string_view> ContentTables::DataRows(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    for (std::string_view& line : lines)
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines at the end (the remainder after the final line feed, or more) are no rows.
    while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
    // Guards the begin() + 1 below, which needs a header line to skip. Empty text reaches this
    // point with no lines left, and a header alone yields an empty result.
    if (lines.empty()) return {};
    return std::vector<std::string_view>(lines.begin() + 1, lines.end());
}

size_t ContentTables::DataRowCount(std::string_view text) { return DataRows(text).size(); }

std::string ContentTables::Visible(std::string_view text) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    // Read as unsigned so that bytes of 0x80 and above, such as those of UTF-8 letters, are not
    // taken for negative values below 0x20; they pass through unchanged. Byte 0x01 becomes the
    // four characters \x01.
    for (unsigned char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7f) out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
        else out += char(c);
    }
    return out;
}

std::vector<std::string_view> ContentTables::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        // May equal the text's length when the separator is the last character. substr accepts
        // that position and yields an empty part, so "a," gives "a" and "".
        start = end + 1;
    }
}

// Must follow the same rules as CellReader::IntPart, or the tools would see other numbers than the
// records receive. It has no way to tell a real 0 from a failed parse.
int ContentTables::ParseIntCell(std::string_view cell) {
    const std::string_view text = StripPlus(Trim(cell));
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

float ContentTables::ParseFloatCell(std::string_view cell) {
    const std::string_view text = StripPlus(Trim(cell));
    float value = 0.0f;
    if (text.empty() || !engine::FloatChars::Parse(text, value) || !std::isfinite(value)) return 0.0f;
    return value;
}

bool ContentTables::ReadLevel(std::string_view text, const std::vector<std::shared_ptr<LevelData>>& dataLevel,
                              std::string* error, std::vector<std::string>* badCells) {
    CellReader read("Level", badCells);
    return ReadRows("Level", text, dataLevel.size(), error, read,
                    [&](const std::vector<std::string_view>& cells, size_t record) -> std::string {
                        // Both checks come before the first store, so a rejected row leaves its
                        // record unchanged. The readers below keep the same order.
                        if (cells.size() < 2) return MissingColumn(1, cells.size());
                        if (!dataLevel[record]) return "the level record is missing";
                        dataLevel[record]->level = read.Int(cells, 0);
                        dataLevel[record]->expNextLevel = read.Float(cells, 1);
                        return {};
                    });
}

bool ContentTables::ReadKnife(std::string_view text, const std::vector<std::shared_ptr<KnifeData>>& dataKnife,
                              const std::vector<std::string>& knifeSpriteNames,
                              const std::vector<std::string>& knifeShadowSpriteNames, std::string* error,
                              std::vector<std::string>* badCells) {
    CellReader read("DataKnife", badCells);
    return ReadRows("DataKnife", text, dataKnife.size(), error, read,
                    [&](const std::vector<std::string_view>& cells, size_t record) -> std::string {
                        if (cells.size() < 3) return MissingColumn(2, cells.size());
                        const std::string_view spriteName = cells[1];
                        // Only the first two parts are used: "a_b" looks for the shadow
                        // "a_shadow_b", and "a_b_c" looks for that same shadow. The cell is not
                        // trimmed, so a space beside the comma prevents a sprite match.
                        const std::vector<std::string_view> nameParts = Split(spriteName, '_');
                        if (nameParts.size() < 2)
                            return "the sprite name \"" + Visible(spriteName) + "\" has no \"_\"";
                        if (!dataKnife[record]) return "the knife record is missing";
                        KnifeData& knife = *dataKnife[record];
                        knife.id = read.Int(cells, 0);
                        // Names are the sprites' identity, so "the last match wins" lands on the same name.
                        for (const std::string& name : knifeSpriteNames) {
                            if (name == spriteName) knife.spriteKnife = name;
                        }
                        const std::string shadowName =
                            std::string(nameParts[0]) + "_shadow_" + std::string(nameParts[1]);
                        for (const std::string& name : knifeShadowSpriteNames) {
                            if (name == shadowName) knife.spriteShadowKnife = name;
                        }
                        knife.cost = read.Int(cells, 2);
                        return {};
                    });
}

bool ContentTables::ReadBoss(std::string_view text, const std::vector<std::shared_ptr<DataBoss>>& dataBosses,
                             std::string* error, std::vector<std::string>* badCells) {
    CellReader read("DataBoss", badCells);
    return ReadRows("DataBoss", text, dataBosses.size(), error, read,
                    [&](const std::vector<std::string_view>& cells, size_t record) -> std::string {
                        if (cells.size() < 2) return MissingColumn(1, cells.size());
                        if (!dataBosses[record]) return "the skin record is missing";
                        dataBosses[record]->id = read.Int(cells, 0);
                        // Taken as it stands (the carriage return of a CRLF line end is already gone).
                        dataBosses[record]->nameBoss = std::string(cells[1]);
                        return {};
                    });
}

bool ContentTables::ReadStage(std::string_view text, const std::vector<std::shared_ptr<DataTarget>>& dataTarget,
                              std::string* error, std::vector<std::string>* badCells) {
    CellReader read("DataTarget", badCells);
    return ReadRows("DataTarget", text, dataTarget.size(), error, read,
                    [&](const std::vector<std::string_view>& cells, size_t record) -> std::string {
                        if (cells.size() < 9) return MissingColumn(8, cells.size());
                        if (!dataTarget[record]) return "the stage record is missing";
                        DataTarget& stage = *dataTarget[record];
                        // Column 8 is the highest one used, hence the check for nine cells even
                        // though columns 0 and 7 are not read.
                        stage.countKnifeNextStage = read.Int(cells, 1);
                        stage.rotateID = read.Int(cells, 8);
                        // The order has to match the table: entry i is filled from column 2 + i,
                        // so posKnifeInTarget takes column 2 and posApple4 takes column 6.
                        std::vector<float>* lists[] = {&stage.posKnifeInTarget, &stage.posApple1, &stage.posApple2,
                                                       &stage.posApple3, &stage.posApple4};
                        for (size_t i = 0; i < 5; ++i) {
                            // Clearing makes a repeated read replace the angles instead of adding
                            // to them, and it is what leaves a "null" cell with an empty list.
                            lists[i]->clear();
                            FillList(cells[2 + i], 2 + i, read, *lists[i]);
                        }
                        return {};
                    });
}

void ContentTables::GetSpriteShadow(const std::vector<std::shared_ptr<DataBoss>>& dataBosses,
                                    const std::vector<std::string>& spriteShadowNames) {
    for (const auto& boss : dataBosses) {
        if (!boss) continue;
        const std::string key = std::to_string(boss->id);
        for (const std::string& name : spriteShadowNames) {
            // Compares text, not numbers: id 17 matches "17_shadow" but not "017_shadow". Skins
            // sharing an id get the same shadow, and one without a match keeps the name it had.
            if (Split(name, '_').front() == key) boss->shadowSprite = name;
        }
    }
}
