// The looks of kit 1's projectiles and effects, drawn with the painter in the object's
// frame (facing +x unflipped).
#pragma once
#include "heroes/kit/AutoRecycle.h"
#include "platform/base/Math.h"
#include "platform/render/Drawable.h"

namespace fb {

// The sprite of a skill projectile; its colour is what the spawning code fades.
class ProjectileSprite : public Drawable {
public:
    enum class Look {
        Wave,   // a crescent of wind flying forward (the first skill)
        Sword,  // a glowing sword of light, point first (the barrage)
    };
    Look look = Look::Wave;
    Color color{1, 1, 1, 1};  // multiplies the look; alpha 0 hides it
    Color tint{0.55f, 0.85f, 1.0f, 1.0f};  // the look's own hue

    void draw(Painter& painter) override;

private:
    void drawWave(Painter& painter, Color c) const;
    void drawSword(Painter& painter, Color c) const;
};

// The dark blast of the fifth combo step: a ring of shadow bursting out of the ground.
class DarkBlast : public Drawable {
public:
    float duration = 0.5f;  // seconds from burst to gone
    float radius = 1.6f;    // final ring radius

    void onActivated() override { age_ = 0; }
    void onUpdate() override;
    void draw(Painter& painter) override;
    float age() const { return age_; }

private:
    float age_ = 0;
};

}  // namespace fb
