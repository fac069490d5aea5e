// Finds the trigger contacts that begin, between colliders of any body types.
//
// Box2D makes no contacts between two kinematic or static bodies, so the pairs are found
// here instead: after every step each trigger looks for overlapping colliders whose layer
// meets its own. A pair that overlaps now and did not at the last pass has begun; a
// collider that is disabled or deactivated is forgotten at once, so that turning it back
// on begins its overlaps anew even when no step ran in between.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Ref.h"

class b2World;
class b2Fixture;

namespace fb {

class Collider;

class TriggerTracker {
public:
    struct Begin {
        Ref<Collider> first;   // the collider made first
        Ref<Collider> second;
    };

    // The pairs that began since the last pass, ordered by the colliders' creation.
    const std::vector<Begin>& update(const b2World& world, const std::vector<Collider*>& colliders);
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
    void findFor(const b2World& world, Collider& trigger);

    std::vector<Key> previous_;
    std::vector<Pair> current_;
    std::vector<b2Fixture*> candidates_;
    std::vector<Begin> begins_;
};

}  // namespace fb
