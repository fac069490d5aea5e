#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/Box2dUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

namespace fb {

namespace {
struct Gather : b2QueryCallback {
    std::vector<b2Fixture*>* out;
    bool ReportFixture(b2Fixture* f) override {
        out->push_back(f);
        return true;
    }
};
}  // namespace

void TriggerTracker::findFor(const b2World& world, Collider& trigger) {
    b2Fixture* mine = trigger.fixture_;
    const b2AABB& box = mine->GetAABB(0);
    candidates_.clear();
    Gather gather;
    gather.out = &candidates_;
    world.QueryAABB(&gather, box);
    const b2Body* myBody = mine->GetBody();
    for (b2Fixture* f : candidates_) {
        if (f == mine || f->GetBody() == myBody) continue;
        Collider* other = colliderOf(f);
        // Two triggers: the one made first records the pair.
        if (other->trigger_ && other->serial() < trigger.serial()) continue;
        if (!Layers::collide(trigger.layer_, other->layer_)) continue;
        if (!b2TestOverlap(box, f->GetAABB(0))) continue;
        if (!b2TestOverlap(mine->GetShape(), 0, f->GetShape(), 0, myBody->GetTransform(), f->GetBody()->GetTransform()))
            continue;
        bool mineFirst = trigger.serial() < other->serial();
        Collider* lo = mineFirst ? &trigger : other;
        Collider* hi = mineFirst ? other : &trigger;
        current_.push_back({{lo->serial(), hi->serial()}, lo, hi});
    }
}

void TriggerTracker::forget(uint64_t serial) {
    std::erase_if(previous_, [serial](const Key& k) { return k.lo == serial || k.hi == serial; });
}

const std::vector<TriggerTracker::Begin>& TriggerTracker::update(const b2World& world,
                                                                 const std::vector<Collider*>& colliders) {
    current_.clear();
    for (Collider* c : colliders)
        if (c->trigger_ && c->fixture_) findFor(world, *c);
    std::sort(current_.begin(), current_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });

    begins_.clear();
    size_t p = 0;
    for (const Pair& pair : current_) {
        while (p < previous_.size() && previous_[p] < pair.key) ++p;
        if (p < previous_.size() && previous_[p] == pair.key) continue;
        begins_.push_back({Ref<Collider>(pair.lo), Ref<Collider>(pair.hi)});
    }
    previous_.clear();
    for (const Pair& pair : current_) previous_.push_back(pair.key);
    return begins_;
}

}  // namespace fb
