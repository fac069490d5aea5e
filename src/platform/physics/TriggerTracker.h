// Finds the trigger contacts that begin, between colliders of any body types.
//
// Box2D makes no contacts between two kinematic or static bodies, so the pairs are found
// here instead: after every step a sweep along x over every collider's bounds finds the
// pairs with a trigger whose layers meet, then tests their shapes. A pair that overlaps
// now and did not at the last pass has begun; a
// collider that is disabled or deactivated is forgotten at once, so that turning it back
// on begins its overlaps anew even when no step ran in between.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Ref.h"

#include <box2d/b2_collision.h>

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
    struct Order {
        float left;  // left edge of the bounds
        int entry;
    };
    void test(const Entry& a, const Entry& b);
    void sortByLeftEdge();  // fills order_ for entries_

    std::vector<Key> previous_;
    std::vector<Pair> current_;
    std::vector<Entry> entries_;
    std::vector<Order> order_;    // entries by left edge
    std::vector<Collider*> sortedColliders_;  // each entry's collider when order_ was made
    std::vector<int> open_;       // entries whose x range the sweep is inside
    std::vector<Begin> begins_;
};

}  // namespace fb
