#include "enemies/prefab/EnemyTemplates.h"

#include "combat/base/CharacterRig.h"
#include "combat/damage/DamageController.h"
#include "combat/damage/EffectSkill.h"
#include "combat/damage/HitboxWindow.h"
#include "combat/follow/FollowTarget.h"
#include "core/flow/Config.h"
#include "core/layers/LayerNames.h"
#include "data/item/LoadTable.h"
#include "enemies/boss1/Boss1.h"
#include "enemies/boss1/Boss1Parts.h"
#include "enemies/control/EnemyRig.h"
#include "enemies/prefab/PlayOnceEffect.h"
#include "enemies/projectiles/BulletEnemy.h"
#include "enemies/projectiles/MovementCurve.h"
#include "enemies/shooter/EnemyShoot.h"
#include "enemies/variants/Enemy3.h"
#include "enemies/variants/Enemy4.h"
#include "enemies/variants/Enemy5.h"
#include "enemies/variants/Enemy6.h"
#include "enemies/variants/Enemy7.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/store/Resources.h"

namespace fb {

namespace {

// ---------------------------------------------------------------- shared pieces

SkeletonAnimation& figure(Object& root, const char* skeleton, bool faceLeft = false, const char* loop = nullptr) {
    SkeletonAnimation& a = addFigure(root, skeleton, "", "Effect", faceLeft);
    if (loop) a.setAnimation(0, loop, true);
    return a;
}

void enemyAttack(Object& o) {
    o.setTag(Config::TAG_ATK_ENEMY);
    o.setLayer(kLayerEnemyAttack);
}

DamageController& source(Object& o) {
    auto& s = o.addComponent<DamageController>();
    s.typeChar = TypeCharacter::Enemy;
    return s;
}

// A child hitbox that follows the bounding box `box` of the root's figure.
void boxHitbox(Object& root, const char* box) {
    Object& h = root.world().createObject(std::string("hitbox_") + box, &root);
    enemyAttack(h);
    h.addComponent<BoxCollider2D>(Vec2{0.1f, 0.1f}).setTrigger(true);
    source(h);
    h.addComponent<HitboxWindow>(box);
}

// ---------------------------------------------------------------- tunables

// The shipped table, read once; a missing or broken table leaves it empty (one log line).
const EnemiesData& table() {
    static const EnemiesData t = [] {
        std::string error;
        auto loaded = loadTable<EnemiesData>(Resources::global(), kEnemiesDataResource, &error);
        if (!loaded) logLine(error);
        return loaded.value_or(EnemiesData{});
    }();
    return t;
}

// The row of the kind's template; the defaults (and one log line) when the table lacks it.
const EnemyStats& stats(EnemyType type, bool mini) {
    const std::string id = enemyTemplateId(type, mini);
    if (const EnemyStats* row = findEnemyStats(table(), id)) return *row;
    logLine("no tunables for " + id + " in " + kEnemiesDataResource);
    static const EnemyStats defaults;
    return defaults;
}

// ---------------------------------------------------------------- enemies

void buildEnemy1(Object& o, bool mini) {
    auto& e = o.addComponent<EnemyCloseFight>();
    e.typeClipAtk = TypeClip::enemy1;
    buildEnemy(o, e, stats(EnemyType::enemy1, mini));
}

void buildEnemy2(Object& o, bool mini) {
    auto& e = o.addComponent<EnemyShoot>();
    e.eventAtt2.clear();
    e.bullet = &enemyTemplates().enemy2Bolt;
    buildEnemy(o, e, stats(EnemyType::enemy2, mini));
    e.posGun = enemyPointObject(o, *e.ani(), "posGun", {-0.7f, 1.3f});
}

void buildEnemy3(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy3>();
    const EnemyStats& s = stats(EnemyType::enemy3, mini);
    e.timeHoldUp = enemyValue(s, "timeHoldUp", e.timeHoldUp);
    e.timeHoldDown = enemyValue(s, "timeHoldDown", e.timeHoldDown);
    buildEnemy(o, e, s);
}

void buildEnemy4(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy4>();
    const EnemyStats& s = stats(EnemyType::enemy4, mini);
    e.attackSkill = enemyValue(s, "attackSkill", e.attackSkill);
    e.cooldownSkill = enemyValue(s, "cooldownSkill", e.cooldownSkill);
    e.timeSkill2 = enemyValue(s, "timeSkill2", e.timeSkill2);
    e.offsetScroll = enemyValue(s, "offsetScroll", e.offsetScroll);
    e.timeScroll = enemyValue(s, "timeScroll", e.timeScroll);
    buildEnemy(o, e, s);
}

void buildEnemy5(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy5>();
    const EnemyStats& s = stats(EnemyType::enemy5, mini);
    e.timeMoveAtk = enemyValue(s, "timeMoveAtk", e.timeMoveAtk);
    e.offsetMoveAtk = enemyValue(s, "offsetMoveAtk", e.offsetMoveAtk);
    e.effDef = &enemyTemplates().enemy5Block;
    buildEnemy(o, e, s);
    e.posEff = enemyPointObject(o, *e.ani(), "posEff", {-0.46f, 1.22f});
}

void buildEnemy6(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy6>();
    const EnemyStats& s = stats(EnemyType::enemy6, mini);
    e.durationAtk = enemyValue(s, "durationAtk", e.durationAtk);
    e.effectSkill = &enemyTemplates().enemy6Cloud;
    buildEnemy(o, e, s);
    e.posCallSkill = enemyPointObject(o, *e.ani(), "posCallSkill", {-0.4f, 2.9f});
}

void buildEnemy7(Object& o, bool mini) {
    auto& e = o.addComponent<Enemy7>();
    const EnemyStats& s = stats(EnemyType::enemy7, mini);
    e.velocityJump = enemyValue(s, "velocityJump", e.velocityJump);
    e.offsetDissolve = enemyValue(s, "offsetDissolve", e.offsetDissolve);
    e.bullet = &enemyTemplates().enemy7Shot;
    buildEnemy(o, e, s);
    e.posCallBullet = {enemyPointObject(o, *e.ani(), "posCallBullet0", {-1.06f, 1.28f})};
}

void buildBoss1(Object& o, bool mini) {
    auto& b = o.addComponent<Boss1>();
    const EnemyTemplates& t = enemyTemplates();
    const EnemyStats& s = stats(EnemyType::boss1, mini);
    b.cooldownSkill1 = enemyValue(s, "cooldownSkill1", b.cooldownSkill1);
    b.cooldownSkill2 = enemyValue(s, "cooldownSkill2", b.cooldownSkill2);
    b.eventAtt2 = "atk_end";
    b.bulletAkt1 = &t.boss1Shot;
    b.bulletAkt2 = &t.boss1Blast;
    b.bulletSkill1 = &t.boss1Rock;
    b.effectSkill2 = &t.boss1Eruption;
    b.effectDie = &t.boss1Death;
    buildEnemy(o, b, s);
    b.posAtk1 = enemyPointObject(o, *b.ani(), "posAtk1", {-1.2f, 2.0f});
    b.posAtk2 = enemyPointObject(o, *b.ani(), "posAtk2", {-1.0f, 0.3f});
    b.posSkill1.clear();
    for (int i = 0; i < 6; ++i)
        b.posSkill1.push_back(
            enemyPointObject(o, *b.ani(), "posSkill1_" + std::to_string(i), {-5.0f + 2.0f * i, 0}));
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
    core.setLayer(kLayerDyingEnemy);
    core.addComponent<CircleCollider2D>(0.05f).setDensity(20);
    source(o);
    auto& b = o.addComponent<BulletEnemy>();
    b.timeMove = 0.1f;
    o.addComponent<MovementCurve>().curveMove = MovementCurve::MoveType::follow;
    figure(o, "skeletons/enemy2_bolt", false, "fly");
}

void buildShot(Object& o) {
    enemyAttack(o);
    o.addComponent<CircleCollider2D>(0.35f).setTrigger(true);
    source(o);
    o.addComponent<BulletEnemy>().isShake = true;
    figure(o, "skeletons/boss1_shot", false, "fly");
}

void buildCloud(Object& o) {
    const EnemyStats& s = stats(EnemyType::enemy6, false);
    auto& f = o.addComponent<FollowTarget>();
    f.ani = Ref<SkeletonAnimation>(&figure(o, "skeletons/enemy6_cloud"));
    f.height = enemyValue(s, "cloudHeight", f.height);
    f.heightDamping = f.widthDamping = enemyValue(s, "cloudDamping", f.widthDamping);
    f.timeFollow = enemyValue(s, "cloudFollow", f.timeFollow);
    f.effectPrefab = &enemyTemplates().enemy6Bolt;
}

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
    b.distance = 3;
    b.timeMove = 0.3f;
    figure(o, "skeletons/enemy7_shot", false, "fly");
}

void buildBlast(Object& o) {
    figure(o, "skeletons/boss1_blast", true);
    o.addComponent<Boss1Atk2>();
    boxHitbox(o, "blast");
}

void buildRock(Object& o) {
    figure(o, "skeletons/boss1_rock");
    auto& r = o.addComponent<Boss1Skill1>();
    Object& w = o.world().createObject("warning", &o);
    w.setActive(false);
    r.warning = Ref<Object>(&w);
    boxHitbox(o, "rock");
}

void buildEruption(Object& o) {
    figure(o, "skeletons/boss1_eruption");
    o.addComponent<Boss1Skill2>();
    boxHitbox(o, "eruption");
}

void buildBlock(Object& o) {
    figure(o, "skeletons/enemy5_block");
    o.addComponent<PlayOnceEffect>().animation = "flash";
}

void buildDarkBurst(Object& o) {
    figure(o, "skeletons/effect_dark");
    o.addComponent<PlayOnceEffect>().animation = "burst";
}

void buildDeath(Object& o) {
    figure(o, "skeletons/boss1_eruption");
    o.addComponent<PlayOnceEffect>().animation = "erupt";
}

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
    t.boss1 = {"boss1", [](Object& o) { buildBoss1(o, false); }};
    t.boss1Mini = {"boss1_miniboss", [](Object& o) { buildBoss1(o, true); }};
    t.enemy2Bolt = {"enemy2_bolt", buildBolt};
    t.enemy5Block = {"enemy5_block", buildBlock};
    t.enemy6Cloud = {"enemy6_cloud", buildCloud};
    t.enemy6Bolt = {"enemy6_bolt", buildLightning};
    t.enemy7Shot = {"enemy7_shot", buildCorsairShot};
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
    static const EnemyTemplates t = make();
    return t;
}

void fillEnemyPrefab(EnemyPrefab& prefab) {
    const EnemyTemplates& t = enemyTemplates();
    prefab.listEnemy.push_back({&t.enemy1, &t.enemy1Mini, EnemyType::enemy1, "icon_enemy1"});
    prefab.listEnemy.push_back({&t.enemy2, &t.enemy2Mini, EnemyType::enemy2, "icon_enemy2"});
    prefab.listEnemy.push_back({&t.enemy3, &t.enemy3Mini, EnemyType::enemy3, "icon_enemy3"});
    prefab.listEnemy.push_back({&t.enemy4, &t.enemy4Mini, EnemyType::enemy4, "icon_enemy4"});
    prefab.listEnemy.push_back({&t.enemy5, &t.enemy5Mini, EnemyType::enemy5, "icon_enemy5"});
    prefab.listEnemy.push_back({&t.enemy6, &t.enemy6Mini, EnemyType::enemy6, "icon_enemy6"});
    prefab.listEnemy.push_back({&t.enemy7, &t.enemy7Mini, EnemyType::enemy7, "icon_enemy7"});
    prefab.listEnemy.push_back({&t.boss1, &t.boss1Mini, EnemyType::boss1, "icon_boss1"});
}

}  // namespace fb
