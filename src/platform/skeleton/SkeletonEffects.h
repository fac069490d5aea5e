// Per-instance looks on top of the pose: the hurt flash, the ghost trail and the dissolve.
#pragma once
#include <deque>
#include <vector>

#include "platform/base/Math.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonShapes.h"

namespace fb {

// One remembered pose of the ghost trail.
struct GhostFrame {
    std::vector<DrawShape> shapes;    // as drawn when captured
    float age = 0.0f;                 // seconds since capture
};

class SkeletonEffects {
public:
    // Hurt flash: while on, the figure blinks toward flashColor (steady when flashPeriod is 0).
    bool hurtFlash = false;
    Color flashColor{1, 1, 1, 1};
    float flashStrength = 0.85f;      // 0..1 toward flashColor at the peak
    float flashPeriod = 0.1f;         // seconds of one on-off blink
    // Turns the flash on for `seconds`, then off by itself.
    void flash(Color color, float seconds);

    // Ghost trail: every `interval` seconds the current shapes are kept; up to `count` of
    // them fade from `startAlpha` to 0 over count × interval.
    void setGhostTrail(bool on, int count = 5, float interval = 0.05f, float startAlpha = 0.45f);
    bool ghostTrail() const { return ghostOn_; }
    Color ghostTint{1, 1, 1, 1};      // multiplies ghost colours (e.g. a blue after-image)

    // Dissolve: 0 the whole figure .. 1 nothing of it. Each shape fades out over its own
    // stretch of the amount (a fixed scatter, the same every frame), turning towards
    // dissolveColor as it goes, so the figure comes apart piece by piece.
    float dissolve = 0.0f;
    Color dissolveColor{0.45f, 1, 0.8f, 1};
    // How far shape number `index` of the figure is gone at `amount`: 0 whole .. 1 gone.
    static float dissolvedShare(float amount, size_t index);

    // Advances the timers and captures ghosts from the skeleton's current pose.
    void update(float dt, const Skeleton& skeleton);
    // Tint to use for the live figure right now.
    ShapeTint currentTint() const;
    // Ghosts oldest first, then the live figure: everything to draw, back to front.
    void collect(const Skeleton& skeleton, std::vector<DrawShape>& out) const;
    const std::deque<GhostFrame>& ghosts() const { return ghosts_; }
    // Alpha factor of a ghost of the given age.
    float ghostAlpha(float age) const;

private:
    float flashClock_ = 0.0f;         // time since the flash went on
    float flashLeft_ = -1.0f;         // seconds of a timed flash left; < 0 when untimed
    bool ghostOn_ = false;
    int ghostCount_ = 5;
    float ghostInterval_ = 0.05f;
    float ghostStartAlpha_ = 0.45f;
    float sinceCapture_ = 0.0f;
    std::deque<GhostFrame> ghosts_;
};

}  // namespace fb
