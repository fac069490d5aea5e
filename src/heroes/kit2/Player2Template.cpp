/*
 * Assembles the hero on an empty object: it fills the kit's values from the tunables row, lets
 * buildHero make the body and rig, then hangs the guard and particle effects under the root and
 * gives the kit references to them. The order matters, as the whirl's hitbox is looked up in
 * triggerAtt after buildHero. The kit later switches these children on and off, or restarts them,
 * as its skills run.
 */
#include "heroes/kit2/Player2Template.h"

#include <algorithm>

#include "combat/damage/EffectSkill.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit2/Kit2Effects.h"
#include "heroes/kit2/Kit2Templates.h"
#include "core/art/ParticlePresets.h"
#include "platform/physics/Collider.h"
#include "core/layers/LayerNames.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// Sparks swept round the hero while he whirls.
ParticleSettings whirlSparks() {
    ParticleSettings s = sparkRing({.rate = 50, .radius = 1.3f, .speed = {1.5f, 3.0f}, .lifetime = {0.15f, 0.3f},
                                    .startColor = {1.0f, 0.75f, 0.4f, 1.0f}, .endColor = {1.0f, 0.4f, 0.1f, 0.0f}});
    // Local space makes the sparks travel with the hero instead of trailing behind him.
    s.space = SimulationSpace::Local;
    s.direction = 0;
    return s;
}

// Embers rising round the hero during the aura.
ParticleSettings embers() {
    ParticleSettings s = buffMotes({.radius = 0.6f, .spread = 30, .speed = {0.8f, 1.6f}, .rate = 18, .size = {0.1f, 0.25f},
                                    .startColor = {1.0f, 0.55f, 0.15f, 0.9f}, .endColor = {1.0f, 0.2f, 0.0f, 0.0f}});
    s.lifetime = {0.6f, 1.1f};
    return s;
}

// One burst of light (the guard raised, the aura started).
ParticleSettings flare(Color c) {
    ParticleSettings s = particles::coinSparkle();
    // The burst waits for the kit to call restart; otherwise it could go off as soon as the hero
    // appears.
    s.playOnAwake = false;
    s.direction = 90;
    // A full circle, so the direction above has no visible effect.
    s.spread = 360;
    s.radius = 0.5f;
    s.startColor = c;
    s.endColor = {c.r, c.g, c.b, 0};
    return s;
}

// The guard: a dome of forge-light that eats free enemy projectiles.
Ref<Object> guard(Object& root) {
    Object& g = root.world().createObject("effectSkill2", &root);
    g.setLayer(kLayerProjectileEater);
    // Radius 1.15 around a centre 0.95 up: the dome reaches from 0.2 below the hero's origin to
    // 2.1 above it.
    g.addComponent<CircleCollider2D>(1.15f, Vec2{0, 0.95f}).setTrigger(true);
    auto& fig = root.world().createObject("Figure", &g).addComponent<SkeletonAnimation>();
    fig.sortingLayer = "Effect";
    fig.load("skeletons/player2_guard");
    auto& shield = g.addComponent<EffectSkill>();
    shield.nameAni = "guard";
    shield.isLoop = true;
    shield.timeLoop = 1e6f;  // it goes when the kit hides it
    g.addComponent<ProtectPlayer2>().effect = &player2GuardSparkTemplate();
    // Hidden until the guard clip completes and State_Complete shows it.
    g.setActive(false);
    return Ref<Object>(&g);
}

}  // namespace

// The 3 must cover the highest index the kit reads in posCallEffectSkill, which is 2 for the
// ground wave.
HeroRig player2Rig() { return heroRig(heroTunables("Player2"), 3); }

void buildPlayer2(Object& root, Player2Control& kit) {
    kit.heroType = HeroType::Player2;
    // The keys count from 0 and the clip names from 1, so skillName(0) is "skill1" and
    // skillName(4) is "skill5".
    kit.aniSkill = {{0, {"skill1"}}, {1, {"skill2"}}, {2, {"skill3"}}, {3, {"skill4"}}, {4, {"skill5"}}};
    kit.skinPlayer = {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"};
    kit.typeClipAtk = TypeClip::player2Atk;
    kit.jumpAtk = TypeClip::player2JumpXoay;
    kit.jumpDownAtk = TypeClip::player2jumpDownAtk;
    // The tunables row: lunges (impulses on the 1 kg body, m/s; steps 1 and 2 share the
    // first) and the skills' times.
    const HeroTunables& t = heroTunables("Player2");
    kit.velocityAtk2 = {heroLunge(t, 1, 2.0f), 0};
    kit.velocityAtk3 = {heroLunge(t, 2, 2.5f), 0};
    kit.velocityAtk4 = {heroLunge(t, 3, 3.5f), 0};
    kit.velocityAtk5 = {heroLunge(t, 4, 4.5f), 0};
    // The kit's current value is passed as the fallback, so the defaults in the header serve for
    // entries the row lacks.
    kit.timeSkill2 = heroValue(t, "timeSkill2", kit.timeSkill2);
    kit.timeSkill3 = heroValue(t, "timeSkill3", kit.timeSkill3);
    kit.offsetSkill5 = heroValue(t, "offsetSkill5", kit.offsetSkill5);
    buildHero(root, kit, player2Rig());

    // triggerAtt[0] is the whirl's hitbox.
    auto whirl = std::find_if(kit.triggerAtt.begin(), kit.triggerAtt.end(),
                              [](const Ref<Object>& t) { return t && t->name() == "hitbox_whirl"; });
    // Moves the whirl's hitbox to the front and keeps the others in order: {a, b, whirl, c}
    // becomes {whirl, a, b, c}. If no hitbox has that name, the list stays as it is, and
    // ShowWhirlTrigger then switches whatever comes first.
    if (whirl != kit.triggerAtt.end()) std::rotate(kit.triggerAtt.begin(), whirl, whirl + 1);

    // Kept as an Object because the kit switches it on and off; the flares are kept as
    // ParticleSystem because the kit restarts them.
    kit.effectSkill1 = Ref<Object>(&particleChild(root, "effectSkill1", whirlSparks(), {0, 0.9f}));
    kit.effectSkill2 = guard(root);
    kit.effectSkill21 = Ref<ParticleSystem>(
        particleChild(root, "effectSkill21", flare({1.0f, 0.8f, 0.4f, 1.0f}), {0.4f, 1.0f}, true).getComponent<ParticleSystem>());
    kit.effectSkill3 = Ref<Object>(&particleChild(root, "effectSkill3", embers(), {0, 0.8f}));
    kit.effectSkill32 = Ref<ParticleSystem>(
        particleChild(root, "effectSkill32", flare({1.0f, 0.5f, 0.1f, 1.0f}), {0, 1.0f}, true).getComponent<ParticleSystem>());
    addHealBursts(root, kit, flare);
    kit.effectSkill4 = &player2WaveTemplate();
    kit.effectDark = &player2ImpactTemplate();
    // Includes the two effects the kit does not spawn itself: the boulder, which the wave sets
    // off, and the spark, which the guard spawns.
    kit.listObjectSkill = {&player2WaveTemplate(), &player2QuakeTemplate(), &player2ImpactTemplate(),
                           &player2GuardSparkTemplate()};
}

const Template& player2Template() {
    static const Template t{"Player2", [](Object& o) { buildPlayer2(o, o.addComponent<Player2Control>()); }};
    return t;
}

}  // namespace fb
