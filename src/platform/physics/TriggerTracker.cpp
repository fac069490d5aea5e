#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/Box2dUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

namespace fb {

namespace {

bool overlaps(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x <= b.upperBound.x && b.lowerBound.x <= a.upperBound.x && a.lowerBound.y <= b.upperBound.y &&
           b.lowerBound.y <= a.upperBound.y;
}

bool circleMeetsBox(b2Vec2 c, float r, const b2AABB& box) {
    b2Vec2 nearest(b2Clamp(c.x, box.lowerBound.x, box.upperBound.x), b2Clamp(c.y, box.lowerBound.y, box.upperBound.y));
    return (nearest - c).LengthSquared() <= r * r;
}

// A polygon that is an unturned rectangle in the world.
bool isAxisBox(const b2Shape& shape, const b2Transform& xf) {
    if (shape.GetType() != b2Shape::e_polygon || xf.q.s != 0.0f || xf.q.c <= 0.0f) return false;
    const auto& p = static_cast<const b2PolygonShape&>(shape);
    if (p.m_count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const b2Vec2& u = p.m_vertices[i];
        const b2Vec2& v = p.m_vertices[(i + 1) % 4];
        if (u.x != v.x && u.y != v.y) return false;  // an edge that is not along an axis
    }
    return true;
}

}  // namespace

void TriggerTracker::test(const Entry& a, const Entry& b) {
    if (!a.trigger && !b.trigger) return;
    if (a.body == b.body || !(a.meets & b.layerBit)) return;
    if (!overlaps(a.box, b.box)) return;
    using Kind = Entry::Kind;
    bool touch;
    if (a.kind == Kind::AxisBox && b.kind == Kind::AxisBox) {
        touch = true;
    } else if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        float r = a.radius + b.radius;
        touch = (a.centre - b.centre).LengthSquared() <= r * r;
    } else if (a.kind == Kind::Circle && b.kind == Kind::AxisBox) {
        touch = circleMeetsBox(a.centre, a.radius, b.box);
    } else if (a.kind == Kind::AxisBox && b.kind == Kind::Circle) {
        touch = circleMeetsBox(b.centre, b.radius, a.box);
    } else {
        touch = b2TestOverlap(a.collider->fixture_->GetShape(), 0, b.collider->fixture_->GetShape(), 0,
                              a.body->GetTransform(), b.body->GetTransform());
    }
    if (!touch) return;
    bool aFirst = a.collider->serial() < b.collider->serial();
    Collider* lo = aFirst ? a.collider : b.collider;
    Collider* hi = aFirst ? b.collider : a.collider;
    current_.push_back({{lo->serial(), hi->serial()}, lo, hi});
}

void TriggerTracker::forget(uint64_t serial) {
    std::erase_if(previous_, [serial](const Key& k) { return k.lo == serial || k.hi == serial; });
}

void TriggerTracker::sortByLeftEdge() {
    auto before = [](const Order& a, const Order& b) { return a.left != b.left ? a.left < b.left : a.entry < b.entry; };
    // Things move little from one step to the next: when the colliders are the ones of the
    // last pass, its order only needs mending (an insertion sort of an almost sorted list).
    // The order is total, so either way gives the same list; the pointers are only compared.
    bool same = sortedColliders_.size() == entries_.size();
    for (size_t i = 0; same && i < entries_.size(); ++i) same = sortedColliders_[i] == entries_[i].collider;
    if (!same) {
        order_.clear();
        sortedColliders_.clear();
        for (size_t i = 0; i < entries_.size(); ++i) {
            order_.push_back({entries_[i].box.lowerBound.x, static_cast<int>(i)});
            sortedColliders_.push_back(entries_[i].collider);
        }
        std::sort(order_.begin(), order_.end(), before);
        return;
    }
    for (Order& o : order_) o.left = entries_[static_cast<size_t>(o.entry)].box.lowerBound.x;
    for (size_t i = 1; i < order_.size(); ++i) {
        Order o = order_[i];
        size_t j = i;
        for (; j > 0 && before(o, order_[j - 1]); --j) order_[j] = order_[j - 1];
        order_[j] = o;
    }
}

const std::vector<TriggerTracker::Begin>& TriggerTracker::update(const std::vector<Collider*>& colliders) {
    entries_.clear();
    for (Collider* c : colliders) {
        const b2Fixture* f = c->fixture_;
        if (!f) continue;
        const b2Body* body = f->GetBody();
        const b2Shape& shape = *f->GetShape();
        const b2Transform& xf = body->GetTransform();
        Entry e{};
        shape.ComputeAABB(&e.box, xf, 0);
        e.collider = c;
        e.body = body;
        e.layerBit = layerBit(c->layer_);
        e.meets = Layers::collisionMask(c->layer_);
        e.trigger = c->trigger_;
        e.kind = Entry::Kind::Other;
        if (shape.GetType() == b2Shape::e_circle) {
            e.kind = Entry::Kind::Circle;
            e.centre = b2Mul(xf, static_cast<const b2CircleShape&>(shape).m_p);
            e.radius = shape.m_radius;
        } else if (isAxisBox(shape, xf)) {
            e.kind = Entry::Kind::AxisBox;
        }
        entries_.push_back(e);
    }
    sortByLeftEdge();
    // Sweep: every entry meets the ones whose x range is still open.
    current_.clear();
    open_.clear();
    for (const Order& o : order_) {
        const Entry& e = entries_[o.entry];
        size_t kept = 0;
        for (int j : open_) {
            if (entries_[j].box.upperBound.x < e.box.lowerBound.x) continue;  // behind the sweep for good
            open_[kept++] = j;
            test(entries_[j], e);
        }
        open_.resize(kept);
        open_.push_back(o.entry);
    }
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
