// A skeletal figure drawn as a widget: it stands at the centre of its rect, one authoring
// unit to `pixelsPerUnit` canvas units, and plays its animation in real time by default
// so that panels shown during a pause still animate.
#pragma once
#include <memory>
#include <string_view>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/ui/Graphic.h"

namespace fb {

class UiSkeleton : public Graphic {
public:
    float pixelsPerUnit = 1.0f;  // canvas units per authoring unit
    bool unscaledTime = true;    // false: game time (frozen by a pause)

    // Loads the skeleton at a resource path (e.g. "skeletons/banner_victory"). False, with
    // one log line, when it cannot be loaded: the widget then draws nothing.
    bool load(std::string_view resource);

    Skeleton* skeleton() { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }
    // Poses the figure now (after changing animations outside the frame loop).
    void applyNow();

    void onUpdate() override;
    void onDestroyed() override;
    void draw(Painter& painter) override;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    SkeletonRenderer renderer_;
};

}  // namespace fb
