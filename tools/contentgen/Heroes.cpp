#include "Heroes.h"

#include <cmath>

namespace fb::contentgen {

namespace {

// A skill whose values follow its hero kit rather than the shared rules below.
struct KitSkill {
    const char* name;
    const char* description;
    float coolDown;   // s
    int hits;         // attackPer entries
    float firstPer;   // per cent per hit at skill level 0
    bool push, fallAll;
};

// What differs from hero to hero.
struct HeroSpec {
    const char* name;
    const char* description;
    float hp, attack, critHit, critRate;  // base stats
    int coin, gem, levelToUnlock;         // unlock prices and mission
    const char* skills[5];                // skill names (unused with kitSkills)
    const char* skillTexts[5];
    int hitsOfSkill[5];                   // hits per skill (attackPer entries)
    int loopingSkill;                     // the one skill that loops for `time` seconds; -1: none
    const KitSkill* kitSkills = nullptr;  // a kit's own five skills, when it defines them
};

// The sword hero's kit: a blade wave, a vanishing dash, an attack buff, a heal and a
// barrage of three falling swords. The buff and the heal strike nothing; the heal reads
// its share of maximum hit points from the skill at list index 2 (the buff), so both
// carry the same heal table.
const KitSkill kPlayer1Skills[5] = {
    {"Blade Wave", "A heavy chop that sends a blade of wind flying ahead.", 5, 2, 130, true, false},
    {"Vanishing Step", "Vanishes, dashes through the foes unseen and reappears with a rising cut.", 8, 2, 120,
     true, false},
    {"Battle Fury", "For 8 seconds every normal strike deals half the hero's attack more.", 15, 1, 20, false, false},
    {"Second Wind", "Kneels on the sword and heals a fifth of the hero's health, more at higher levels.", 20, 1, 20, false, false},
    {"Sword Rain", "Raises the sword to the sky and brings down three swords of light.", 25, 3, 110, false, true},
};

const HeroSpec kHeroes[5] = {
    {"Aren", "A knight of the old order. Steady sword, steady heart.", 1000, 50, 150, 5, 0, 0, 0,
     {}, {}, {}, -1, kPlayer1Skills},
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
    s.typeName = i;
    s.id = i;
    s.icon = "skill_" + heroTypeName(hero) + "_" + std::to_string(i);
    s.levelUnlock = kSkillUnlock[i];
    s.isLoop = i == spec.loopingSkill;
    s.time = s.isLoop ? 2.0f : 0.0f;
    s.speed = 0;
    s.canMove = s.isLoop;
    int hits = 0;
    float firstPer = 0;
    if (const KitSkill* kit = spec.kitSkills) {
        s.mName = kit[i].name;
        s.descript = kit[i].description;
        s.timeCoolDown = kit[i].coolDown;
        s.isPush = kit[i].push;
        s.isFallAll = kit[i].fallAll;
        hits = kit[i].hits;
        firstPer = kit[i].firstPer;
    } else {
        s.mName = spec.skills[i];
        s.descript = spec.skillTexts[i];
        s.timeCoolDown = kCoolDowns[i];
        s.isPush = i == 0 || i == 3;
        s.isFallAll = i == 4;
        s.isShock = i == 2;
        s.timeShock = s.isShock ? 1.5f : 0.0f;
        s.isAddBlood = hero == HeroType::Player5 && i == 2;
        hits = spec.hitsOfSkill[i];
        firstPer = kFirstAttackPer[i];
    }
    for (int level = 0; level < 5; ++level) {
        std::vector<float> per(hits, firstPer * (1.0f + 0.15f * level));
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
        h.dataSkill.iconAtk = "ctrl_attack";
        h.dataSkill.iconDash = "ctrl_dash";
        h.dataSkill.iconJump = "ctrl_jump";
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
