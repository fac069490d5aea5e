// Interpolation curves between two animation keys.
#pragma once
#include <array>

namespace fb {

enum class CurveType { Linear, Stepped, Bezier };

// How the value moves from one key to the next. A bezier runs from (0,0) to (1,1) through the
// control points (cx1, cy1) and (cx2, cy2); x is the time fraction, y the value fraction.
struct Curve {
    static constexpr int kSegments = 20;  // bezier lookup table resolution

    CurveType type = CurveType::Linear;
    float cx1 = 0.0f, cy1 = 0.0f;
    float cx2 = 1.0f, cy2 = 1.0f;
    std::array<float, kSegments + 1> table{};  // bezier: y at x = i / kSegments

    static Curve linear() { return {}; }
    static Curve stepped() { return {CurveType::Stepped}; }
    static Curve bezier(float cx1, float cy1, float cx2, float cy2);
};

// Value fraction (0..1, a bezier may overshoot) at time fraction t (0..1).
float sampleCurve(const Curve& curve, float t);
// The bezier solved exactly (slow; the table is built from it).
float sampleBezierExact(const Curve& curve, float t);

}  // namespace fb
