/*
 * Checks JSON values before copying them out, so a bad field adds a message to the shared error
 * list and leaves the output at its previous value. Reading can go on after an error, which lets
 * one pass gather several. The object and the list are held by reference and must outlive the
 * reader.
 */
#include "platform/audio/JsonFields.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace fb {

JsonFields::JsonFields(const nlohmann::json& object, std::string where, std::vector<std::string>& errors)
    : object_(object), where_(std::move(where)), errors_(errors) {
    if (!object_.is_object()) error("expected an object");
}

void JsonFields::error(const std::string& message) { errors_.push_back(where_ + ": " + message); }

void JsonFields::number(const char* key, float& out, double lo, double hi) {
    if (!has(key)) return;
    const auto& v = object_.at(key);
    if (!v.is_number()) {
        error(std::string("'") + key + "' must be a number");
        return;
    }
    double d = v.get<double>();
    // NaN compares false with both bounds, so only isfinite catches it.
    if (!std::isfinite(d) || d < lo || d > hi) {
        char range[64];
        std::snprintf(range, sizeof range, "%g..%g", lo, hi);
        error(std::string("'") + key + "' = " + v.dump() + " is outside " + range);
        return;
    }
    out = static_cast<float>(d);
}

void JsonFields::integer(const char* key, int& out, int lo, int hi) {
    if (!has(key)) return;
    const auto& v = object_.at(key);
    if (!v.is_number_integer()) {
        error(std::string("'") + key + "' must be a whole number");
        return;
    }
    // Checked in 64 bits, since 4294967297 narrowed to int first would pass as 1.
    auto i = v.get<int64_t>();
    if (i < lo || i > hi) {
        error(std::string("'") + key + "' = " + v.dump() + " is outside " + std::to_string(lo) + ".." +
              std::to_string(hi));
        return;
    }
    out = static_cast<int>(i);
}

void JsonFields::text(const char* key, std::string& out) {
    if (!has(key)) return;
    const auto& v = object_.at(key);
    if (!v.is_string()) {
        error(std::string("'") + key + "' must be a string");
        return;
    }
    out = v.get<std::string>();
}

void JsonFields::onlyKeys(std::initializer_list<const char*> allowed) {
    // The constructor has already reported a non-object, and an array's items would show up here
    // as unknown index keys.
    if (!object_.is_object()) return;
    for (const auto& item : object_.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || item.key() == std::string_view(a);
        if (!known) error("unknown key '" + item.key() + "'");
    }
}

}  // namespace fb
