// What the read-in last worked out for an object's transform: its world matrix at a
// version, and the body angle of a linear part. The read-in runs twice a step over every
// body and collider; while nothing changed it takes both from here instead of walking up
// the parents again and calling atan2.
#pragma once
#include <cstdint>
#include <cstring>

#include "platform/base/Affine.h"

namespace fb {

// The linear part of a world matrix, to tell when a collider's turn, flip or scale changed.
struct Vec4Key {
    float a = 0, b = 0, c = 0, d = 0;
    bool operator==(const Vec4Key&) const = default;
    // Bit for bit: the angle of a flipped object depends on the sign of a zero.
    bool sameBits(const Vec4Key& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

inline Vec4Key linearOf(const Affine& m) { return {m.a, m.b, m.c, m.d}; }

struct PoseMemo {
    uint32_t version = 0;     // transform version `world` was computed at
    bool worldKnown = false;  // `world` holds the matrix of `version`
    Affine world;
    bool angleKnown = false;  // `angle` belongs to `linear`
    Vec4Key linear;
    float angle = 0.0f;       // body angle (radians) of `linear`
};

}  // namespace fb
