// The five heroes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/item/ItemTypes.h"

namespace fb {

enum class HeroType : int32_t { None = 0, Player1 = 1, Player2 = 2, Player3 = 3, Player4 = 4, Player5 = 5, End = 6 };

inline bool isPlayableHero(HeroType t) { return t >= HeroType::Player1 && t <= HeroType::Player5; }
inline HeroType heroOfNumber(int n) { return static_cast<HeroType>(n); }

// "None", "Player1".."Player5", "End"; "" for a value outside the enumeration.
inline std::string heroTypeName(HeroType t) {
    const int v = static_cast<int>(t);
    if (v == 0) return "None";
    if (v == 6) return "End";
    if (v >= 1 && v <= 5) return "Player" + std::to_string(v);
    return {};
}

// The weapon kind of a playable hero (sword, hammer, bow, spear, dagger).
inline std::optional<TypeItem> weaponOfHero(HeroType t) {
    if (!isPlayableHero(t)) return std::nullopt;
    return kWeaponTypes[static_cast<int>(t) - 1];
}

}  // namespace fb
