#include "enemies/control/EnemyRig.h"

#include "combat/damage/DamageController.h"
#include "combat/damage/HitboxWindow.h"
#include "core/flow/Config.h"
#include "enemies/control/StunMarker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/scene/World.h"

namespace fb {

Vec2 enemyPoint(const SkeletonAnimation& figure, const std::string& name, Vec2 fallback) {
    const Skeleton* sk = const_cast<SkeletonAnimation&>(figure).skeleton();
    if (!sk) return fallback;
    Skeleton pose(sk->sharedData());
    pose.scaleX = pose.scaleY = pose.data().scale;
    pose.setToSetupPose();
    pose.updateWorldTransform();
    for (const Bone& b : pose.bones())
        if (b.data->name == name) {
            Vec2 p = b.world.origin();
            return {-p.x, p.y};  // the figure is turned to face left
        }
    return fallback;
}

Ref<Object> enemyPointObject(Object& root, const SkeletonAnimation& figure, const std::string& name, Vec2 fallback) {
    Object& p = root.world().createObject(name, &root);
    p.transform().setLocalPosition(enemyPoint(figure, name, fallback));
    return Ref<Object>(&p);
}

void buildEnemy(Object& root, EnemyControl& control, const EnemyRig& rig) {
    World& world = root.world();
    root.setTag(Config::TAG_ENEMY);
    root.setLayer(control.isBoss ? Layers::nameToLayer("Boss") : Config::LM_Enemy);
    control.typeCharacter = TypeCharacter::Enemy;

    Object& figureObject = world.createObject("Figure", &root);
    figureObject.transform().setFlipped(true);
    auto& figure = figureObject.addComponent<SkeletonAnimation>();
    figure.sortingLayer = control.isBoss ? "Boss" : "Enemy";
    figure.load(rig.skeleton, rig.skin);
    control.setAni(&figure);

    auto& body = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
    body.setGravityScale(rig.gravityScale);
    auto& box = root.addComponent<BoxCollider2D>(rig.bodySize, Vec2{0, rig.bodySize.y * 0.5f});
    box.setDensity(rig.mass / (rig.bodySize.x * rig.bodySize.y));
    box.setFriction(0.0f);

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

    control.triggerAtt.clear();
    for (const std::string& name : rig.attackBoxes) {
        Object& h = world.createObject("hitbox_" + name, &root);
        h.setTag(Config::TAG_ATK_ENEMY);
        h.setLayer(Config::LM_Enemy_Atk);
        h.addComponent<BoxCollider2D>(Vec2{0.1f, 0.1f}).setTrigger(true);
        auto& source = h.addComponent<DamageController>();
        source.typeChar = TypeCharacter::Enemy;
        source.characterController = Ref<BaseCharacterController>(&control);
        h.addComponent<HitboxWindow>(name);
        h.setActive(false);
        control.triggerAtt.push_back(Ref<Object>(&h));
    }
}

}  // namespace fb
