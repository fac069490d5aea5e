/*
 * Computes where a point lies along a gradient, mixes colours towards white or black, and reads
 * hex colours. Gradient positions are left unclamped for the caller to limit.
 */
#include "platform/draw/Paint.h"

#include <cctype>

namespace fb {

float Paint::param(Vec2 p) const {
    switch (kind) {
    case Kind::Solid: return 0.0f;
    case Kind::Linear: {
        Vec2 axis = to - from;
        float len2 = axis.lengthSquared();
        // Projects the point onto the axis; when both ends coincide this gives 0 rather than
        // dividing by zero.
        return len2 > 1e-12f ? dot(p - from, axis) / len2 : 0.0f;
    }
    case Kind::Radial: {
        float span = outerRadius - innerRadius;
        float d = distance(p, from) - innerRadius;
        // With radii 10 and 30, a point at distance 20 gives 0.5. Equal radii make a hard edge.
        return span > 1e-6f ? d / span : (d > 0 ? 1.0f : 0.0f);
    }
    }
    return 0.0f;
}

Color shade(Color c, float t) {
    Color target = t >= 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    return lerp(c, target, t >= 0 ? t : -t);
}

static int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

bool parseHexColor(const char* text, int length, Color& out) {
    if (length > 0 && text[0] == '#') { ++text; --length; }
    if (length != 6 && length != 8) return false;
    // Alpha stays 255 when only six digits are given.
    int channel[4] = {0, 0, 0, 255};
    for (int i = 0; i < length / 2; ++i) {
        int hi = hexDigit(text[2 * i]), lo = hexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "1F" gives 1 * 16 + 15 = 31.
        channel[i] = hi * 16 + lo;
    }
    out = Color::rgb255(channel[0], channel[1], channel[2], channel[3]);
    return true;
}

}  // namespace fb
