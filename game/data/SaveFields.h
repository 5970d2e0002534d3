#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Strict readers for the fields of a save record. A field that is missing or holds the
// wrong kind of value makes the whole file bad: half a record restored next to the
// authored other half would be a state the player never had. On failure `error` says
// which field and what is wrong; the caller adds the file name.
class SaveFields {
public:
    static bool Int(const nlohmann::ordered_json& record, const char* name, int& out, std::string& error);
    static bool Float(const nlohmann::ordered_json& record, const char* name, float& out, std::string& error);
    static bool IntArray(const nlohmann::ordered_json& record, const char* name, std::vector<int>& out,
                         std::string& error);
    static bool BoolArray(const nlohmann::ordered_json& record, const char* name, std::vector<bool>& out,
                          std::string& error);
};

// A save record lists its fields once, in file order, as a chain of calls on a visitor
// (`return v.Int("level", r.level) && v.Float(...)`): SaveFieldReader fills the record
// (stopping at the first bad field), SaveFieldWriter writes it.
class SaveFieldReader {
public:
    SaveFieldReader(const nlohmann::ordered_json& in, std::string& error) : in_(in), error_(error) {}
    bool Int(const char* name, int& out) { return SaveFields::Int(in_, name, out, error_); }
    bool Float(const char* name, float& out) { return SaveFields::Float(in_, name, out, error_); }
    bool IntArray(const char* name, std::vector<int>& out) { return SaveFields::IntArray(in_, name, out, error_); }
    bool BoolArray(const char* name, std::vector<bool>& out) { return SaveFields::BoolArray(in_, name, out, error_); }

private:
    const nlohmann::ordered_json& in_;
    std::string& error_;
};

class SaveFieldWriter {
public:
    explicit SaveFieldWriter(nlohmann::ordered_json& out) : out_(out) {}
    bool Int(const char* name, int value);
    bool Float(const char* name, float value);
    bool IntArray(const char* name, const std::vector<int>& values);
    bool BoolArray(const char* name, const std::vector<bool>& values);

private:
    nlohmann::ordered_json& out_;
};
