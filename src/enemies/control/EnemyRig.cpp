/*
 * Turns a row of enemy stats into a built enemy: the stats are copied partly into the control and
 * partly into a rig, and the rig then shapes the figure, body, marker points and attack hitboxes.
 * The figure has to exist before the points, since they are looked up in its setup pose. Health
 * bar, stun marker and hitboxes all start inactive.
 */
#include "enemies/control/EnemyRig.h"

#include "combat/base/CharacterRig.h"
#include "combat/damage/DamageController.h"
#include "combat/damage/HitboxWindow.h"
#include "core/flow/Config.h"
#include "core/lang/LanguageManager.h"
#include "core/layers/LayerNames.h"
#include "enemies/control/StunMarker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/scene/World.h"

namespace fb {

// A bone at (0.4, 1.2) gives (-0.4, 1.2). The fallback is returned unmirrored, so it must already
// be in the turned figure's axes.
Vec2 enemyPoint(const SkeletonAnimation& figure, const std::string& name, Vec2 fallback) {
    const std::optional<Vec2> p = SetupPose(figure).bone(name);
    return p ? Vec2{-p->x, p->y} : fallback;  // the figure is turned to face left
}

Ref<Object> enemyPointObject(Object& root, const SkeletonAnimation& figure, const std::string& name, Vec2 fallback) {
    return pointObject(root, name, enemyPoint(figure, name, fallback));
}

void buildEnemy(Object& root, EnemyControl& control, const EnemyRig& rig) {
    World& world = root.world();
    root.setTag(Config::TAG_ENEMY);
    // isBoss is read here and again for the figure, so it must be set before building.
    root.setLayer(control.isBoss ? kLayerBoss : kLayerEnemy);
    control.typeCharacter = TypeCharacter::Enemy;

    auto& figure = addFigure(root, rig.skeleton, rig.skin, control.isBoss ? "Boss" : "Enemy", true);
    control.setAni(&figure);
    addBody(root, rig.bodySize, rig.mass, rig.gravityScale);

    // For a body 1.8 high this is (0, 2.0); it is used only when the figure lacks the named bone.
    Vec2 top{0, rig.bodySize.y + 0.2f};
    control.posShowLostHp = enemyPointObject(root, figure, "posShowLostHp", top);
    control.posBlood = enemyPointObject(root, figure, "posBlood", {0, rig.bodySize.y * 0.6f});
    control.parentHeal = enemyPointObject(root, figure, "parentHeal", rig.barOffset);
    auto& bar = control.parentHeal->addComponent<EnemyHealthBar>();
    bar.size.x = rig.barWidth;
    control.barHeal = Ref<EnemyHealthBar>(&bar);
    control.parentHeal->setActive(false);
    control.effectStun = enemyPointObject(root, figure, "effectStun", top);
    control.effectStun->addComponent<StunMarker>();
    control.effectStun->setActive(false);

    // Hitboxes are added in the order of rig.attackBoxes, so the first name becomes triggerAtt[0],
    // the melee one.
    control.triggerAtt.clear();
    for (const std::string& name : rig.attackBoxes) {
        Object& h = world.createObject("hitbox_" + name, &root);
        h.setTag(Config::TAG_ATK_ENEMY);
        h.setLayer(kLayerEnemyAttack);
        h.addComponent<BoxCollider2D>(Vec2{0.1f, 0.1f}).setTrigger(true);
        auto& source = h.addComponent<DamageController>();
        source.typeChar = TypeCharacter::Enemy;
        source.characterController = Ref<BaseCharacterController>(&control);
        h.addComponent<HitboxWindow>(name);
        h.setActive(false);
        control.triggerAtt.push_back(Ref<Object>(&h));
    }
}

// The stats' gravity is not read here: gravityScale keeps the rig's default.
EnemyRig enemyRigOf(const EnemyStats& s) {
    EnemyRig rig;
    rig.skeleton = "skeletons/" + s.skeleton;
    rig.skin = s.skin;
    rig.attackBoxes = s.attackBoxes;
    rig.bodySize = {s.bodyWidth, s.bodyHeight};
    rig.mass = s.mass;
    rig.barOffset = {0, s.barHeight};
    rig.barWidth = s.barWidth;
    return rig;
}

// isBoss, isFly and the other control fields not assigned here keep what the caller gave them.
void buildEnemy(Object& root, EnemyControl& control, const EnemyStats& s) {
    control.nameEnemy = tr(enemyNameKey(s));
    control.attackStart = s.attackStart;
    control.hpStart = s.hpStart;
    control.exp = s.exp;
    control.moveSpeed2 = s.moveSpeed2;
    control.offsetXAtt = s.offsetXAtt;
    control.timeAttack = s.timeAttack;
    control.isCanFall = s.isCanFall;
    control.canMoveBack = s.canMoveBack;
    buildEnemy(root, control, enemyRigOf(s));
}

float enemyValue(const EnemyStats& s, const std::string& name, float fallback) {
    auto it = s.values.find(name);
    return it == s.values.end() ? fallback : it->second;
}

// Each field's current value is its own fallback: a field holding 3 stays 3 when the stats lack
// its name, and becomes 5 when they map it to 5. Set defaults before the call.
void readEnemyValues(const EnemyStats& stats, std::initializer_list<EnemyValue> values) {
    for (const EnemyValue& v : values) *v.field = enemyValue(stats, v.name, *v.field);
}

}  // namespace fb
