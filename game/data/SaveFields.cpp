/*
 * Reads and writes the single values and lists that make up a save record. A reader finds the
 * field, checks its kind and converts it; the first failure sets the error text and returns false.
 * The writers return true each time, so a record's one && chain runs to its end when writing and
 * stops at the first bad field when reading.
 */
#include "game/data/SaveFields.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

// The pointer leads into `record` itself, so it holds only while the record lives unchanged.
const json* Find(const json& record, const char* name, std::string& error) {
    auto it = record.find(name);
    if (it == record.end()) {
        error = std::string("field \"") + name + "\" is missing";
        return nullptr;
    }
    return &*it;
}

// Whole numbers only: 3.0 in a count would mean the file was not written by the game.
bool ToInt(const json& value, int& out) {
    // The unsigned test comes first because is_number_integer() is true for unsigned values too,
    // and a huge one read as signed would turn negative. 2147483648 is refused here as one past
    // the int limit.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > std::uint64_t(std::numeric_limits<int>::max())) return false;
        out = int(v);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = int(v);
        return true;
    }
    return false;
}

bool ToFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    float v = value.get<float>();
    // A number that is fine as a double but too large for a float, such as 1e300, becomes infinity
    // and is refused.
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

const json* FindArray(const json& record, const char* name, std::string& error) {
    const json* value = Find(record, name, error);
    if (value && !value->is_array()) {
        error = std::string("field \"") + name + "\" is not a list";
        return nullptr;
    }
    return value;
}

std::string BadEntry(const char* name, std::size_t index, const char* kind) {
    return std::string("field \"") + name + "\" entry " + std::to_string(index) + " is not " + kind;
}

}  // namespace

bool SaveFields::Int(const json& record, const char* name, int& out, std::string& error) {
    const json* value = Find(record, name, error);
    if (!value) return false;
    if (ToInt(*value, out)) return true;
    error = std::string("field \"") + name + "\" is not a whole number";
    return false;
}

bool SaveFields::Float(const json& record, const char* name, float& out, std::string& error) {
    const json* value = Find(record, name, error);
    if (!value) return false;
    if (ToFloat(*value, out)) return true;
    error = std::string("field \"") + name + "\" is not a number";
    return false;
}

bool SaveFields::IntArray(const json& record, const char* name, std::vector<int>& out, std::string& error) {
    const json* list = FindArray(record, name, error);
    if (!list) return false;
    // Sized before the loop so each entry has its slot. For [4, 2.5, 7] the error names entry 1,
    // counting from 0, and `out` is left as 4, 0, 0.
    out.assign(list->size(), 0);
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!ToInt((*list)[i], out[i])) {
            error = BadEntry(name, i, "a whole number");
            return false;
        }
    }
    return true;
}

bool SaveFields::BoolArray(const json& record, const char* name, std::vector<bool>& out, std::string& error) {
    const json* list = FindArray(record, name, error);
    if (!list) return false;
    out.assign(list->size(), false);
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Only true and false pass; a 0 or 1 is refused.
        if (!(*list)[i].is_boolean()) {
            error = BadEntry(name, i, "true or false");
            return false;
        }
        out[i] = (*list)[i].get<bool>();
    }
    return true;
}

bool SaveFieldWriter::Int(const char* name, int value) {
    // A new name is added at the end of the ordered object, so the order of the calls is the order
    // in the file.
    out_[name] = value;
    return true;
}

bool SaveFieldWriter::Float(const char* name, float value) {
    out_[name] = value;
    return true;
}

bool SaveFieldWriter::IntArray(const char* name, const std::vector<int>& values) {
    out_[name] = values;
    return true;
}

bool SaveFieldWriter::BoolArray(const char* name, const std::vector<bool>& values) {
    out_[name] = values;
    return true;
}
