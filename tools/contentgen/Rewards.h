// The reward tables: the 15-day daily gift, the achievements, the five daily quests,
// the free reward rows and the gift codes.
//
// Item rewards name families of the catalogue (Items.h): the Heroic Sword is 1, the
// Heroic armour 1001, the Heroic crystal 2001; boosters are 0..5.
#pragma once
#include "data/rewards/RewardTables.h"

namespace fb::contentgen {

// Coins and gems rising over the days, a booster on days 3, 6, 9 and 12, a rare sword on
// day 7, rare armour on day 14 and a legendary crystal with gems on day 15.
DataDailyGift makeDailyGift();
// One achievement per kind the game posts, three or four tiers each.
AchievementData makeAchievements();
// Ids 0..4: kill 20 enemies, clear a new level, use a booster, claim a free reward, and
// finish the four others.
DailyQuestData makeDailyQuests();
// Five rows: the first at once, then 5, 10, 20 and 30 minutes after the previous claim.
FreeRewardData makeFreeRewards();
// The published codes.
GiftCodeInfors makeGiftCodes();

}  // namespace fb::contentgen
