// What a physics query looks for and what it finds.
#pragma once
#include "platform/base/Math.h"
#include "platform/physics/Layers.h"

namespace fb {

class Collider;

// Which colliders a query sees: those on a layer of `mask`, triggers only when asked.
struct QueryFilter {
    LayerMask mask = kAllLayers;
    bool includeTriggers = true;

    QueryFilter() = default;
    QueryFilter(LayerMask m, bool triggers = true) : mask(m), includeTriggers(triggers) {}
};

// The first collider a ray or a cast shape touches.
struct CastHit {
    Collider* collider = nullptr;  // null: nothing was hit
    Vec2 point;                    // where the surfaces touch
    Vec2 normal;                   // unit normal of the hit surface, pointing back at the caster
    float fraction = 1.0f;         // share of the requested distance travelled before the hit
    float distance = 0.0f;         // fraction × requested distance
    Vec2 centroid;                 // where the cast shape's centre stops (the origin for a ray)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace fb
