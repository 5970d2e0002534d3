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
