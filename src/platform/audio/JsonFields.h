// Reads typed fields from a JSON object, collecting readable errors instead of
// throwing. Every message starts with where the field is, e.g. "clip 'dash' layer 1".
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fb {

class JsonFields {
public:
    JsonFields(const nlohmann::json& object, std::string where, std::vector<std::string>& errors);

    bool isObject() const { return object_.is_object(); }
    bool has(const char* key) const { return object_.is_object() && object_.contains(key); }
    const nlohmann::json& at(const char* key) const { return object_.at(key); }

    // Each reader leaves `out` alone when the key is missing, and reports a
    // wrong type or a value outside [lo, hi].
    void number(const char* key, float& out, double lo, double hi);
    void integer(const char* key, int& out, int lo, int hi);
    void text(const char* key, std::string& out);

    // Reports every key that is not in `allowed` (catches typos in hand-written files).
    void onlyKeys(std::initializer_list<const char*> allowed);
    void error(const std::string& message);

private:
    const nlohmann::json& object_;
    std::string where_;
    std::vector<std::string>& errors_;
};

}  // namespace fb
