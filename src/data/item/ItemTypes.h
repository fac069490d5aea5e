// The small enumerations of items, rewards and pickups.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace fb {

// Equipment kinds. The five weapon kinds belong one to each hero; `Skin` is armour
// and `Crytal` a crystal (amulet).
enum class TypeItem : int32_t {
    WeaponSwood = 0,
    Skin = 1,
    Crytal = 2,
    WeaponHammer = 3,
    WeaponBow = 4,
    WeaponSpear = 5,
    WeaponDagger = 6,
};

// Rarity.
enum class TypeItemDetail : int32_t { None = 0, Normal = 1, Rare = 2, Legendary = 3, End = 4 };

// In-level pickups.
enum class TypeItemDrop : int32_t { coin = 0, damage = 1, shield = 2, hp = 3 };

// Reward kinds of the daily gift and the free rewards.
enum class TypeDailyGift : int32_t { coin = 0, gem = 1, item = 2, bosster = 3, itemAll = 4 };

// The hero skin an item shows.
enum class SkinPlayer : int32_t {
    skin1 = 0,
    Blaze = 1,
    ChaosEarth = 2,
    Emperor = 3,
    Heroic = 4,
    InternalFlame = 5,
    King = 6,
    Ragnarok = 7,
    Undea = 8,
};

// The weapon kinds in hero order (Player1 .. Player5).
inline constexpr std::array<TypeItem, 5> kWeaponTypes = {TypeItem::WeaponSwood, TypeItem::WeaponHammer,
                                                         TypeItem::WeaponBow, TypeItem::WeaponSpear,
                                                         TypeItem::WeaponDagger};
// Every item kind in value order.
inline constexpr std::array<TypeItem, 7> kAllItemTypes = {
    TypeItem::WeaponSwood, TypeItem::Skin,      TypeItem::Crytal,      TypeItem::WeaponHammer,
    TypeItem::WeaponBow,   TypeItem::WeaponSpear, TypeItem::WeaponDagger};
// The three rarities an item family comes in.
inline constexpr std::array<TypeItemDetail, 3> kRarities = {TypeItemDetail::Normal, TypeItemDetail::Rare,
                                                            TypeItemDetail::Legendary};

inline bool isWeapon(TypeItem t) { return t != TypeItem::Skin && t != TypeItem::Crytal; }
inline bool isItemType(int32_t v) { return v >= 0 && v <= 6; }
inline bool isRarity(TypeItemDetail d) { return d >= TypeItemDetail::Normal && d <= TypeItemDetail::Legendary; }

// "WeaponSwood", "Skin", ...; "" for a value outside the enumeration.
std::string typeItemName(TypeItem t);
std::string rarityName(TypeItemDetail d);

}  // namespace fb
