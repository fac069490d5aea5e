// The difficulty curve of the campaign, in one place. Change a number here and run
// fiveblades-contentgen to rewrite content/.
//
// - Maps 0..9 of 10 levels; campaign level n = map * 10 + level + 1.
// - Enemy kinds join map by map (kindsIntroducedOn, from mapIntroducing in
//   data/map/CampaignPlan.h): map 0 fights only enemy1, enemy2 and boss1; every kind
//   is in play by map 9. A map's waves draw from every
//   kind introduced so far, the newest ones more often.
// - Enemy level of a level: 1 + (n - 1) * 0.6 rounded, plus 1 in the later waves
//   of a level; mini-bosses +1, bosses +2.
// - Mini-bosses from map 1 on: one in the last common wave of levels 5..9 of maps
//   1 and 2, and of every level from map 3 on.
// - One boss group on each map's last level (boss1..boss5 on maps 0..4, then again
//   on maps 5..9 at their higher levels), never elsewhere.
// - Waves: 3 on a map's first levels, rising to 5 (6 from map 5 on); groups of 2 to
//   4 + map / 2 enemies. From level 3 of each map, waves of at least 6 enemies come
//   in two parts: half of the wave first, the rest after all but one of them died.
#pragma once
#include <vector>

#include "data/enemy/EnemyType.h"
#include "data/map/LevelFiles.h"

namespace fb::contentgen {

// The common kinds (numbers 1..12) that join on map `map`.
std::vector<int> kindsIntroducedOn(int map);
// Every common kind in play on map `map`, in the order they joined.
std::vector<int> kindsOnMap(int map);
// The boss of map `map`'s last level.
EnemyType bossOfMap(int map);
// The base enemy level of campaign level n (1..100).
int enemyLevelOf(int n);
// Waves of level `level` (0..9) of map `map`.
int wavesOf(int map, int level);
bool hasMiniBoss(int map, int level);
bool twoPartWavesFrom(int level);

}  // namespace fb::contentgen
