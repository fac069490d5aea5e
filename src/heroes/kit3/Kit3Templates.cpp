/*
 * Builds the templates for the kit's arrows, its two launch groups and its hit spark. Each arrow
 * is one shared recipe fed with a different look, and the groups are parents whose children carry
 * the angles that the launch code reads later. Every template is a function-local static, made on
 * first use and kept for the whole run, so the pointers handed out here stay valid. The hero
 * refers to the projectiles by their position in the returned list.
 */
#include "heroes/kit3/Kit3Templates.h"

#include "combat/damage/DamageController.h"
#include "core/flow/Config.h"
#include "core/layers/LayerNames.h"
#include "heroes/kit/KitEffects.h"
#include "combat/damage/BulletPlayer.h"
#include "heroes/kit3/Kit3Effects.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// Filled by position in the calls below, so the order of the fields matters, and fields left out
// keep these defaults. The default flight of 2 units in 0.12 seconds is about 16.7 units a second;
// the recoil shot's 2.5 in 0.1 makes 25.
struct ArrowLook {
    Color tint{0.6f, 1.0f, 0.6f, 1.0f};
    float length = 0.9f;
    bool heavy = false;
    float step = 2.0f, stepTime = 0.12f;  // straight flight: units per step, seconds per step
    bool pierce = false;
};

// An arrow on `o` (a root template or a fan group's child).
void arrow(Object& o, const ArrowLook& look) {
    o.setTag(Config::TAG_PLAYER_ATT);
    o.setLayer(kLayerPlayerAttack);
    o.addComponent<BoxCollider2D>(Vec2{look.length, look.heavy ? 0.3f : 0.18f}).setTrigger(true);
    o.addComponent<DamageController>().typeChar = TypeCharacter::Actor;
    auto& b = o.addComponent<BulletPlayer>();
    b.distance = look.step;
    b.timeMove = look.stepTime;
    b.canTrigger = look.pierce;
    // Keeping a bare pointer works because the hit template is a static that outlives the arrows.
    b.boomb = &player3HitTemplate();
    b.posYSpawnEffect = 0.9f;
    auto& s = o.addComponent<ArrowSprite>();
    s.tint = look.tint;
    s.length = look.length;
    s.heavy = look.heavy;
}

Template arrowTemplate(const char* name, ArrowLook look) {
    // The look is captured by value, since the builder runs after this function has returned and
    // its parameter is gone.
    return Template{name, [look](Object& o) { arrow(o, look); }};
}

// `step` counts from 0 and is not checked, so it must lie within 0 to 4.
const Template& combo(int step) {
    static const Template t[5] = {
        arrowTemplate("Player3Arrow", {}),
        arrowTemplate("Player3Arrow2", {{0.6f, 1.0f, 0.8f, 1}, 0.95f}),
        arrowTemplate("Player3Arrow3", {{0.7f, 1.0f, 0.5f, 1}, 1.0f}),
        arrowTemplate("Player3Arrow4", {{0.8f, 1.0f, 0.4f, 1}, 1.1f, false, 2.0f, 0.12f, true}),
        arrowTemplate("Player3Arrow5", {{1.0f, 0.95f, 0.4f, 1}, 1.3f, true, 2.0f, 0.12f, true}),
    };
    return t[step];
}

const Template& recoil() {
    static const Template t = arrowTemplate("Player3Recoil", {{1.0f, 0.9f, 0.4f, 1}, 1.5f, true, 2.5f, 0.1f, true});
    return t;
}
const Template& rapid() {
    static const Template t = arrowTemplate("Player3Rapid", {{0.5f, 0.95f, 1.0f, 1}, 0.7f});
    return t;
}
const Template& burstArrow() {
    static const Template t = arrowTemplate("Player3BurstArrow", {{1.0f, 0.8f, 0.4f, 1}, 0.9f, false, 2, 0.3f, true});
    return t;
}
const Template& rain() {
    // One long dive: the step time is the whole fall.
    static const Template t = arrowTemplate("Player3Rain", {{0.8f, 1.0f, 0.8f, 1}, 1.0f, false, 2, 0.5f, true});
    return t;
}

// Five arrows spread over 40 degrees, flying off from the bow.
const Template& fan() {
    static const Template t{"Player3Fan", [](Object& o) {
                                o.addComponent<Player3Skill1>().offsetMove = 7;
                                for (int i = 0; i < 5; ++i) {
                                    Object& c = o.world().createObject("FanArrow", &o);
                                    // The angles run -20, -10, 0, 10 and 20 degrees, with the
                                    // middle arrow flying level.
                                    c.transform().setLocalAngle(-20.0f + 10.0f * static_cast<float>(i));
                                    // The 2 units given here are only the arrow's own step; at
                                    // launch the group passes its `offsetMove` of 7 as the
                                    // distance.
                                    arrow(c, {{0.6f, 1.0f, 0.6f, 1}, 0.9f, false, 2, 0.35f, true});
                                }
                            }};
    return t;
}

// Seven points on a rising arc ahead: the burst.
const Template& burst() {
    static const Template t{"Player3Burst", [](Object& o) {
                                o.addComponent<Player3Skill5>().bullet = &burstArrow();
                                for (int i = 0; i < 7; ++i) {
                                    Object& c = o.world().createObject("BurstPoint", &o);
                                    // The last point, i = 6, sits at (0.6, 0.3) with an angle of
                                    // 45 degrees; the first is at the origin and aims 15 degrees
                                    // down.
                                    c.transform().setLocalPosition({0.1f * static_cast<float>(i), 0.05f * static_cast<float>(i)});
                                    c.transform().setLocalAngle(-15.0f + 10.0f * static_cast<float>(i));
                                }
                            }};
    return t;
}

}  // namespace

// The order is a contract with the Shot enum in the hero's control, which picks entries by number.
// Inserting one in the middle would make every later attack fire the wrong projectile, so keep the
// repeated burst arrow in its place too.
std::vector<const Template*> player3Projectiles() {
    return {&combo(0), &recoil(), &fan(), &rapid(), &burst(), &burstArrow(), &burstArrow(),
            &combo(3), &rain(),   &combo(1), &combo(2), &combo(4)};
}

const Template& player3HitTemplate() {
    static const Template t{"Player3Hit", [](Object& o) {
                                buildHitBurst(o, {0.8f, 1.0f, 0.7f, 1.0f}, {0.3f, 1.0f, 0.4f, 0.0f});
                            }};
    return t;
}

}  // namespace fb
