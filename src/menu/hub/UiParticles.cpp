/*
 * Each frame ages and moves the sparks, drops the expired ones and then spawns new ones at the set
 * rate; drawing fades and shrinks them by age.
 */
#include "menu/hub/UiParticles.h"

#include <cmath>

#include "core/art/SpriteKit.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace fb {

Vec2 UiParticles::origin() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->screenBounds().centre() : Vec2{};
}

void UiParticles::spawn() {
    float a = random_.range(0.0f, 2.0f * kPi);
    Vec2 dir{std::cos(a), std::sin(a)};
    Spark s;
    s.pos = origin() + dir * random_.range(0.0f, radius);
    // Offset and velocity share one direction, so sparks start out moving away from the centre.
    s.vel = dir * random_.range(speedMin, speedMax);
    s.life = random_.range(lifeMin, lifeMax);
    s.size = random_.range(sizeMin, sizeMax);
    particles_.push_back(s);
}

void UiParticles::burst(int n) {
    for (int i = 0; i < n; ++i) spawn();
}

void UiParticles::onUpdate() {
    float dt = world().time().unscaledDeltaTime;
    for (Spark& s : particles_) {
        s.age += dt;
        s.vel += gravity * dt;
        s.pos += s.vel * dt;
    }
    // Removing expired sparks here keeps age / life below 1 when drawing.
    std::erase_if(particles_, [](const Spark& s) { return s.age >= s.life; });
    if (!emission) return;
    // Fractions carry over between frames: rate 30 with dt 0.05 owes 1.5, so one spark is born and
    // 0.5 waits.
    carry_ += rate * dt;
    for (; carry_ >= 1.0f; carry_ -= 1.0f) spawn();
}

void UiParticles::draw(Painter& p) {
    if (particles_.empty() || !beginDraw(p)) return;
    // Positions are already in screen units, so the widget's own transform must not apply.
    p.setTransform(Affine());
    Color tint = drawColor();
    for (const Spark& s : particles_) {
        float t = s.age / s.life;
        Color c = lerp(startColor, endColor, t);
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        float size = s.size * (1.0f - 0.5f * t);
        if (sparkle)
            sprites::sparkle(p, s.pos, size, c);
        else
            p.glow(s.pos, size, c);
    }
}

}  // namespace fb
