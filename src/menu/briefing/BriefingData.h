// What the mission briefing shows, worked out from the saved data: the hero's stats with
// the equipped items' bonuses, and the rewards still to be earned on a level.
#pragma once
#include <cstdint>
#include <string>

#include "data/hero/HeroInfo.h"
#include "data/item/Bag.h"
#include "data/item/ItemDrop.h"
#include "data/map/DataListMap.h"

namespace fb {

class DataControl;

struct HeroStats {
    float damage = 0, hp = 0;
    float critDamage = 0, critRate = 0;  // per cent, at most 100
};

// The hero's stats at its level plus the bonuses of every equipped item at its upgrade
// level; a slot whose bag entry or catalogue item is missing adds nothing.
HeroStats computeHeroStats(const HeroInfo& hero, const DataItem2& bag, const DataControl& data);

// The four stat lines as the briefing prints them.
std::string damageText(const HeroStats& s);
std::string hpText(const HeroStats& s);
std::string critDamageText(const HeroStats& s);
std::string critRateText(const HeroStats& s);

struct BriefingReward {
    int64_t coin = 0;            // star coins not collected yet
    int gem = 0;                 // first-clear gems, 0 once taken
    bool showCoinPanel = true;   // false once every star coin and the first clear are taken
};

BriefingReward computeReward(const DataItemDropInfo& drop, const DataLevel& level);

}  // namespace fb
