/*
 * Plays a skeletal animation inside a UI widget. load() builds the skeleton and its animation
 * state from the same shared data, onUpdate() advances the state and poses the skeleton, and
 * draw() maps that pose onto the centre of the rect. Until a load succeeds both pointers are null
 * and the frame methods do nothing.
 */
#include "platform/ui/UiSkeleton.h"

#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace fb {

bool UiSkeleton::load(std::string_view resource) {
    auto data = sharedSkeletonData(resource);
    if (!data) return false;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    // Computes the bone transforms of the starting pose, so a draw that comes before the first
    // update has something valid to show.
    skeleton_->updateWorldTransform();
    return true;
}

void UiSkeleton::applyNow() {
    // load() sets skeleton_ and state_ together, so testing one covers both.
    if (skeleton_) state_->apply(*skeleton_);
}

void UiSkeleton::onUpdate() {
    if (!skeleton_) return;
    const Time& t = world().time();
    state_->update(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    applyNow();
}

void UiSkeleton::onDestroyed() {
    // Listeners may capture objects that go away with the scene, so they are dropped here; state_
    // is null when nothing was loaded.
    if (state_) state_->clearListeners();
}

void UiSkeleton::draw(Painter& painter) {
    if (!skeleton_ || !skeleton_->visible || !beginDraw(painter)) return;
    const Rect r = rectTransform()->rect();
    // The figure is authored y up; the canvas runs y down.
    painter.translate({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    // The negative y scale turns the figure upright: at 2 pixels per unit, the authored point (3,
    // 5) lands 6 right of and 10 above the centre.
    painter.scale({pixelsPerUnit, -pixelsPerUnit});
    painter.multiplyTint(drawColor());
    renderer_.draw(painter, *skeleton_);
}

}  // namespace fb
