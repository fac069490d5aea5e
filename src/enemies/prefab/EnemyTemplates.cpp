/*
 * Holds the recipes that turn an empty object into an enemy, a boss, a summoned creature, a shot
 * or an effect, and gathers them as named templates in one static set. An enemy recipe adds its
 * controller, copies the kind's own numbers from the tunables table, stores pointers to the
 * templates it uses, calls buildEnemy, and only then looks up bone points and changes the name.
 * Shots and effects are put together from the small shared helpers instead. Recipes refer to each
 * other by address through enemyTemplates(), so the set has to be complete before a recipe runs.
 * fillEnemyPrefab then lists the playable kinds from that same set.
 */
#include "enemies/prefab/EnemyTemplates.h"

#include "combat/base/CharacterRig.h"
#include "combat/damage/DamageController.h"
#include "combat/damage/EffectSkill.h"
#include "combat/damage/HitboxWindow.h"
#include "combat/follow/FollowTarget.h"
#include "core/flow/Config.h"
#include "core/lang/LanguageManager.h"
#include "core/layers/LayerNames.h"
#include "data/item/LoadTable.h"
#include "enemies/boss1/Boss1.h"
#include "enemies/boss1/Boss1Parts.h"
#include "enemies/boss2/Boss2.h"
#include "enemies/boss2/Boss2Parts.h"
#include "enemies/boss3/Boss3.h"
#include "enemies/boss3/Boss3Bullet.h"
#include "enemies/boss4/Boss4.h"
#include "enemies/boss5/Boss5.h"
#include "enemies/boss5/Boss5Egg.h"
#include "enemies/boss5/Boss5Parts.h"
#include "enemies/control/EnemyRig.h"
#include "enemies/prefab/PlayOnceEffect.h"
#include "enemies/prefab/RisingLabel.h"
#include "enemies/projectiles/BulletEnemy.h"
#include "enemies/projectiles/MovementCurve.h"
#include "enemies/projectiles/ShotLifetime.h"
#include "enemies/shooter/EnemyShoot.h"
#include "enemies/variants/Enemy3.h"
#include "enemies/variants/Enemy4.h"
#include "enemies/variants/Enemy5.h"
#include "enemies/variants/Enemy6.h"
#include "enemies/variants/Enemy7.h"
#include "enemies/variants/Enemy8.h"
#include "enemies/variants/Enemy9.h"
#include "enemies/variants/Enemy10.h"
#include "enemies/variants/Enemy11.h"
#include "enemies/variants/Enemy12.h"
#include "enemies/variants/EffectEnemy8.h"
#include "enemies/variants/Enemy12Skill.h"
#include "combat/follow/FollowTarget2D.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/store/Resources.h"
#include "platform/ui/WorldText.h"

namespace fb {

namespace {

// ---------------------------------------------------------------- shared pieces

SkeletonAnimation& figure(Object& root, const char* skeleton, bool faceLeft = false, const char* loop = nullptr) {
    // Without a loop name no animation is started here. Effects built that way get theirs from
    // another component, as PlayOnceEffect does through its animation field.
    SkeletonAnimation& a = addFigure(root, skeleton, "", "Effect", faceLeft);
    if (loop) a.setAnimation(0, loop, true);
    return a;
}

// Tag and layer go on the object that holds the trigger: the root for a plain shot, the child for
// a hitbox made by boxHitbox.
void enemyAttack(Object& o) {
    o.setTag(Config::TAG_ATK_ENEMY);
    o.setLayer(kLayerEnemyAttack);
}

// Marks the damage as coming from the enemy side. No amount is set here, so a recipe that needs
// one has to set it on the returned component or leave it to whoever spawns the object.
DamageController& source(Object& o) {
    auto& s = o.addComponent<DamageController>();
    s.typeChar = TypeCharacter::Enemy;
    return s;
}

// A child hitbox that follows the bounding box `box` of the root's figure.
Object& boxHitbox(Object& root, const char* box) {
    // The child is named after its box, so "bolt" gives "hitbox_bolt". The tag, the layer and the
    // damage source sit on this child and not on the root, which stays a plain figure.
    Object& h = root.world().createObject(std::string("hitbox_") + box, &root);
    enemyAttack(h);
    // The collider starts tiny because its real extent comes from the skeleton: HitboxWindow is
    // given the box name and follows it, so that name has to match a bounding box of the root's
    // figure.
    h.addComponent<BoxCollider2D>(Vec2{0.1f, 0.1f}).setTrigger(true);
    source(h);
    h.addComponent<HitboxWindow>(box);
    return h;
}

// ---------------------------------------------------------------- tunables

// The shipped table, read once; a missing or broken table leaves it empty (one log line).
const EnemiesData& table() {
    // The lambda runs on the first call only, so the log line for a failed load appears once and a
    // table changed while the game runs is not picked up.
    static const EnemiesData t = [] {
        std::string error;
        auto loaded = loadTable<EnemiesData>(Resources::global(), kEnemiesDataResource, &error);
        if (!loaded) logLine(error);
        // An empty table is a valid result: each later lookup then misses, and stats() answers
        // with the defaults.
        return loaded.value_or(EnemiesData{});
    }();
    return t;
}

// The row `id` (a kind's template, or a part of one such as "boss5_egg"); the defaults
// (and one log line) when the table lacks it.
const EnemyStats& stats(const std::string& id) {
    // The reference points into the static table and stays valid for the rest of the run. Callers
    // may keep it, but one that wants to alter a row must take a copy first, as buildBoss4 does.
    if (const EnemyStats* row = findEnemyStats(table(), id)) return *row;
    logLine("no tunables for " + id + " in " + kEnemiesDataResource);
    // Static, because the function returns a reference that has to outlive the call. All missing
    // rows share this one object.
    static const EnemyStats defaults;
    return defaults;
}

// The row of the kind's template.
const EnemyStats& stats(EnemyType type, bool mini) { return stats(enemyTemplateId(type, mini)); }

// ---------------------------------------------------------------- enemies

void buildEnemy1(Object& o, bool mini) {
    // The simplest recipe and the pattern for the rest: the controller comes first, since
    // buildEnemy takes it by reference and fills it from the row.
    auto& e = o.addComponent<EnemyCloseFight>();
    e.typeClipAtk = TypeClip::enemy1;
    buildEnemy(o, e, stats(EnemyType::enemy1, mini));
}

void buildEnemy2(Object& o, bool mini) {
    auto& e = o.addComponent<EnemyShoot>();
    e.eventAtt2.clear();
    // Only the address is stored; the bolt itself is not built here. The same holds for the other
    // template pointers set in these recipes.
    e.bullet = &enemyTemplates().enemy2Bolt;
    buildEnemy(o, e, stats(EnemyType::enemy2, mini));
    // This has to follow buildEnemy, which supplies the figure behind ani(). The pair is the
    // fallback for a skeleton without that bone: 0.7 units to the left, the side the unflipped art
    // faces, and 1.3 above the feet.
    e.posGun = enemyPointObject(o, *e.ani(), "posGun", {-0.7f, 1.3f});
}

void buildEnemy3(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy3>();
    const EnemyStats& s = stats(EnemyType::enemy3, mini);
    // Each name is paired with the address of the field it fills. A row holding only timeHoldUp
    // changes that field and leaves timeHoldDown at the value the class gave it.
    readEnemyValues(s, {{"timeHoldUp", &e.timeHoldUp}, {"timeHoldDown", &e.timeHoldDown}});
    buildEnemy(o, e, s);
}

void buildEnemy4(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy4>();
    const EnemyStats& s = stats(EnemyType::enemy4, mini);
    // The names are keys in the row's values, so renaming a field here is harmless, while renaming
    // a key also means changing the table.
    readEnemyValues(s, {{"attackSkill", &e.attackSkill}, {"cooldownSkill", &e.cooldownSkill},
                        {"timeSkill2", &e.timeSkill2}, {"offsetScroll", &e.offsetScroll},
                        {"timeScroll", &e.timeScroll}});
    // The label is the rising "ROLL!" text made by buildRollLabel.
    e.txtSkill = &enemyTemplates().enemy4Label;
    buildEnemy(o, e, s);
}

void buildEnemy5(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy5>();
    const EnemyStats& s = stats(EnemyType::enemy5, mini);
    readEnemyValues(s, {{"timeMoveAtk", &e.timeMoveAtk}, {"offsetMoveAtk", &e.offsetMoveAtk}});
    e.effDef = &enemyTemplates().enemy5Block;
    buildEnemy(o, e, s);
    e.posEff = enemyPointObject(o, *e.ani(), "posEff", {-0.46f, 1.22f});
}

void buildEnemy6(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy6>();
    const EnemyStats& s = stats(EnemyType::enemy6, mini);
    // Passing the field's present value as the fallback keeps it when the row is silent, the same
    // result readEnemyValues gives for a longer list.
    e.durationAtk = enemyValue(s, "durationAtk", e.durationAtk);
    // The start of a chain: this enemy holds the cloud's template, and buildCloud in turn gives
    // the cloud the lightning's template.
    e.effectSkill = &enemyTemplates().enemy6Cloud;
    buildEnemy(o, e, s);
    e.posCallSkill = enemyPointObject(o, *e.ani(), "posCallSkill", {-0.4f, 2.9f});
}

void buildEnemy7(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy7>();
    const EnemyStats& s = stats(EnemyType::enemy7, mini);
    readEnemyValues(s, {{"velocityJump", &e.velocityJump}, {"offsetDissolve", &e.offsetDissolve}});
    e.bullet = &enemyTemplates().enemy7Shot;
    buildEnemy(o, e, s);
    // posCallBullet is a list, so the assignment replaces its contents with exactly one point. The
    // bone name still carries the index 0.
    e.posCallBullet = {enemyPointObject(o, *e.ani(), "posCallBullet0", {-1.06f, 1.28f})};
}

void buildEnemy8(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy8>();
    const EnemyStats& s = stats(EnemyType::enemy8, mini);
    readEnemyValues(s, {{"cooldownSkill", &e.cooldownSkill}, {"offsetSkill", &e.offsetSkill},
                        {"timeJump", &e.timeJump}});
    // One effect object covers the landing: buildRavagerSpikes puts both spikes and their common
    // hitbox into this single template.
    e.effectLanding = &enemyTemplates().enemy8Spikes;
    buildEnemy(o, e, s);
    e.posAtk = enemyPointObject(o, *e.ani(), "posAtk", {-1.3f, 1.0f});
}

void buildEnemy9(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy9>();
    const EnemyStats& s = stats(EnemyType::enemy9, mini);
    // The same field is emptied for enemy 2 and set to "atk_end" for boss 1, so the event name
    // belongs to the kind and is set in code, not in the table.
    e.eventAtt2 = "lunge";
    readEnemyValues(s, {{"cooldownSkill", &e.cooldownSkill}, {"offsetSkill", &e.offsetSkill},
                        {"timeMoveSkill", &e.timeMoveSkill}, {"offsetMoveSkill", &e.offsetMoveSkill}});
    buildEnemy(o, e, s);
}

void buildEnemy10(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy10>();
    const EnemyStats& s = stats(EnemyType::enemy10, mini);
    readEnemyValues(s, {{"cooldownSkill", &e.cooldownSkill}, {"waveSpeed", &e.waveSpeed},
                        {"waveAmplitude", &e.waveAmplitude}, {"wavePeriod", &e.wavePeriod}});
    // This kind uses two templates, the sine wave it shoots and the minion it summons. The
    // waveSpeed, waveAmplitude and wavePeriod values are read into the controller, not into the
    // wave's own recipe.
    e.effectSkill = &enemyTemplates().enemy10Wave;
    e.skeletonPrefab = &enemyTemplates().enemy10Minion;
    buildEnemy(o, e, s);
    e.posCallSkill = enemyPointObject(o, *e.ani(), "posCallSkill", {-0.8f, 1.3f});
    // The second point falls back to ground level, 1.7 units to the left, while the first one
    // falls back to 1.3 units up.
    e.posCallSkill1 = enemyPointObject(o, *e.ani(), "posCallSkill1", {-1.7f, 0});
}

void buildEnemy11(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy11>();
    const EnemyStats& s = stats(EnemyType::enemy11, mini);
    readEnemyValues(s, {{"cooldownSkill", &e.cooldownSkill}, {"offsetSkill", &e.offsetSkill},
                        {"offsetXMoveBack", &e.offsetXMoveBack}});
    // The fireball's speed, turning and lifetime are not read here; buildFireball takes them from
    // the enemy11 row itself.
    e.objSkill = &enemyTemplates().enemy11Fireball;
    buildEnemy(o, e, s);
    e.posAtk = enemyPointObject(o, *e.ani(), "posAtk", {-1.0f, 0.8f});
    e.posSkill = enemyPointObject(o, *e.ani(), "posSkill", {-0.2f, 1.5f});
}

void buildEnemy12(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy12>();
    const EnemyStats& s = stats(EnemyType::enemy12, mini);
    readEnemyValues(s, {{"cooldownSkill", &e.cooldownSkill}, {"offsetSkill", &e.offsetSkill},
                        {"skillHeight", &e.skillHeight}});
    // The template is the ice pillar of buildIcePillar, whose damage sits on a child hitbox
    // following the "spike" box.
    e.objSkill = &enemyTemplates().enemy12Spike;
    buildEnemy(o, e, s);
    e.posAtk = enemyPointObject(o, *e.ani(), "posAtk", {-1.9f, 0.3f});
}

void buildBoss1(Object& o, bool mini) {
    auto& b = o.addComponent<Boss1>();
    const EnemyTemplates& t = enemyTemplates();
    const EnemyStats& s = stats(EnemyType::boss1, mini);
    readEnemyValues(s, {{"cooldownSkill1", &b.cooldownSkill1}, {"cooldownSkill2", &b.cooldownSkill2}});
    b.eventAtt2 = "atk_end";
    b.bulletAkt1 = &t.boss1Shot;
    b.bulletAkt2 = &t.boss1Blast;
    b.bulletSkill1 = &t.boss1Rock;
    b.effectSkill2 = &t.boss1Eruption;
    b.effectDie = &t.boss1Death;
    buildEnemy(o, b, s);
    b.posAtk1 = enemyPointObject(o, *b.ani(), "posAtk1", {-1.2f, 2.0f});
    b.posAtk2 = enemyPointObject(o, *b.ani(), "posAtk2", {-1.0f, 0.3f});
    // Cleared first so that the list ends with exactly the six points added below, whatever the
    // class put in it.
    b.posSkill1.clear();
    // The fallbacks lie on the ground 2 units apart, centred on the boss: i = 0 gives x = -5, i =
    // 2 gives -1 and i = 5 gives 5.
    for (int i = 0; i < 6; ++i)
        b.posSkill1.push_back(
            enemyPointObject(o, *b.ani(), "posSkill1_" + std::to_string(i), {-5.0f + 2.0f * i, 0}));
}

void buildBoss2(Object& o, bool mini) {
    auto& b = o.addComponent<Boss2>();
    const EnemyTemplates& t = enemyTemplates();
    const EnemyStats& s = stats(EnemyType::boss2, mini);
    readEnemyValues(s, {{"attackSkill1", &b.attackSkill1}, {"attackSkill2", &b.attackSkill2},
                        {"cooldownSkill1", &b.cooldownSkill1}, {"cooldownSkill2", &b.cooldownSkill2},
                        {"cooldownAttack2", &b.cooldownAttack2}, {"offsetAtk2", &b.offsetAtk2},
                        {"offsetJumpAtk2", &b.offsetJumpAtk2}, {"timeJump", &b.timeJump}});
    // Unlike the values above, this one falls back to a fixed 1.5, so a row without timeShock
    // overwrites whatever the class had set.
    b.timeShock = enemyValue(s, "timeShock", 1.5f);
    b.effectSkill1 = &t.boss2Minion;
    b.effSkill2 = &t.boss2Thorns;
    b.bulletAtk1 = &t.boss2Orb;
    buildEnemy(o, b, s);
    b.posAtk1 = enemyPointObject(o, *b.ani(), "posAtk1", {-3.4f, 3.6f});
    b.posSkill.clear();
    // Here the fallbacks run away from the boss on one side only: x = -3.0, then -5.6, then -8.2,
    // all at ground level.
    for (int i = 0; i < 3; ++i)
        b.posSkill.push_back(
            enemyPointObject(o, *b.ani(), "posSkill_" + std::to_string(i), {-3.0f - 2.6f * i, 0}));
}

void buildBoss3(Object& o, bool mini) {
    auto& b = o.addComponent<Boss3>();
    const EnemyStats& s = stats(EnemyType::boss3, mini);
    readEnemyValues(s, {{"attackSkill1", &b.attackSkill1}, {"attackSkill3", &b.attackSkill3},
                        {"cooldownSkill1", &b.cooldownSkill1}, {"cooldownSkill2", &b.cooldownSkill2},
                        {"cooldownSkill3", &b.cooldownSkill3}, {"offsetSkill11", &b.offsetSkill11},
                        {"offsetSkill12", &b.offsetSkill12}, {"offsetSkill2", &b.offsetSkill2}});
    // The two axes fall back separately, so a row with only sizeCheckX keeps the present height.
    b.sizeCheck = {enemyValue(s, "sizeCheckX", b.sizeCheck.x), enemyValue(s, "sizeCheckY", b.sizeCheck.y)};
    // One bit per layer joined into a mask, so that a check using it accepts ordinary enemies as
    // well as bosses.
    b.layerEnemy = layerBit(kLayerEnemy) | layerBit(kLayerBoss);
    b.bulletSkill3 = &enemyTemplates().boss3Bolt;
    buildEnemy(o, b, s);
    b.posGun = enemyPointObject(o, *b.ani(), "posGun", {-0.4f, 5.6f});
}

// Boss 4, or one of its copies (no skills, no shield, the "copy" skin).
void buildBoss4(Object& o, bool mini, bool copy) {
    auto& b = o.addComponent<Boss4>();
    const EnemyTemplates& t = enemyTemplates();
    // A copy by value, unlike the other bosses: the skin may be changed below, and the shared
    // table row has to stay as loaded for the real boss.
    EnemyStats s = stats(EnemyType::boss4, mini);
    readEnemyValues(s, {{"attackSkill1", &b.attackSkill1}, {"cooldownSkill1", &b.cooldownSkill1},
                        {"cooldownSkill2", &b.cooldownSkill2}, {"cooldownSkill3", &b.cooldownSkill3},
                        {"cooldownAttack2", &b.cooldownAttack2}, {"offsetSkill1", &b.offsetSkill1},
                        {"ofssetAtk2", &b.ofssetAtk2}, {"durationSkill2", &b.durationSkill2},
                        {"durationSkill3", &b.durationSkill3}});
    b.isEnemyChild = copy;
    // Must come before buildEnemy, which takes the skin from the row when it creates the figure.
    if (copy) s.skin = "copy";
    b.effectSkill1 = &t.boss4Spike;
    b.effectAtk1 = &t.boss4Slash;
    // The summoned copies match the size of the summoner: the mini boss gets the mini copy. A copy
    // receives this pointer too, and isEnemyChild is the flag that marks it for the controller.
    b.EnemySkill2 = mini ? &t.boss4MiniCopy : &t.boss4Copy;
    buildEnemy(o, b, s);
    // buildEnemy sets nameEnemy from the row, so wrapping it any earlier would be overwritten.
    if (copy) b.nameEnemy = trf("enemy.shade", {b.nameEnemy});  // "Blood Reaver Shade"
    b.posEffectAtk1 = enemyPointObject(o, *b.ani(), "posEffectAtk1", {-2.0f, 0});
    b.posSkill.clear();
    // The fallbacks run from right to left, x = 5 for i = 0 down to -5 for i = 5, the reverse of
    // boss 1's order.
    for (int i = 0; i < 6; ++i)
        b.posSkill.push_back(enemyPointObject(o, *b.ani(), "posSkill_" + std::to_string(i), {5.0f - 2.0f * i, 0}));
    // The rift of the teleport, and (for the boss itself) the shield.
    Object& rift = o.world().createObject("teleport", &o);
    // The controller keeps the figure and not the object, so it can reach the animation directly.
    // The loop is set up now and the child then switched off, leaving it ready to be shown.
    b.effectSkill2 = Ref<SkeletonAnimation>(&figure(rift, "skeletons/boss4_fx", false, "rift"));
    rift.setActive(false);
    // For a copy effectSkill3 is left as the class has it, because no shield object exists to
    // point to.
    if (!copy) {
        Object& shield = o.world().createObject("shield", &o);
        figure(shield, "skeletons/boss4_fx", false, "shield");
        shield.setActive(false);
        b.effectSkill3 = Ref<Object>(&shield);
    }
}

void buildBoss5(Object& o, bool mini) {
    auto& b = o.addComponent<Boss5>();
    const EnemyTemplates& t = enemyTemplates();
    const EnemyStats& s = stats(EnemyType::boss5, mini);
    readEnemyValues(s, {{"attackAtk2", &b.attackAtk2}, {"attackSkill1", &b.attackSkill1},
                        {"attackSkill2", &b.attackSkill2}, {"attackSkill3", &b.attackSkill3},
                        {"cooldownSkill1", &b.cooldownSkill1}, {"cooldownSkill2", &b.cooldownSkill2},
                        {"cooldownSkill3", &b.cooldownSkill3}, {"cooldownAttack2", &b.cooldownAttack2},
                        {"offsetAtk2", &b.offsetAtk2}, {"velocityMove", &b.velocityMove}});
    // The table holds floats, so the count goes through float and back. The cast drops the
    // fraction: 3.9 in the row would give 3 eggs.
    b.numOfEgg = static_cast<int>(enemyValue(s, "numOfEgg", static_cast<float>(b.numOfEgg)));
    // Another chain of templates: the boss holds the egg, and buildBoss5Egg gives the egg the
    // spider it hatches into.
    b.objSkill = &t.boss5Skill;
    b.egg = &t.boss5Egg;
    buildEnemy(o, b, s);
    b.posAtk2 = enemyPointObject(o, *b.ani(), "posAtk2", {-2.4f, 1.6f});
    // Two points replace the list, both falling back to 3 units up, at 7 and 2 units to the left.
    b.posSkill2 = {enemyPointObject(o, *b.ani(), "posSkill2_0", {-7.0f, 3.0f}),
                   enemyPointObject(o, *b.ani(), "posSkill2_1", {-2.0f, 3.0f})};
}

// An egg of boss 5's clutch: it never moves, and hatches into a spider.
void buildBoss5Egg(Object& o) {
    auto& e = o.addComponent<Boss5Egg>();
    e.objSpider = &enemyTemplates().boss5Spider;
    // The egg is not an EnemyType, so its row is looked up by text. The normal boss and the mini
    // boss share the one egg template and therefore this one row.
    buildEnemy(o, e, stats("boss5_egg"));
}

// A hatchling: a small, quick melee spider.
void buildBoss5Spider(Object& o) {
    auto& e = o.addComponent<EnemyCloseFight>();
    e.typeClipAtk = TypeClip::enemyspriderAtk;
    // Also a lookup by text id; otherwise this is buildEnemy1 with a different attack clip.
    buildEnemy(o, e, stats("boss5_spider"));
}

// The bog thrall: the orc brute's body in the thrall skin, reporting its death to
// boss 2. Its attack and hit points come from the boss's summon.
void buildBoss2Minion(Object& o) {
    auto& e = o.addComponent<EnemyCloseFight>();
    e.typeClipAtk = TypeClip::enemy1;
    e.typeEventWhenDie = EventID::KillEnemyBoss2;
    // A changed copy of the ordinary enemy1 row: skin and experience are replaced, and everything
    // else follows the brute's tuning. The row is the normal one even when the mini boss does the
    // summoning.
    EnemyStats s = stats(EnemyType::enemy1, false);
    s.skin = "thrall";
    s.exp = 10;
    buildEnemy(o, e, s);
    // Set after buildEnemy, which has just written the brute's own name from the row.
    e.nameEnemy = tr("enemy.bogThrall.name");
}

// The deepling: the orc brute's body in the deepling skin; the priestess's summon starts it
// at level 1 under her kind.
void buildEnemy10Minion(Object& o) {
    auto& e = o.addComponent<EnemyCloseFight>();
    e.typeClipAtk = TypeClip::enemy1;
    // The same recipe as boss 2's minion with another skin and name, but without the event on
    // death. A change to the enemy1 row reaches both of them.
    EnemyStats s = stats(EnemyType::enemy1, false);
    s.skin = "deepling";
    s.exp = 10;
    buildEnemy(o, e, s);
    e.nameEnemy = tr("enemy.deepling.name");
}

// ---------------------------------------------------------------- projectiles and effects

void buildBolt(Object& o) {
    enemyAttack(o);
    auto& body = o.addComponent<Rigidbody2D>(BodyType::Dynamic);
    body.setGravityScale(1);
    o.addComponent<CircleCollider2D>(0.25f).setTrigger(true);
    // Triggers weigh nothing, and a body without mass does not fall: a small solid core
    // on the dying-enemy layer (it meets only the ground) gives the bolt its weight.
    Object& core = o.world().createObject("core", &o);
    // The core is on another layer than the bolt and is not a trigger, so it can rest on the
    // ground while the outer circle detects hits. By area times density it weighs about 0.157
    // (3.1416 x 0.05 x 0.05 x 20).
    core.setLayer(kLayerDyingEnemy);
    core.addComponent<CircleCollider2D>(0.05f).setDensity(20);
    source(o);
    auto& b = o.addComponent<BulletEnemy>();
    b.timeMove = 0.1f;
    o.addComponent<MovementCurve>().curveMove = MovementCurve::MoveType::follow;
    figure(o, "skeletons/enemy2_bolt", false, "fly");
}

// The common recipe of a simple shot: attack tag and layer, a round trigger, a damage source, a
// component that drives it, and a looping "fly" figure, all on the root.
void buildShot(Object& o) {
    enemyAttack(o);
    o.addComponent<CircleCollider2D>(0.35f).setTrigger(true);
    source(o);
    o.addComponent<BulletEnemy>().isShake = true;
    figure(o, "skeletons/boss1_shot", false, "fly");
}

void buildCloud(Object& o) {
    // The ordinary row is used even when a mini boss sends the cloud, as one template serves both.
    // Cloud values placed in the mini boss row would not be read.
    const EnemyStats& s = stats(EnemyType::enemy6, false);
    auto& f = o.addComponent<FollowTarget>();
    f.ani = Ref<SkeletonAnimation>(&figure(o, "skeletons/enemy6_cloud"));
    f.height = enemyValue(s, "cloudHeight", f.height);
    // One value drives both dampings. If the row lacks it, the height takes over the width's
    // default too, so the two end up equal in either case.
    f.heightDamping = f.widthDamping = enemyValue(s, "cloudDamping", f.widthDamping);
    f.timeFollow = enemyValue(s, "cloudFollow", f.timeFollow);
    f.effectPrefab = &enemyTemplates().enemy6Bolt;
}

// The root carries only the picture and the EffectSkill that is told to play "strike"; the damage
// comes from the child that follows the "bolt" box.
void buildLightning(Object& o) {
    figure(o, "skeletons/enemy6_bolt");
    auto& fx = o.addComponent<EffectSkill>();
    fx.nameAni = "strike";
    fx.autoKill = true;
    boxHitbox(o, "bolt");
}

// A tweened ball: 3 units every 0.3 s, gone 8 units from the camera.
void buildCorsairShot(Object& o) {
    enemyAttack(o);
    o.addComponent<CircleCollider2D>(0.12f).setTrigger(true);
    source(o);
    auto& b = o.addComponent<BulletEnemy>();
    // Both numbers together give the pace, 10 units per second; changing only one of them changes
    // the speed.
    b.distance = 3;
    b.timeMove = 0.3f;
    figure(o, "skeletons/enemy7_shot", false, "fly");
}

// Two stone spikes a little apart around the landing, on one hitbox over both.
void buildRavagerSpikes(Object& o) {
    enemyAttack(o);
    // A fixed box, not one that follows the art: 2.2 wide and 0.6 high, raised by half its height
    // so that it stands on the origin. It reaches 1.1 to each side, 0.5 past the spikes' centres
    // at 0.6.
    o.addComponent<BoxCollider2D>(Vec2{2.2f, 0.6f}, Vec2{0, 0.3f}).setTrigger(true);
    source(o);
    auto& fx = o.addComponent<EffectEnemy8>();
    Object& a = o.world().createObject("go1", &o);
    a.transform().setLocalPosition({-0.6f, 0});
    figure(a, "skeletons/enemy8_spike");
    Object& b = o.world().createObject("go2", &o);
    b.transform().setLocalPosition({0.6f, 0});
    figure(b, "skeletons/enemy8_spike");
    // EffectEnemy8 gets both children by reference, as their figures are started without an
    // animation here.
    fx.go1 = Ref<Object>(&a);
    fx.go2 = Ref<Object>(&b);
}

// The sine shot: MovementCurve steps it, BulletEnemy ends it on the hero or the ground.
void buildWave(Object& o) {
    enemyAttack(o);
    o.addComponent<CircleCollider2D>(0.22f).setTrigger(true);
    source(o);
    o.addComponent<BulletEnemy>();
    o.addComponent<MovementCurve>().curveMove = MovementCurve::MoveType::sin;
    // The time limit stays at the component's default here, whereas the fireball sets its own.
    o.addComponent<ShotLifetime>();
    figure(o, "skeletons/enemy10_wave", false, "fly");
}

void buildFireball(Object& o) {
    const EnemyStats& s = stats(EnemyType::enemy11, false);
    enemyAttack(o);
    o.addComponent<CircleCollider2D>(0.2f).setTrigger(true);
    source(o);
    o.addComponent<BulletEnemy>();
    auto& f = o.addComponent<FollowTarget2D>();
    // The fallbacks for speed, turning and lifetime are fixed numbers and not the components'
    // defaults. As with the cloud, both sizes of enemy 11 share the ordinary row.
    f.MoveSpeed = enemyValue(s, "fireSpeed", 6);
    f.RotateSpeed = enemyValue(s, "fireTurn", 2.5f);
    o.addComponent<ShotLifetime>().maxSeconds = enemyValue(s, "fireLife", 4);
    figure(o, "skeletons/enemy11_fireball", false, "fly");
}

void buildIcePillar(Object& o) {
    auto& p = o.addComponent<Enemy12Skill>();
    // The controller keeps a reference to the figure, which is created without an animation, so
    // what it plays is up to Enemy12Skill.
    p.ani = Ref<SkeletonAnimation>(&figure(o, "skeletons/enemy12_spike"));
    boxHitbox(o, "spike");
}

void buildBlast(Object& o) {
    // Built with faceLeft set, as are boss 4's slash and boss 5's skill; the other effects in this
    // group leave it off.
    figure(o, "skeletons/boss1_blast", true);
    o.addComponent<Boss1Atk2>();
    boxHitbox(o, "blast");
}

void buildRock(Object& o) {
    figure(o, "skeletons/boss1_rock");
    auto& r = o.addComponent<Boss1Skill1>();
    Object& w = o.world().createObject("warning", &o);
    // The warning starts hidden, and Boss1Skill1 receives the reference to it.
    w.setActive(false);
    r.warning = Ref<Object>(&w);
    boxHitbox(o, "rock");
}

// The damaging version of this skeleton; buildDeath uses the same art without a hitbox.
void buildEruption(Object& o) {
    figure(o, "skeletons/boss1_eruption");
    o.addComponent<Boss1Skill2>();
    boxHitbox(o, "eruption");
}

void buildRollLabel(Object& o) {
    auto& t = o.addComponent<WorldText>();
    t.text = "ROLL!";
    t.color = {1.0f, 0.78f, 0.25f, 1};
    t.style = TextStyle::label(0.45f);
    // Centred both ways, so the position where the label is spawned is the middle of the word and
    // not a corner.
    t.style.align = Align::Center;
    t.style.valign = VAlign::Middle;
    t.order = 100;
    o.addComponent<RisingLabel>();
}

// A purely visual effect: no attack tag, no trigger and no damage source. The dark burst and the
// death effect follow the same form, with only skeleton and animation differing.
void buildBlock(Object& o) {
    figure(o, "skeletons/enemy5_block");
    o.addComponent<PlayOnceEffect>().animation = "flash";
}

void buildDarkBurst(Object& o) {
    figure(o, "skeletons/effect_dark");
    o.addComponent<PlayOnceEffect>().animation = "burst";
}

void buildDeath(Object& o) {
    // Borrows boss 1's eruption art. Since no hitbox is added, this one cannot hurt the hero.
    figure(o, "skeletons/boss1_eruption");
    o.addComponent<PlayOnceEffect>().animation = "erupt";
}

void buildOrb(Object& o) {
    enemyAttack(o);
    o.addComponent<CircleCollider2D>(0.35f).setTrigger(true);
    source(o);
    // Takes the place BulletEnemy has in the plain shots; the rest of the recipe is the same.
    o.addComponent<Boss2EffectAtk1>();
    figure(o, "skeletons/boss2_orb", false, "fly");
}

void buildThorns(Object& o) {
    figure(o, "skeletons/boss2_thorns");
    // The damage area is the child made below and not the root, so the root needs neither tag nor
    // collider.
    o.addComponent<Boss2Skill2>();
    boxHitbox(o, "thorns");
}

void buildBoss3Bolt(Object& o) {
    enemyAttack(o);
    o.addComponent<CircleCollider2D>(0.25f).setTrigger(true);
    source(o);
    // Boss 3's bolt also has its own driving component in place of BulletEnemy.
    o.addComponent<Boss3Bullet>();
    figure(o, "skeletons/boss3_bolt", false, "fly");
}

void buildBoss4Slash(Object& o) {
    figure(o, "skeletons/boss4_fx", true);
    // The boss4_fx skeleton holds several effects: the rift, the shield, the slash and the spike.
    // The animation name picks one, and the hitbox must name the box that belongs to it.
    o.addComponent<PlayOnceEffect>().animation = "slash";
    boxHitbox(o, "slash");
}

void buildBoss4Spike(Object& o) {
    figure(o, "skeletons/boss4_fx");
    o.addComponent<PlayOnceEffect>().animation = "spike";
    boxHitbox(o, "spike");
}

// Boss 5's silk (it catches the hero: a Boss5Trigger on its hitbox), its poison and the
// web, one figure playing the sequence it is started with.
void buildBoss5Skill(Object& o) {
    figure(o, "skeletons/boss5_fx", true);
    auto& skill = o.addComponent<Boss5Skill>();
    Object& silk = boxHitbox(o, "silk");
    // Points back to the very template being built. That works because only an address is taken,
    // and the static set was finished before any recipe could run.
    silk.addComponent<Boss5Trigger>().catchPlayer = &enemyTemplates().boss5Skill;
    Object& poison = boxHitbox(o, "poison");
    // The order counts for code that indexes damagePos: silk is 0 and poison is 1. The lookup asks
    // for the base type and finds the DamageController that source() added.
    for (Object* h : {&silk, &poison})
        skill.damagePos.emplace_back(h->getComponent<DamageControllerBase>());
}

// Only names and functions are stored; no recipe runs here. Running one would call
// enemyTemplates() while its static is still being initialised, which C++ leaves undefined. The
// lambdas capture nothing and just fix the mini flag.
EnemyTemplates make() {
    EnemyTemplates t;
    t.enemy1 = {"enemy1", [](Object& o) { buildEnemy1(o, false); }};
    t.enemy1Mini = {"enemy1_miniboss", [](Object& o) { buildEnemy1(o, true); }};
    t.enemy2 = {"enemy2", [](Object& o) { buildEnemy2(o, false); }};
    t.enemy2Mini = {"enemy2_miniboss", [](Object& o) { buildEnemy2(o, true); }};
    t.enemy3 = {"enemy3", [](Object& o) { buildEnemy3(o, false); }};
    t.enemy3Mini = {"enemy3_miniboss", [](Object& o) { buildEnemy3(o, true); }};
    t.enemy4 = {"enemy4", [](Object& o) { buildEnemy4(o, false); }};
    t.enemy4Mini = {"enemy4_miniboss", [](Object& o) { buildEnemy4(o, true); }};
    t.enemy5 = {"enemy5", [](Object& o) { buildEnemy5(o, false); }};
    t.enemy5Mini = {"enemy5_miniboss", [](Object& o) { buildEnemy5(o, true); }};
    t.enemy6 = {"enemy6", [](Object& o) { buildEnemy6(o, false); }};
    t.enemy6Mini = {"enemy6_miniboss", [](Object& o) { buildEnemy6(o, true); }};
    t.enemy7 = {"enemy7", [](Object& o) { buildEnemy7(o, false); }};
    t.enemy7Mini = {"enemy7_miniboss", [](Object& o) { buildEnemy7(o, true); }};
    t.enemy8 = {"enemy8", [](Object& o) { buildEnemy8(o, false); }};
    t.enemy8Mini = {"enemy8_miniboss", [](Object& o) { buildEnemy8(o, true); }};
    t.enemy9 = {"enemy9", [](Object& o) { buildEnemy9(o, false); }};
    t.enemy9Mini = {"enemy9_miniboss", [](Object& o) { buildEnemy9(o, true); }};
    t.enemy10 = {"enemy10", [](Object& o) { buildEnemy10(o, false); }};
    t.enemy10Mini = {"enemy10_miniboss", [](Object& o) { buildEnemy10(o, true); }};
    t.enemy11 = {"enemy11", [](Object& o) { buildEnemy11(o, false); }};
    t.enemy11Mini = {"enemy11_miniboss", [](Object& o) { buildEnemy11(o, true); }};
    t.enemy12 = {"enemy12", [](Object& o) { buildEnemy12(o, false); }};
    t.enemy12Mini = {"enemy12_miniboss", [](Object& o) { buildEnemy12(o, true); }};
    t.boss1 = {"boss1", [](Object& o) { buildBoss1(o, false); }};
    t.boss1Mini = {"boss1_miniboss", [](Object& o) { buildBoss1(o, true); }};
    t.boss2 = {"boss2", [](Object& o) { buildBoss2(o, false); }};
    t.boss2Mini = {"boss2_miniboss", [](Object& o) { buildBoss2(o, true); }};
    t.boss2Minion = {"boss2_minion", buildBoss2Minion};
    t.boss2Orb = {"boss2_orb", buildOrb};
    t.boss2Thorns = {"boss2_thorns", buildThorns};
    t.boss3 = {"boss3", [](Object& o) { buildBoss3(o, false); }};
    t.boss3Mini = {"boss3_miniboss", [](Object& o) { buildBoss3(o, true); }};
    t.boss3Bolt = {"boss3_bolt", buildBoss3Bolt};
    // The flags are mini, then copy, so the four entries cover both sizes of the boss and of its
    // shades.
    t.boss4 = {"boss4", [](Object& o) { buildBoss4(o, false, false); }};
    t.boss4Mini = {"boss4_miniboss", [](Object& o) { buildBoss4(o, true, false); }};
    t.boss4Copy = {"boss4_copy", [](Object& o) { buildBoss4(o, false, true); }};
    t.boss4MiniCopy = {"boss4_miniboss_copy", [](Object& o) { buildBoss4(o, true, true); }};
    t.boss4Slash = {"boss4_slash", buildBoss4Slash};
    t.boss4Spike = {"boss4_spike", buildBoss4Spike};
    t.boss5 = {"boss5", [](Object& o) { buildBoss5(o, false); }};
    t.boss5Mini = {"boss5_miniboss", [](Object& o) { buildBoss5(o, true); }};
    t.boss5Skill = {"boss5_skill", buildBoss5Skill};
    // For the egg and the spider the template name is also the row id that their recipes look up,
    // so the two have to be renamed together.
    t.boss5Egg = {"boss5_egg", buildBoss5Egg};
    t.boss5Spider = {"boss5_spider", buildBoss5Spider};
    t.enemy2Bolt = {"enemy2_bolt", buildBolt};
    t.enemy4Label = {"enemy4_label", buildRollLabel};
    t.enemy5Block = {"enemy5_block", buildBlock};
    t.enemy6Cloud = {"enemy6_cloud", buildCloud};
    t.enemy6Bolt = {"enemy6_bolt", buildLightning};
    t.enemy7Shot = {"enemy7_shot", buildCorsairShot};
    t.enemy8Spikes = {"enemy8_spikes", buildRavagerSpikes};
    t.enemy10Wave = {"enemy10_wave", buildWave};
    t.enemy10Minion = {"enemy10_minion", buildEnemy10Minion};
    t.enemy11Fireball = {"enemy11_fireball", buildFireball};
    t.enemy12Spike = {"enemy12_spike", buildIcePillar};
    t.effectDark = {"effect_dark", buildDarkBurst};
    t.boss1Shot = {"boss1_shot", buildShot};
    t.boss1Blast = {"boss1_blast", buildBlast};
    t.boss1Rock = {"boss1_rock", buildRock};
    t.boss1Eruption = {"boss1_eruption", buildEruption};
    t.boss1Death = {"boss1_death", buildDeath};
    return t;
}

}  // namespace

const EnemyTemplates& enemyTemplates() {
    // Built on the first call and never moved afterwards, so the addresses handed out in the
    // recipes and in fillEnemyPrefab stay valid for the rest of the run. A copy of the set would
    // have other addresses.
    static const EnemyTemplates t = make();
    return t;
}

// Appends one entry per kind, with the normal and the mini template, the type and the icon name.
// The list is not cleared first, so a second call on the same prefab would double it. Minions,
// boss copies, eggs, shots and effects are left out, being reached only through the controllers'
// pointers.
void fillEnemyPrefab(EnemyPrefab& prefab) {
    const EnemyTemplates& t = enemyTemplates();
    prefab.listEnemy.push_back({&t.enemy1, &t.enemy1Mini, EnemyType::enemy1, "icon_enemy1"});
    prefab.listEnemy.push_back({&t.enemy2, &t.enemy2Mini, EnemyType::enemy2, "icon_enemy2"});
    prefab.listEnemy.push_back({&t.enemy3, &t.enemy3Mini, EnemyType::enemy3, "icon_enemy3"});
    prefab.listEnemy.push_back({&t.enemy4, &t.enemy4Mini, EnemyType::enemy4, "icon_enemy4"});
    prefab.listEnemy.push_back({&t.enemy5, &t.enemy5Mini, EnemyType::enemy5, "icon_enemy5"});
    prefab.listEnemy.push_back({&t.enemy6, &t.enemy6Mini, EnemyType::enemy6, "icon_enemy6"});
    prefab.listEnemy.push_back({&t.enemy7, &t.enemy7Mini, EnemyType::enemy7, "icon_enemy7"});
    prefab.listEnemy.push_back({&t.enemy8, &t.enemy8Mini, EnemyType::enemy8, "icon_enemy8"});
    prefab.listEnemy.push_back({&t.enemy9, &t.enemy9Mini, EnemyType::enemy9, "icon_enemy9"});
    prefab.listEnemy.push_back({&t.enemy10, &t.enemy10Mini, EnemyType::enemy10, "icon_enemy10"});
    prefab.listEnemy.push_back({&t.enemy11, &t.enemy11Mini, EnemyType::enemy11, "icon_enemy11"});
    prefab.listEnemy.push_back({&t.enemy12, &t.enemy12Mini, EnemyType::enemy12, "icon_enemy12"});
    prefab.listEnemy.push_back({&t.boss1, &t.boss1Mini, EnemyType::boss1, "icon_boss1"});
    prefab.listEnemy.push_back({&t.boss2, &t.boss2Mini, EnemyType::boss2, "icon_boss2"});
    prefab.listEnemy.push_back({&t.boss3, &t.boss3Mini, EnemyType::boss3, "icon_boss3"});
    prefab.listEnemy.push_back({&t.boss4, &t.boss4Mini, EnemyType::boss4, "icon_boss4"});
    prefab.listEnemy.push_back({&t.boss5, &t.boss5Mini, EnemyType::boss5, "icon_boss5"});
}

}  // namespace fb
