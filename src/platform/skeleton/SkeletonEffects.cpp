/*
 * Layers a timed flash, a fading trail of past shapes and a piecewise dissolve over a skeleton
 * without changing its pose. The update call advances the clocks and stores copies of the shapes,
 * and collect then appends those copies and the live figure to a draw list.
 */
#include "platform/skeleton/SkeletonEffects.h"

#include <cmath>

namespace fb {

// A negative duration leaves the flash on until hurtFlash is cleared; zero ends it on the next
// update.
void SkeletonEffects::flash(Color color, float seconds) {
    hurtFlash = true;
    flashColor = color;
    flashClock_ = 0.0f;
    flashLeft_ = seconds;
}

// The lower bounds on count and interval keep the lifetime above zero, which ghostAlpha divides
// by.
void SkeletonEffects::setGhostTrail(bool on, int count, float interval, float startAlpha) {
    ghostOn_ = on;
    ghostCount_ = count > 0 ? count : 1;
    ghostInterval_ = interval > 0.0f ? interval : 0.01f;
    ghostStartAlpha_ = startAlpha;
    sinceCapture_ = ghostInterval_;  // capture on the next update
    if (!on) ghosts_.clear();
}

void SkeletonEffects::update(float dt, const Skeleton& skeleton) {
    if (hurtFlash) {
        flashClock_ += dt;
        if (flashLeft_ >= 0.0f) {
            flashLeft_ -= dt;
            if (flashLeft_ <= 0.0f) {
                hurtFlash = false;
                // Back to untimed, so setting hurtFlash directly later is not cut short by an old
                // timer.
                flashLeft_ = -1.0f;
            }
        }
    } else {
        flashClock_ = 0.0f;
    }

    // With the defaults this is 5 × 0.05 = 0.25 seconds. The oldest ghost is at the front, so
    // expiry stops at the first young one.
    float lifetime = ghostCount_ * ghostInterval_;
    for (GhostFrame& g : ghosts_) g.age += dt;
    while (!ghosts_.empty() && ghosts_.front().age >= lifetime) ghosts_.pop_front();
    if (!ghostOn_) return;
    sinceCapture_ += dt;
    if (sinceCapture_ < ghostInterval_) return;
    // Dropping the excess means a long frame leaves one ghost, not several identical ones.
    sinceCapture_ = 0.0f;
    GhostFrame frame;
    // A default tint is passed here, not currentTint.
    ShapeTint tint;
    collectShapes(skeleton, frame.shapes, tint);
    auto times = [&](Color c) {
        return Color{c.r * ghostTint.r, c.g * ghostTint.g, c.b * ghostTint.b, c.a * ghostTint.a};
    };
    for (DrawShape& s : frame.shapes) {
        s.fill = times(s.fill);
        s.fill2 = times(s.fill2);
        s.outline = times(s.outline);
        s.glow = times(s.glow);
    }
    ghosts_.push_back(std::move(frame));
    while (int(ghosts_.size()) > ghostCount_) ghosts_.pop_front();
}

ShapeTint SkeletonEffects::currentTint() const {
    ShapeTint t;
    if (!hurtFlash) return t;
    // With a period of 0.1 the flash is lit for the first 0.05 seconds, then dark for 0.05.
    bool lit = flashPeriod <= 0.0f || std::fmod(flashClock_, flashPeriod) < flashPeriod * 0.5f;
    t.flash = flashColor;
    t.flashAmount = lit ? flashStrength : 0.0f;
    return t;
}

float SkeletonEffects::ghostAlpha(float age) const {
    float lifetime = ghostCount_ * ghostInterval_;
    return ghostStartAlpha_ * clamp01(1.0f - age / lifetime);
}

float SkeletonEffects::dissolvedShare(float amount, size_t index) {
    if (amount <= 0.0f) return 0.0f;
    // A fixed scatter in [0, 1) per shape: where its stretch of the amount starts.
    const float scatter = std::fmod(std::fabs(std::sin(float(index) * 12.9898f) * 43758.5453f), 1.0f);
    constexpr float kStretch = 0.4f;  // each shape takes this much of the amount to vanish
    // Shape 0 has scatter 0, so it starts at once and is gone at 0.4. A scatter of 0.5 starts at
    // 0.3 and is half gone at 0.5.
    return clamp01((amount - scatter * (1.0f - kStretch)) / kStretch);
}

void SkeletonEffects::collect(const Skeleton& skeleton, std::vector<DrawShape>& out) const {
    for (const GhostFrame& g : ghosts_) {
        float a = ghostAlpha(g.age);
        if (a <= 0.0f) continue;
        for (DrawShape s : g.shapes) {
            s.fill.a *= a;
            s.fill2.a *= a;
            s.outline.a *= a;
            s.glow.a *= a;
            out.push_back(s);
        }
    }
    // Numbering from here keeps each live shape's scatter independent of how many ghosts precede
    // it.
    const size_t first = out.size();
    collectShapes(skeleton, out, currentTint());
    if (dissolve <= 0.0f) return;
    for (size_t i = first; i < out.size(); ++i) {
        const float gone = dissolvedShare(dissolve, i - first);
        // The colour arrives when the shape is half gone: at gone 0.25 it is halfway there with
        // 0.75 of its alpha.
        const float toward = clamp01(gone * 2.0f);
        auto dissolveOf = [&](Color c) {
            Color d = lerp(c, dissolveColor, toward);
            d.a = c.a * (1.0f - gone);
            return d;
        };
        DrawShape& s = out[i];
        s.fill = dissolveOf(s.fill);
        s.fill2 = dissolveOf(s.fill2);
        s.outline = dissolveOf(s.outline);
        s.glow = dissolveOf(s.glow);
    }
}

}  // namespace fb
