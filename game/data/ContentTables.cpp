#include "game/data/ContentTables.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "engine/FloatChars.h"
#include "engine/Log.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A leading "+" is accepted like a leading "-", but only directly before the number.
std::string_view StripPlus(std::string_view text) {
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

// The common row loop. `readRow` gets the row's cells and its record index and returns an
// error text, or an empty string when the row was taken.
bool ReadRows(std::string_view table, std::string_view text, size_t recordCount, std::string* error,
              const std::function<std::string(const std::vector<std::string_view>&, size_t)>& readRow) {
    const std::vector<std::string_view> lines = ContentTables::Split(text, '\n');
    engine::Log::Debug(std::to_string(lines.size()));
    for (size_t line = 1; line + 1 < lines.size(); ++line) {
        const size_t record = line - 1;
        if (record >= recordCount) {
            ReportError(table, line, "more data rows than the " + std::to_string(recordCount) + " records", error);
            return false;
        }
        const std::string problem = readRow(ContentTables::Split(lines[line], ','), record);
        if (!problem.empty()) {
            ReportError(table, line, problem, error);
            return false;
        }
    }
    return true;
}

std::string MissingColumn(size_t column, size_t count) {
    return "the row lacks column " + std::to_string(column) + " (it has " + std::to_string(count) +
           (count == 1 ? " column)" : " columns)");
}

// A list cell: "null" as the first part means an empty list; every other part is an integer
// angle, 0 when it does not parse (so a leading "-" gives a leading 0 entry).
void FillList(std::string_view cell, std::vector<float>& list) {
    const std::vector<std::string_view> parts = ContentTables::Split(cell, '-');
    if (parts.front() == "null") return;
    for (std::string_view part : parts) list.push_back(static_cast<float>(ContentTables::ParseIntCell(part)));
}

}  // namespace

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
        start = end + 1;
    }
}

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
                              std::string* error) {
    return ReadRows("Level", text, dataLevel.size(), error,
                    [&](const std::vector<std::string_view>& cells, size_t record) -> std::string {
                        if (cells.size() < 2) return MissingColumn(1, cells.size());
                        if (!dataLevel[record]) return "the level record is missing";
                        dataLevel[record]->level = ParseIntCell(cells[0]);
                        dataLevel[record]->expNextLevel = ParseFloatCell(cells[1]);
                        return {};
                    });
}

bool ContentTables::ReadKnife(std::string_view text, const std::vector<std::shared_ptr<KnifeData>>& dataKnife,
                              const std::vector<std::string>& knifeSpriteNames,
                              const std::vector<std::string>& knifeShadowSpriteNames, std::string* error) {
    return ReadRows("DataKnife", text, dataKnife.size(), error,
                    [&](const std::vector<std::string_view>& cells, size_t record) -> std::string {
                        if (cells.size() < 3) return MissingColumn(2, cells.size());
                        const std::string_view spriteName = cells[1];
                        const std::vector<std::string_view> nameParts = Split(spriteName, '_');
                        if (nameParts.size() < 2)
                            return "the sprite name \"" + std::string(spriteName) + "\" has no \"_\"";
                        if (!dataKnife[record]) return "the knife record is missing";
                        KnifeData& knife = *dataKnife[record];
                        knife.id = ParseIntCell(cells[0]);
                        // Names are the sprites' identity, so "the last match wins" lands on the same name.
                        for (const std::string& name : knifeSpriteNames) {
                            if (name == spriteName) knife.spriteKnife = name;
                        }
                        const std::string shadowName =
                            std::string(nameParts[0]) + "_shadow_" + std::string(nameParts[1]);
                        for (const std::string& name : knifeShadowSpriteNames) {
                            if (name == shadowName) knife.spriteShadowKnife = name;
                        }
                        knife.cost = ParseIntCell(cells[2]);
                        return {};
                    });
}

bool ContentTables::ReadBoss(std::string_view text, const std::vector<std::shared_ptr<DataBoss>>& dataBosses,
                             std::string* error) {
    return ReadRows("DataBoss", text, dataBosses.size(), error,
                    [&](const std::vector<std::string_view>& cells, size_t record) -> std::string {
                        if (cells.size() < 2) return MissingColumn(1, cells.size());
                        if (!dataBosses[record]) return "the skin record is missing";
                        dataBosses[record]->id = ParseIntCell(cells[0]);
                        // NOTE: taken as it stands; a CRLF table leaves "\r" at the end of the name.
                        dataBosses[record]->nameBoss = std::string(cells[1]);
                        return {};
                    });
}

bool ContentTables::ReadStage(std::string_view text, const std::vector<std::shared_ptr<DataTarget>>& dataTarget,
                              std::string* error) {
    return ReadRows("DataTarget", text, dataTarget.size(), error,
                    [&](const std::vector<std::string_view>& cells, size_t record) -> std::string {
                        if (cells.size() < 9) return MissingColumn(8, cells.size());
                        if (!dataTarget[record]) return "the stage record is missing";
                        DataTarget& stage = *dataTarget[record];
                        stage.countKnifeNextStage = ParseIntCell(cells[1]);
                        stage.rotateID = ParseIntCell(cells[8]);
                        std::vector<float>* lists[] = {&stage.posKnifeInTarget, &stage.posApple1, &stage.posApple2,
                                                       &stage.posApple3, &stage.posApple4};
                        for (size_t i = 0; i < 5; ++i) {
                            lists[i]->clear();
                            FillList(cells[2 + i], *lists[i]);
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
            if (Split(name, '_').front() == key) boss->shadowSprite = name;
        }
    }
}
