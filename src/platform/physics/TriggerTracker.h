// Finds the trigger contacts that begin, between colliders of any body types.
//
// Box2D makes no contacts between two kinematic or static bodies, so the pairs are found
// here instead: after every step a sweep along x over every collider's bounds finds the
// pairs with a trigger whose layers meet, then tests their shapes. A pair that overlaps
// now and did not at the last pass has begun; a
// collider that is disabled or deactivated is forgotten at once, so that turning it back
// on begins its overlaps anew even when no step ran in between.
//
// Most of a level stands still from one step to the next: a collider whose fixture, body
// pose and layer are the ones of the last pass keeps its bounds, the sweep order of the
// last pass is mended rather than made again, and the last pass's pairs are looked up in
// a hash set instead of sorting all of them (only the pairs that begin are sorted).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Ref.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

class b2Body;

namespace fb {

class Collider;

class TriggerTracker {
public:
    struct Begin {
        Ref<Collider> first;   // the collider made first
        Ref<Collider> second;
    };

    // The pairs that began since the last pass, ordered by the colliders' creation.
    const std::vector<Begin>& update(const std::vector<Collider*>& colliders);
    // Drops every pair of the collider with this serial (it left the world).
    void forget(uint64_t serial);
    size_t overlapCount() const { return previous_.size(); }

private:
    struct Key {
        uint64_t lo, hi;  // component serials, lo < hi
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Key key;
        Collider* lo;
        Collider* hi;
    };
    struct Entry {
        enum class Kind : uint8_t { AxisBox, Circle, Other };  // box: its bounds are its shape
        b2AABB box;         // world bounds
        b2Vec2 centre;      // circle centre in the world
        float radius;       // circle radius
        Collider* collider;
        const b2Body* body;
        uint32_t layerBit;  // this collider's layer
        uint32_t meets;     // the layers its layer meets
        bool trigger;
        Kind kind;
    };
    // An entry with what it was made from, kept from pass to pass.
    struct Cached {
        enum class Shape : uint8_t { Circle, AxisPolygon, Other };  // axis polygon: 4 corners, edges along the axes
        Entry entry;
        b2Transform pose;        // the body's pose
        uint64_t fixture = 0;    // the collider's fixture generation
        int layer = -1;          // the collider's filtered layer
        uint32_t revision = 0;   // Layers::revision() of the layer matrix
        Shape shape = Shape::Other;
        b2Vec2 low, high;        // an axis polygon's corner extents in its body's frame
    };
    struct Order {
        float left;  // left edge of the bounds
        int entry;
    };
    // Open addressing over keys; a slot with hi == 0 is empty (hi > lo >= 0).
    class KeySet {
    public:
        void assign(const std::vector<Key>& keys);
        void clear(size_t expected);  // empty, with room for `expected` keys
        void insert(const Key& k);
        bool contains(const Key& k) const;

    private:
        size_t slotOf(const Key& k) const;
        std::vector<Key> slots_;
        size_t mask_ = 0;
    };

    void refreshEntries(const std::vector<Collider*>& colliders);  // fills entries_
    static void describe(Cached& k, const b2Shape& shape);          // k.shape, k.low, k.high
    static Entry entryOf(const Cached& k, const b2Shape& shape, const b2Transform& xf);  // bounds and kind
    void test(const Entry& a, const Entry& b);
    void sortByLeftEdge();  // fills order_ for entries_
    void sweep();           // fills current_

    std::vector<Key> previous_;  // the pairs of the last pass, in no order
    KeySet previousSet_;         // the same, to look up
    KeySet currentSet_;          // this pass's, swapped in at the end
    bool previousStale_ = true;  // previousSet_ needs making from previous_
    std::vector<Pair> current_;
    std::vector<Cached> cache_;  // per collider of the last pass, in the list's order
    std::vector<Entry> entries_;
    std::vector<Order> order_;   // entries by left edge
    std::vector<Collider*> sortedColliders_;  // each entry's collider when order_ was made
    // An entry whose x range the sweep is inside.
    struct Open {
        float right;         // its bounds' right edge
        float bottom, top;   // and lower and upper edges
        uint32_t meets;      // the layers its layer meets
        int entry;
        const b2Body* body;
    };
    std::vector<Open> openTriggers_;  // trigger entries
    std::vector<Open> openSolids_;    // solid ones
    std::vector<Pair> fresh_;        // the pairs that began, by key
    std::vector<Begin> begins_;
};

}  // namespace fb
