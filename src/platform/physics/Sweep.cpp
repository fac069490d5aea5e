#include "platform/physics/Sweep.h"

namespace fb {

namespace {
constexpr float kTouch = b2_linearSlop;  // a separation this small counts as touching
constexpr int kMaxIterations = 32;
// A move this close to parallel with a touched surface (as a fraction of its length)
// slides along it: the witness normal of two resting faces is only nearly upright.
constexpr float kParallel = 1e-3f;
}  // namespace

// Conservative advancement: the distance between two convex shapes is a convex function
// of the mover's progress, so stepping along its tangent never steps past the touch.
SweepHit sweepShape(const b2Shape& mover, const b2Transform& start, b2Vec2 translation, const b2Shape& other,
                    const b2Transform& otherTransform, bool skins) {
    SweepHit result;
    b2DistanceInput in;
    in.proxyA.Set(&other, 0);
    in.proxyB.Set(&mover, 0);
    in.transformA = otherTransform;
    in.useRadii = false;  // core shapes: their witness points give a normal while skins overlap
    if (!skins) {
        if (other.GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0.0f;
        if (mover.GetType() == b2Shape::e_polygon) in.proxyB.m_radius = 0.0f;
    }
    const float radii = in.proxyA.m_radius + in.proxyB.m_radius;
    b2SimplexCache cache;
    cache.count = 0;

    float t = 0.0f;
    for (int iter = 0; iter < kMaxIterations; ++iter) {
        in.transformB = b2Transform(start.p + t * translation, start.q);
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        if (out.distance < 10.0f * b2_epsilon) {
            if (iter == 0) return result;  // starts inside: not blocked
            result = {true, t, out.pointA, -translation};
            result.normal.Normalize();
            return result;
        }
        b2Vec2 n = (1.0f / out.distance) * (out.pointB - out.pointA);
        float separation = out.distance - radii;
        float closing = -b2Dot(translation, n);  // separation lost per unit of progress
        if (separation <= kTouch) {
            if (closing <= kParallel * translation.Length() && iter == 0) return result;  // touching, moving away or along
            return {true, t, out.pointA + in.proxyA.m_radius * n, n};
        }
        if (closing <= 0.0f) return result;
        t += (separation - 0.5f * kTouch) / closing;
        if (t > 1.0f) return result;
    }
    result.hit = true;
    result.fraction = t;
    return result;
}

}  // namespace fb
