/*
 * Builds the pooled objects that the lancer's skills throw into the scene, along with the small
 * bursts those objects spawn in turn. Each accessor keeps its template in a function-local static,
 * made on the first call and living until the program ends, so the pointers that other templates
 * and the kit hold to it stay valid. The builder lambdas attach components and children but leave
 * damage sources without an owner, since a template is shared between heroes. The code that spawns
 * an object must therefore name its owner after the spawn, before it can strike for anyone.
 */
#include "heroes/kit4/Kit4Templates.h"

#include "combat/damage/BulletPlayer.h"
#include "combat/damage/DamageController.h"
#include "combat/damage/HitboxWindow.h"
#include "core/art/ParticlePresets.h"
#include "core/flow/Config.h"
#include "core/layers/LayerNames.h"
#include "heroes/kit/AutoRecycle.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit4/Kit4Effects.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// A strike of the hero's: trigger box and damage source (the kit names the owner).
void strike(Object& o, Vec2 size, Vec2 offset = {}) {
    o.setTag(Config::TAG_PLAYER_ATT);
    o.setLayer(kLayerPlayerAttack);
    o.addComponent<BoxCollider2D>(size, offset).setTrigger(true);
    o.addComponent<DamageController>().typeChar = TypeCharacter::Actor;
}

ParticleSettings burst(Color c, int count, float speed) {
    ParticleSettings s = particles::dust();
    s.startColor = c;
    // The end colour repeats the start's red, green and blue with zero alpha, so the particles
    // fade without changing hue.
    s.endColor = {c.r, c.g, c.b, 0};
    s.bursts = {{0.0f, count}};
    s.direction = 90;
    s.spread = 70;
    s.speed = {speed * 0.5f, speed};
    s.radius = 0.25f;
    return s;
}

const Template& groundUpTemplate() {
    static const Template t{"Player4GroundUp", [](Object& o) {
                                o.addComponent<ParticleSystem>(burst({0.55f, 0.5f, 0.42f, 0.85f}, 10, 3.0f));
                                o.addComponent<AutoRecycle>().life = 0.6f;
                            }};
    return t;
}

const Template& crumbleTemplate() {
    static const Template t{"Player4Crumble", [](Object& o) {
                                ParticleSettings s = burst({0.4f, 0.85f, 0.8f, 0.9f}, 8, 2.0f);
                                // Widens the fan from the 70 that burst() sets, so crumbs scatter
                                // to the sides where the dust mostly goes up.
                                s.spread = 160;
                                o.addComponent<ParticleSystem>(s);
                                o.addComponent<AutoRecycle>().life = 0.5f;
                            }};
    return t;
}

}  // namespace

const Template& player4HitTemplate() {
    static const Template t{"Player4Hit", [](Object& o) {
                                buildHitBurst(o, {0.5f, 1.0f, 0.9f, 1.0f}, {1.0f, 0.5f, 0.25f, 0.0f});
                            }};
    return t;
}

const Template& player4DarkBlastTemplate() {
    static const Template t{"Player4DarkBlast", [](Object& o) {
                                o.addComponent<SpearBlast>();
                                Object& puffs = o.world().createObject("Puffs", &o);
                                puffs.transform().setLocalPosition({0, 0.4f});
                                puffs.addComponent<ParticleSystem>(burst({0.05f, 0.3f, 0.3f, 0.7f}, 12, 2.5f));
                                // Must outlast SpearBlast's default duration of 0.5 seconds, or
                                // the ring would be cut off when the object is recycled.
                                o.addComponent<AutoRecycle>().life = 0.7f;
                            }};
    return t;
}

const Template& player4SpikesTemplate() {
    // Two rows of five spikes ahead of the hero: the near row tall, the far row offset
    // between them and shorter.
    static const Template t{"Player4Spikes", [](Object& o) {
                                auto& row = o.addComponent<Player4Skill2>();
                                // Tied to posYStart: a spike waits at -1.7, and 1.7 above that is
                                // local height 0. Change one and the other has to follow.
                                row.groundUpRaise = 1.7f;  // the dust at ground level
                                row.groundUp = &groundUpTemplate();
                                row.effectDestroy = &crumbleTemplate();
                                for (int list = 0; list < 2; ++list)
                                    for (int i = 0; i < 5; ++i) {
                                        Object& s = o.world().createObject("Spike", &o);
                                        // The near row stands at 0.6, 1.7, 2.8, 3.9 and 5.0; the
                                        // far row adds 0.55, half the spacing, giving 1.15 up to
                                        // 5.55.
                                        const float x = 0.6f + 1.1f * static_cast<float>(i) + (list ? 0.55f : 0.0f);
                                        s.transform().setLocalPosition({x, row.posYStart});
                                        auto& look = s.addComponent<SpikeSprite>();
                                        look.height = list ? 1.2f : 1.7f;
                                        look.width = list ? 0.4f : 0.55f;
                                        // SpikeSprite draws up from its base, so the box is raised
                                        // by half the height: a 1.7 spike gets its centre at 0.85.
                                        strike(s, {look.width, look.height}, {0, look.height * 0.5f});
                                        // Spikes wait inactive until Player4Skill2 raises them, so
                                        // a search for their damage sources has to include
                                        // inactive objects.
                                        s.setActive(false);
                                        (list ? row.listObj2 : row.listObj).push_back(Ref<Object>(&s));
                                    }
                            }};
    return t;
}

const Template& player4LanceTemplate() {
    // One long step of its distance at about 15 units a second.
    static const Template t{"Player4Lance", [](Object& o) {
                                strike(o, {1.0f, 0.25f});
                                auto& b = o.addComponent<BulletPlayer>();
                                // Paired with the kit's rainDistance: its default of 12 units in
                                // 0.8 seconds gives the 15 a second.
                                b.timeMove = 0.8f;
                                b.boomb = &player4HitTemplate();
                                b.posYSpawnEffect = 0.9f;
                                o.world().createObject("Sprite", &o).addComponent<LanceSprite>();
                            }};
    return t;
}

const Template& player4PhantomTemplate() {
    // The lancer's own skeleton, ghostly, playing its "phantom" strike; the strike's box
    // is the hitbox.
    static const Template t{"Player4Phantom", [](Object& o) {
                                auto& fig = o.world().createObject("Figure", &o).addComponent<SkeletonAnimation>();
                                fig.sortingLayer = "Effect";
                                fig.load("skeletons/player4");
                                Object& box = o.world().createObject("hitbox_phantom", &o);
                                // The damage source sits on this child and not on the root, so the
                                // owner has to be set through a search of the children.
                                strike(box, {0.1f, 0.1f});
                                box.addComponent<HitboxWindow>("phantom");
                                o.addComponent<Player4Skill1>();
                            }};
    return t;
}

// The order is a contract with the Shot indices in Player4Control.cpp: spikes at 1, lance at 2,
// phantom at 3. Moving an entry makes a skill spawn the wrong object.
std::vector<const Template*> player4Projectiles() {
    return {&player4DarkBlastTemplate(), &player4SpikesTemplate(), &player4LanceTemplate(), &player4PhantomTemplate()};
}

}  // namespace fb
