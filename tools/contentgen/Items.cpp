/*
 * Generates three item tables by formula: the catalogue, the upgrade tables and the drop table.
 * The three public makers share no mutable state and can run in any order. What ties their output
 * together is indexing: a family number f picks names, skins, ids and growth, and a rarity number
 * r picks multipliers and row positions. The catalogue expands each family into three rarity
 * variants, the upgrade tables hold one row per rarity, and the drop table uses the same family
 * order for its thresholds.
 */
#include "Items.h"

#include <cmath>

#include "Curve.h"

namespace fb::contentgen {

namespace {

// Indexed by family number, in step with kShortNames and kDropFamilies. Ids are computed from the
// same number, so reordering families also changes their ids.
const SkinPlayer kFamilySkins[8] = {SkinPlayer::Heroic,  SkinPlayer::King,     SkinPlayer::Emperor,
                                    SkinPlayer::Blaze,   SkinPlayer::Undea,    SkinPlayer::Ragnarok,
                                    SkinPlayer::InternalFlame, SkinPlayer::ChaosEarth};
const char* const kShortNames[8] = {"HRC", "KNG", "EMP", "BLZ", "UND", "RGN", "IFL", "CHE"};
const char* const kWeaponNames[5] = {"Sword", "Hammer", "Bow", "Spear", "Dagger"};
// Weapons index this by weapon kind, but armour and crystals by f % 5, so family 5 reuses the
// sword icon.
const char* const kIconFamilies[5] = {"sword", "hammer", "bow", "spear", "dagger"};
const float kRarityStat[3] = {1.0f, 1.3f, 1.7f};
const int kRarityPrice[3] = {1, 2, 4};

// Halves round away from zero: 1125 becomes 113 tens, so 1130.
int round10(double v) { return static_cast<int>(std::lround(v / 10.0)) * 10; }

// The three variants share id, name, icon and skin, so typeItemDetail is what tells them apart.
DataItemInfo makeFamily(int id, TypeItem kind, int f, const std::string& name, const std::string& icon) {
    DataItemInfo family;
    family.id = id;
    family.typeItem = kind;
    family.mName = name;
    family.map = f;
    const double grow = std::pow(1.35, f);
    for (int r = 0; r < 3; ++r) {
        ItemInfo info;
        info.id = id;
        info.typeItem = kind;
        info.nameShot = kShortNames[f];
        info.nameItem = name;
        info.skin = kFamilySkins[f];
        info.icon = icon;
        info.typeItemDetail = kRarities[r];
        // Rounding comes after the rarity factor, so family 2 costs 1130 at r = 0 but 2250, not
        // 2260, at r = 1.
        info.coin = round10(500 * std::pow(1.5, f) * kRarityPrice[r]);
        info.gem = 10 * (f + 1) * kRarityPrice[r];
        info.levelUnlock = 1 + 10 * f;
        info.map = f;
        if (isWeapon(kind)) {
            // Family 1 at r = 2 gives 20 * 1.35 * 1.7 = 45.9, stored as 46.
            info.minDamage = std::round(20 * grow * kRarityStat[r]);
            // A legendary weapon grants one of the five weapon effects.
            info.idEffect = r == 2 ? f % 5 + 1 : 0;
        } else if (kind == TypeItem::Skin) {
            info.minHp = std::round(150 * grow * kRarityStat[r]);
        } else {
            info.minCritHit = std::round(10 * std::pow(1.25, f) * kRarityStat[r]);
            // Grows by addition, unlike the other stats: family 2 at r = 2 gets 2 + 1 + 2 = 5.
            info.minCritRate = 2.0f + 0.5f * f + r;
        }
        family.list.push_back(info);
    }
    return family;
}

// With both flags false the row is a weapon's; crystal wins if both are set. The ratio and coin
// lists all get maxLevel[r] entries, so the last price is for the step up to the maximum level.
ItemUpgrades makeUpgradeRow(int r, bool crystal, bool armour) {
    const int maxLevel[3] = {10, 15, 20};
    const int perLevel[3] = {8, 10, 12};
    ItemUpgrades row;
    row.itemDetail = kRarities[r];
    ItemUpgrade& u = row.itemUpgrades;
    for (int level = 0; level < maxLevel[r]; ++level) {
        // Index L is the bonus of level L + 1; level 1 adds nothing.
        const int ratio = perLevel[r] * level;
        if (crystal) {
            u.ratioHit.push_back(ratio);
            u.ratioRate.push_back(ratio);
        } else if (armour) {
            u.ratiohp.push_back(ratio);
        } else {
            u.ratioDamage.push_back(ratio);
        }
        // coin[L] is the price of the upgrade from level L; there is no level 0.
        u.coin.push_back(level == 0 ? 0 : round10(200 * std::pow(1.25, level - 1) * kRarityPrice[r]));
    }
    return row;
}

}  // namespace

DataItem makeCatalogue() {
    DataItem c;
    for (int w = 0; w < 5; ++w)
        for (int f = 0; f < 8; ++f)
            c.list.push_back(makeFamily(100 * w + f + 1, kWeaponTypes[w], f,
                                        std::string(kDropFamilies[f]) + " " + kWeaponNames[w],
                                        std::string("item_") + kIconFamilies[w] + "_weapon"));
    for (int f = 0; f < 8; ++f)
        c.list.push_back(makeFamily(1001 + f, TypeItem::Skin, f, std::string(kDropFamilies[f]) + " Armor",
                                    std::string("item_") + kIconFamilies[f % 5] + "_armor"));
    for (int f = 0; f < 8; ++f)
        c.list.push_back(makeFamily(2001 + f, TypeItem::Crytal, f, std::string(kDropFamilies[f]) + " Crystal",
                                    std::string("item_") + kIconFamilies[f % 5] + "_crystal"));
    const char* boosters[6][2] = {
        {"Time Control", "Skill cooldowns 10% shorter for one level."},
        {"Fixed Damage", "Normal attacks +22% for one level."},
        {"Bleed Effect", "Every hit heals 10% of its damage for one level."},
        {"Defense Increase", "+500 maximum hit points for one level."},
        {"Reverse Damage", "Hits taken are cut to 25% and dealt back for one level."},
        {"Power Full", "Skills +20% for one level."},
    };
    // The row position becomes the booster's number and its icon suffix, so reordering the rows
    // renumbers them.
    for (int i = 0; i < 6; ++i)
        c.listSkillItem.push_back({i, boosters[i][0], "booster_" + std::to_string(i), boosters[i][1], 500 + 200 * i});
    // These ids must cover 1 to 5, the range of f % 5 + 1 that makeFamily assigns to legendary
    // weapons.
    c.listEffect = {
        {1, "Every normal attack step may stun for 1 s (46%)."},
        {2, "Skill cooldowns 15% shorter."},
        {3, "Normal attacks +10%."},
        {4, "Normal hits taken -15%."},
        {5, "Normal hits taken -15%."},
    };
    c.iconBoundItem = {"frame_normal", "frame_rare", "frame_legendary", "frame_normal", "frame_rare", "frame_legendary"};
    return c;
}

ItemInfoUpgrade makeUpgradeTables() {
    ItemInfoUpgrade t;
    for (int r = 0; r < 3; ++r) {
        t.weaponUpgrade.push_back(makeUpgradeRow(r, false, false));
        t.amuletUpgrade.push_back(makeUpgradeRow(r, true, false));
        t.armorUpgade.push_back(makeUpgradeRow(r, false, true));
    }
    return t;
}

// Entries are appended map by map, so a level's entry sits at index n - 1.
DataItemDrop makeDropTable() {
    DataItemDrop t;
    for (int map = 0; map < kMapCount; ++map) {
        for (int level = 0; level < kLevelsPerMap; ++level) {
            const int n = map * kLevelsPerMap + level + 1;
            const bool boss = level == kLevelsPerMap - 1;
            DataItemDropInfo e;
            const int tier = 100 + 20 * (n - 1);
            e.coin = {tier, 2 * tier, 3 * tier};
            e.gem = (5 + 2 * map) * (boss ? 2 : 1);
            e.maxCoin = 50 + 5 * n;
            e.drop = boss ? std::vector<int>{100, 60, 30} : std::vector<int>{60, 25};
            e.typeItem = {50, 25};
            // The pair sums to 95 on map 0 and to 3 less on each later map, leaving 5, 8, 11 and
            // so on up to 100.
            e.typeItemDetail = {75 - 5 * map, 20 + 2 * map};
            // Families 0..min(map, 7) share the draw evenly.
            const int open = std::min(map, 7) + 1;
            // Cumulative thresholds, rounded up: three open families give 34, 67, 100. The last
            // open one lands exactly on 100, and closed families repeat 100, which leaves them no
            // share.
            for (int f = 0; f < 8; ++f) e.listIdItem.push_back(f < open ? (100 * (f + 1) + open - 1) / open : 100);
            t.listData.push_back(std::move(e));
        }
    }
    return t;
}

}  // namespace fb::contentgen
