/*
 * Finds the pairs of overlapping colliders, at least one of them a trigger, and reports those that
 * did not overlap at the last pass. update() runs the stages in a fixed order, each feeding the
 * next: entries with world bounds, an order by left edge, then a sweep that collects the pairs.
 * The pairs are looked up in a hash set of the last pass's keys, and a swap then makes this pass's
 * set the one to look up next time. forget() edits only the key list and marks that set stale, so
 * the next update() rebuilds it.
 */
#include "platform/physics/TriggerTracker.h"

#include <algorithm>
#include <cstring>

#include "platform/physics/Box2dUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

namespace fb {

namespace {

// Inclusive on each side: boxes that share just an edge overlap, such as one ending at x = 2 and
// one starting there.
bool overlaps(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x <= b.upperBound.x && b.lowerBound.x <= a.upperBound.x && a.lowerBound.y <= b.upperBound.y &&
           b.lowerBound.y <= a.upperBound.y;
}

bool circleMeetsBox(b2Vec2 c, float r, const b2AABB& box) {
    // Clamping the centre into the box gives the box's nearest point, which is the centre itself
    // when it lies inside. A circle at (3, 0) with radius 1 and a box around the origin ending at
    // x = 2 give (2, 0) and a squared distance of 1 <= 1, so a bare touch counts.
    b2Vec2 nearest(b2Clamp(c.x, box.lowerBound.x, box.upperBound.x), b2Clamp(c.y, box.lowerBound.y, box.upperBound.y));
    return (nearest - c).LengthSquared() <= r * r;
}

// A polygon that is an unturned rectangle in the world.
bool isAxisBox(const b2Shape& shape, const b2Transform& xf) {
    // A half turn (cosine -1) is turned down as well, although its edges would still lie along the
    // axes.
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

// Compares bits, not values: 0.0 and -0.0 count as different, which only costs a recomputation.
bool samePose(const b2Transform& a, const b2Transform& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// ---------------------------------------------------------------- key set

size_t TriggerTracker::KeySet::slotOf(const Key& k) const {
    uint64_t h = k.lo * 0x9E3779B97F4A7C15ull ^ k.hi * 0xC2B2AE3D27D4EB4Full;
    // The shift folds high bits into the low ones, which are the part that mask_ keeps.
    return static_cast<size_t>(h ^ (h >> 29)) & mask_;
}

void TriggerTracker::KeySet::clear(size_t expected) {
    // The size is a power of two, so that size - 1 works as a bit mask, and at least twice the
    // expected keys, so that probes end at an empty slot: 100 keys take 256 slots.
    size_t size = 64;
    while (size < 2 * expected) size *= 2;
    if (slots_.size() != size) slots_.resize(size);
    std::fill(slots_.begin(), slots_.end(), Key{0, 0});
    mask_ = size - 1;
}

void TriggerTracker::KeySet::insert(const Key& k) {
    // Linear probing that wraps at the end of the table. It needs a clear() with enough room
    // beforehand, since only an empty slot or the same key ends the loop.
    for (size_t i = slotOf(k);; i = (i + 1) & mask_) {
        Key& slot = slots_[i];
        if (slot.hi == 0) {
            slot = k;
            return;
        }
        if (slot == k) return;
    }
}

bool TriggerTracker::KeySet::contains(const Key& k) const {
    if (slots_.empty()) return false;
    for (size_t i = slotOf(k);; i = (i + 1) & mask_) {
        const Key& slot = slots_[i];
        // Keys are not removed one by one, so an empty slot proves that the key was not placed
        // further along.
        if (slot.hi == 0) return false;
        if (slot == k) return true;
    }
}

void TriggerTracker::KeySet::assign(const std::vector<Key>& keys) {
    clear(keys.size());
    for (const Key& k : keys) insert(k);
}

// ---------------------------------------------------------------- the pass

void TriggerTracker::test(const Entry& a, const Entry& b) {
    if (!a.trigger && !b.trigger) return;
    if (a.body == b.body || !(a.meets & b.layerBit)) return;
    if (!overlaps(a.box, b.box)) return;
    using Kind = Entry::Kind;
    bool touch;
    if (a.kind == Kind::AxisBox && b.kind == Kind::AxisBox) {
        // The bounds are the shapes here, and they were just found to overlap.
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
    // The lower serial goes first, so a pair has the same key whichever collider the sweep reached
    // first.
    bool aFirst = a.collider->serial() < b.collider->serial();
    Collider* lo = aFirst ? a.collider : b.collider;
    Collider* hi = aFirst ? b.collider : a.collider;
    current_.push_back({{lo->serial(), hi->serial()}, lo, hi});
}

void TriggerTracker::forget(uint64_t serial) {
    size_t before = previous_.size();
    std::erase_if(previous_, [serial](const Key& k) { return k.lo == serial || k.hi == serial; });
    // previousSet_ still holds the dropped keys; used as it is, it would hide the next beginning
    // of those pairs.
    if (previous_.size() != before) previousStale_ = true;
}

void TriggerTracker::describe(Cached& k, const b2Shape& shape) {
    k.shape = Cached::Shape::Other;
    if (shape.GetType() == b2Shape::e_circle) {
        k.shape = Cached::Shape::Circle;
        return;
    }
    // Tested in the body's own frame, so the answer holds for any later pose until the fixture
    // changes.
    if (!isAxisBox(shape, b2Transform(b2Vec2_zero, b2Rot(0.0f)))) return;
    const auto& p = static_cast<const b2PolygonShape&>(shape);
    k.shape = Cached::Shape::AxisPolygon;
    k.low = k.high = p.m_vertices[0];
    for (int i = 1; i < p.m_count; ++i) {
        k.low = b2Min(k.low, p.m_vertices[i]);
        k.high = b2Max(k.high, p.m_vertices[i]);
    }
}

// The bounds are Box2D's own (ComputeAABB) to the bit: for a circle they are its centre
// less and plus the radius, and for an axis polygon under an unturned pose its corners
// move by the position alone, so the extents of the moved corners are the moved extents.
TriggerTracker::Entry TriggerTracker::entryOf(const Cached& k, const b2Shape& shape, const b2Transform& xf) {
    // Brings along the collider, body, layers and trigger flag, so the caller fills those in
    // first; only the kind, bounds and circle data are set here.
    Entry e = k.entry;
    e.kind = Entry::Kind::Other;
    b2Vec2 r(shape.m_radius, shape.m_radius);
    if (k.shape == Cached::Shape::Circle) {
        e.kind = Entry::Kind::Circle;
        e.centre = b2Mul(xf, static_cast<const b2CircleShape&>(shape).m_p);
        e.radius = shape.m_radius;
        e.box.lowerBound = e.centre - r;
        e.box.upperBound = e.centre + r;
    } else if (k.shape == Cached::Shape::AxisPolygon && xf.q.s == 0.0f && xf.q.c == 1.0f) {
        e.kind = Entry::Kind::AxisBox;
        e.box.lowerBound = (k.low + xf.p) - r;
        e.box.upperBound = (k.high + xf.p) + r;
    } else {
        shape.ComputeAABB(&e.box, xf, 0);
        // An axis polygon whose cosine is close to 1 but not exactly 1 lands here and can still be
        // tagged as a box.
        if (isAxisBox(shape, xf)) e.kind = Entry::Kind::AxisBox;
    }
    return e;
}

void TriggerTracker::refreshEntries(const std::vector<Collider*>& colliders) {
    uint32_t revision = Layers::revision();
    LayerMask meets[kLayerCount];
    for (int l = 0; l < kLayerCount; ++l) meets[l] = Layers::collisionMask(l);
    if (cache_.size() != colliders.size()) cache_.resize(colliders.size());
    entries_.clear();
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider* c = colliders[i];
        const b2Fixture* f = c->fixture_;
        // A collider without a fixture gets no entry, so an index into entries_ can differ from
        // the one into cache_.
        if (!f) continue;
        const b2Body* body = f->GetBody();
        const b2Transform& xf = body->GetTransform();
        Cached& k = cache_[i];
        // Cache slots go by list position: when the list shifts, the collider no longer matches
        // and the slot is made anew.
        bool sameFixture = k.entry.collider == c && k.fixture == c->fixtureGeneration_;
        if (sameFixture && k.layer == c->layer_ && k.revision == revision && samePose(k.pose, xf)) {
            entries_.push_back(k.entry);
            continue;
        }
        const b2Shape& shape = *f->GetShape();
        if (!sameFixture) describe(k, shape);
        k.entry.collider = c;
        k.entry.body = body;
        k.entry.layerBit = layerBit(c->layer_);
        k.entry.meets = c->layer_ >= 0 && c->layer_ < kLayerCount ? meets[c->layer_] : Layers::collisionMask(c->layer_);
        k.entry.trigger = c->trigger_;
        k.entry = entryOf(k, shape, xf);
        k.pose = xf;
        k.fixture = c->fixtureGeneration_;
        k.layer = c->layer_;
        k.revision = revision;
        entries_.push_back(k.entry);
    }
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
    // The same colliders stand in the same places, so the indices in order_ still hold and only
    // the left edges are read again.
    for (Order& o : order_) o.left = entries_[static_cast<size_t>(o.entry)].box.lowerBound.x;
    for (size_t i = 1; i < order_.size(); ++i) {
        // With left edges 1, 4, 3 the 3 is lifted out, the 4 moves up one place and the 3 lands in
        // the gap.
        Order o = order_[i];
        size_t j = i;
        for (; j > 0 && before(o, order_[j - 1]); --j) order_[j] = order_[j - 1];
        order_[j] = o;
    }
}

// Every entry meets the ones whose x range is still open; two solids never make a pair,
// so a solid entry only looks at the open triggers. The open lists hold what the first
// tests need, so that most candidates are turned down without reading their entry.
void TriggerTracker::sweep() {
    current_.clear();
    openTriggers_.clear();
    openSolids_.clear();
    auto meetOpen = [this](std::vector<Open>& open, const Entry& e) {
        size_t kept = 0;
        for (const Open& o : open) {
            // Entries come by rising left edge, so an open one with right edge 2 is done with once
            // an entry starts at 3. Those kept are packed to the front of the same list.
            if (o.right < e.box.lowerBound.x) continue;  // behind the sweep for good
            open[kept++] = o;
            // The x ranges meet (o starts no later than e and ends no sooner).
            if (o.body == e.body || !(o.meets & e.layerBit)) continue;
            if (o.bottom > e.box.upperBound.y || e.box.lowerBound.y > o.top) continue;
            test(entries_[o.entry], e);
        }
        open.resize(kept);
    };
    for (const Order& order : order_) {
        const Entry& e = entries_[order.entry];
        meetOpen(openTriggers_, e);
        if (e.trigger) meetOpen(openSolids_, e);
        // Opened only after looking, so an entry never meets itself and a pair is found once, when
        // the later of the two is reached.
        Open o{e.box.upperBound.x, e.box.lowerBound.y, e.box.upperBound.y, e.meets, order.entry, e.body};
        (e.trigger ? openTriggers_ : openSolids_).push_back(o);
    }
}

const std::vector<TriggerTracker::Begin>& TriggerTracker::update(const std::vector<Collider*>& colliders) {
    refreshEntries(colliders);
    sortByLeftEdge();
    sweep();

    // Has to come before previous_ is refilled below, because the set is made from the last pass's
    // keys.
    if (previousStale_) previousSet_.assign(previous_);
    previousStale_ = false;
    fresh_.clear();
    currentSet_.clear(current_.size());
    previous_.clear();
    for (const Pair& pair : current_) {
        if (!previousSet_.contains(pair.key)) fresh_.push_back(pair);
        currentSet_.insert(pair.key);
        previous_.push_back(pair.key);
    }
    // The next pass can look up this set without a rebuild, and the old set's storage is reused.
    std::swap(previousSet_, currentSet_);
    // The sweep found these in an order that depends on positions; sorting by key leaves it to the
    // serials alone.
    std::sort(fresh_.begin(), fresh_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
    begins_.clear();
    for (const Pair& pair : fresh_) begins_.push_back({Ref<Collider>(pair.lo), Ref<Collider>(pair.hi)});
    // The list is a reused member, so its contents last only until the next update().
    return begins_;
}

}  // namespace fb
