/*
 * Assembles the archer. It first fills the kit with animation names, sounds and tunable numbers,
 * then builds the common hero, and last hangs the muzzles, gun points, buff aura and projectiles
 * on it. The parts attached last need the finished skeleton, so they must stay after the common
 * build.
 */
#include "heroes/kit3/Player3Template.h"

#include "combat/base/CharacterRig.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit3/Kit3Templates.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// Green motes drifting up round the archer during the buff.
ParticleSettings focus() {
    return buffMotes({.radius = 0.5f, .spread = 40, .speed = {0.5f, 1.2f}, .rate = 16, .size = {0.1f, 0.25f},
                      .startColor = {0.6f, 1.0f, 0.5f, 0.9f}, .endColor = {0.2f, 0.9f, 0.3f, 0.0f}});
}

// The gun points of the air attack: their aim (degrees) as the skeleton's bones have it.
constexpr struct { const char* bone; float angle; Vec2 fallback; } kGuns[] = {
    {"posGunJump0", -30, {0.3f, 0.8f}}, {"posGunJump1", -55, {0.4f, 0.6f}}, {"posGunJump2", -80, {0.2f, 0.4f}}};

}  // namespace

HeroRig player3Rig() { return heroRig(heroTunables("Player3"), 1); }

void buildPlayer3(Object& root, Player3Control& kit) {
    kit.heroType = HeroType::Player3;
    // Skill 3 has two clips: the looping one and the closing one, which the control asks for as
    // `skillName(3, 1)`.
    kit.aniSkill = {{0, {"skill1"}}, {1, {"skill2"}}, {2, {"skill3"}}, {3, {"skill4", "skill4_end"}}, {4, {"skill5"}}};
    kit.skinPlayer = {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"};
    kit.typeClipAtk = TypeClip::player3Atk;
    kit.jumpAtk = TypeClip::player3JumpXoay;
    kit.jumpDownAtk = TypeClip::player1jumpDownAtk;
    const HeroTunables& t = heroTunables("Player3");
    kit.velocityAtk1 = {heroLunge(t, 0, 0.5f), 0};
    kit.velocityAtk2 = {heroLunge(t, 1, 0.5f), 0};
    kit.velocityAtk3 = {heroLunge(t, 2, 0.5f), 0};
    kit.velocityAtk4 = {heroLunge(t, 3, 1.0f), 0};
    kit.velocityAtk5 = {heroLunge(t, 4, 1.5f), 0};
    // These calls pass the kit's present value along with the name, so the defaults stay in one
    // place, the class declaration.
    kit.velocitySkill2 = {heroValue(t, "velocitySkill2", kit.velocitySkill2.x), 0};
    kit.timeSkill3 = heroValue(t, "timeSkill3", kit.timeSkill3);
    kit.timeSkill4 = heroValue(t, "timeSkill4", kit.timeSkill4);
    kit.timeStepSkill4 = heroValue(t, "timeStepSkill4", kit.timeStepSkill4);
    kit.disXSkill4 = heroValue(t, "disXSkill4", kit.disXSkill4);
    kit.paddingBulletSkill5 = heroValue(t, "paddingBulletSkill5", kit.paddingBulletSkill5);
    kit.timeMoveBulletJumping = heroValue(t, "timeMoveBulletJumping", kit.timeMoveBulletJumping);
    kit.timeStepBulletJumping = heroValue(t, "timeStepBulletJumping", kit.timeStepBulletJumping);
    // Goes through float like the other tunables, and the cast cuts off any fraction: 15.9 would
    // give 15 arrows.
    kit.maxBulletJump = static_cast<int>(heroValue(t, "maxBulletJump", static_cast<float>(kit.maxBulletJump)));
    buildHero(root, kit, player3Rig());

    const SetupPose pose(kit.ani());
    // Emptied before filling, as the control relies on positions: entry 0 is the main muzzle, and
    // old entries left in front would take its place.
    kit.posAtk.clear();
    for (const char* m : {"posAtk0", "posAtk1", "posAtk2"}) kit.posAtk.push_back(bonePoint(root, pose, m, {0.9f, 1.3f}));
    kit.posGunJump.clear();
    for (const auto& g : kGuns) {
        Ref<Object> p = bonePoint(root, pose, g.bone, g.fallback);
        // This angle is read back in JumpingAtk, which turns the arrow by it.
        p->transform().setLocalAngle(g.angle);
        // The figure must hang below its gun point, because the air attack finds the flash by
        // searching the gun's children.
        auto& flash = root.world().createObject("Flash", p.get()).addComponent<SkeletonAnimation>();
        flash.sortingLayer = "Effect";
        flash.load("skeletons/player3_gun");
        kit.posGunJump.push_back(p);
    }
    kit.effectSkill3 = Ref<Object>(&particleChild(root, "effectSkill3", focus(), {0, 0.8f}, false));
    addHealBursts(root, kit);
    // Has to be the list in its original order, since the control picks projectiles by fixed
    // index.
    kit.listObjectSkill = player3Projectiles();
}

const Template& player3Template() {
    static const Template t{"Player3", [](Object& o) { buildPlayer3(o, o.addComponent<Player3Control>()); }};
    return t;
}

}  // namespace fb
