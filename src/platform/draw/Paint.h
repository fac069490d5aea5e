// What fills a shape: a solid colour or a two-stop linear or radial gradient,
// defined in the local frame of the shape it paints.
#pragma once
#include "platform/base/Math.h"

namespace fb {

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color inner = {};  // solid colour; gradient colour at `from` / inside `innerRadius`
    Color outer = {};  // gradient colour at `to` / beyond `outerRadius`
    Vec2 from = {};    // linear start, or radial centre
    Vec2 to = {};      // linear end
    float innerRadius = 0.0f;
    float outerRadius = 1.0f;

    static Paint solid(Color c) { return {Kind::Solid, c, c}; }
    static Paint linear(Vec2 from, Vec2 to, Color a, Color b) { return {Kind::Linear, a, b, from, to}; }
    static Paint radial(Vec2 centre, float innerRadius, float outerRadius, Color in, Color out) {
        return {Kind::Radial, in, out, centre, centre, innerRadius, outerRadius};
    }
    // Handy shorthands for the common vertical (top to bottom) gradient.
    static Paint vertical(float top, float bottom, Color a, Color b) { return linear({0, top}, {0, bottom}, a, b); }

    bool isSolid() const { return kind == Kind::Solid || inner == outer; }
    // Gradient position 0..1 of a local point (unclamped).
    float param(Vec2 p) const;
    Color at(Vec2 p) const { return isSolid() ? inner : lerp(inner, outer, clamp01(param(p))); }
};

// Component-wise colour product, used for tints.
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Mixes towards white (t > 0) or black (t < 0), keeping alpha.
Color shade(Color c, float t);
// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false when malformed.
bool parseHexColor(const char* text, int length, Color& out);

}  // namespace fb
