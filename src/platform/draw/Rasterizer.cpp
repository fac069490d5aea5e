#include "platform/draw/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/draw/RasterSpans.h"
#include "platform/draw/RasterTexture.h"

namespace fb {

namespace {

using raster::RampSource;
using raster::SolidSource;
using raster::writeSpan;

inline Uint32 pack(SDL_Color c) { return (Uint32(c.a) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b; }

// The colour's four bytes as they lie in memory (r g b a): equal colours give equal words.
inline Uint32 bytes(SDL_Color c) {
    Uint32 w;
    std::memcpy(&w, &c, sizeof w);
    return w;
}

// The smallest whole number not below v, on four lanes: truncate, then step up where that went
// down (out of range and NaN give INT_MIN).
inline __m128i ceil4(__m128 v) {
    __m128i i = _mm_cvttps_epi32(v);
    return _mm_sub_epi32(i, _mm_castps_si128(_mm_cmpgt_ps(v, _mm_cvtepi32_ps(i))));
}

// Signed 32-bit max and min on four lanes (SSE2 has them for 16 bits only).
inline __m128i max4(__m128i a, __m128i b) {
    __m128i m = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b));
}
inline __m128i min4(__m128i a, __m128i b) {
    __m128i m = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(m, b), _mm_andnot_si128(m, a));
}

// Corners are ordered top to bottom, ties left to right:
//   before(a, b) = a.y < b.y || (a.y == b.y && a.x < b.x).
// The order a compare-and-swap network (b before a? then c before b? then b before a?) puts
// corners a, b, c in, for every outcome of the six comparisons (compareCorners; kPair tells
// which bit is which), so that any input, even one with NaN, is ordered as the network would.
// Looked up instead of swapped: the order of a fringe's corners is anyone's guess, so the
// network's branches would miss half the time.
struct Order {
    unsigned char top, mid, bottom;
};
constexpr int kPair[3][3] = {{-1, 3, 2}, {0, -1, 4}, {5, 1, -1}};  // bit of before(i, j)
constexpr std::array<Order, 64> makeOrders() {
    std::array<Order, 64> table{};
    for (int bits = 0; bits < 64; ++bits) {
        auto first = [&](int i, int j) { return (bits >> kPair[i][j] & 1) != 0; };  // before(corner i, corner j)
        int o[3] = {0, 1, 2};
        auto sortTwo = [&](int lo, int hi) {
            if (first(o[hi], o[lo])) std::swap(o[lo], o[hi]);
        };
        sortTwo(0, 1);
        sortTwo(1, 2);
        sortTwo(0, 1);
        table[bits] = {static_cast<unsigned char>(o[0]), static_cast<unsigned char>(o[1]), static_cast<unsigned char>(o[2])};
    }
    return table;
}
constexpr std::array<Order, 64> kOrders = makeOrders();

// A corner as [x y 0 0].
inline __m128 load(const SDL_FPoint& p) { return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&p))); }

// The six comparisons of corners a, b, c at once: bits 0-2 are before(b, a), before(c, b),
// before(a, c), bits 3-5 before(a, b), before(b, c), before(c, a).
inline int compareCorners(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    __m128 ab = _mm_unpacklo_ps(load(a), load(b)), pc = load(c);                   // [ax bx ay by], [cx cy]
    __m128 xs = _mm_movelh_ps(ab, pc), ys = _mm_shuffle_ps(ab, pc, _MM_SHUFFLE(1, 1, 3, 2));  // [ax bx cx -], [ay by cy -]
    __m128 nx = _mm_shuffle_ps(xs, xs, _MM_SHUFFLE(3, 0, 2, 1)), ny = _mm_shuffle_ps(ys, ys, _MM_SHUFFLE(3, 0, 2, 1));
    auto first = [](__m128 px, __m128 py, __m128 qx, __m128 qy) {  // before(p, q) per lane
        return _mm_or_ps(_mm_cmplt_ps(py, qy), _mm_and_ps(_mm_cmpeq_ps(py, qy), _mm_cmplt_ps(px, qx)));
    };
    int next = _mm_movemask_ps(first(nx, ny, xs, ys)) & 7;  // before(next, this)
    int self = _mm_movemask_ps(first(xs, ys, nx, ny)) & 7;  // before(this, next)
    return next | self << 3;
}

// The pixel rows of a triangle inside a clip, and on each row the span of pixels whose
// centres are inside. Edges are walked from their upper end (left end on ties), so two
// triangles sharing an edge walk it alike: x at height y is x0 + (y − y0)·slope.
class RowWalk {
public:
    RowWalk(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, TriangleRows rows, const SDL_Rect& clip)
        : clipX0_(_mm_set1_epi32(clip.x)), clipX1_(_mm_set1_epi32(clip.x + clip.w)), rows_(rows) {
        const SDL_FPoint* corner[3] = {&a, &b, &c};
        Order order = kOrders[compareCorners(a, b, c)];
        __m128 top = load(*corner[order.top]), mid = load(*corner[order.mid]), bottom = load(*corner[order.bottom]);
        // Edges top to bottom, top to middle, middle to bottom; a flat edge gets slope 0.
        // One division for the three (the same quotients as three scalar ones).
        __m128 d1 = _mm_sub_ps(_mm_movelh_ps(bottom, mid), _mm_movelh_ps(top, top));  // long and upper edge
        __m128 d2 = _mm_sub_ps(bottom, mid);                                          // lower edge, then zeros
        __m128 dx = _mm_shuffle_ps(d1, d2, _MM_SHUFFLE(2, 0, 2, 0)), dy = _mm_shuffle_ps(d1, d2, _MM_SHUFFLE(3, 1, 3, 1));
        __m128 slope = _mm_and_ps(_mm_cmpgt_ps(dy, _mm_setzero_ps()), _mm_div_ps(dx, dy));
        slopeLong_ = _mm_shuffle_ps(slope, slope, 0x00);
        slopeUpper_ = _mm_shuffle_ps(slope, slope, 0x55);
        slopeLower_ = _mm_shuffle_ps(slope, slope, 0xAA);
        topX_ = _mm_shuffle_ps(top, top, 0x00);
        topY_ = _mm_shuffle_ps(top, top, 0x55);
        midX_ = _mm_shuffle_ps(mid, mid, 0x00);
        midY_ = _mm_shuffle_ps(mid, mid, 0x55);
    }

    // The clipped spans [x0, x1) of rows y..y+3 and a bit for each of them that has pixels
    // (rows past the last have none). The rows are found four at a time with the very same
    // float operations per lane as one at a time.
    int spans4(int y, int* x0, int* x1) const {
        const __m128 half = _mm_set1_ps(0.5f);
        __m128i ys = _mm_add_epi32(_mm_set1_epi32(y), _mm_setr_epi32(0, 1, 2, 3));
        __m128 py = _mm_add_ps(_mm_cvtepi32_ps(ys), half);
        __m128 xa = _mm_add_ps(topX_, _mm_mul_ps(_mm_sub_ps(py, topY_), slopeLong_));
        __m128 xu = _mm_add_ps(topX_, _mm_mul_ps(_mm_sub_ps(py, topY_), slopeUpper_));
        __m128 xl = _mm_add_ps(midX_, _mm_mul_ps(_mm_sub_ps(py, midY_), slopeLower_));
        __m128 upper = _mm_cmplt_ps(py, midY_);
        __m128 xb = _mm_or_ps(_mm_and_ps(upper, xu), _mm_andnot_ps(upper, xl));
        // Ordered as `if (xa > xb) swap`: min and max return their second operand on ties.
        __m128 lo = _mm_min_ps(xb, xa), hi = _mm_max_ps(xa, xb);
        // Pixel centres from ceil(x − ½), inside the clip.
        __m128i left = max4(ceil4(_mm_sub_ps(lo, half)), clipX0_);
        __m128i right = min4(ceil4(_mm_sub_ps(hi, half)), clipX1_);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(x0), left);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(x1), right);
        __m128i inside = _mm_and_si128(_mm_cmpgt_epi32(right, left), _mm_cmpgt_epi32(_mm_set1_epi32(rows_.end), ys));
        return _mm_movemask_ps(_mm_castsi128_ps(inside));
    }

    // Calls span(y, x0, x1, py) for every row with pixels: first those of `rows` (a bit per
    // row from y), then the rows after those four.
    template <class Span>
    void forEach(int y, int rows, const int* x0, const int* x1, Span&& span) const {
        int sx0[4], sx1[4];
        for (;;) {
            for (; rows; rows &= rows - 1) {
                int k = __builtin_ctz(static_cast<unsigned>(rows));
                span(y + k, x0[k], x1[k], static_cast<float>(y + k) + 0.5f);
            }
            y += 4;
            if (y >= rows_.end) return;
            rows = spans4(y, sx0, sx1);
            x0 = sx0;
            x1 = sx1;
        }
    }

private:
    __m128 topX_, topY_, midX_, midY_;  // the top and middle corners, in every lane
    __m128 slopeLong_, slopeUpper_, slopeLower_;
    __m128i clipX0_, clipX1_;
    TriangleRows rows_;
};

// Vertex colour as planes over the triangle (lanes b g r a, matching the pixel bytes):
// value = base + dx·(x − ox) + dy·(y − oy).
struct ColourPlanes {
    __m128 base, dx, dy;
    float ox, oy;
    __m128i step;  // dx in 16.16

    ColourPlanes(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float denom)
        : ox(a.position.x), oy(a.position.y) {
        // The colour's bytes r g b a as float lanes b g r a.
        auto lanes = [](SDL_Color k) {
            __m128i v = _mm_cvtsi32_si128(static_cast<int>(bytes(k)));
            v = _mm_unpacklo_epi16(_mm_unpacklo_epi8(v, _mm_setzero_si128()), _mm_setzero_si128());
            return _mm_cvtepi32_ps(_mm_shuffle_epi32(v, _MM_SHUFFLE(3, 0, 1, 2)));
        };
        base = lanes(a.color);
        __m128 f1 = _mm_sub_ps(lanes(b.color), base), f2 = _mm_sub_ps(lanes(c.color), base);
        __m128 e1x = _mm_set1_ps(b.position.x - a.position.x), e1y = _mm_set1_ps(b.position.y - a.position.y);
        __m128 e2x = _mm_set1_ps(c.position.x - a.position.x), e2y = _mm_set1_ps(c.position.y - a.position.y);
        __m128 d = _mm_set1_ps(denom);
        dx = _mm_div_ps(_mm_sub_ps(_mm_mul_ps(f1, e2y), _mm_mul_ps(f2, e1y)), d);
        dy = _mm_div_ps(_mm_sub_ps(_mm_mul_ps(f2, e1x), _mm_mul_ps(f1, e2x)), d);
        step = _mm_cvttps_epi32(_mm_mul_ps(dx, _mm_set1_ps(65536.0f)));
    }

    // The ramp starting at the pixel centre (px, py), rounded to nearest.
    RampSource rampAt(float px, float py) const {
        __m128 v = _mm_add_ps(_mm_add_ps(base, _mm_mul_ps(dx, _mm_set1_ps(px - ox))), _mm_mul_ps(dy, _mm_set1_ps(py - oy)));
        v = _mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(65536.0f)), _mm_set1_ps(32768.0f));
        return {_mm_cvttps_epi32(v), step};
    }
};

// The rows found so far of one triangle: the first group of four with pixels.
struct FirstRows {
    int y, bits;
    int x0[4], x1[4];
};

template <BlendMode Mode, bool Replace>
void solidRows(const RowWalk& walk, const FirstRows& f, SolidSource source, Uint32* pixels, int stride) {
    walk.forEach(f.y, f.bits, f.x0, f.x1,
                 [&](int y, int x0, int x1, float) { writeSpan<Mode, Replace>(pixels + y * stride + x0, x1 - x0, source); });
}

template <BlendMode Mode, bool Replace>
void rampRows(const RowWalk& walk, const FirstRows& f, const ColourPlanes& planes, Uint32* pixels, int stride) {
    walk.forEach(f.y, f.bits, f.x0, f.x1, [&](int y, int x0, int x1, float py) {
        RampSource ramp = planes.rampAt(static_cast<float>(x0) + 0.5f, py);
        writeSpan<Mode, Replace>(pixels + y * stride + x0, x1 - x0, ramp);
    });
}

}  // namespace

TriangleRows Rasterizer::rowsOf(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Rect& clip,
                                bool textured) {
    // Most triangles of a frame are anti-aliasing fringes a pixel wide, many of which hold
    // no pixel centre: the cheap tests come first, on (x, y) pairs.
    if (!textured && ((bytes(a.color) | bytes(b.color) | bytes(c.color)) >> 24) == 0) return {};  // all transparent
    __m128 pa = load(a.position), pb = load(b.position), pc = load(c.position);
    // std::min({a, b, c}) and std::max({a, b, c}) of x and y (the first of equals, as they pick).
    __m128 lo = _mm_min_ps(pc, _mm_min_ps(pb, pa)), hi = _mm_max_ps(pc, _mm_max_ps(pb, pa));
    // The rows whose pixel centres lie between the top and the bottom, inside the clip's rows.
    alignas(16) int ends[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(ends),
                    ceil4(_mm_sub_ps(_mm_shuffle_ps(lo, hi, _MM_SHUFFLE(1, 1, 1, 1)), _mm_set1_ps(0.5f))));
    TriangleRows rows{std::max(clip.y, ends[0]), std::min(clip.y + clip.h, ends[2])};
    if (rows.empty()) return {};  // off the clip, or between two rows of pixel centres
    if (_mm_cvtss_f32(hi) < static_cast<float>(clip.x) || _mm_cvtss_f32(lo) > static_cast<float>(clip.x + clip.w)) return {};
    // Twice the signed area, (b − a).x·(c − a).y − (c − a).x·(b − a).y.
    __m128 e1 = _mm_sub_ps(pb, pa), e2 = _mm_sub_ps(pc, pa);
    __m128 products = _mm_mul_ps(e1, _mm_shuffle_ps(e2, e2, _MM_SHUFFLE(3, 2, 0, 1)));  // [e1x·e2y, e1y·e2x]
    float denom = _mm_cvtss_f32(_mm_sub_ss(products, _mm_shuffle_ps(products, products, _MM_SHUFFLE(3, 2, 1, 1))));
    if (std::fabs(denom) < 1e-6f) return {};
    return rows;
}

Rasterizer::Rasterizer(SDL_Surface* target) : target_(target), clip_{0, 0, target->w, target->h} {}

void Rasterizer::setClip(const SDL_Rect& clip) {
    SDL_Rect full{0, 0, target_->w, target_->h};
    if (!SDL_IntersectRect(&clip, &full, &clip_)) clip_ = {0, 0, 0, 0};
}

void Rasterizer::fillRect(const SDL_Rect& rect, Color color) { SDL_FillRect(target_, &rect, pack(toSdlColor(color))); }

void Rasterizer::drawTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, SDL_Surface* texture,
                               BlendMode blend) {
    lock(texture);
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        TriangleRows rows = rowsOf(a, b, c, clip_, texture != nullptr);
        if (!rows.empty()) drawTriangle(a, b, c, rows, texture, blend);
    }
    unlock(texture);
}

void Rasterizer::drawTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, const TriangleRows* rows,
                               SDL_Surface* texture, BlendMode blend) {
    lock(texture);
    const int y0 = clip_.y, y1 = clip_.y + clip_.h;
    for (int i = 0, t = 0; i + 2 < indexCount; i += 3, ++t) {
        TriangleRows r{std::max(rows[t].first, y0), std::min(rows[t].end, y1)};
        if (r.empty()) continue;
        drawTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], r, texture, blend);
    }
    unlock(texture);
}

void Rasterizer::lock(SDL_Surface* texture) {
    if (SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
    if (texture && SDL_MUSTLOCK(texture)) SDL_LockSurface(texture);
}

void Rasterizer::unlock(SDL_Surface* texture) {
    if (texture && SDL_MUSTLOCK(texture)) SDL_UnlockSurface(texture);
    if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
}

void Rasterizer::drawTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, TriangleRows rows,
                              SDL_Surface* texture, BlendMode blend) {
    RowWalk walk(a.position, b.position, c.position, rows, clip_);
    // Skip leading groups of rows with no pixel (a sliver between centres) before any other
    // set-up: a third of a frame's triangles end here.
    FirstRows f{rows.first, 0, {}, {}};
    while (!(f.bits = walk.spans4(f.y, f.x0, f.x1))) {
        f.y += 4;
        if (f.y >= rows.end) return;
    }
    Uint32* pixels = static_cast<Uint32*>(target_->pixels);
    int stride = target_->pitch / 4;
    const SDL_FPoint &pa = a.position, &pb = b.position, &pc = c.position;
    float denom = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    if (texture) {
        raster::TexturedTriangle tri(a, b, c, denom, texture, blend);
        walk.forEach(f.y, f.bits, f.x0, f.x1, [&](int y, int x0, int x1, float py) { tri.span(pixels + y * stride, x0, x1, py); });
        return;
    }
    Uint32 ca = bytes(a.color), cb = bytes(b.color), cc = bytes(c.color);
    bool opaque = blend == BlendMode::Alpha && (ca & cb & cc) >> 24 == 255;
    if (ca == cb && ca == cc) {
        SolidSource source(pack(a.color));
        if (opaque) solidRows<BlendMode::Alpha, true>(walk, f, source, pixels, stride);
        else if (blend == BlendMode::Additive) solidRows<BlendMode::Additive, false>(walk, f, source, pixels, stride);
        else solidRows<BlendMode::Alpha, false>(walk, f, source, pixels, stride);
        return;
    }
    ColourPlanes planes(a, b, c, denom);
    if (blend == BlendMode::Additive) rampRows<BlendMode::Additive, false>(walk, f, planes, pixels, stride);
    else if (opaque) rampRows<BlendMode::Alpha, true>(walk, f, planes, pixels, stride);
    else rampRows<BlendMode::Alpha, false>(walk, f, planes, pixels, stride);
}

}  // namespace fb
