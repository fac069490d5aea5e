#include "heroes/kit5/Player5Template.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "combat/base/CharacterRig.h"
#include "core/art/ParticlePresets.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit5/Kit5Templates.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// Violet motes swirling up round the hero during the buff.
ParticleSettings killingIntent() {
    ParticleSettings s = particles::risingMotes();
    s.radius = 0.55f;
    s.spread = 50;
    s.speed = {0.7f, 1.5f};
    s.rate = 22;
    s.size = {0.1f, 0.22f};
    s.startColor = {0.85f, 0.4f, 1.0f, 0.9f};
    s.endColor = {1.0f, 0.2f, 0.7f, 0.0f};
    return s;
}

// The burst: a ring of shadow thrown out all round.
ParticleSettings shadowRing() {
    ParticleSettings s = particles::sparks();
    s.looping = true;
    s.bursts.clear();
    s.rate = 70;
    s.radius = 0.4f;
    s.direction = 0;
    s.spread = 360;
    s.speed = {4.0f, 6.5f};
    s.lifetime = {0.25f, 0.45f};
    s.size = {0.12f, 0.3f};
    s.startColor = {0.55f, 0.2f, 0.9f, 0.95f};
    s.endColor = {0.15f, 0.0f, 0.3f, 0.0f};
    return s;
}

// The aim of the fan's points (posCallEffectSkill1..5), degrees; point 0 is the throwing point.
constexpr float kFanAngles[] = {0, 0, 10, -10, 20, -20};
constexpr int kRingBlades = 8;

}  // namespace

HeroRig player5Rig() { return heroRig(heroTunables("Player5"), 6); }

void buildPlayer5(Object& root, Player5Control& kit) {
    kit.heroType = HeroType::Player5;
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
    kit.timeSkill3 = heroValue(t, "timeSkill3", kit.timeSkill3);
    kit.timeWaitSkill3 = heroValue(t, "timeWaitSkill3", kit.timeWaitSkill3);
    kit.boomerangOut = heroValue(t, "boomerangOut", kit.boomerangOut);
    kit.bladeDistance = heroValue(t, "bladeDistance", kit.bladeDistance);
    buildHero(root, kit, heroRig(t, 6));

    for (size_t i = 0; i < kit.posCallEffectSkill.size() && i < std::size(kFanAngles); ++i)
        if (kit.posCallEffectSkill[i]) kit.posCallEffectSkill[i]->transform().setLocalAngle(kFanAngles[i]);
    SkeletonAnimation* figure = kit.ani();
    std::optional<SetupPose> pose;
    if (figure) pose.emplace(*figure);
    kit.posSkill3.clear();
    for (int k = 0; k < kRingBlades; ++k) {
        const std::string name = "posSkill3_" + std::to_string(k);
        const float angle = 360.0f * static_cast<float>(k) / kRingBlades;
        const Vec2 fallback{0.45f * std::cos(angle * kDegToRad), 1.0f + 0.45f * std::sin(angle * kDegToRad)};
        std::optional<Vec2> at = pose ? pose->bone(name) : std::nullopt;
        Ref<Object> p = pointObject(root, name, at ? *at : fallback);
        p->transform().setLocalAngle(angle);
        kit.posSkill3.push_back(p);
    }
    kit.effectSkill2 = Ref<Object>(&particleChild(root, "effectSkill2", shadowRing(), {0, 0.9f}, false));
    kit.effectSkill3 = Ref<Object>(&particleChild(root, "effectSkill3", killingIntent(), {0, 0.8f}, false));
    kit.hpItem = Ref<ParticleSystem>(
        particleChild(root, "hpItem", particles::riseBurst({0.4f, 1.0f, 0.5f, 1.0f}), {0, 0.8f}, true).getComponent<ParticleSystem>());
    kit.parHeal = Ref<ParticleSystem>(
        particleChild(root, "parHeal", particles::riseBurst({1.0f, 0.35f, 0.35f, 1.0f}), {0, 1.2f}, true).getComponent<ParticleSystem>());
    kit.listObjectSkill = player5Projectiles();
}

const Template& player5Template() {
    static const Template t{"Player5", [](Object& o) { buildPlayer5(o, o.addComponent<Player5Control>()); }};
    return t;
}

}  // namespace fb
