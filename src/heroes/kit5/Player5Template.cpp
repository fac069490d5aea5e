/*
 * Assembles the dagger hero from its tunables row. The plain values are set first, then buildHero
 * makes the shared figure, and the steps after it aim the fan, place the ring's launch points and
 * attach the effects. Player5Control later reads its throwing angles from these points, so the aim
 * of the fan and the ring is decided here.
 */
#include "heroes/kit5/Player5Template.h"

#include <cmath>
#include <iterator>
#include <string>

#include "combat/base/CharacterRig.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit5/Kit5Templates.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// Violet motes swirling up round the hero during the buff.
ParticleSettings killingIntent() {
    return buffMotes({.radius = 0.55f, .spread = 50, .speed = {0.7f, 1.5f}, .rate = 22, .size = {0.1f, 0.22f},
                      .startColor = {0.85f, 0.4f, 1.0f, 0.9f}, .endColor = {1.0f, 0.2f, 0.7f, 0.0f}});
}

// The burst: a ring of shadow thrown out all round.
ParticleSettings shadowRing() {
    ParticleSettings s = sparkRing({.rate = 70, .radius = 0.4f, .speed = {4.0f, 6.5f}, .lifetime = {0.25f, 0.45f},
                                    .startColor = {0.55f, 0.2f, 0.9f, 0.95f}, .endColor = {0.15f, 0.0f, 0.3f, 0.0f}});
    s.direction = 0;
    s.size = {0.12f, 0.3f};
    return s;
}

// The aim of the fan's points (posCallEffectSkill1..5), degrees; point 0 is the throwing point.
constexpr float kFanAngles[] = {0, 0, 10, -10, 20, -20};
constexpr int kRingBlades = 8;

}  // namespace

HeroRig player5Rig() { return heroRig(heroTunables("Player5"), 6); }

void buildPlayer5(Object& root, Player5Control& kit) {
    kit.heroType = HeroType::Player5;
    // The keys are the indices Player5Control passes to skillName, so reordering them would swap
    // the skills' behaviour.
    kit.aniSkill = {{0, {"skill1"}}, {1, {"skill2"}}, {2, {"skill3"}}, {3, {"skill4"}}, {4, {"skill5"}}};
    kit.skinPlayer = {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"};
    kit.typeClipAtk = TypeClip::player5Atk12;  // the first step's cut (steps 1 and 2 share it)
    kit.jumpAtk = TypeClip::player5JumpXoay;
    kit.jumpDownAtk = TypeClip::player1jumpDownAtk;
    const HeroTunables& t = heroTunables("Player5");
    kit.velocityAtk1 = {heroLunge(t, 0, 2.5f), 0};
    kit.velocityAtk2 = {heroLunge(t, 1, 2.5f), 0};
    kit.velocityAtk3 = {heroLunge(t, 2, 3.0f), 0};
    kit.velocityAtk4 = {heroLunge(t, 3, 3.5f), 0};
    kit.velocityAtk5 = {heroLunge(t, 4, 4.0f), 0};
    kit.velocityAtk51 = {heroValue(t, "velocityAtk51", 5.0f), 0};
    // The kit's own default goes in as the fallback, so the header stays the one place that holds
    // it.
    kit.timeSkill3 = heroValue(t, "timeSkill3", kit.timeSkill3);
    kit.timeWaitSkill3 = heroValue(t, "timeWaitSkill3", kit.timeWaitSkill3);
    // Only the distance is read from the row, not the flight time: doubling it makes the blade fly
    // twice as fast, not twice as long.
    kit.boomerangOut = heroValue(t, "boomerangOut", kit.boomerangOut);
    kit.bladeDistance = heroValue(t, "bladeDistance", kit.bladeDistance);
    buildHero(root, kit, player5Rig());

    // Bounded by both lists, so a rig with more or fewer points than angles is fine; extra points
    // keep the angle they had.
    for (size_t i = 0; i < kit.posCallEffectSkill.size() && i < std::size(kFanAngles); ++i)
        if (kit.posCallEffectSkill[i]) kit.posCallEffectSkill[i]->transform().setLocalAngle(kFanAngles[i]);
    const SetupPose pose(kit.ani());
    // Building the same kit again must not double the ring.
    kit.posSkill3.clear();
    for (int k = 0; k < kRingBlades; ++k) {
        const std::string name = "posSkill3_" + std::to_string(k);
        // Steps of 45 degrees: blade 2 gets 90, and its fallback point is (0, 1.45), straight
        // above the ring's centre at height 1.
        const float angle = 360.0f * static_cast<float>(k) / kRingBlades;
        const Vec2 fallback{0.45f * std::cos(angle * kDegToRad), 1.0f + 0.45f * std::sin(angle * kDegToRad)};
        Ref<Object> p = bonePoint(root, pose, name, fallback);
        // Set after the point is made, because BladeRing takes the flight direction from this
        // angle.
        p->transform().setLocalAngle(angle);
        kit.posSkill3.push_back(p);
    }
    kit.effectSkill2 = Ref<Object>(&particleChild(root, "effectSkill2", shadowRing(), {0, 0.9f}, false));
    kit.effectSkill3 = Ref<Object>(&particleChild(root, "effectSkill3", killingIntent(), {0, 0.8f}, false));
    addHealBursts(root, kit);
    // The order must match the Shot indices in Player5Control.cpp.
    kit.listObjectSkill = player5Projectiles();
}

const Template& player5Template() {
    // Built on the first call and kept, so the returned reference stays valid and is the same each
    // time.
    static const Template t{"Player5", [](Object& o) { buildPlayer5(o, o.addComponent<Player5Control>()); }};
    return t;
}

}  // namespace fb
