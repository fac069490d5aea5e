#include "heroes/kit4/Player4Template.h"

#include <optional>

#include "combat/base/CharacterRig.h"
#include "core/art/ParticlePresets.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit4/Kit4Effects.h"
#include "heroes/kit4/Kit4Templates.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// Teal motes rising round the lancer during the buff.
ParticleSettings warCry() {
    ParticleSettings s = particles::risingMotes();
    s.radius = 0.55f;
    s.spread = 35;
    s.speed = {0.6f, 1.4f};
    s.rate = 18;
    s.size = {0.1f, 0.25f};
    s.startColor = {0.4f, 1.0f, 0.9f, 0.9f};
    s.endColor = {1.0f, 0.6f, 0.25f, 0.0f};
    return s;
}

// Sparks drawn in to the spear's point while the spikes are called.
ParticleSettings charge() {
    ParticleSettings s = particles::sparks();
    s.looping = true;
    s.bursts.clear();
    s.rate = 40;
    s.radius = 0.9f;
    s.spread = 360;
    s.speed = {0.5f, 1.5f};
    s.lifetime = {0.2f, 0.4f};
    s.startColor = {0.5f, 1.0f, 0.9f, 1.0f};
    s.endColor = {0.1f, 0.6f, 0.55f, 0.0f};
    return s;
}

Ref<Object> hitboxNamed(const PlayerControl& kit, const char* name) {
    for (const Ref<Object>& t : kit.triggerAtt)
        if (t && t->name() == name) return t;
    return {};
}

}  // namespace

HeroRig player4Rig() { return heroRig(heroTunables("Player4"), 10); }

void buildPlayer4(Object& root, Player4Control& kit) {
    kit.heroType = HeroType::Player4;
    kit.aniSkill = {{0, {"skill1", "skill1_hold", "skill1_end"}},
                    {1, {"skill2", "skill2_loop", "skill2_end"}},
                    {2, {"skill3"}},
                    {3, {"skill4"}},
                    {4, {"skill5"}}};
    kit.skinPlayer = {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"};
    kit.typeClipAtk = TypeClip::player4Atk;
    kit.jumpAtk = TypeClip::player4JumpXoay;
    kit.jumpDownAtk = TypeClip::player1jumpDownAtk;
    const HeroTunables& t = heroTunables("Player4");
    kit.velocityAtk1 = {heroLunge(t, 0, 2.5f), 0};
    kit.velocityAtk2 = {heroLunge(t, 1, 2.5f), 0};
    kit.velocityAtk3 = {heroLunge(t, 2, 3.0f), 0};
    kit.velocityAtk4 = {heroLunge(t, 3, 4.0f), 0};
    kit.velocityAtk5 = {heroLunge(t, 4, 5.0f), 0};
    kit.timeSkill1 = heroValue(t, "timeSkill1", kit.timeSkill1);
    kit.durationSkill3 = heroValue(t, "durationSkill3", kit.durationSkill3);
    kit.phantomHold = heroValue(t, "phantomHold", kit.phantomHold);
    kit.rainHeight = heroValue(t, "rainHeight", kit.rainHeight);
    kit.rainDistance = heroValue(t, "rainDistance", kit.rainDistance);
    buildHero(root, kit, heroRig(t, 10));

    kit.triggerSkill1 = hitboxNamed(kit, "hitbox_thrust");
    kit.triggerSkill2 = hitboxNamed(kit, "hitbox_spikes");
    SkeletonAnimation* figure = kit.ani();
    std::optional<SetupPose> pose;
    if (figure) pose.emplace(*figure);
    auto at = [&](const char* bone, Vec2 fallback) {
        std::optional<Vec2> p = pose ? pose->bone(bone) : std::nullopt;
        return p ? *p : fallback;
    };
    kit.posAtk5 = pointObject(root, "posAtk5", at("posAtk5", {1.8f, 0}));
    kit.posSkill2 = pointObject(root, "posSkill2", at("posSkill2", {0.6f, 0}));
    kit.aniSkill2 = Ref<ParticleSystem>(
        particleChild(root, "aniSkill2", charge(), at("posCallEffectSkill0", {1.2f, 1.2f}), false).getComponent<ParticleSystem>());
    kit.effectSkill3 = Ref<Object>(&particleChild(root, "effectSkill3", warCry(), {0, 0.8f}, false));
    Object& curtain = root.world().createObject("effectSkill4", &root);
    curtain.transform().setLocalPosition({2.5f, 0});
    curtain.addComponent<Player4Skill4Scroll>();
    curtain.setActive(false);
    kit.effectSkill4 = Ref<Object>(&curtain);
    kit.hpItem = Ref<ParticleSystem>(
        particleChild(root, "hpItem", particles::riseBurst({0.4f, 1.0f, 0.5f, 1.0f}), {0, 0.8f}, true).getComponent<ParticleSystem>());
    kit.parHeal = Ref<ParticleSystem>(
        particleChild(root, "parHeal", particles::riseBurst({1.0f, 0.35f, 0.35f, 1.0f}), {0, 1.2f}, true).getComponent<ParticleSystem>());
    kit.effectDark = &player4DarkBlastTemplate();
    kit.listObjectSkill = player4Projectiles();
}

const Template& player4Template() {
    static const Template t{"Player4", [](Object& o) { buildPlayer4(o, o.addComponent<Player4Control>()); }};
    return t;
}

}  // namespace fb
