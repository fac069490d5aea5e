#include "Heroes.h"

#include <cmath>

namespace fb::contentgen {

namespace {

// A skill whose values follow its hero kit rather than the shared rules below. A kit
// lists its five skills in button order: list entries 0..3 are the four skill buttons
// (and what the autoplayers pick from), entry 4 is off the buttons. `typeName` is the
// skill type, the key of the kit's animation table.
struct KitSkill {
    int typeName;
    const char* name;
    const char* description;
    float coolDown;   // s
    int hits;         // attackPer entries
    float firstPer;   // per cent per hit at skill level 0
    bool push, fallAll;
    float loopTime = 0;  // > 0: the skill loops for this many seconds, and the hero may run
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
    {0, "Blade Wave", "A heavy chop that sends a blade of wind flying ahead.", 5, 2, 130, true, false},
    {1, "Vanishing Step", "Vanishes, dashes through the foes unseen and reappears with a rising cut.", 8, 2, 120,
     true, false},
    {2, "Battle Fury", "For 8 seconds every normal strike deals half the hero's attack more.", 15, 1, 20, false, false},
    {3, "Second Wind", "Kneels on the sword and heals a fifth of the hero's health, more at higher levels.", 20, 1, 20, false, false},
    {4, "Sword Rain", "Raises the sword to the sky and brings down three swords of light.", 25, 3, 110, false, true},
};

// The hammer hero's kit: a held whirl (it loops), a reflecting guard, a ground wave and a
// finishing blast on the buttons; the aura, which changes no value, is off them.
const KitSkill kPlayer2Skills[5] = {
    {0, "Iron Whirl", "Whirls the hammer for three seconds, striking all around while moving.", 8, 1, 45, false,
     false, 3.0f},
    {1, "Stone Guard", "Raises the guard: hits bounce back at half strength for a few seconds.", 16, 1, 40, false,
     false},
    {3, "Quake Wave", "Strikes the ground and sends a wave of rock rolling ahead.", 12, 1, 140, true, false},
    {4, "Anvil Fall", "A towering overhead blow that bursts the ground ahead.", 24, 1, 260, false, true},
    {2, "Forge Aura", "Wreathes the hero in the forge's glow for 8 seconds.", 20, 1, 10, false, false},
};

// The archer's kit: a fan of arrows, the rapid fire (it loops, drifting forward), a
// recoil shot and the barrage on the buttons; the attack buff is off them.
const KitSkill kPlayer3Skills[5] = {
    {0, "Fan Shot", "Looses a fan of arrows ahead.", 6, 1, 90, false, false},
    {3, "Rapid Fire", "Fires a stream of arrows for two seconds, drifting forward.", 12, 1, 40, false, false, 2.0f},
    {1, "Recoil Shot", "A heavy arrow that throws the archer back.", 9, 1, 180, true, false},
    {4, "Star Barrage", "A burst of arrows ahead, then two rains of arrows from the sky.", 25, 1, 70, false, true},
    {2, "Hunter's Focus", "For 8 seconds every normal shot deals half the hero's attack more.", 18, 1, 20, false,
     false},
};

// The lancer's kit: the phantom strike, the spike field, the lance rain and the finisher
// that calls an ally on the buttons (the finisher needs one to be used at all); the war
// cry (the attack buff) is off them. The spike field holds its loop on the kit's own
// timer (timeSkill1), so no skill of this table loops.
const KitSkill kPlayer4Skills[5] = {
    {0, "Phantom Lance", "A ghost of the lancer charges ahead and runs the foes through.", 6, 1, 150, true, false},
    {1, "Spike Field", "Drives the spear into the ground: rows of stone spikes burst out ahead for six seconds.", 14,
     1, 60, false, true},
    {3, "Lance Rain", "Ten lances of light rain down slanting across the field.", 12, 1, 90, false, false},
    {4, "Call to Arms", "A crushing blow that calls a second lancer to fight beside the hero.", 28, 1, 240, true, true},
    {2, "War Cry", "For 6 seconds every normal thrust deals half the hero's attack more.", 18, 1, 20, false, false},
};

// The shadow's kit: the boomerang, the dark burst, the blade ring and the finisher on the
// buttons; the attack buff is off them.
const KitSkill kPlayer5Skills[5] = {
    {0, "Shadow Boomerang", "Hurls a spinning blade that cuts its way out and back, then throws another straight ahead.",
     6, 1, 110, false, false},
    {1, "Night Burst", "A burst of darkness that strikes every foe close around.", 10, 1, 170, true, false},
    {2, "Blade Ring", "Eight blades fly out all round and come back to the hand.", 12, 1, 80, false, false},
    {4, "Final Shadow", "A lunging cut and a crushing strike from the dark.", 24, 1, 280, false, true},
    {3, "Killing Intent", "For 5 seconds every normal strike deals 80% of the hero's attack more.", 18, 1, 20, false,
     false},
};

const HeroSpec kHeroes[5] = {
    {"Aren", "A knight of the old order. Steady sword, steady heart.", 1000, 50, 150, 5, 0, 0, 0,
     {}, {}, {}, -1, kPlayer1Skills},
    {"Borin", "A smith who left the forge. Slow, but every blow lands heavy.", 1400, 60, 140, 3, 20000, 200, 10,
     {}, {}, {}, -1, kPlayer2Skills},
    {"Lyra", "A ranger of the far woods. Strikes from afar.", 800, 55, 170, 8, 40000, 350, 20,
     {}, {}, {}, -1, kPlayer3Skills},
    {"Kael", "A lancer of the border guard. Long reach, quick thrusts.", 1100, 52, 160, 6, 60000, 500, 35,
     {}, {}, {}, -1, kPlayer4Skills},
    {"Nyx", "A shadow for hire. Fast, fragile, deadly.", 850, 48, 200, 12, 90000, 800, 50,
     {}, {}, {}, -1, kPlayer5Skills},
};

// Cooldowns, unlock levels and the per-level growth shared by every hero's five skills.
const float kCoolDowns[5] = {4, 6, 8, 12, 20};
const int kSkillUnlock[5] = {1, 1, 5, 10, 20};
const float kFirstAttackPer[5] = {120, 60, 150, 110, 90};  // per hit at skill level 0
const int kSkillLevelCoins[5] = {0, 500, 1000, 2000, 4000};  // price of reaching each level

Skill makeSkill(const HeroSpec& spec, HeroType hero, int i) {
    Skill s;
    s.typeName = spec.kitSkills ? spec.kitSkills[i].typeName : i;
    s.id = s.typeName;
    s.icon = "skill_" + heroTypeName(hero) + "_" + std::to_string(s.typeName);
    s.levelUnlock = kSkillUnlock[i];
    s.isLoop = spec.kitSkills ? spec.kitSkills[i].loopTime > 0 : i == spec.loopingSkill;
    s.time = s.isLoop ? (spec.kitSkills ? spec.kitSkills[i].loopTime : 2.0f) : 0.0f;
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
