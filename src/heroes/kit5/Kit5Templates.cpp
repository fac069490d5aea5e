#include "heroes/kit5/Kit5Templates.h"

#include "combat/damage/BulletPlayer.h"
#include "combat/damage/DamageController.h"
#include "combat/follow/FollowTarget2D.h"
#include "core/flow/Config.h"
#include "core/layers/LayerNames.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit5/Kit5Effects.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// An attack of the hero's on `o`: a trigger of `size` and a damage source.
void attack(Object& o, Vec2 size) {
    o.setTag(Config::TAG_PLAYER_ATT);
    o.setLayer(kLayerPlayerAttack);
    o.addComponent<BoxCollider2D>(size).setTrigger(true);
    o.addComponent<DamageController>().typeChar = TypeCharacter::Actor;
}

// Something thrown that comes back: it homes on the hero once told to, and has a life.
void returning(Object& o, float speed, float turn, float life) {
    auto& f = o.addComponent<FollowTarget2D>();
    f.MoveSpeed = speed;
    f.RotateSpeed = turn;
    o.addComponent<ReturnHome>().lifeTime = life;
}

// The boomerang: a three-edged blade that cuts through every foe on its way out and back
// (it pierces and ignores the ground), and the skill's straight throw.
const Template& boomerang() {
    static const Template t{"Player5Boomerang", [](Object& o) {
                                attack(o, {0.7f, 0.7f});
                                auto& b = o.addComponent<BulletPlayer>();
                                b.distance = 2.0f;
                                b.timeMove = 0.1f;
                                b.canTrigger = true;
                                b.boomb = &player5HitTemplate();
                                b.posYSpawnEffect = 0.9f;
                                returning(o, 13, 9, 4);
                                auto& s = o.addComponent<SpinBladeSprite>();
                                s.radius = 0.42f;
                            }};
    return t;
}

// The fan's dagger: one hit, then back to the pool; a miss goes back at the end of its flight.
const Template& knife() {
    static const Template t{"Player5Knife", [](Object& o) {
                                attack(o, {0.7f, 0.16f});
                                auto& b = o.addComponent<BulletPlayer>();
                                b.distance = 8.0f;  // a straight step; an angled flight is one step of 8
                                b.timeMove = 0.4f;
                                b.boomb = &player5HitTemplate();
                                b.posYSpawnEffect = 0.9f;
                                o.addComponent<KnifeSprite>();
                            }};
    return t;
}

// A blade of the ring: out along its angle, a moment's hover, then home.
const Template& ringBlade() {
    static const Template t{"Player5Blade", [](Object& o) {
                                attack(o, {0.5f, 0.5f});
                                o.addComponent<Player5Skill3>();
                                returning(o, 10, 9, 4);
                                auto& s = o.addComponent<SpinBladeSprite>();
                                s.radius = 0.28f;
                                s.points = 2;
                                s.spin = 1100;
                                s.tint = {1.0f, 0.3f, 0.75f, 1};
                            }};
    return t;
}

}  // namespace

std::vector<const Template*> player5Projectiles() { return {&boomerang(), &knife(), &ringBlade()}; }

const Template& player5HitTemplate() {
    static const Template t{"Player5Hit", [](Object& o) {
                                buildHitBurst(o, {1.0f, 0.7f, 1.0f, 1.0f}, {0.7f, 0.2f, 1.0f, 0.0f});
                            }};
    return t;
}

}  // namespace fb
