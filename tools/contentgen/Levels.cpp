#include "Levels.h"

#include <algorithm>

#include "Curve.h"
#include "data/map/LevelFiles.h"
#include "platform/base/Random.h"

namespace fb::contentgen {

namespace {

EnemyInfo group(EnemyType kind, int count, int level, int index) {
    EnemyInfo e;
    e.enemyType = kind;
    e.count = count;
    e.level = level;
    e.EnemyLevels = {level};
    e.posType = index % 2 == 0 ? PositionType::right : PositionType::left;
    return e;
}

// A kind of the map's pool, the newest ones (those joining on this map) half the time.
int pickKind(Random& rng, int map, const std::vector<int>& taken) {
    const std::vector<int> pool = kindsOnMap(map);
    const std::vector<int> newest = kindsIntroducedOn(map);
    for (int tries = 0; tries < 16; ++tries) {
        const std::vector<int>& from = rng.rangeInclusive(0, 1) == 0 ? newest : pool;
        const int k = from[rng.rangeInclusive(0, static_cast<int>(from.size()) - 1)];
        if (std::find(taken.begin(), taken.end(), k) == taken.end()) return k;
    }
    return 0;  // the pool is used up
}

// Splits a wave of at least 6 enemies in two: half first (never more than the last
// group holds, as the last group takes what the others leave), the rest after all
// but one of the first part died.
void makeTwoPart(TurnInfo& turn) {
    std::stable_sort(turn.listEnemy.begin(), turn.listEnemy.end(),
                     [](const EnemyInfo& a, const EnemyInfo& b) { return a.count < b.count; });
    for (size_t i = 0; i < turn.listEnemy.size(); ++i)
        turn.listEnemy[i].posType = i % 2 == 0 ? PositionType::right : PositionType::left;
    const int total = turn.CountTotalEnemy();
    const int n = std::min(turn.listEnemy.back().count, (total + 1) / 2);
    if (n < 2) return;
    turn.StartPercent = static_cast<float>(n);
    turn.StepPercent = static_cast<float>(n - 1);
}

// The first map's first levels teach one enemy at a time: melee alone, then the caster
// alone from one side, then the two together; each wave's groups come from one side unless
// said. Past these the waves are drawn from the map's pool.
struct RampGroup {
    EnemyType kind;
    int count;
    PositionType side;
};
using RampWave = std::vector<RampGroup>;
const std::vector<std::vector<RampWave>>& firstLevelsRamp() {
    using E = EnemyType;
    constexpr PositionType R = PositionType::right, L = PositionType::left;
    static const std::vector<std::vector<RampWave>> ramp = {
        // Level 1: melee only, a few at a time, from either side.
        {{{E::enemy1, 2, R}}, {{E::enemy1, 3, L}}, {{E::enemy1, 3, R}}},
        // Level 2: the caster joins alone, then with melee in front of it.
        {{{E::enemy1, 3, R}}, {{E::enemy2, 1, R}}, {{E::enemy1, 2, L}, {E::enemy2, 1, L}}},
        // Level 3: both kinds, the casters from one side.
        {{{E::enemy1, 3, L}}, {{E::enemy2, 2, R}}, {{E::enemy1, 3, R}, {E::enemy2, 1, R}}},
    };
    return ramp;
}

LevelInfo rampLevel(int level) {
    const int number = campaignLevelNumber(0, level);
    const std::vector<RampWave>& waves = firstLevelsRamp()[static_cast<size_t>(level)];
    LevelInfo info;
    info.level = number;
    const int base = enemyLevelOf(number);
    for (size_t w = 0; w < waves.size(); ++w) {
        TurnInfo turn;
        turn.Name = "Wave " + std::to_string(w + 1);
        const int lvl = base + (w >= waves.size() / 2 ? 1 : 0);
        for (const RampGroup& g : waves[w]) {
            EnemyInfo e = group(g.kind, g.count, lvl, 0);
            e.posType = g.side;
            turn.listEnemy.push_back(e);
        }
        info.listTurn.push_back(std::move(turn));
    }
    return info;
}

}  // namespace

LevelInfo makeCampaignLevel(int map, int level) {
    if (map == 0 && level < static_cast<int>(firstLevelsRamp().size())) return rampLevel(level);
    const int number = campaignLevelNumber(map, level);
    Random rng(0x1e7e1000u + static_cast<uint64_t>(number));
    LevelInfo info;
    info.level = number;
    const int waves = wavesOf(map, level);
    const int base = enemyLevelOf(number);
    const bool bossLevel = level == kLevelsPerMap - 1;
    const int miniWave = hasMiniBoss(map, level) ? (bossLevel ? waves - 2 : waves - 1) : -1;
    const int maxCount = 4 + map / 2;
    for (int w = 0; w < waves; ++w) {
        TurnInfo turn;
        turn.Name = "Wave " + std::to_string(w + 1);
        const int lvl = base + (w >= waves / 2 ? 1 : 0);
        const bool bossWave = bossLevel && w == waves - 1;
        const int maxGroups = std::min<int>(kindsOnMap(map).size(), bossWave ? 1 : 1 + std::min(2, map / 2 + 1));
        const int groups = rng.rangeInclusive(1, maxGroups);
        std::vector<int> taken;
        for (int g = 0; g < groups; ++g) {
            const int k = pickKind(rng, map, taken);
            if (k == 0) break;
            taken.push_back(k);
            const int count = bossWave ? rng.rangeInclusive(2, 3) : rng.rangeInclusive(2, maxCount);
            turn.listEnemy.push_back(group(enemyKind(k), count, lvl, g));
        }
        if (w == miniWave) {
            EnemyInfo mini = group(enemyKind(pickKind(rng, map, {})), 1, lvl + 1, groups);
            mini.IsMiniBoss = true;
            turn.listEnemy.push_back(mini);
        }
        if (bossWave) {
            EnemyInfo boss = group(bossOfMap(map), 1, base + 2, static_cast<int>(turn.listEnemy.size()));
            boss.isBoss = true;
            turn.listEnemy.push_back(boss);
        }
        if (twoPartWavesFrom(level) && !bossWave && w != miniWave && turn.CountTotalEnemy() >= 6) makeTwoPart(turn);
        info.listTurn.push_back(std::move(turn));
    }
    return info;
}

LevelInfo makeTutorialLevel() {
    LevelInfo info;
    info.level = kTutorialLevel;
    TurnInfo first;
    first.Name = "Wave 1";
    first.listEnemy.push_back(group(EnemyType::enemy1, 2, 1, 0));
    TurnInfo second;
    second.Name = "Wave 2";
    second.listEnemy.push_back(group(EnemyType::enemy1, 2, 1, 0));
    second.listEnemy.push_back(group(EnemyType::enemy2, 1, 1, 1));
    info.listTurn = {first, second};
    return info;
}

}  // namespace fb::contentgen
