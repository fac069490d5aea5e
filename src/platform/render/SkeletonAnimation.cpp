/*
 * Loads skeletons through a cache shared by the whole process and drives one figure per component.
 * load() makes the skeleton and its animation state together, so a null test on either one guards
 * both. Each update advances the tracks, copies the object's transform to the skeleton, poses it
 * and then updates the effects; draw() only paints the result.
 */
#include "platform/render/SkeletonAnimation.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/store/Resources.h"

namespace fb {

namespace {
// Keyed by content folder, then resource path.
using SkeletonKey = std::pair<std::string, std::string>;
std::map<SkeletonKey, std::shared_ptr<const SkeletonData>>& skeletonCache() {
    static std::map<SkeletonKey, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}
std::map<SkeletonKey, std::string>& skeletonFailures() {
    static std::map<SkeletonKey, std::string> failures;
    return failures;
}
}  // namespace

std::shared_ptr<const SkeletonData> sharedSkeletonData(std::string_view resource) {
    // The content folder is part of the key, so the same path under another root is loaded
    // separately.
    const SkeletonKey key{Resources::global().root().string(), std::string(resource)};
    if (auto it = skeletonCache().find(key); it != skeletonCache().end()) return it->second;
    auto fail = [&](const std::string& message) -> std::shared_ptr<const SkeletonData> {
        logLine("skeleton " + message);
        // Only the reason is kept, not a null result, so a later call tries the resource again,
        // and a success erases the reason.
        skeletonFailures()[key] = message;
        return nullptr;
    };
    std::string error;
    auto text = Resources::global().loadText(resource, &error);
    if (!text) return fail(key.second + ": " + error);
    SkeletonLoadResult r = loadSkeletonJson(*text, resource);  // its error names the resource
    if (!r.data) return fail(r.error);
    skeletonFailures().erase(key);
    skeletonCache().emplace(key, r.data);
    return r.data;
}

std::vector<std::string> skeletonLoadFailures() {
    std::vector<std::string> out;
    const std::string root = Resources::global().root().string();
    for (auto& [key, why] : skeletonFailures())
        if (key.first == root) out.push_back(why);
    return out;
}

bool SkeletonAnimation::load(std::string_view resource, std::string_view skin) {
    auto data = sharedSkeletonData(resource);
    // Returns before anything is replaced, so a figure that already had a skeleton keeps it.
    if (!data) return false;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    // A missing skin is logged but does not fail the load.
    if (!skin.empty() && !skeleton_->setSkin(skin)) logLine("skeleton " + std::string(resource) + ": no skin " + std::string(skin));
    // Places the figure at once, so that it has world transforms at its object's position before
    // the first update.
    followTransform();
    skeleton_->updateWorldTransform();
    return true;
}

TrackEntryPtr SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop, float mix) {
    return state_ ? state_->setAnimation(track, name, loop, mix) : nullptr;
}

TrackEntryPtr SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop, float delay) {
    return state_ ? state_->addAnimation(track, name, loop, delay) : nullptr;
}

float SkeletonAnimation::animationDuration(std::string_view name) const {
    return state_ ? state_->animationDuration(name) : 0.0f;
}

ListenerId SkeletonAnimation::listen(Component& owner, AnimationEventType type, AnimationListener fn) {
    if (!state_) return 0;
    Ref<Component> alive(&owner);
    return state_->addListener(
        type,
        [alive, fn = std::move(fn)](const AnimationNotification& n) {
            // Checked at each notification, so fn is not run for an owner that is gone.
            if (alive) fn(n);
        },
        &owner);
}

void SkeletonAnimation::followTransform() {
    const Transform& t = transform();
    skeleton_->position = t.position();
    skeleton_->flipX = t.worldFlipped();
    // Authoring units to world units, times the object's own scale.
    Vec2 s = t.localScale();
    // A data scale of 0.01 and an object scale of 2 give 0.02.
    float unit = skeleton_->data().scale;
    skeleton_->scaleX = s.x * unit;
    skeleton_->scaleY = s.y * unit;
}

void SkeletonAnimation::applyNow() {
    if (!skeleton_) return;
    // Comes first, so that the pose is applied with the object's current position, flip and scale.
    followTransform();
    state_->apply(*skeleton_);
}

void SkeletonAnimation::onUpdate() {
    if (!skeleton_) return;
    float dt = world().time().deltaTime;
    state_->update(dt);
    applyNow();
    // Comes last, so that the effects get the skeleton as posed for this frame.
    effects_.update(dt, *skeleton_);
}

void SkeletonAnimation::onDestroyed() {
    if (state_) state_->clearListeners();
}

void SkeletonAnimation::draw(Painter& painter) {
    if (!skeleton_ || !skeleton_->visible) return;
    painter.setSpace(Space::World);
    painter.setLayer(sortingLayer);
    painter.setOrder(order);
    renderer_.draw(painter, *skeleton_, effects_);
}

}  // namespace fb
