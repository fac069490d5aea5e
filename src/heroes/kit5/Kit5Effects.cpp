/*
 * Draws the thrown dagger and the spinning blades, and moves blades out from the hero and home
 * again. A return has two stages: ComeBack stores hero and aim and arms a delay, then Home hands
 * the object to FollowTarget2D. The throw out is a tween on the same transform, so it has to be
 * killed before homing starts. A separate timer armed on activation bounds the object's life, and
 * deactivation clears timers and references for the next spawn.
 */
#include "heroes/kit5/Kit5Effects.h"

#include <cmath>

#include "combat/follow/FollowTarget2D.h"
#include "heroes/player/PlayerControl.h"
#include "platform/scene/Object.h"

namespace fb {

// ---------------------------------------------------------------- looks

void KnifeSprite::draw(Painter& painter) {
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setTransform(transform().worldMatrix());
    const float l = length, w = 0.07f;
    painter.setBlend(BlendMode::Additive);
    painter.glow({0, 0}, l * 0.6f, {tint.r, tint.g, tint.b, 0.4f});
    painter.line({-l * 1.2f, 0}, {-l * 0.4f, 0}, w, Paint::solid({tint.r, tint.g, tint.b, 0.45f}));
    painter.setBlend(BlendMode::Alpha);
    // At the default length of 0.7 the tip lies at x = 0.35, the guard at -0.105 and the grip's
    // end at -0.28, where the additive trail also stops.
    const Vec2 blade[] = {{l * 0.5f, 0}, {l * 0.1f, w * 1.4f}, {-l * 0.15f, w}, {-l * 0.15f, -w}, {l * 0.1f, -w * 1.4f}};
    painter.fillPolygon(blade, Paint::solid({0.95f, 0.92f, 1.0f, 1}));
    painter.line({-l * 0.15f, -w * 2}, {-l * 0.15f, w * 2}, w * 0.8f, Paint::solid({tint.r * 0.6f, tint.g * 0.3f, tint.b * 0.6f, 1}));
    painter.line({-l * 0.4f, 0}, {-l * 0.15f, 0}, w * 1.2f, Paint::solid({0.2f, 0.12f, 0.25f, 1}));
}

void SpinBladeSprite::draw(Painter& painter) {
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setTransform(transform().worldMatrix());
    // The angle comes from the world clock, so there is no spin state to reset on reuse, and
    // blades of equal spin turn in step.
    painter.rotate(static_cast<float>(world().time().time) * spin);
    const float r = radius;
    painter.setBlend(BlendMode::Additive);
    painter.glow({0, 0}, r * 1.6f, {tint.r, tint.g, tint.b, 0.45f});
    painter.setBlend(BlendMode::Alpha);
    for (int i = 0; i < points; ++i) {
        PainterScope s(painter);
        // Three points stand at 0, 120 and 240 degrees. The angle is absolute, so the scope has to
        // undo the previous turn; otherwise the third would land at 360, on top of the first.
        painter.rotate(360.0f * static_cast<float>(i) / static_cast<float>(points));
        // A hooked edge: out along +x, curling back.
        const Vec2 edge[] = {{r * 0.15f, -r * 0.12f}, {r * 0.8f, -r * 0.2f}, {r * 1.05f, r * 0.15f},
                             {r * 0.7f, r * 0.05f}, {r * 0.15f, r * 0.14f}};
        painter.fillPolygon(edge, Paint::solid({0.93f, 0.9f, 1.0f, 1}));
    }
    painter.fillCircle({0, 0}, r * 0.26f, Paint::solid({tint.r * 0.5f, tint.g * 0.3f, tint.b * 0.6f, 1}));
    painter.fillCircle({0, 0}, r * 0.1f, Paint::solid({1, 0.5f, 0.95f, 1}));
}

// ---------------------------------------------------------------- the ring's throw

void Player5Skill3::Move(float sign, float angle, float timeMove, float distance) {
    const float a = angle * kDegToRad;
    const Vec2 d{std::cos(a) * sign * distance, std::sin(a) * distance};
    world().tweens().kill(&transform());
    world().tweens().move(transform(), d, timeMove).setRelative().setEase(Ease::Linear);
}

// ---------------------------------------------------------------- the way home

void ReturnHome::onActivated() {
    life_ = invoke(lifeTime, [this] { world().pool().recycle(object()); });
}

void ReturnHome::onDeactivated() {
    world().tweens().kill(&transform());  // a throw cut short must not move it when it is next spawned
    back_.cancel();
    life_.cancel();
    hero_ = {};
    aim_ = {};
}

void ReturnHome::ComeBack(PlayerControl& hero, Object* aim, float wait) {
    hero_ = Ref<PlayerControl>(&hero);
    aim_ = Ref<Object>(aim ? aim : &hero.object());
    // A second call replaces the pending return instead of adding another.
    back_.cancel();
    back_ = invoke(wait, [this] { Home(); });
}

bool ReturnHome::homing() const {
    auto* f = object().getComponent<FollowTarget2D>();
    return f && f->following();
}

void ReturnHome::Home() {
    PlayerControl* hero = hero_.get();
    auto* follow = object().getComponent<FollowTarget2D>();
    // Without a live hero or a homing component nothing could bring the object back, so it is
    // recycled here rather than left hanging until its life ends.
    if (!hero || !hero->object().activeInHierarchy() || !follow) {
        world().pool().recycle(object());
        return;
    }
    world().tweens().kill(&transform());
    // The homing flies along its own x axis: a turned object becomes an unturned one
    // heading the same way.
    if (transform().flipped()) {
        // Flipping mirrors x, so a flipped object at 30 degrees really points to 180 - 30 = 150.
        // Writing that angle after clearing the flip keeps its direction.
        const float heading = 180.0f - transform().localAngle();
        transform().setFlipped(false);
        transform().setLocalAngle(heading);
    }
    follow->StartFollow(hero->object(), aim_.get());
}

}  // namespace fb
