#include "platform/skeleton/Curve.h"

#include <cmath>

#include "platform/base/Math.h"

namespace fb {

namespace {

// One coordinate of the cubic through 0, p1, p2, 1 at parameter s.
float cubic(float p1, float p2, float s) {
    float u = 1.0f - s;
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

float cubicSlope(float p1, float p2, float s) {
    float u = 1.0f - s;
    return 3.0f * u * u * p1 + 6.0f * u * s * (p2 - p1) + 3.0f * s * s * (1.0f - p2);
}

}  // namespace

Curve Curve::bezier(float cx1, float cy1, float cx2, float cy2) {
    Curve c{CurveType::Bezier, cx1, cy1, cx2, cy2};
    for (int i = 0; i <= kSegments; ++i) c.table[size_t(i)] = sampleBezierExact(c, float(i) / kSegments);
    return c;
}

float sampleCurve(const Curve& curve, float t) {
    t = clamp01(t);
    switch (curve.type) {
        case CurveType::Linear: return t;
        case CurveType::Stepped: return t >= 1.0f ? 1.0f : 0.0f;
        case CurveType::Bezier: break;
    }
    float x = t * Curve::kSegments;
    int i = x >= Curve::kSegments ? Curve::kSegments - 1 : int(x);
    return lerp(curve.table[size_t(i)], curve.table[size_t(i) + 1], x - float(i));
}

float sampleBezierExact(const Curve& curve, float t) {
    t = clamp01(t);
    // x(s) is monotonic because the control x values are kept in 0..1: Newton steps, with
    // bisection whenever a step leaves the bracket.
    float x1 = clamp01(curve.cx1), x2 = clamp01(curve.cx2);
    float lo = 0.0f, hi = 1.0f, s = t;
    for (int i = 0; i < 12; ++i) {
        float err = cubic(x1, x2, s) - t;
        if (std::fabs(err) < 1e-6f) break;
        if (err > 0.0f) hi = s; else lo = s;
        float slope = cubicSlope(x1, x2, s);
        float next = slope > 1e-6f ? s - err / slope : -1.0f;
        s = (next > lo && next < hi) ? next : 0.5f * (lo + hi);
    }
    return cubic(curve.cy1, curve.cy2, s);
}

}  // namespace fb
