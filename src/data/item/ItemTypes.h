// The small enumerations of items, rewards and pickups.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/base/EnumNames.h"

namespace fb {

// Equipment kinds. The five weapon kinds belong one to each hero; `Skin` is armour
// and `Crytal` a crystal (amulet).
#define FB_TYPE_ITEMS(X)                                                                        \
    X(WeaponSwood, 0) X(Skin, 1) X(Crytal, 2) X(WeaponHammer, 3) X(WeaponBow, 4) X(WeaponSpear, 5) \
    X(WeaponDagger, 6)
enum class TypeItem : int32_t { FB_TYPE_ITEMS(FB_ENUM_MEMBER) };
inline constexpr auto kTypeItemNames = FB_ENUM_TABLE(TypeItem, FB_TYPE_ITEMS);

// Rarity.
#define FB_TYPE_ITEM_DETAILS(X) X(None, 0) X(Normal, 1) X(Rare, 2) X(Legendary, 3) X(End, 4)
enum class TypeItemDetail : int32_t { FB_TYPE_ITEM_DETAILS(FB_ENUM_MEMBER) };
inline constexpr auto kTypeItemDetailNames = FB_ENUM_TABLE(TypeItemDetail, FB_TYPE_ITEM_DETAILS);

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
inline constexpr auto kAllItemTypes = enumValues(kTypeItemNames);
// The three rarities an item family comes in.
inline constexpr std::array<TypeItemDetail, 3> kRarities = {TypeItemDetail::Normal, TypeItemDetail::Rare,
                                                            TypeItemDetail::Legendary};

inline bool isWeapon(TypeItem t) { return t != TypeItem::Skin && t != TypeItem::Crytal; }
inline bool isItemType(int32_t v) { return enumHas(kTypeItemNames, static_cast<TypeItem>(v)); }
inline bool isRarity(TypeItemDetail d) { return d >= TypeItemDetail::Normal && d <= TypeItemDetail::Legendary; }

// "WeaponSwood", "Skin", ...; "" for a value outside the enumeration.
std::string typeItemName(TypeItem t);
std::string rarityName(TypeItemDetail d);

}  // namespace fb
