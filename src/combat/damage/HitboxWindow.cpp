/*
 * Polls the skeleton on each late update for an open box named boxName, then has apply fit the
 * sibling collider to it, or disable the collider when there is no match.
 */
#include "combat/damage/HitboxWindow.h"

#include <algorithm>
#include <vector>

#include "platform/base/Assert.h"
#include "platform/scene/Object.h"

namespace fb {

SkeletonAnimation* HitboxWindow::figure() {
    // Walks up from the parent, stops at the first ancestor with a figure beneath it and caches
    // that figure.
    if (!figure_) {
        for (Object* o = object().parent(); o && !figure_; o = o->parent())
            figure_ = Ref<SkeletonAnimation>(o->getComponentInChildren<SkeletonAnimation>(true));
    }
    return figure_.get();
}

void HitboxWindow::onActivated() { apply(false, {}, {}); }

void HitboxWindow::onLateUpdate() {
    SkeletonAnimation* fig = figure();
    const Skeleton* sk = fig ? fig->skeleton() : nullptr;
    if (!sk) return apply(false, {}, {});
    static thread_local std::vector<ActiveBoundingBox> boxes;
    boxes.clear();
    sk->activeBoundingBoxes(boxes);
    for (const ActiveBoundingBox& b : boxes) {
        if (b.name != boxName || b.polygon.empty()) continue;
        // The extent in this object's own frame (flip included).
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (Vec2 p : b.polygon) {
            Vec2 l = transform().inverseTransformPoint(p);
            lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
            hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
        }
        // The first match wins; further boxes of the same name are ignored.
        return apply(true, lo, hi);
    }
    apply(false, {}, {});
}

void HitboxWindow::apply(bool open, Vec2 min, Vec2 max) {
    open_ = open;
    Collider* c = object().getComponent<Collider>();
    FB_ASSERT(c, "a hitbox window sits beside the collider it opens");
    if (open) {
        // Corners (1, 0) and (3, 1) give size (2, 1) and centre (2, 0.5); a circle takes radius 1,
        // half the longer side.
        Vec2 size = max - min;
        Vec2 centre = (min + max) * 0.5f;
        if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
            if (!(box->size() == size)) box->setSize(size);
        } else if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) {
            float r = std::max(size.x, size.y) * 0.5f;
            if (circle->radius() != r) circle->setRadius(r);
        }
        if (!(c->offset() == centre)) c->setOffset(centre);
    }
    // Done last, so shape and offset are already current when the collider opens.
    if (c->enabled() != open) c->setEnabled(open);
}

}  // namespace fb
