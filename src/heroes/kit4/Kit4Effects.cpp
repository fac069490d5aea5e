/*
 * Draws the lance, the rock spike and the spear blast, and runs three effects: a phantom that
 * plays one clip, two rows of spikes that rise and vanish, and a scrolling curtain of rain. The
 * phantom and the spike rows hand themselves back to the pool when done, so each resets its state
 * when it is shown or activated again. The drawing code leaves the painter in alpha blending,
 * which the solid shapes drawn first by the spike and the blast depend on.
 */
#include "heroes/kit4/Kit4Effects.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SoundManager.h"
#include "platform/scene/Object.h"

namespace fb {

// ---------------------------------------------------------------- looks

void LanceSprite::draw(Painter& painter) {
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setTransform(transform().worldMatrix());
    painter.setBlend(BlendMode::Additive);
    painter.glow({0, 0}, length * 0.55f, {tint.r, tint.g, tint.b, 0.4f});
    painter.line({-length * 0.7f, 0}, {length * 0.3f, 0}, 0.07f, Paint::solid({0.85f, 1.0f, 0.95f, 0.95f}));
    const Vec2 head[] = {{length * 0.62f, 0}, {length * 0.3f, 0.13f}, {length * 0.36f, 0}, {length * 0.3f, -0.13f}};
    painter.fillPolygon(head, Paint::solid({1, 1, 1, 1}));
    painter.line({-length * 0.7f, 0}, {-length * 1.4f, 0}, 0.05f, Paint::solid({tint.r, tint.g, tint.b, 0.45f}));
    painter.setBlend(BlendMode::Alpha);
}

void SpikeSprite::draw(Painter& painter) {
    painter.setSpace(Space::World);
    painter.setLayer("Land");
    painter.setTransform(transform().worldMatrix());
    const float w = width * 0.5f;
    // The outline stands on y = 0 and grows upwards, so the object's position is the foot of the
    // spike and moving it up lifts the rock out of the ground.
    const Vec2 rock[] = {{-w, 0}, {-w * 0.35f, height * 0.55f}, {0, height}, {w * 0.4f, height * 0.6f}, {w, 0}};
    painter.fillPolygon(rock, Paint::vertical(height, 0, {0.45f, 0.5f, 0.5f, 1}, {0.22f, 0.2f, 0.18f, 1}));
    const Vec2 edge[] = {{-w * 0.1f, height * 0.2f}, {0, height * 0.98f}, {w * 0.3f, height * 0.3f}};
    painter.fillPolygon(edge, Paint::solid({0.35f, 1.0f, 0.9f, 0.9f}));
    painter.setBlend(BlendMode::Additive);
    painter.glow({0, height * 0.75f}, width * 0.8f, {0.2f, 0.9f, 0.8f, 0.35f});
    painter.setBlend(BlendMode::Alpha);
}

void SpearBlast::onUpdate() { age_ += world().time().deltaTime; }

void SpearBlast::draw(Painter& painter) {
    // A duration of zero or less counts as already over, which avoids the division and draws
    // nothing.
    const float t = duration > 0 ? clamp01(age_ / duration) : 1.0f;
    const float fade = 1.0f - t;
    if (fade <= 0) return;
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setTransform(transform().worldMatrix());
    // The square root makes the ring shoot out early and slow down: it starts at 0.3 of the
    // radius, has reached 0.65 after a quarter of the time and ends at the full radius.
    const float r = radius * (0.3f + 0.7f * std::sqrt(t));
    painter.fillEllipse({0, 0.1f}, {r, r * 0.3f}, Paint::solid({0.0f, 0.08f, 0.08f, 0.55f * fade}));
    painter.setBlend(BlendMode::Additive);
    painter.glow({0, 0.2f}, r * 0.9f, {0.1f, 0.8f, 0.7f, 0.55f * fade});
    painter.strokeCircle({0, 0.1f}, r * 0.8f, 0.1f * fade + 0.02f, Paint::solid({0.5f, 1.0f, 0.9f, fade}));
    for (int i = 0; i < 6; ++i) {
        // Six rays fan out over the upper half at 25, 51, 77, 103, 129 and 155 degrees.
        const float a = (25.0f + 130.0f * static_cast<float>(i) / 5.0f) * kDegToRad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        painter.line(dir * (r * 0.5f), dir * (r * 1.2f), 0.07f * fade + 0.01f, Paint::solid({1.0f, 0.55f, 0.3f, fade}));
    }
    painter.setBlend(BlendMode::Alpha);
}

// ---------------------------------------------------------------- phantom

SkeletonAnimation* Player4Skill1::figure() {
    // Searched once and then kept; the search runs again only while there is no valid figure.
    if (!figure_) figure_ = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>(true));
    return figure_.get();
}

void Player4Skill1::onStart() {
    SkeletonAnimation* a = figure();
    // Show calls this too, so the flag keeps the listeners from being added twice, which would
    // double each strike sound. Without a figure the flag stays false and a later call can still
    // succeed.
    if (!a || listening_) return;
    listening_ = true;
    a->listen(*this, AnimationEventType::Event, [this](const AnimationNotification&) {
        ++events_;
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::player4Skill1, 1.0f, false);
    });
    a->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification&) { world().pool().recycle(object()); });
}

// Restarts the phantom from a clean state for a new use. An empty skin name keeps the skin it
// already has.
void Player4Skill1::Show(const std::string& skin) {
    SkeletonAnimation* a = figure();
    if (!a) return;
    onStart();  // listen before the first strike, whether or not the start-up ran yet
    events_ = 0;
    if (Skeleton* s = a->skeleton()) {
        if (!skin.empty()) s->setSkin(skin);
        s->setToSetupPose();
        s->color = tint;
    }
    // Clears what the last use left on the track, so the clip starts afresh and not as a change
    // from an older one.
    if (AnimationState* st = a->state()) st->clearTrack(0);
    a->setAnimation(0, nameAni, false);
}

void Player4Skill1::onDeactivated() {
    if (SkeletonAnimation* a = figure())
        if (AnimationState* st = a->state()) st->clearTrack(0);
}

// ---------------------------------------------------------------- spike rows

void Player4Skill2::onActivated() {
    // Puts the spikes back below, hidden, before the rows start. The rise is relative, so a spike
    // left halfway by an interrupted run would otherwise end up too high.
    finished_ = false;
    for (auto* list : {&listObj, &listObj2})
        for (Ref<Object>& s : *list)
            if (s) {
                s->setActive(false);
                Vec2 p = s->transform().localPosition();
                s->transform().setLocalPosition({p.x, posYStart});
            }
    startRoutine("Row1", Row(&listObj));
    startRoutine("Row2", Row(&listObj2));
}

void Player4Skill2::onDeactivated() {
    stopRoutine("Row1");
    stopRoutine("Row2");
    // Stops rises still under way, which would go on moving spikes after the group is back in the
    // pool.
    for (auto* list : {&listObj, &listObj2})
        for (Ref<Object>& s : *list)
            if (s) world().tweens().kill(&s->transform());
}

// Raises the spikes one by one, holds them for a second, then removes them in the same order. Five
// spikes with a padding of 0.1 take 0.5 + 1.0 + 0.5 + 0.1 = 2.1 seconds. The list is walked across
// waits, so it must not be resized while a row runs.
Routine Player4Skill2::Row(std::vector<Ref<Object>>* list) {
    for (Ref<Object>& s : *list) {
        // A missing spike is passed over without its pause, so it leaves no gap in the rhythm.
        if (!s) continue;
        s->setActive(true);
        if (groundUp) world().pool().spawn(*groundUp, s->transform().position() + Vec2{0, groundUpRaise});
        world().tweens().localMove(s->transform(), {0, posYTarget - posYStart}, 0.1f).setRelative().setEase(Ease::Linear);
        co_await WaitSeconds{timePadding};
    }
    co_await WaitSeconds{1.0f};
    for (Ref<Object>& s : *list) {
        if (!s) continue;
        s->setActive(false);
        if (effectDestroy) world().pool().spawn(*effectDestroy, s->transform().position());
        co_await WaitSeconds{0.1f};
    }
    co_await WaitSeconds{0.1f};
    // Both rows end here, and the first to arrive recycles the whole group, which stops the other.
    // Rows with the same number of spikes keep one from cutting the other short.
    finished_ = true;
    world().pool().recycle(object());
}

// ---------------------------------------------------------------- rain curtain

void Player4Skill4Scroll::onActivated() {
    // Sized before the first Scroll, which already reads its offset. `speed` must keep its length
    // while the curtain is shown, because drawing uses it to index the offsets.
    offsets_.assign(speed.size(), 0.0f);
    tweens_.assign(speed.size(), TweenHandle{});
    for (size_t i = 0; i < speed.size(); ++i) Scroll(i);
}

void Player4Skill4Scroll::onDeactivated() {
    // The tween callbacks hold `this` and restart themselves, so they have to be killed here for
    // the scrolling to end.
    for (TweenHandle& t : tweens_) t.kill();
}

// One scroll of band i by 5 from where it is, then the next, for as long as it is shown.
void Player4Skill4Scroll::Scroll(size_t i) {
    // A band with speed 0 stands still; as a tween it would have no duration and would restart
    // without end.
    if (i >= speed.size() || speed[i] == 0) return;
    const float from = offsets_[i];
    const float to = from + (speed[i] < 0 ? -5.0f : 5.0f);
    tweens_[i] = world()
                     .tweens()
                     .value(object(), from, to, std::fabs(speed[i]), [this, i](float v) { offsets_[i] = v; })
                     .setEase(Ease::Linear)
                     .onComplete([this, i] { Scroll(i); });
}

void Player4Skill4Scroll::draw(Painter& painter) {
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setTransform(transform().worldMatrix());
    painter.setBlend(BlendMode::Additive);
    // At least one band is assumed, so an empty list does not divide by zero.
    const float bandWidth = size.x / static_cast<float>(std::max<size_t>(1, speed.size()));
    for (size_t i = 0; i < speed.size(); ++i) {
        const float x0 = -size.x * 0.5f + bandWidth * static_cast<float>(i);
        // Streaks every 1.4 units, moved by the band's offset (one scroll of 5 is a whole
        // number of streak lengths away, so the loop does not jump).
        const float shift = std::fmod(offsets_[i] * 1.4f, 1.4f);
        for (int k = 0; k < 7; ++k) {
            // Multiplying by 37 and taking the last digit scatters the streaks in a fixed pattern:
            // k = 0 to 6 gives 0, 7, 4, 1, 8, 5, 2. They look random but do not flicker between
            // frames.
            const float x = x0 + bandWidth * (0.15f + 0.7f * static_cast<float>((k * 37) % 10) / 10.0f);
            // Bands that scroll backwards have a negative shift, and fmod keeps the sign of its
            // input. Adding 14, ten whole streak gaps, keeps the sum positive so y stays within
            // the curtain. The height must not be zero.
            float y = size.y - std::fmod(static_cast<float>(k) * 1.4f + shift + 14.0f, size.y);
            painter.line({x, y}, {x - 0.35f, y - 0.9f}, 0.05f, Paint::solid(color));
        }
    }
    painter.setBlend(BlendMode::Alpha);
}

}  // namespace fb
