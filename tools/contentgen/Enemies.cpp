#include "Enemies.h"

#include <string>

namespace fb::contentgen {

namespace {

// A kind's row; its mini-boss variant is the same row under another name, look and skin.
EnemyStats row(EnemyType type, const char* name, const char* skeleton) {
    EnemyStats s;
    s.id = enemyTemplateId(type, false);
    s.typeEnemy = type;
    s.nameEnemy = name;
    s.skeleton = skeleton;
    return s;
}

EnemyStats mini(EnemyStats s, const char* name) {
    s.id = enemyTemplateId(s.typeEnemy, true);
    s.isMiniboss = true;
    s.nameEnemy = name;
    s.skin = "miniboss";
    return s;
}

// The stats every kind has: attack and hit points at level 1, the experience it gives,
// its walking speed, reach and seconds between attacks, and whether a heavy blow fells it.
struct Base {
    float attack;
    float hp;
    float exp;
    float speed;
    float reach;
    float cooldown = EnemyStats{}.timeAttack;
    bool falls = false;
};

void base(EnemyStats& s, const Base& b) {
    s.attackStart = b.attack;
    s.hpStart = b.hp;
    s.exp = b.exp;
    s.moveSpeed2 = b.speed;
    s.offsetXAtt = b.reach;
    s.timeAttack = b.cooldown;
    s.isCanFall = b.falls;
}

void body(EnemyStats& s, float width, float height, float mass) {
    s.bodyWidth = width;
    s.bodyHeight = height;
    s.mass = mass;
}

// ---------------------------------------------------------------- the kinds

EnemyStats orcBrute() {
    EnemyStats s = row(EnemyType::enemy1, "Orc Brute", "enemy1");
    base(s, {.attack = 40, .hp = 150, .exp = 20, .speed = 2.2f, .reach = 1.6f, .cooldown = 1.6f, .falls = true});
    s.attackBoxes = {"club"};
    body(s, 0.9f, 1.8f, 3);
    return s;
}

EnemyStats hoodedCaster() {
    EnemyStats s = row(EnemyType::enemy2, "Hooded Caster", "enemy2");
    base(s, {.attack = 30, .hp = 110, .exp = 25, .speed = 1.8f, .reach = 6, .cooldown = 2.5f, .falls = true});
    body(s, 0.8f, 1.8f, 2);
    return s;
}

EnemyStats boneKnight() {
    EnemyStats s = row(EnemyType::enemy3, "Bone Knight", "enemy3");
    base(s, {.attack = 55, .hp = 190, .exp = 28, .speed = 2.0f, .reach = 1.9f, .cooldown = 2.2f, .falls = true});
    s.attackBoxes = {"sword"};
    body(s, 0.8f, 1.9f, 3);
    s.values = {{"timeHoldUp", 1.2f}, {"timeHoldDown", 0.7f}};
    return s;
}

EnemyStats shellback() {
    EnemyStats s = row(EnemyType::enemy4, "Shellback", "enemy4");
    base(s, {.attack = 50, .hp = 230, .exp = 32, .speed = 1.9f, .reach = 1.7f, .cooldown = 1.8f, .falls = true});
    s.attackBoxes = {"mace", "roll"};
    body(s, 1.0f, 1.7f, 4);
    // The charge: 2.5 s of rolling over 10 units, at most every 6 s.
    s.values = {{"attackSkill", 70}, {"cooldownSkill", 6}, {"timeSkill2", 0.8f}, {"offsetScroll", 10},
                {"timeScroll", 2.5f}};
    return s;
}

EnemyStats crimsonDuelist() {
    EnemyStats s = row(EnemyType::enemy5, "Crimson Duelist", "enemy5");
    base(s, {.attack = 52, .hp = 170, .exp = 30, .speed = 2.4f, .reach = 2.6f, .cooldown = 2.0f, .falls = true});
    s.attackBoxes = {"sabre"};
    body(s, 0.8f, 1.9f, 3);
    // The dash: 4 units in 0.35 s, from where it stops to strike, through the hero.
    s.values = {{"timeMoveAtk", 0.35f}, {"offsetMoveAtk", 4}};
    return s;
}

EnemyStats skyShaman() {
    EnemyStats s = row(EnemyType::enemy6, "Sky Shaman", "enemy6");
    base(s, {.attack = 45, .hp = 150, .exp = 30, .speed = 1.8f, .reach = 7, .cooldown = 3, .falls = true});
    body(s, 0.8f, 2.0f, 3);
    // It stands 4 s calling; its cloud hangs 3.2 units over the hero's feet, closes in at a
    // damping of 1.6 per second and strikes after 6 s of chasing at the latest.
    s.values = {{"durationAtk", 4}, {"cloudHeight", 3.2f}, {"cloudDamping", 1.6f}, {"cloudFollow", 6}};
    return s;
}

EnemyStats ghostCorsair() {
    EnemyStats s = row(EnemyType::enemy7, "Ghost Corsair", "enemy7");
    base(s, {.attack = 48, .hp = 160, .exp = 34, .speed = 2.2f, .reach = 1.9f, .cooldown = 1.6f, .falls = true});
    s.attackBoxes = {"cutlass"};
    body(s, 0.8f, 1.9f, 3);
    // The hop back when hurt and the step it takes while dissolved.
    s.values = {{"velocityJump", 2.5f}, {"offsetDissolve", 3}};
    return s;
}

EnemyStats ravager() {
    EnemyStats s = row(EnemyType::enemy8, "Ravager", "enemy8");
    base(s, {.attack = 55, .hp = 200, .exp = 36, .speed = 2.6f, .reach = 1.7f, .cooldown = 1.5f, .falls = true});
    s.attackBoxes = {"claws"};
    body(s, 0.9f, 1.9f, 3);
    // The leap from up to 4.5 units off, every 6 s, 0.26 s in the air.
    s.values = {{"cooldownSkill", 6}, {"offsetSkill", 4.5f}, {"timeJump", 0.26f}};
    return s;
}

EnemyStats gildedLancer() {
    EnemyStats s = row(EnemyType::enemy9, "Gilded Lancer", "enemy9");
    base(s, {.attack = 60, .hp = 240, .exp = 40, .speed = 2.0f, .reach = 2.2f, .cooldown = 1.8f, .falls = true});
    s.attackBoxes = {"bash", "lance", "sweep", "charge"};
    body(s, 0.9f, 2.0f, 4);
    // The charge from up to 5 units off, every 8 s: 9 units in 1 s.
    s.values = {{"cooldownSkill", 8}, {"offsetSkill", 5}, {"timeMoveSkill", 1}, {"offsetMoveSkill", 9}};
    return s;
}

EnemyStats tidePriestess() {
    EnemyStats s = row(EnemyType::enemy10, "Tide Priestess", "enemy10");
    base(s, {.attack = 45, .hp = 160, .exp = 38, .speed = 1.8f, .reach = 6.5f, .cooldown = 2.4f, .falls = true});
    body(s, 0.8f, 2.0f, 3);
    // A deepling every 10 s; the wave flies 5 units a second, 0.5 up and down every 0.8 s.
    s.values = {{"cooldownSkill", 10}, {"waveSpeed", 5}, {"waveAmplitude", 0.5f}, {"wavePeriod", 0.8f}};
    return s;
}

EnemyStats cinderImp() {
    EnemyStats s = row(EnemyType::enemy11, "Cinder Imp", "enemy11");
    base(s, {.attack = 42, .hp = 130, .exp = 34, .speed = 2.6f, .reach = 1.8f, .cooldown = 1.4f, .falls = true});
    s.canMoveBack = true;
    s.attackBoxes = {"trident"};
    body(s, 0.7f, 1.5f, 2);
    // The fireball from up to 5 units off, every 5 s; it flies 6 units a second, turns 2.5
    // shares a second and burns out after 4 s; the imp steps back from a hero within 1.2.
    s.values = {{"cooldownSkill", 5},    {"offsetSkill", 5}, {"offsetXMoveBack", 1.2f},
                {"fireSpeed", 6},        {"fireTurn", 2.5f}, {"fireLife", 4}};
    return s;
}

EnemyStats frostTroll() {
    EnemyStats s = row(EnemyType::enemy12, "Frost Troll", "enemy12");
    base(s, {.attack = 75, .hp = 380, .exp = 50, .speed = 1.6f, .reach = 2.4f, .cooldown = 2.2f});
    s.attackBoxes = {"club"};
    body(s, 1.3f, 2.7f, 8);
    s.barWidth = 1.4f;
    // The pillar from up to 6 units off, every 7 s, rising from the troll's own ground.
    s.values = {{"cooldownSkill", 7}, {"offsetSkill", 6}, {"skillHeight", 0}};
    return s;
}

EnemyStats magmaGolem() {
    EnemyStats s = row(EnemyType::boss1, "Magma Golem", "boss1");
    base(s, {.attack = 60, .hp = 2500, .exp = 300, .speed = 1.6f, .reach = 9, .cooldown = 1.8f});
    body(s, 1.6f, 3.0f, 10);
    s.barHeight = 3.6f;
    s.barWidth = 2;
    s.values = {{"cooldownSkill1", 9}, {"cooldownSkill2", 12}};
    return s;
}

EnemyStats bogShaman() {
    EnemyStats s = row(EnemyType::boss2, "Bog Shaman", "boss2");
    base(s, {.attack = 70, .hp = 3000, .exp = 400, .speed = 1.7f, .reach = 6.5f, .cooldown = 2.0f});
    s.attackBoxes = {"slam"};
    body(s, 1.6f, 2.9f, 10);
    s.barHeight = 3.6f;
    s.barWidth = 2;
    // The summon and the thorns are ready at once; the slam every 4 s, a 2-unit leap in 0.5 s.
    s.values = {{"attackSkill1", 60}, {"attackSkill2", 90}, {"cooldownSkill1", 12}, {"cooldownSkill2", 10},
                {"cooldownAttack2", 4}, {"offsetAtk2", 4}, {"offsetJumpAtk2", 2}, {"timeJump", 0.5f},
                {"timeShock", 1.5f}};
    return s;
}

EnemyStats thunderMinotaur() {
    EnemyStats s = row(EnemyType::boss3, "Thunder Minotaur", "boss3");
    // The reach is the axe's; the grabs and the roar work from farther off.
    base(s, {.attack = 80, .hp = 3400, .exp = 500, .speed = 1.8f, .reach = 1.6f, .cooldown = 1.8f});
    s.attackBoxes = {"blow", "hook", "gore", "roar"};
    body(s, 1.7f, 3.2f, 12);
    s.barHeight = 4.1f;
    s.barWidth = 2;
    // Skill 1's near band up to 2, far band up to 4; the roar up to 4 in a 20 x 8 box.
    s.values = {{"attackSkill1", 80}, {"attackSkill3", 50}, {"cooldownSkill1", 6}, {"cooldownSkill2", 14},
                {"cooldownSkill3", 8}, {"offsetSkill11", 4}, {"offsetSkill12", 2}, {"offsetSkill2", 4},
                {"sizeCheckX", 20}, {"sizeCheckY", 8}};
    return s;
}

EnemyStats bloodReaver() {
    EnemyStats s = row(EnemyType::boss4, "Blood Reaver", "boss4");
    // The reach: the crescent from here out to offsetSkill1, the reap inside.
    base(s, {.attack = 90, .hp = 3800, .exp = 600, .speed = 2.0f, .reach = 2.6f, .cooldown = 2.2f});
    s.attackBoxes = {"reap"};
    body(s, 1.4f, 3.0f, 10);
    s.barHeight = 4.0f;
    s.barWidth = 2;
    s.values = {{"attackSkill1", 70}, {"cooldownSkill1", 10}, {"cooldownSkill2", 18}, {"cooldownSkill3", 12},
                {"cooldownAttack2", 1.5f}, {"offsetSkill1", 6}, {"ofssetAtk2", 1.0f}, {"durationSkill2", 10},
                {"durationSkill3", 8}};
    return s;
}

EnemyStats broodQueen() {
    EnemyStats s = row(EnemyType::boss5, "Brood Queen", "boss5");
    // Few hit points: its eggs and spiders stand between it and the hero. Inside its reach
    // the queen fights: the strike up to offsetAtk2, the dash or the silk beyond.
    base(s, {.attack = 100, .hp = 1600, .exp = 700, .speed = 2.0f, .reach = 8, .cooldown = 1.6f});
    s.attackBoxes = {"strike", "dash"};
    body(s, 2.6f, 2.0f, 14);
    s.barHeight = 3.4f;
    s.barWidth = 2.2f;
    // The eggs and the dash are ready at once; the dash runs at 10 units per second.
    s.values = {{"attackAtk2", 60}, {"attackSkill1", 90}, {"attackSkill2", 40}, {"attackSkill3", 50},
                {"cooldownSkill1", 8}, {"cooldownSkill2", 36}, {"cooldownSkill3", 12}, {"cooldownAttack2", 3},
                {"offsetAtk2", 3}, {"velocityMove", 10}, {"numOfEgg", 5}};
    return s;
}

// The parts of a kind that are enemies of their own: the row is named "<kind>_<part>".
EnemyStats part(EnemyType type, const char* partName, const char* name, const char* skeleton) {
    EnemyStats s = row(type, name, skeleton);
    s.id += std::string("_") + partName;
    return s;
}

EnemyStats broodEgg() {
    EnemyStats s = part(EnemyType::boss5, "egg", "Brood Egg", "boss5_egg");
    // An attack of 1: it never strikes.
    base(s, {.attack = 1, .hp = 30, .exp = 8, .speed = 0, .reach = 1});
    body(s, 0.7f, 0.8f, 2);
    s.barHeight = 1.2f;
    s.barWidth = 0.7f;
    return s;
}

EnemyStats broodSpider() {
    EnemyStats s = part(EnemyType::boss5, "spider", "Brood Spider", "boss5_spider");
    base(s, {.attack = 25, .hp = 45, .exp = 10, .speed = 3.2f, .reach = 1.2f, .cooldown = 1.2f, .falls = true});
    s.attackBoxes = {"fangs"};
    body(s, 1.0f, 0.7f, 2);
    s.barHeight = 1.2f;
    s.barWidth = 0.8f;
    return s;
}

}  // namespace

EnemiesData makeEnemiesTable() {
    EnemiesData t;
    auto add = [&t](const EnemyStats& s, const char* miniName) {
        t.listEnemy.push_back(s);
        t.listEnemy.push_back(mini(s, miniName));
    };
    add(orcBrute(), "Orc Warlord");
    add(hoodedCaster(), "Hooded Archmage");
    add(boneKnight(), "Black Knight");
    add(shellback(), "Ironback");
    add(crimsonDuelist(), "Blade Master");
    add(skyShaman(), "Storm Caller");
    add(ghostCorsair(), "Ghost Captain");
    add(ravager(), "Alpha Ravager");
    add(gildedLancer(), "Black Lancer");
    add(tidePriestess(), "Abyss Priestess");
    add(cinderImp(), "Hellfire Imp");
    add(frostTroll(), "Rime Jotun");
    add(magmaGolem(), "Magma Titan");
    add(bogShaman(), "Frost Shaman");
    add(thunderMinotaur(), "Blood Minotaur");
    add(bloodReaver(), "Bone Reaver");
    add(broodQueen(), "Widow Queen");
    t.listEnemy.push_back(broodEgg());
    t.listEnemy.push_back(broodSpider());
    return t;
}

}  // namespace fb::contentgen
