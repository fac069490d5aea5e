// Moving one convex shape in a straight line until it touches another.
#pragma once
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

namespace fb {

struct SweepHit {
    bool hit = false;
    float fraction = 1.0f;  // share of the translation travelled before the touch
    b2Vec2 point;           // touching point on the other shape
    b2Vec2 normal;          // unit, from the other shape towards the mover
};

// How far `mover` (at `start`) can travel along `translation` before it touches `other`.
// Shapes already touching only block a move into each other; a mover whose core is
// already inside `other` is not blocked by it. With `skins`, polygons keep Box2D's contact
// skin (a body stops where the solver would rest it); without, the outlines are exact.
SweepHit sweepShape(const b2Shape& mover, const b2Transform& start, b2Vec2 translation, const b2Shape& other,
                    const b2Transform& otherTransform, bool skins);

}  // namespace fb
