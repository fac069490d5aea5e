// Kit 5's own pieces: the look of its thrown daggers and spinning blades, the blade ring's
// outward throw and the way home of every object that comes back to the hero.
#pragma once
#include "platform/base/Math.h"
#include "platform/render/Drawable.h"
#include "platform/scene/World.h"

namespace fb {

class PlayerControl;

// A thrown dagger of shadow pointing along +x.
class KnifeSprite : public Drawable {
public:
    Color tint{1.0f, 0.35f, 0.9f, 1.0f};  // the glow's hue
    float length = 0.7f;                  // units

    void draw(Painter& painter) override;
};

// A blade of `points` curved edges spinning `spin` degrees a second round its centre,
// whatever way it flies (the boomerang, the ring's blades).
class SpinBladeSprite : public Drawable {
public:
    Color tint{0.75f, 0.35f, 1.0f, 1.0f};
    float radius = 0.35f;  // units
    int points = 3;
    float spin = 900;      // degrees per second

    void draw(Painter& painter) override;
};

// A blade of the ring: thrown out along its angle.
class Player5Skill3 : public Component {
public:
    // Moves the blade relative by (cos(angle) × sign × distance, sin(angle) × distance)
    // over `timeMove`, linear; `angle` in degrees.
    void Move(float sign, float angle, float timeMove, float distance);
};

// The way home of an object that comes back to its hero (the boomerang, the ring's
// blades). After `wait` seconds it homes on the hero's point (FollowTarget2D) and goes
// back to the pool on reaching it; a hero gone by then sends it back at once, and
// `lifeTime` seconds after every spawn it goes back whatever happened, so nothing thrown
// flies for ever when its hero dies or leaves.
class ReturnHome : public Component {
public:
    float lifeTime = 4.0f;  // seconds

    // Starts the way home of this object, thrown by `hero`, towards `aim` (a point of the
    // hero, itself when null).
    void ComeBack(PlayerControl& hero, Object* aim, float wait);
    bool homing() const;

    void onActivated() override;
    void onDeactivated() override;

private:
    void Home();
    Ref<PlayerControl> hero_;
    Ref<Object> aim_;
    DelayedCall back_, life_;
};

}  // namespace fb
