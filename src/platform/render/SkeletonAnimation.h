// A skeletal figure on a scene object: it follows the object's position, flip and
// scale, plays its animation state every frame and draws itself in world space.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonEffects.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace fb {

// Skeleton data by resource path (e.g. "skeletons/swordsman"), loaded once per content
// folder and shared by every figure; null, with one log line, when it cannot be loaded.
std::shared_ptr<const SkeletonData> sharedSkeletonData(std::string_view resource);
// Every skeleton of the current content folder that could not be loaded so far, as
// "skeletons/enemy1: <why>", by path. A figure without its skeleton never plays an
// animation to its end, so whatever waits for one (a death) waits for ever.
std::vector<std::string> skeletonLoadFailures();

class SkeletonAnimation : public Drawable {
public:
    std::string sortingLayer = "Player";
    int order = 0;

    // Loads the skeleton at a resource path (e.g. "skeletons/swordsman"); the data is
    // shared by every figure of that path. False, with one log line, when it cannot be
    // loaded: the figure then draws nothing and ignores animation calls.
    bool load(std::string_view resource, std::string_view skin = {});
    bool loaded() const { return skeleton_ != nullptr; }

    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }
    SkeletonEffects& effects() { return effects_; }

    // Track helpers that do nothing before a skeleton is loaded.
    TrackEntryPtr setAnimation(int track, std::string_view name, bool loop, float mix = -1.0f);
    TrackEntryPtr addAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    float animationDuration(std::string_view name) const;

    // A listener that dies with `owner`: it is dropped when the owner is destroyed.
    ListenerId listen(Component& owner, AnimationEventType type, AnimationListener fn);

    void onUpdate() override;
    void onDestroyed() override;
    void draw(Painter& painter) override;

    // Poses the figure now (after changing animations outside the frame loop).
    void applyNow();

private:
    void followTransform();

    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    SkeletonEffects effects_;
    SkeletonRenderer renderer_;
};

}  // namespace fb
