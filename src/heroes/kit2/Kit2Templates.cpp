/*
 * Holds the build recipes of the kit's pooled effects. Each accessor keeps its Template in a
 * function-local static, made on the first call and returned by reference, so its address stays
 * valid for the pointers that kits and components store. The recipes put skeletons and particles
 * on child objects and set up the component that plays them. The wave's recipe also takes the
 * address of the quake's, which is how the boulder follows the wave.
 */
#include "heroes/kit2/Kit2Templates.h"

#include "core/flow/Config.h"
#include "core/layers/LayerNames.h"
#include "combat/damage/DamageController.h"
#include "combat/damage/EffectSkill.h"
#include "heroes/kit/AutoRecycle.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit2/Kit2Effects.h"
#include "core/art/ParticlePresets.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// The skeleton sits on a child named "Figure", below the object that carries the behaviour. The
// components in Kit2Effects reach it with getComponentInChildren, so they need no reference from
// here.
SkeletonAnimation& figure(Object& o, const char* skeleton, const char* layer = "Effect") {
    auto& f = o.world().createObject("Figure", &o).addComponent<SkeletonAnimation>();
    f.sortingLayer = layer;
    f.load(skeleton);
    return f;
}

// Dust thrown up behind the wave, one object per facing.
Ref<Object> dust(Object& o, const char* name, float direction) {
    Object& d = o.world().createObject(name, &o);
    ParticleSettings s = particles::dust();
    s.startColor = {0.55f, 0.45f, 0.35f, 0.8f};
    // Same colour as the start with zero alpha, so the dust fades without changing tint.
    s.endColor = {0.55f, 0.45f, 0.35f, 0.0f};
    // Three bursts of 10 spread 30 particles over 0.3 seconds.
    s.bursts = {{0.0f, 10}, {0.15f, 10}, {0.3f, 10}};
    s.direction = direction;
    s.spread = 60;
    s.radius = 0.5f;
    d.transform().setLocalPosition({1.6f, 0.2f});
    d.addComponent<ParticleSystem>(s);
    // Built inactive: the dust stays hidden until the holder of the returned reference switches it
    // on.
    d.setActive(false);
    return Ref<Object>(&d);
}

}  // namespace

const Template& player2WaveTemplate() {
    // Rock slabs burst out of the ground over 3.5 units ahead; "call" opens the hit,
    // "end" closes it and "boomb" sets the boulder rolling on.
    static const Template t{"Player2Wave", [](Object& o) {
                                figure(o, "skeletons/player2_wave", "Land");
                                o.setTag(Config::TAG_PLAYER_ATT);
                                o.setLayer(kLayerPlayerAttack);
                                // A box 3.4 by 1.1 centred at (1.7, 0.55) covers x from 0 to 3.4
                                // and y from 0 to 1.1, so it starts at the wave's origin and
                                // reaches ahead of it.
                                auto& box = o.addComponent<BoxCollider2D>(Vec2{3.4f, 1.1f}, Vec2{1.7f, 0.55f});
                                box.setTrigger(true);
                                box.setEnabled(false);
                                // The owner is not known at build time; GroundWave sets
                                // characterController after each spawn.
                                o.addComponent<DamageController>().typeChar = TypeCharacter::Actor;
                                auto& wave = o.addComponent<EffectSkill4Player2>();
                                wave.nameAni = "wave";
                                wave.autoKill = true;
                                wave.disableBoxInStart = true;
                                wave.eventCall = "call";
                                wave.eventEnd = "end";
                                wave.eventBoomb = "boomb";
                                wave.timeDelayCallback = 0.15f;
                                wave.effectBoomb = &player2QuakeTemplate();
                                wave.box = Ref<Collider>(&box);
                                // The two directions mirror each other about the vertical (180 -
                                // 160 = 20), one for each facing.
                                wave.par[0] = dust(o, "DustRight", 160);
                                wave.par[1] = dust(o, "DustLeft", 20);
                            }};
    return t;
}

const Template& player2QuakeTemplate() {
    // The boulder rises where the wave ends, rolls 3 units on and crumbles.
    static const Template t{"Player2Quake", [](Object& o) {
                                o.transform().setLocalPosition({0, 0});
                                Object& at = o.world().createObject("Ahead", &o);
                                // The root carries the move while the figure is drawn 3.2 units
                                // ahead of it. Facing right, the root goes from 0 to 3 and the
                                // boulder from 3.2 to 6.2.
                                at.transform().setLocalPosition({3.2f, 0});
                                figure(at, "skeletons/player2_quake", "Land");
                                auto& q = o.addComponent<SkillPlayer2>();
                                // The roll starts at 0.25 seconds and the crumble at 0.25 + 0.9 =
                                // 1.15. The move lasts 1.1 seconds, so the boulder comes to rest
                                // just before it breaks up. Changing one of these times means
                                // checking the others.
                                q.timeChangeSkill2 = 0.25f;
                                q.timeChangeSkill3 = 0.9f;
                                q.timeMove = 1.1f;
                                q.distanceMove = 3.0f;
                            }};
    return t;
}

const Template& player2ImpactTemplate() {
    static const Template t{"Player2Impact", [](Object& o) {
                                figure(o, "skeletons/player2_impact", "Land");
                                auto& e = o.addComponent<Player2EffetSkill5>();
                                // The fade starts 0.3 seconds after the burst clip completes, in
                                // place of the component's default of 2.
                                e.timeWait = 0.3f;
                                ParticleSettings s = particles::sparks();
                                s.startColor = {1.0f, 0.7f, 0.3f, 1.0f};
                                s.endColor = {1.0f, 0.3f, 0.1f, 0.0f};
                                s.direction = 90;
                                s.spread = 120;
                                Object& sparks = o.world().createObject("Embers", &o);
                                sparks.transform().setLocalPosition({0, 0.2f});
                                sparks.addComponent<ParticleSystem>(s);
                            }};
    return t;
}

const Template& player2GuardSparkTemplate() {
    static const Template t{"Player2GuardSpark", [](Object& o) {
                                // The template sets just the two colours, a warm yellow fading out
                                // to orange; the shared builder makes the burst.
                                buildHitBurst(o, {1.0f, 0.85f, 0.5f, 1.0f}, {1.0f, 0.5f, 0.1f, 0.0f});
                            }};
    return t;
}

}  // namespace fb
