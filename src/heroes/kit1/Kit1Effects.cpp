/*
 * Draws kit 1's projectile shapes and its dark blast in the object's own frame, with +x as
 * forward. ProjectileSprite multiplies its colour by its hue once and hands the product to one of
 * two shape routines, so a tween on the colour's alpha dims all the parts together. DarkBlast
 * takes its look from an age that onUpdate advances and activation resets, which lets a pooled
 * object play again from the start.
 */
#include "heroes/kit1/Kit1Effects.h"

#include <cmath>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

namespace {
// Scales the alpha already there: a colour faded to 0.5 and asked for 0.4 comes out at 0.2.
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }
}  // namespace

// ---------------------------------------------------------------- projectile sprite

void ProjectileSprite::draw(Painter& painter) {
    const Color c = color * tint;
    if (c.a <= 0.01f) return;
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setTransform(transform().worldMatrix());
    painter.setBlend(BlendMode::Additive);
    if (look == Look::Wave) drawWave(painter, c);
    else drawSword(painter, c);
}

void ProjectileSprite::drawWave(Painter& painter, Color c) const {
    // A crescent bulging forward: two arcs of the same centre, the outer one brighter.
    painter.glow({0.1f, 0}, 0.9f, withAlpha(c, 0.35f));
    painter.arc({-0.35f, 0}, 0.75f, -70 * kDegToRad, 70 * kDegToRad, 0.22f, Paint::solid(withAlpha(c, 0.9f)));
    // Takes only the alpha of `c`, so the highlight stays white under any hue yet fades with the
    // rest.
    painter.arc({-0.45f, 0}, 0.7f, -60 * kDegToRad, 60 * kDegToRad, 0.1f, Paint::solid(withAlpha({1, 1, 1, 1}, c.a)));
    for (int i = 1; i <= 3; ++i) {
        // Three wind lines at y -0.22, 0 and 0.22, with tails reaching back to x -1.05, -1.2 and
        // -1.35.
        const float y = 0.22f * static_cast<float>(i - 2);
        painter.line({-0.9f - 0.15f * static_cast<float>(i), y}, {-0.15f, y}, 0.04f,
                     Paint::solid(withAlpha(c, 0.35f)));
    }
}

void ProjectileSprite::drawSword(Painter& painter, Color c) const {
    // Point along +x: blade, guard and grip, with a glow round the blade.
    painter.glow({0.1f, 0}, 0.7f, withAlpha(c, 0.4f));
    const Vec2 blade[] = {{0.75f, 0}, {0.05f, 0.09f}, {-0.35f, 0.07f}, {-0.35f, -0.07f}, {0.05f, -0.09f}};
    painter.fillPolygon(blade, Paint::linear({-0.35f, 0}, {0.75f, 0}, withAlpha(c, 0.9f), withAlpha({1, 1, 1, 1}, c.a)));
    painter.line({-0.38f, 0.2f}, {-0.38f, -0.2f}, 0.07f, Paint::solid(withAlpha(c, 0.9f)));
    painter.line({-0.4f, 0}, {-0.62f, 0}, 0.06f, Paint::solid(withAlpha(c, 0.7f)));
    painter.line({-0.7f, 0}, {-1.4f, 0}, 0.05f, Paint::solid(withAlpha(c, 0.25f)));
}

// ---------------------------------------------------------------- dark blast

void DarkBlast::onUpdate() { age_ += world().time().deltaTime; }

void DarkBlast::draw(Painter& painter) {
    // A duration of zero or less counts as finished, which avoids the division and draws nothing.
    const float t = duration > 0 ? clamp01(age_ / duration) : 1.0f;
    const float fade = 1.0f - t;
    if (fade <= 0) return;
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setTransform(transform().worldMatrix());
    // The square root makes the ring burst out fast and then slow down: with radius 1.6 it is 0.48
    // at the start, 1.04 after a quarter of the time and 1.6 at the end.
    const float r = radius * (0.3f + 0.7f * std::sqrt(t));
    // Drawn before the blend turns additive, under which this near-black colour would hardly show.
    painter.fillEllipse({0, 0.1f}, {r, r * 0.35f}, Paint::solid({0.08f, 0.0f, 0.12f, 0.55f * fade}));
    painter.setBlend(BlendMode::Additive);
    painter.glow({0, 0.2f}, r * 0.9f, {0.55f, 0.15f, 0.85f, 0.6f * fade});
    painter.arc({0, 0}, r, 0, kPi, 0.12f * fade + 0.02f, Paint::solid({0.75f, 0.35f, 1.0f, fade}));
    // Shards thrown up and out.
    for (int i = 0; i < 7; ++i) {
        // Seven shards spread evenly from 20 to 160 degrees; i = 3 gives 90, straight up.
        const float a = (20.0f + 140.0f * static_cast<float>(i) / 6.0f) * kDegToRad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        painter.line(dir * (r * 0.6f), dir * (r * 1.15f), 0.06f * fade + 0.01f,
                     Paint::solid({0.85f, 0.6f, 1.0f, fade}));
    }
}

}  // namespace fb
