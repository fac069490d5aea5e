// A 2×3 affine transform: the frame of a scene object, a bone or a drawing.
#pragma once
#include <cmath>

#include "platform/base/Math.h"

namespace fb {

// Maps p to (a·x + c·y + tx, b·x + d·y + ty): columns (a, b) and (c, d) are the images
// of the local x and y axes.
struct Affine {
    float a = 1.0f, b = 0.0f;  // image of the local x axis
    float c = 0.0f, d = 1.0f;  // image of the local y axis
    float tx = 0.0f, ty = 0.0f;

    static Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine rotation(float degrees) {
        float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    static Affine scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Translation · mirror in x (when flipped) · rotation · scale.
    static Affine compose(Vec2 t, bool flipX, float degrees, Vec2 s) {
        // Most frames are unturned: cos(±0) = 1 and sin(±0) = ±0 without the calls.
        float r = degrees * kDegToRad, cs = 1.0f, sn = r;
        if (r != 0.0f) {
            cs = std::cos(r);
            sn = std::sin(r);
        }
        float m = flipX ? -1.0f : 1.0f;
        return {m * cs * s.x, sn * s.x, -m * sn * s.y, cs * s.y, t.x, t.y};
    }

    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Vec2 origin() const { return {tx, ty}; }
    float determinant() const { return a * d - b * c; }
    Affine inverse() const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

}  // namespace fb
