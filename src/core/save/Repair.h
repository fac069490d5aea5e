// Saved values that parse but that the game cannot use (a negative wallet, a hero of
// level -1, a campaign without maps). A record opts in by declaring, next to it,
//
//     void repairRecord(DataCoin& wallet, RecordRepairs& repairs);
//
// which moves every out-of-range value to the nearest valid one and notes each change.
// MyUtils::LoadGameData calls it after every load; when anything was noted it logs one
// line and saves the repaired record back, so the file is mended once.
#pragma once
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fb {

class RecordRepairs {
public:
    // Notes one change ("coin -5 raised to 0").
    void note(std::string what) { notes_.push_back(std::move(what)); }

    // Moves `value` into [lo, hi] and notes it under `field` when it was outside.
    // True when it changed.
    template <class T>
    bool clamp(T& value, T lo, T hi, std::string_view field) {
        if (value >= lo && value <= hi) return false;
        const T to = value < lo ? lo : hi;
        note(std::string(field) + " " + text(value) + (value < lo ? " raised to " : " lowered to ") + text(to));
        value = to;
        return true;
    }
    // A float that is not finite or lies outside [lo, hi] becomes the nearest bound
    // (`lo` for NaN).
    bool clampFinite(float& value, float lo, float hi, std::string_view field) {
        if (std::isfinite(value)) return clamp(value, lo, hi, field);
        note(std::string(field) + " " + text(value) + " set to " + text(value > 0 ? hi : lo));
        value = value > 0 ? hi : lo;
        return true;
    }

    bool any() const { return !notes_.empty(); }
    // "coin -5 raised to 0, gem -1 raised to 0".
    std::string describe() const {
        std::string s;
        for (const std::string& n : notes_) s += (s.empty() ? "" : ", ") + n;
        return s;
    }

private:
    template <class T>
    static std::string text(T v) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(v)) return "nan";
            if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
        }
        std::ostringstream out;
        out << v;
        return out.str();
    }

    std::vector<std::string> notes_;
};

// A record with a repairRecord found next to it.
template <class T>
concept Repairable = requires(T& t, RecordRepairs& r) { repairRecord(t, r); };

}  // namespace fb
