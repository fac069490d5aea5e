// Compact JSON for records (Record.h): keys in declaration order, enumerations as
// integers, nested records as objects, vectors and arrays as JSON arrays,
// std::map<std::string, T> as objects. Reading fills a fresh record: a missing key
// keeps the field's default, unknown keys are ignored, and a value of the wrong
// JSON type rejects the whole text, leaving the caller's record untouched.
// Floats are written in their shortest form that reads back to the same value.
// NaN and infinities have no JSON form: toJson writes them as null (which reads back
// as an error), so every save goes through checkedJson, which refuses them.
#pragma once
#include <cmath>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/Record.h"

namespace fb {

using Json = nlohmann::ordered_json;

namespace record_json {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
constexpr bool kInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// Where a read failed: the message and the path to the bad value, innermost first.
struct ReadError {
    std::string what;
    std::vector<std::string> path;
    std::string describe() const;
};

// The shortest decimal form of `v` as a JSON number.
Json floatToJson(float v);
// Whether the JSON integer `j` fits the integer type of [lo, hi].
bool integerInRange(const Json& j, int64_t lo, uint64_t hi);

template <class T>
Json write(const T& v) {
    if constexpr (Record<T>) {
        Json obj = Json::object();
        fbVisitFields(v, [&obj](const char* name, const auto& field) { obj[name] = write(field); });
        return obj;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || kInteger<T> ||
                         std::is_same_v<T, double>) {
        return Json(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return floatToJson(v);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        Json arr = Json::array();
        for (const auto& e : v) arr.push_back(write(e));
        return arr;
    } else if constexpr (IsStringMap<T>::value) {
        Json obj = Json::object();
        for (const auto& [key, value] : v) obj[key] = write(value);
        return obj;
    } else {
        static_assert(sizeof(T) == 0, "type cannot be part of a record");
    }
}

// The path of the first float field holding NaN or an infinity; false when there is none.
template <class T>
bool findNonFinite(const T& v, std::vector<std::string>& path) {
    if constexpr (Record<T>) {
        bool found = false;
        fbVisitFields(v, [&](const char* name, const auto& field) {
            if (found || !findNonFinite(field, path)) return;
            path.emplace_back(name);
            found = true;
        });
        return found;
    } else if constexpr (std::is_floating_point_v<T>) {
        return !std::isfinite(v);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (findNonFinite(v[i], path)) {
                path.push_back("[" + std::to_string(i) + "]");
                return true;
            }
        return false;
    } else if constexpr (IsStringMap<T>::value) {
        for (const auto& [key, value] : v)
            if (findNonFinite(value, path)) {
                path.push_back(key);
                return true;
            }
        return false;
    } else {
        return false;
    }
}

template <class T>
bool readInteger(const Json& j, T& out, ReadError& err) {
    using Limits = std::numeric_limits<T>;
    if (!j.is_number_integer()) {
        err.what = "expected an integer";
        return false;
    }
    if (!integerInRange(j, static_cast<int64_t>(Limits::min()), static_cast<uint64_t>(Limits::max()))) {
        err.what = "integer out of range";
        return false;
    }
    out = j.is_number_unsigned() ? static_cast<T>(j.get<uint64_t>()) : static_cast<T>(j.get<int64_t>());
    return true;
}

template <class T>
bool read(const Json& j, T& out, ReadError& err) {
    if constexpr (Record<T>) {
        if (!j.is_object()) {
            err.what = "expected an object";
            return false;
        }
        bool ok = true;
        fbVisitFields(out, [&](const char* name, auto& field) {
            if (!ok) return;
            auto it = j.find(name);
            if (it == j.end()) return;
            if (!read(*it, field, err)) {
                err.path.emplace_back(name);
                ok = false;
            }
        });
        return ok;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) {
            err.what = "expected true or false";
            return false;
        }
        out = j.get<bool>();
        return true;
    } else if constexpr (kInteger<T>) {
        return readInteger(j, out, err);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) {
            err.what = "expected a number";
            return false;
        }
        const double d = j.get<double>();
        // A number beyond the field's range would turn into infinity, which has no JSON form.
        // The shortest text of the largest value may lie a little above it (3.4028235e38 for
        // float): anything that rounds to it is that value.
        const double top = static_cast<double>(std::numeric_limits<T>::max());
        const double roundsToTop = top + (top - static_cast<double>(std::nextafter(std::numeric_limits<T>::max(), T(0)))) / 2;
        if (!std::isfinite(d) || std::fabs(d) >= roundsToTop) {
            err.what = "number out of range";
            return false;
        }
        out = std::fabs(d) > top ? std::copysign(std::numeric_limits<T>::max(), static_cast<T>(d > 0 ? 1 : -1))
                                 : static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) {
            err.what = "expected a string";
            return false;
        }
        out = j.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!readInteger(j, raw, err)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) {
            err.what = "expected an array";
            return false;
        }
        T result;
        result.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type e{};
            if (!read(j[i], e, err)) {
                err.path.push_back("[" + std::to_string(i) + "]");
                return false;
            }
            result.push_back(std::move(e));
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsArray<T>::value) {
        // A shorter array leaves the remaining elements at their defaults.
        if (!j.is_array()) {
            err.what = "expected an array";
            return false;
        }
        if (j.size() > out.size()) {
            err.what = "expected at most " + std::to_string(out.size()) + " elements";
            return false;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!read(j[i], out[i], err)) {
                err.path.push_back("[" + std::to_string(i) + "]");
                return false;
            }
        }
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) {
            err.what = "expected an object";
            return false;
        }
        T result;
        for (const auto& [key, value] : j.items()) {
            typename T::mapped_type e{};
            if (!read(value, e, err)) {
                err.path.push_back(key);
                return false;
            }
            result[key] = std::move(e);
        }
        out = std::move(result);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "type cannot be part of a record");
    }
}

// Parses `text` as one JSON value; false (and a message) when it is not JSON.
bool parse(std::string_view text, Json& out, std::string* error);
// Compact text of `j`; invalid UTF-8 in strings is replaced, never thrown.
std::string dump(const Json& j);

}  // namespace record_json

// The compact JSON text of a record.
template <Record T>
std::string toJson(const T& record) {
    return record_json::dump(record_json::write(record));
}

// The compact JSON text of a record that its reader accepts back, or nothing (and
// `error` names the field) when a float holds NaN or an infinity.
template <Record T>
std::optional<std::string> checkedJson(const T& record, std::string* error = nullptr) {
    record_json::ReadError where;
    if (record_json::findNonFinite(record, where.path)) {
        where.what = "not a finite number";
        if (error) *error = where.describe();
        return std::nullopt;
    }
    return toJson(record);
}

// Reads `text` into a fresh T and moves it into `record`. On failure `record` is
// untouched and `error` (when given) says why.
template <Record T>
bool fromJson(std::string_view text, T& record, std::string* error = nullptr) {
    Json j;
    if (!record_json::parse(text, j, error)) return false;
    T fresh{};
    record_json::ReadError err;
    if (!record_json::read(j, fresh, err)) {
        if (error) *error = err.describe();
        return false;
    }
    record = std::move(fresh);
    return true;
}

}  // namespace fb
