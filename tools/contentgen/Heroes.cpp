#include "Heroes.h"

#include <cmath>

namespace fb::contentgen {

namespace {

// What differs from hero to hero.
struct HeroSpec {
    const char* name;
    const char* description;
    float hp, attack, critHit, critRate;  // base stats
    int coin, gem, levelToUnlock;         // unlock prices and mission
    const char* skills[5];                // skill names
    const char* skillTexts[5];
    int hitsOfSkill[5];                   // hits per skill (attackPer entries)
    int loopingSkill;                     // the one skill that loops for `time` seconds
};

const HeroSpec kHeroes[5] = {
    {"Aren", "A knight of the old order. Steady sword, steady heart.", 1000, 50, 150, 5, 0, 0, 0,
     {"Rising Slash", "Blade Storm", "Shield Bash", "Heaven Cleave", "Last Stand"},
     {"Cuts upward and lifts the foe.", "Spins the sword through the crowd.", "Stuns with the shield.",
      "A falling strike that knocks all down.", "Heals and strikes around."},
     {1, 3, 1, 2, 2}, 1},
    {"Borin", "A smith who left the forge. Slow, but every blow lands heavy.", 1400, 60, 140, 3, 20000, 200, 10,
     {"Ground Slam", "Iron Whirl", "Quake", "Titan Drop", "Anvil Fall"},
     {"Slams the ground before him.", "Whirls the hammer around.", "Shakes the ground and stuns.",
      "Leaps and crushes.", "Brings down a hammer from the sky."},
     {1, 3, 2, 1, 2}, 1},
    {"Lyra", "A ranger of the far woods. Strikes from afar.", 800, 55, 170, 8, 40000, 350, 20,
     {"Piercing Shot", "Arrow Rain", "Snare", "Volley", "Star Arrow"},
     {"An arrow through the line.", "A rain of arrows.", "Pins the foe in place.", "Fires a fan of arrows.",
      "A blazing arrow that knocks all down."},
     {1, 3, 1, 3, 1}, 1},
    {"Kael", "A lancer of the border guard. Long reach, quick thrusts.", 1100, 52, 160, 6, 60000, 500, 35,
     {"Lunge", "Spear Dance", "Impale", "Dragon Thrust", "Sky Lance"},
     {"Lunges forward.", "Dances through the crowd.", "Impales and holds.", "A thrust of wind.",
      "Calls a lance of light."},
     {1, 3, 1, 2, 2}, 1},
    {"Nyx", "A shadow for hire. Fast, fragile, deadly.", 850, 48, 200, 12, 90000, 800, 50,
     {"Shadow Step", "Blade Flurry", "Poison Edge", "Phantom Cut", "Night Fall"},
     {"Steps behind the foe.", "A flurry of cuts.", "Poisons and drains life.", "Cuts from every side.",
      "Darkness falls on every foe."},
     {1, 3, 1, 3, 2}, 1},
};

// Cooldowns, unlock levels and the per-level growth shared by every hero's five skills.
const float kCoolDowns[5] = {4, 6, 8, 12, 20};
const int kSkillUnlock[5] = {1, 1, 5, 10, 20};
const float kFirstAttackPer[5] = {120, 60, 150, 110, 90};  // per hit at skill level 0
const int kSkillLevelCoins[5] = {0, 500, 1000, 2000, 4000};  // price of reaching each level

Skill makeSkill(const HeroSpec& spec, HeroType hero, int i) {
    Skill s;
    s.mName = spec.skills[i];
    s.typeName = i;
    s.id = i;
    s.icon = "skill_" + heroTypeName(hero) + "_" + std::to_string(i);
    s.levelUnlock = kSkillUnlock[i];
    s.descript = spec.skillTexts[i];
    s.timeCoolDown = kCoolDowns[i];
    s.isLoop = i == spec.loopingSkill;
    s.time = s.isLoop ? 2.0f : 0.0f;
    s.isPush = i == 0 || i == 3;
    s.isFallAll = i == 4;
    s.isShock = i == 2;
    s.timeShock = s.isShock ? 1.5f : 0.0f;
    s.isAddBlood = hero == HeroType::Player5 && i == 2;
    s.speed = 0;
    s.canMove = s.isLoop;
    for (int level = 0; level < 5; ++level) {
        std::vector<float> per(spec.hitsOfSkill[i], kFirstAttackPer[i] * (1.0f + 0.15f * level));
        for (float& p : per) p = std::round(p);
        s.dataLevel.emplace_back(per, kSkillLevelCoins[level]);
    }
    return s;
}

std::vector<DataNormalAttack> makeCombo(HeroType hero) {
    std::vector<DataNormalAttack> steps(5);
    const float added[5] = {0, 10, 20, 35, 60};
    for (int i = 0; i < 5; ++i) steps[i].attPerMin = added[i];
    steps[3].isPush = true;
    steps[4].isFall = true;
    if (hero == HeroType::Player5) steps[2].isAddBlood = true;
    return steps;
}

}  // namespace

HeroesData makeRoster() {
    HeroesData roster;
    for (int i = 0; i < 5; ++i) {
        const HeroSpec& spec = kHeroes[i];
        const HeroType type = heroOfNumber(i + 1);
        const std::string name = heroTypeName(type);
        HeroInfo h;
        h.prefab = name;
        h.heroType = type;
        h.iconHero = "portrait_" + name;
        h.nameHero = spec.name;
        h.maxLevel = 100;
        h.gem = spec.gem;
        h.coin = spec.coin;
        h.levelToUnlock = spec.levelToUnlock;
        h.hpStart = spec.hp;
        h.attackStart = spec.attack;
        h.critHitStart = spec.critHit;
        h.critRateStart = spec.critRate;
        h.hpLevelUp = spec.hp * 0.15f;
        h.attackLevelUp = spec.attack * 0.08f;
        h.critHitLevelUp = 1;
        h.critRateLevelUp = 0.1f;
        h.fileDataHero = "Data" + name + ".json";
        h.dataSkill.heroType = type;
        for (int s = 0; s < 5; ++s) h.dataSkill.listSkill.push_back(makeSkill(spec, type, s));
        h.dataSkill.iconAtk = "button_orange";
        h.dataSkill.iconDash = "button_blue";
        h.dataSkill.iconJump = "button_green";
        h.normalAttacks = makeCombo(type);
        h.description = spec.description;
        h.iconSelect = "portrait_" + name;
        h.iconUnSelect = "portrait_" + name;
        h.iconBigDecription = "portrait_" + name;
        roster.listHeroes.push_back(std::move(h));
    }
    return roster;
}

NextExpTable makeExpCurve() {
    NextExpTable t;
    for (int level = 1; level <= 100; ++level)
        t.listNextExp.push_back(std::round(50.0f * std::pow(static_cast<float>(level), 1.5f) + 50.0f));
    return t;
}

HeroInfo2 makeHeroDefault(HeroType hero) {
    HeroInfo2 h;
    h.isUnlock = hero == HeroType::Player1;
    return h;
}

}  // namespace fb::contentgen
