// Builds a hero's scene object around its skeleton: the figure, a dynamic body with a
// solid box, the named points (from bones of the same name when the skeleton has
// them), one hitbox object per attack bounding box, the markers, and the input reader.
// The kit's controller is added first by the caller, so that its template values are
// set before the callbacks run:
//
//   Template t{"Player1", [](Object& o) {
//       auto& pc = o.addComponent<Player1Control>();
//       buildHero(o, pc, HeroRig{"skeletons/player1"});
//   }};
#pragma once
#include <string>

#include "data/hero/HeroTunables.h"
#include "heroes/player/PlayerControl.h"

namespace fb {

struct HeroRig {
    std::string skeleton = "skeletons/player1";  // resource of the figure
    Vec2 bodySize{0.6f, 1.7f};   // solid box and hurtbox, feet at the object's origin
    float mass = 1.0f;           // the forces below assume it
    float gravityScale = 3.0f;
    float jumpHeight = 2.02f;        // metres to the apex (about 11.2 m/s up at gravity scale 3)
    // Forces retuned for our physics (newtons over one 0.02 s step, mass 1).
    Vec2 forceJumpAtk{0, 100};       // rising air attack: a little lift
    Vec2 forceJumpAtk2{0, 400};      // falling air attack: a hop before the dive
    Vec2 forceMoveAndJump{250, 0};   // 5 m/s forward push of a running jump
    float moveSpeed2 = 5.0f;         // m/s
    // Default places of the points the skeleton does not name (object frame).
    Vec2 posFollow{0, 1.0f};
    Vec2 posHeal{0, 2.0f};
    Vec2 posCheckGround{0, -0.05f};
    int effectPoints = 6;            // posCallEffectSkill0 .. 5
};

// Names of the points looked up among the skeleton's bones.
inline constexpr const char* kPointFollow = "posFollow";
inline constexpr const char* kPointHeal = "posHeal";
inline constexpr const char* kPointCheckGround = "posCheckGround";
inline constexpr const char* kPointEffect = "posCallEffectSkill";  // + index

void buildHero(Object& root, PlayerControl& control, const HeroRig& rig = {});

// The shipped tunables row of a hero template ("Player1"), read once from
// tables/HeroesTunables; the defaults (and one log line) when the table lacks it.
const HeroTunables& heroTunables(std::string_view id);
// A rig from a tunables row (skeleton, body, speed, jump and pushes); the points keep
// their defaults and `effectPoints` is the caller's.
HeroRig heroRig(const HeroTunables& row, int effectPoints);

}  // namespace fb
