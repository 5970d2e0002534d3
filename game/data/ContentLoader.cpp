/*
 * Turns the JSON record files into the arrays of ContentRecords and back again. On loading, a text
 * source supplies each file, ParseFile checks and parses it, and LoadArray builds one record per
 * entry through a FieldReader. On saving, ToText builds an ordered JSON tree, mostly through
 * FieldWriter, and Pretty lays it out for WriteWhole. The Fields overloads serve both directions;
 * challenges are spelled out separately because their pointers are stored as indices. Bosses and
 * knives must load before challenges for those indices to resolve. Problems collect in one error
 * list, and its growth decides the result.
 */
#include "game/data/ContentLoader.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/FileStore.h"
#include "engine/FloatChars.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace {

// ---- reading ------------------------------------------------------------------------------

// A short excerpt of a value for a message. Lists and objects are described, never printed:
// printing walks the whole value, which for a deeply nested one is slow and deep.
std::string Shown(const Json& value) {
    if (value.is_array()) return "a list of " + std::to_string(value.size()) + " entries";
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " fields";
    std::string text = value.dump();
    // The cut keeps the excerpt at 40 bytes: a 50-byte dump becomes its first 37 bytes plus three
    // dots.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Records are flat: a record file nests three levels at most (the file's list, a record, a
// list field). Anything much deeper is not ours, and would only cost stack to parse and free.
constexpr int kMaxNesting = 16;

// The line and column of the first place where lists and objects nest deeper than
// kMaxNesting, or nullopt. Strings are skipped, so brackets inside text do not count.
std::optional<std::pair<size_t, size_t>> TooDeep(std::string_view text) {
    // Counts brackets only and does not match their kinds. A stray closing bracket can take the
    // depth below zero, which does no harm because the parser stops with its own error at that
    // bracket.
    int depth = 0;
    size_t line = 1, column = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Counted before the character is looked at, so columns start at 1. A newline resets the
        // count to 0, which makes the next line's first character column 1 again. Columns are
        // bytes, not characters.
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        }
        if (inString) {
            // An escape covers exactly one character. In the text "a\\" the second backslash is
            // the escaped one, so the quote after it still closes the string; without this flag
            // the scan would take the rest of the file for string content.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            // Sixteen open brackets pass; the seventeenth is reported at its own position.
            if (++depth > kMaxNesting) return std::make_pair(line, column);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// Pairs an enum value with its spelling in the files. One table serves both directions:
// FieldReader::Enum looks up by name, EnumText by value.
template <typename E>
struct EnumName {
    E value;
    const char* name;
};

// A new TypeKnife enumerator needs a row here, since reading accepts only the names in this table
// and writing finds its text in it. Changing a spelling makes existing files with the old one fail
// to match.
constexpr EnumName<TypeKnife> kTypeKnifeNames[] = {{TypeKnife::Apple, "Apple"},
                                                   {TypeKnife::Video, "Video"},
                                                   {TypeKnife::Chest, "Chest"},
                                                   {TypeKnife::Challenge, "Challenge"},
                                                   {TypeKnife::Owned, "Owned"}};
constexpr EnumName<TypeTarget> kTypeTargetNames[] = {{TypeTarget::Normal, "Normal"}, {TypeTarget::Boss, "Boss"}};

// Reads the fields of one record object. Every field must be present with the right type;
// a problem is reported and the field keeps its default, so the rest of the record still loads.
class FieldReader {
public:
    // Keeps references to the path, the object and the error list, so all three must outlive the
    // reader. LoadArray makes one reader per record, inside the loop, which meets this.
    FieldReader(const std::string& path, size_t index, const Json& object, std::vector<std::string>& errors)
        : path_(path), index_(index), object_(object), errors_(errors) {}

    // The -1 here and in the other single-value readers means "not a list entry", so Error leaves
    // out the entry number.
    void Int(const char* key, int& out) {
        if (const Json* value = Find(key)) ToInt(*value, key, -1, out);
    }
    void Float(const char* key, float& out) {
        if (const Json* value = Find(key)) ToFloat(*value, key, -1, out);
    }
    void Bool(const char* key, bool& out) {
        const Json* value = Find(key);
        if (!value) return;
        if (value->is_boolean())
            out = value->get<bool>();
        else
            Error(key, -1, "expected true or false, found " + Shown(*value));
    }
    void String(const char* key, std::string& out) {
        const Json* value = Find(key);
        if (!value) return;
        if (value->is_string())
            out = value->get<std::string>();
        else
            Error(key, -1, "expected a string, found " + Shown(*value));
    }
    // The old contents are cleared only once the field is known to be a list, so a missing or
    // mistyped field keeps the default. A bad entry is reported and left out: [1, "x", 3] gives
    // {1, 3} and an error for entry 1.
    void FloatList(const char* key, std::vector<float>& out) {
        const Json* list = FindArray(key);
        if (!list) return;
        out.clear();
        for (size_t i = 0; i < list->size(); ++i) {
            float entry = 0.0f;
            if (ToFloat((*list)[i], key, static_cast<long>(i), entry)) out.push_back(entry);
        }
    }
    void IntList(const char* key, std::vector<int>& out) {
        const Json* list = FindArray(key);
        if (!list) return;
        out.clear();
        for (size_t i = 0; i < list->size(); ++i) {
            int entry = 0;
            if (ToInt((*list)[i], key, static_cast<long>(i), entry)) out.push_back(entry);
        }
    }
    template <typename E, size_t N>
    void Enum(const char* key, E& out, const EnumName<E> (&names)[N]) {
        // Names must match exactly, including case. The list of allowed names grows as the loop
        // passes each row, so it is complete when nothing matched: "boss" gives expected one of
        // "Normal", "Boss", found "boss". A value that is not a string matches no row and ends in
        // the same message.
        const Json* value = Find(key);
        if (!value) return;
        std::string allowed;
        for (const auto& entry : names) {
            if (value->is_string() && value->get<std::string>() == entry.name) {
                out = entry.value;
                return;
            }
            allowed += std::string(allowed.empty() ? "" : ", ") + "\"" + entry.name + "\"";
        }
        Error(key, -1, "expected one of " + allowed + ", found " + Shown(*value));
    }
    // Reports the fields the record kind does not have (a misspelt name, usually).
    void Finish() {
        // Has to run after all the fields have been asked for: whatever key is not yet in seen_
        // counts as unknown, so an early call would report valid fields.
        for (const auto& [key, value] : object_.items()) {
            if (!seen_.count(key)) errors_.push_back(Where() + ": unknown field \"" + key + "\"");
        }
    }
    // Public because ResolveReferences also reports through it, for faults found only after a list
    // has been read. Entry numbers count from 0.
    void Error(const char* key, long entry, const std::string& what) {
        std::string where = Where() + ": field \"" + key + "\"";
        if (entry >= 0) where += " entry " + std::to_string(entry);
        errors_.push_back(where + ": " + what);
    }

private:
    std::string Where() const { return path_ + ": record " + std::to_string(index_); }

    // Gives a pointer into the parsed document, valid only while that document lives, or null
    // after reporting the field as missing. A field present with the value null is still found and
    // then fails the caller's type check.
    const Json* Find(const char* key) {
        seen_.insert(key);
        auto found = object_.find(key);
        if (found == object_.end()) {
            errors_.push_back(Where() + ": field \"" + key + "\" is missing");
            return nullptr;
        }
        return &*found;
    }
    const Json* FindArray(const char* key) {
        const Json* value = Find(key);
        if (value && !value->is_array()) {
            Error(key, -1, "expected a list, found " + Shown(*value));
            return nullptr;
        }
        return value;
    }
    // Leaves `out` untouched on failure, which is how a bad field keeps its default. A number
    // written with a fraction is refused even when it is whole, so 5.0 is not accepted for 5.
    bool ToInt(const Json& value, const char* key, long entry, int& out) {
        if (value.is_number_integer()) {
            // The parser stores non-negative integers as unsigned 64-bit and negative ones as
            // signed, so each kind is compared in its own type. Reading a huge unsigned value as
            // signed could wrap it into the valid range. For example, 3000000000 is above
            // 2147483647 and is refused instead of being narrowed.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                                  : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                        value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (fits) {
                out = static_cast<int>(value.get<std::int64_t>());
                return true;
            }
        }
        // Two messages share this path: an integer reaches it only by being too large or too
        // small, anything else by having the wrong type.
        Error(key, entry,
              value.is_number_integer() ? Shown(value) + " is out of range for a whole number (" +
                                              std::to_string(std::numeric_limits<int>::min()) + ".." +
                                              std::to_string(std::numeric_limits<int>::max()) + ")"
                                        : "expected an integer, found " + Shown(value));
        return false;
    }
    bool ToFloat(const Json& value, const char* key, long entry, float& out) {
        // Integers pass too, so 3 reads as 3.0f; FloatValue relies on this when it writes whole
        // floats without a fraction. The range is checked before narrowing because a double beyond
        // the float range, such as 1e39, has no defined conversion.
        if (value.is_number() && std::isfinite(value.get<double>()) &&
            std::fabs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            out = static_cast<float>(value.get<double>());
            return true;
        }
        Error(key, entry, "expected a number, found " + Shown(value));
        return false;
    }

    const std::string& path_;
    size_t index_;
    const Json& object_;
    std::vector<std::string>& errors_;
    // The keys asked for so far, whether found or not; Finish compares the object's keys with it.
    std::set<std::string> seen_;
};

// ---- the records' fields -----------------------------------------------------------------
// One list per record kind, in file order, shared by the reader and the writer: a new field
// is one line here. `V` is FieldReader (filling the record) or FieldWriter (writing it out).

template <typename R, typename T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// RecordOf ignores const, so the same list binds to a mutable record when reading and to a const
// one when writing. Both visitors must offer the same method names for this to compile. The key
// strings are the file format: renaming one makes existing files report a missing and an unknown
// field.
template <typename V, RecordOf<KnifeData> R>
void Fields(V& v, R& k) {
    v.Int("id", k.id);
    v.Int("indexPage", k.indexPage);
    v.String("spriteKnife", k.spriteKnife);
    v.String("spriteShadowKnife", k.spriteShadowKnife);
    v.Bool("isUnlock", k.isUnlock);
    v.Int("cost", k.cost);
    v.Int("countVideo", k.countVideo);
    v.Int("challengeBoss", k.challengeBoss);
    v.Enum("typeKnife", k.typeKnife, kTypeKnifeNames);
}

// The order of these lines sets the order in the written file only. Reading finds each field by
// its key, so a file with its fields in another order loads just the same.
template <typename V, RecordOf<DataTarget> R>
void Fields(V& v, R& t) {
    v.Float("speed", t.speed);
    v.Int("countKnifeNextStage", t.countKnifeNextStage);
    v.FloatList("posKnifeInTarget", t.posKnifeInTarget);
    v.FloatList("posApple1", t.posApple1);
    v.FloatList("posApple2", t.posApple2);
    v.FloatList("posApple3", t.posApple3);
    v.FloatList("posApple4", t.posApple4);
    v.Int("ranMin", t.ranMin);
    v.Int("ranMax", t.ranMax);
    v.Int("rotateID", t.rotateID);
    v.Enum("typeTarget", t.typeTarget, kTypeTargetNames);
}

template <typename V, RecordOf<DataBoss> R>
void Fields(V& v, R& b) {
    v.Bool("s", b.s);
    v.Int("id", b.id);
    v.String("shadowSprite", b.shadowSprite);
    v.String("nameBoss", b.nameBoss);
}

template <typename V, RecordOf<DataItem> R>
void Fields(V& v, R& i) {
    v.String("spriteItem", i.spriteItem);
    v.Int("id", i.id);
    v.Int("levelUnlock", i.levelUnlock);
    v.Int("baseRate", i.baseRate);
    v.Int("ownedRate", i.ownedRate);
    v.Int("rateUpgrade", i.rateUpgrade);
    v.String("nameItem", i.nameItem);
    v.String("description", i.description);
    v.String("description2", i.description2);
    v.String("description3", i.description3);
    v.Bool("isUnlock", i.isUnlock);
}

template <typename V, RecordOf<LevelData> R>
void Fields(V& v, R& l) {
    v.Int("level", l.level);
    v.Float("expNextLevel", l.expNextLevel);
}

template <typename V, RecordOf<PageScroll> R>
void Fields(V& v, R& p) {
    v.String("namePage", p.namePage);
    v.Int("idKnifeMin", p.idKnifeMin);
    v.Int("idKnifeMax", p.idKnifeMax);
    v.Int("countAppleRandom", p.countAppleRandom);
}

// Reads a record's fields; passed to LoadArray.
constexpr auto kReadFields = [](FieldReader& r, auto& record) { Fields(r, record); };

// References by index into an array loaded before; an index outside it is reported and dropped
// (a null entry would only move the fault into the game).
template <typename T>
void ResolveReferences(FieldReader& r, const char* key, const std::vector<int>& indices,
                       const std::vector<std::shared_ptr<T>>& target, const char* targetFile,
                       std::vector<std::shared_ptr<T>>& out) {
    // Bad indices are left out, so the result can be shorter than `indices`. With 5 records in the
    // target, {0, 7, 2} gives the records 0 and 2 plus one error for entry 1.
    out.clear();
    for (size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        // The sign is tested first, because a negative index cast to size_t would become a huge
        // number.
        if (index >= 0 && static_cast<size_t>(index) < target.size() && target[index]) {
            out.push_back(target[index]);
        } else {
            r.Error(key, static_cast<long>(i),
                    "index " + std::to_string(index) + " is out of range (" + targetFile + " has " +
                        std::to_string(target.size()) + " records)");
        }
    }
}

// The text source of Load: the files of `store`, refusing what is not a plain file unopened
// (a FIFO would block the read for ever).
ContentLoader::TextSource StoreSource(const engine::FileStore& store) {
    // The lambda holds the store by reference, so the source must not be used after the store is
    // gone. Load uses it only for the length of its own call.
    return [&store](const std::string& path, std::string& error) -> std::optional<std::string> {
        using Entry = engine::FileStore::Entry;
        // The kind is asked for before Read, so the refusal happens without opening anything.
        const Entry kind = store.KindOf(path);
        if (kind == Entry::Folder) {
            error = "is a directory, not a record file";
            return std::nullopt;
        }
        if (kind == Entry::Other) {
            error = "is not a regular file";
            return std::nullopt;
        }
        std::optional<std::string> text = kind == Entry::File ? store.Read(path, nullptr) : std::nullopt;
        if (!text) error = "file not found";
        return text;
    };
}

// Gives a document only when it is a list; otherwise exactly one message has been appended before
// nullopt is returned.
std::optional<Json> ParseFile(const std::string& path, const ContentLoader::TextSource& source,
                              std::vector<std::string>& errors) {
    std::string readError;
    std::optional<std::string> text = source(path, readError);
    if (!text) {
        errors.push_back(path + ": " + readError);
        return std::nullopt;
    }
    // Must come before the parse: the point is to refuse deep nesting before the library builds a
    // tree from it.
    if (auto deep = TooDeep(*text)) {
        errors.push_back(path + ": line " + std::to_string(deep->first) + ", column " + std::to_string(deep->second) +
                         ": lists and objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
        return std::nullopt;
    }
    try {
        Json parsed = Json::parse(*text);
        if (!parsed.is_array()) {
            errors.push_back(path + ": expected a list of records, found " + std::string(parsed.type_name()));
            return std::nullopt;
        }
        return parsed;
    } catch (const Json::parse_error& e) {
        // The library's message already says "line L, column C: ..."; keep that part.
        const std::string what = e.what();
        const size_t at = what.find("at line ");
        errors.push_back(path + ": " + (at != std::string::npos ? what.substr(at + 3) : what));
        return std::nullopt;
    }
}

// Reads one file of records of kind T. Returns false when the file did not load at all.
template <typename T, typename ReadFn>
bool LoadArray(const std::string& path, const ContentLoader::TextSource& source, std::vector<std::shared_ptr<T>>& out,
               std::vector<std::string>& errors, ReadFn read) {
    std::optional<Json> list = ParseFile(path, source, errors);
    if (!list) return false;
    // Records gather in a local list and replace `out` only at the end, so a file that fails to
    // parse leaves the earlier array alone. The replacement is complete: old records are not
    // merged with new ones.
    std::vector<std::shared_ptr<T>> records;
    for (size_t i = 0; i < list->size(); ++i) {
        auto record = std::make_shared<T>();
        const Json& object = (*list)[i];
        if (!object.is_object()) {
            errors.push_back(path + ": record " + std::to_string(i) + ": expected an object, found " + Shown(object));
        } else {
            FieldReader reader(path, i, object, errors);
            read(reader, *record);
            reader.Finish();
        }
        // Pushed even when the entry was not an object, as a record with default values. Dropping
        // it would shift every later record, and challenges refer to bosses and knives by
        // position.
        records.push_back(record);
    }
    out = std::move(records);
    return true;
}

// ---- writing ------------------------------------------------------------------------------

OrderedJson FloatValue(float value) {
    // Whole values become integers so that 2.0f is written as 2 and not 2.0. The bound keeps the
    // cast well inside the 64-bit range.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f) {
        return static_cast<std::int64_t>(value);
    }
    // The shortest text that reads back as the same float, so 0.1f is written as 0.1.
    double shortest = 0.0;
    // Widening the float directly would expose its rounding: 0.1f as a double prints as
    // 0.10000000149011612. Going through the shortest text gives the double nearest to 0.1, which
    // prints as 0.1.
    engine::FloatChars::Parse(engine::FloatChars::Shortest(value), shortest);
    return shortest;
}

OrderedJson FloatList(const std::vector<float>& values) {
    OrderedJson list = OrderedJson::array();
    for (float value : values) list.push_back(FloatValue(value));
    return list;
}

template <typename E, size_t N>
const char* EnumText(E value, const EnumName<E> (&names)[N]) {
    for (const auto& entry : names) {
        if (entry.value == value) return entry.name;
    }
    return "?";
}

// Writes the fields a record's list names, in its order.
class FieldWriter {
public:
    void Int(const char* key, int value) { out_[key] = value; }
    void Bool(const char* key, bool value) { out_[key] = value; }
    void String(const char* key, const std::string& value) { out_[key] = value; }
    void Float(const char* key, float value) { out_[key] = FloatValue(value); }
    // The leading :: is needed because this method hides the free function of the same name.
    void FloatList(const char* key, const std::vector<float>& values) { out_[key] = ::FloatList(values); }
    void IntList(const char* key, const std::vector<int>& values) { out_[key] = values; }
    template <typename E, size_t N>
    void Enum(const char* key, E value, const EnumName<E> (&names)[N]) {
        out_[key] = EnumText(value, names);
    }
    // Moves the object out, so a writer serves for one record and is finished after this call.
    OrderedJson Take() { return std::move(out_); }

private:
    OrderedJson out_ = OrderedJson::object();
};

template <typename R>
OrderedJson WriteFields(const R& record) {
    // `record` is const, so Fields is instantiated with a const record type and the writer
    // receives plain values to copy into the JSON object.
    FieldWriter writer;
    Fields(writer, record);
    return writer.Take();
}

// Index of each referenced record in its array, found by identity: the references are the
// very records of the arrays.
template <typename T>
OrderedJson ReferenceList(const std::vector<std::shared_ptr<T>>& references,
                          const std::vector<std::shared_ptr<T>>& target, const std::string& where, const char* key,
                          std::vector<std::string>& errors) {
    std::unordered_map<const T*, int> index;
    // When the same record stands in the array twice, emplace keeps the first index, so the
    // smaller one is written.
    for (size_t i = 0; i < target.size(); ++i) index.emplace(target[i].get(), static_cast<int>(i));
    OrderedJson list = OrderedJson::array();
    for (size_t i = 0; i < references.size(); ++i) {
        auto found = index.find(references[i].get());
        // The null test is needed beside the lookup: an empty slot in `target` puts a null key in
        // the map, and a null reference would otherwise match it.
        if (references[i] && found != index.end()) {
            list.push_back(found->second);
        } else {
            errors.push_back(where + ": field \"" + key + "\" entry " + std::to_string(i) +
                             ": refers to a record that is not in its array");
        }
    }
    return list;
}

OrderedJson WriteChallenge(const DataChallenge& c, const ContentRecords& records, const std::string& where,
                           std::vector<std::string>& errors) {
    // The keys here must stay in step with the ones LoadFrom reads for challenges, as this record
    // has no shared Fields list. A key added on one side only makes the saved file report a
    // missing or unknown field when loaded. Each pair becomes one field, in the order written.
    return {{"spiteChallenge", c.spiteChallenge},
            {"nameChallenge", c.nameChallenge},
            {"levelBoss", c.levelBoss},
            {"levelUnlock", c.levelUnlock},
            {"idUnlock", c.idUnlock},
            {"idBoss", ReferenceList(c.idBoss, records.dataBosses, where, "idBoss", errors)},
            {"knifeUnlock", ReferenceList(c.knifeUnlock, records.dataKnife, where, "knifeUnlock", errors)},
            {"idStage", c.idStage},
            {"idRolling", c.idRolling},
            {"exp", c.exp}};
}

// True for an empty list as well, so that one stays on a single line.
bool IsScalarList(const OrderedJson& value) {
    for (const auto& entry : value) {
        if (entry.is_structured()) return false;
    }
    return true;
}

// The caller has already written the indentation before the value, so only the lines inside and
// the closing bracket are indented here. At depth 0 a record starts after 2 spaces, its fields
// after 4, and its closing brace after 2. Numbers, strings and empty objects fall through to the
// library's own output.
void Pretty(const OrderedJson& value, int depth, std::string& out) {
    const std::string inner(static_cast<size_t>(depth + 1) * 2, ' ');
    const std::string outer(static_cast<size_t>(depth) * 2, ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        size_t i = 0;
        for (const auto& [key, entry] : value.items()) {
            // The key goes through the library too, which adds the quotes and any escapes.
            out += inner + OrderedJson(key).dump() + ": ";
            Pretty(entry, depth + 1, out);
            // Counts fields as they are written, since the last one must not be followed by a
            // comma: JSON does not allow it.
            out += ++i < value.size() ? ",\n" : "\n";
        }
        out += outer + "}";
    } else if (value.is_array() && !value.empty() && !IsScalarList(value)) {
        out += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            out += inner;
            Pretty(value[i], depth + 1, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += outer + "]";
    } else if (value.is_array()) {
        out += "[";
        for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + value[i].dump();
        out += "]";
    } else {
        out += value.dump();
    }
}

template <typename T, typename WriteFn>
OrderedJson WriteArray(const std::vector<std::shared_ptr<T>>& records, const std::string& fileName,
                       std::vector<std::string>& errors, WriteFn write) {
    OrderedJson list = OrderedJson::array();
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i]) {
            errors.push_back(fileName + ": record " + std::to_string(i) + " is missing");
            // Skipping a record moves the later ones up by one in the text. The error just added
            // makes Save stop before writing, so the shifted indices do not reach the disk through
            // it.
            continue;
        }
        list.push_back(write(*records[i], fileName + ": record " + std::to_string(i)));
    }
    return list;
}

// Through the store's whole-file write (temporary file, fsync, rename, fsync the folder), so
// a failed or interrupted import never leaves half a record file.
bool WriteWhole(engine::FileStore& store, const std::string& path, const std::string& text,
                std::vector<std::string>& errors) {
    // Only a regular file is read for comparison. If that read fails, the code goes on to write
    // the file.
    if (store.KindOf(path) == engine::FileStore::Entry::File) {
        const std::optional<std::string> current = store.Read(path, nullptr);
        if (current && *current == text) return true;
    }
    std::string error;
    if (store.WriteAtomic(path, text, &error)) return true;
    errors.push_back(path + ": could not be written (" + error + ")");
    return false;
}

}  // namespace

const std::vector<std::string>& ContentLoader::FileNames() {
    static const std::vector<std::string> names = {kBossesFile, kStagesFile,     kKnivesFile,   kItemsFile,
                                                   kLevelsFile, kChallengesFile, kShopPagesFile};
    return names;
}

bool ContentLoader::Load(const engine::FileStore& store, const std::string& dir, ContentRecords& records,
                         std::vector<std::string>& errors) {
    return LoadFrom(dir, StoreSource(store), records, errors);
}

bool ContentLoader::LoadFrom(const std::string& dir, const TextSource& source, ContentRecords& records,
                             std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so success means that it did not grow, not that
    // it is empty.
    const size_t errorsBefore = errors.size();
    auto path = [&](const char* name) { return (fs::path(dir) / name).string(); };

    // Only the results for bosses and knives are kept, because challenges refer to those two
    // arrays. A failure in another file is known from its error alone and does not stop the files
    // after it.
    const bool bossesLoaded = LoadArray<DataBoss>(path(kBossesFile), source, records.dataBosses, errors, kReadFields);
    LoadArray<DataTarget>(path(kStagesFile), source, records.dataTarget, errors, kReadFields);
    const bool knivesLoaded = LoadArray<KnifeData>(path(kKnivesFile), source, records.dataKnife, errors, kReadFields);
    LoadArray<DataItem>(path(kItemsFile), source, records.dataItem, errors, kReadFields);
    LoadArray<LevelData>(path(kLevelsFile), source, records.dataLevel, errors, kReadFields);

    // LoadArray makes shared records, while the pages are held by value, so they are loaded into a
    // local list and copied over. The old pages are cleared only after the file has loaded.
    std::vector<std::shared_ptr<PageScroll>> pages;
    if (LoadArray<PageScroll>(path(kShopPagesFile), source, pages, errors, kReadFields)) {
        records.pageScrolls.clear();
        for (const auto& page : pages) records.pageScrolls.push_back(*page);
    }

    const std::string challengesPath = path(kChallengesFile);
    if (!bossesLoaded || !knivesLoaded) {
        errors.push_back(challengesPath + ": references not resolved because " +
                         (bossesLoaded ? kKnivesFile : kBossesFile) + " did not load");
    }
    // Challenges need their own reader: the two reference lists are read as plain indices first
    // and then turned into pointers to the records loaded above. The file is read even when those
    // references cannot be resolved, so its other fields still load and are checked.
    LoadArray<DataChallenge>(challengesPath, source, records.dataChallenges, errors, [&](FieldReader& r, DataChallenge& c) {
        std::vector<int> bosses;
        std::vector<int> knives;
        r.String("spiteChallenge", c.spiteChallenge);
        r.String("nameChallenge", c.nameChallenge);
        r.Int("levelBoss", c.levelBoss);
        r.Int("levelUnlock", c.levelUnlock);
        r.Int("idUnlock", c.idUnlock);
        r.IntList("idBoss", bosses);
        r.IntList("knifeUnlock", knives);
        r.IntList("idStage", c.idStage);
        r.IntList("idRolling", c.idRolling);
        r.IntList("exp", c.exp);
        // Without this test, a bosses file that failed to load would leave the earlier array in
        // place, and the indices would be resolved against records they were not written for. The
        // references then keep their default.
        if (bossesLoaded) ResolveReferences(r, "idBoss", bosses, records.dataBosses, kBossesFile, c.idBoss);
        if (knivesLoaded) ResolveReferences(r, "knifeUnlock", knives, records.dataKnife, kKnivesFile, c.knifeUnlock);
    });
    return errors.size() == errorsBefore;
}

std::string ContentLoader::ToText(const ContentRecords& records, const std::string& fileName,
                                  std::vector<std::string>& errors) {
    OrderedJson list;
    if (fileName == kBossesFile) {
        list = WriteArray(records.dataBosses, fileName, errors,
                          [](const DataBoss& b, const std::string&) { return WriteFields(b); });
    } else if (fileName == kStagesFile) {
        list = WriteArray(records.dataTarget, fileName, errors,
                          [](const DataTarget& t, const std::string&) { return WriteFields(t); });
    } else if (fileName == kKnivesFile) {
        list = WriteArray(records.dataKnife, fileName, errors,
                          [](const KnifeData& k, const std::string&) { return WriteFields(k); });
    } else if (fileName == kItemsFile) {
        list = WriteArray(records.dataItem, fileName, errors,
                          [](const DataItem& i, const std::string&) { return WriteFields(i); });
    } else if (fileName == kLevelsFile) {
        list = WriteArray(records.dataLevel, fileName, errors,
                          [](const LevelData& l, const std::string&) { return WriteFields(l); });
    } else if (fileName == kChallengesFile) {
        // The only kind whose writing can fail inside a record, so it gets the record's location
        // and the full set of arrays for looking up indices.
        list =
            WriteArray(records.dataChallenges, fileName, errors, [&](const DataChallenge& c, const std::string& where) {
                return WriteChallenge(c, records, where, errors);
            });
    } else if (fileName == kShopPagesFile) {
        list = OrderedJson::array();
        // Pages are values, so there is no missing record to check for as WriteArray does.
        for (const PageScroll& page : records.pageScrolls) list.push_back(WriteFields(page));
    } else {
        errors.push_back(fileName + ": not a content records file");
        return {};
    }
    std::string text;
    Pretty(list, 0, text);
    return text + "\n";
}

bool ContentLoader::Save(engine::FileStore& store, const std::string& dir, const ContentRecords& records,
                         std::vector<std::string>& errors) {
    const size_t errorsBefore = errors.size();
    // All texts are built before the first write, so a record that cannot be written is found
    // while the files on disk are still untouched.
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : FileNames())
        files.emplace_back((fs::path(dir) / name).string(), ToText(records, name, errors));
    if (errors.size() != errorsBefore) return false;
    // A write that fails does not stop the ones after it. The return value is not needed here,
    // because each failure also adds a message and the count below picks it up.
    for (const auto& [path, text] : files) WriteWhole(store, path, text, errors);
    return errors.size() == errorsBefore;
}
