#include "HeroTunables.h"

namespace fb::contentgen {

namespace {

// The sword knight: the reference body (1 kg, 0.6 × 1.7 m), 5 m/s, a 2 m jump.
HeroTunables knight() {
    HeroTunables t;
    t.id = "Player1";
    t.heroType = HeroType::Player1;
    t.skeleton = "player1";
    t.lunges = {2.0f, 2.5f, 2.5f, 4.0f, 5.0f};
    t.values = {{"timeSkill2", 2},    {"timeSkill3", 8},     {"timeSkill5", 2},      {"dashDistance", 8},
                {"waveDistance", 8},  {"barrageAngle", -60}, {"barrageLength", 5},   {"barrageDelay", 0.2f}};
    return t;
}

// The hammer smith: broader and slower, shorter lunges for the first steps.
HeroTunables smith() {
    HeroTunables t;
    t.id = "Player2";
    t.heroType = HeroType::Player2;
    t.skeleton = "player2";
    t.moveSpeed2 = 4.5f;
    t.bodyWidth = 0.7f;
    t.lunges = {2.0f, 2.0f, 2.5f, 3.5f, 4.5f};
    t.values = {{"timeSkill2", 2}, {"timeSkill3", 8}, {"offsetSkill5", 4}};
    return t;
}

// The archer: light and quick, small recoils instead of lunges.
HeroTunables archer() {
    HeroTunables t;
    t.id = "Player3";
    t.heroType = HeroType::Player3;
    t.skeleton = "player3";
    t.moveSpeed2 = 5.5f;
    t.bodyWidth = 0.55f;
    t.jumpHeight = 2.2f;
    t.lunges = {0.5f, 0.5f, 0.5f, 1.0f, 1.5f};
    t.values = {{"velocitySkill2", -4},        {"timeSkill3", 8},          {"timeSkill4", 0.1f},
                {"timeStepSkill4", 0.1f},      {"disXSkill4", 0.5f},       {"paddingBulletSkill5", 0.5f},
                {"timeMoveBulletJumping", 0.06f}, {"timeStepBulletJumping", 0.08f}, {"maxBulletJump", 15}};
    return t;
}

// The lancer: the reference body, long lunges; the spike hold and the buff times.
HeroTunables lancer() {
    HeroTunables t;
    t.id = "Player4";
    t.heroType = HeroType::Player4;
    t.skeleton = "player4";
    t.moveSpeed2 = 5.0f;
    t.lunges = {2.5f, 2.5f, 3.0f, 4.0f, 5.0f};
    t.values = {{"timeSkill1", 6},  {"durationSkill3", 6}, {"phantomHold", 1.6f},
                {"rainHeight", 7},  {"rainDistance", 12}};
    return t;
}

// The shadow with twin daggers: light and the quickest, quick lunges.
HeroTunables shadow() {
    HeroTunables t;
    t.id = "Player5";
    t.heroType = HeroType::Player5;
    t.skeleton = "player5";
    t.moveSpeed2 = 5.8f;
    t.bodyWidth = 0.55f;
    t.jumpHeight = 2.2f;
    t.lunges = {2.5f, 2.5f, 3.0f, 3.5f, 4.0f};
    t.values = {{"velocityAtk51", 5}, {"timeSkill3", 5}, {"timeWaitSkill3", 1}, {"boomerangOut", 6}, {"bladeDistance", 4}};
    return t;
}

}  // namespace

HeroesTunables makeHeroesTunables() {
    HeroesTunables table;
    table.listHero = {knight(), smith(), archer(), lancer(), shadow()};
    return table;
}

}  // namespace fb::contentgen
