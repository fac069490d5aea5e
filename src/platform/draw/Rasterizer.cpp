#include "platform/draw/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/draw/RasterSpans.h"
#include "platform/draw/RasterTexture.h"

namespace fb {

namespace {

using raster::RampSource;
using raster::SolidSource;
using raster::writeSpan;

inline Uint32 pack(SDL_Color c) { return (Uint32(c.a) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b; }

inline bool sameColour(SDL_Color a, SDL_Color b) { return pack(a) == pack(b); }

inline int ceilInt(float v) {
    int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i));
}

// An edge walked from its upper end (left end on ties): x at height y is x0 + (y − y0)·slope.
struct Edge {
    float x0, y0, slope;
    Edge(const SDL_FPoint& a, const SDL_FPoint& b) : x0(a.x), y0(a.y), slope(b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f) {}
    float at(float y) const { return x0 + (y - y0) * slope; }
};

inline bool before(const SDL_FPoint& a, const SDL_FPoint& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

// The pixel rows of a triangle inside a clip, and on each row the span of pixels whose
// centres are inside.
class RowWalk {
public:
    RowWalk(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, const SDL_Rect& clip)
        : top_(sorted(a, b, c)), long_(top_[0], top_[2]), upper_(top_[0], top_[1]), lower_(top_[1], top_[2]),
          clipX0_(clip.x), clipX1_(clip.x + clip.w) {
        yStart_ = std::max(clip.y, ceilInt(top_[0].y - 0.5f));
        yEnd_ = std::min(clip.y + clip.h, ceilInt(top_[2].y - 0.5f));
    }

    // Calls span(y, x0, x1, py) for every non-empty row. Rows are found four at a time with
    // the very same float operations per lane as one at a time (see crossings).
    template <class Span>
    void forEach(Span&& span) const {
        alignas(16) int left[4], right[4];
        for (int y = yStart_; y < yEnd_; y += 4) {
            crossings(y, left, right);
            for (int k = 0, rows = std::min(4, yEnd_ - y); k < rows; ++k) {
                int x0 = std::max(clipX0_, left[k]), x1 = std::min(clipX1_, right[k]);
                if (x0 < x1) span(y + k, x0, x1, (y + k) + 0.5f);
            }
        }
    }

private:
    struct Corners {
        SDL_FPoint p[3];
        const SDL_FPoint& operator[](int i) const { return p[i]; }
    };
    // Top to bottom, ties left to right, so each edge is walked in one canonical direction.
    static Corners sorted(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
        if (before(b, a)) std::swap(a, b);
        if (before(c, b)) std::swap(b, c);
        if (before(b, a)) std::swap(a, b);
        return {{a, b, c}};
    }

    // First and past-the-end pixel of rows y..y+3 before clipping: centres from ceil(x − ½).
    void crossings(int y, int* left, int* right) const {
        const __m128 half = _mm_set1_ps(0.5f);
        __m128 py = _mm_add_ps(_mm_cvtepi32_ps(_mm_setr_epi32(y, y + 1, y + 2, y + 3)), half);
        __m128 xa = at(long_, py);
        __m128 upper = _mm_cmplt_ps(py, _mm_set1_ps(top_[1].y));
        __m128 xb = _mm_or_ps(_mm_and_ps(upper, at(upper_, py)), _mm_andnot_ps(upper, at(lower_, py)));
        // Ordered as `if (xa > xb) swap`: min and max return their second operand on ties.
        __m128 lo = _mm_min_ps(xb, xa), hi = _mm_max_ps(xa, xb);
        _mm_store_si128(reinterpret_cast<__m128i*>(left), ceil4(_mm_sub_ps(lo, half)));
        _mm_store_si128(reinterpret_cast<__m128i*>(right), ceil4(_mm_sub_ps(hi, half)));
    }
    static __m128 at(const Edge& e, __m128 py) {
        return _mm_add_ps(_mm_set1_ps(e.x0), _mm_mul_ps(_mm_sub_ps(py, _mm_set1_ps(e.y0)), _mm_set1_ps(e.slope)));
    }
    // ceilInt on four lanes: truncate, then step up where that went down.
    static __m128i ceil4(__m128 v) {
        __m128i i = _mm_cvttps_epi32(v);
        return _mm_sub_epi32(i, _mm_castps_si128(_mm_cmpgt_ps(v, _mm_cvtepi32_ps(i))));
    }

    Corners top_;
    Edge long_, upper_, lower_;  // top to bottom; top to middle; middle to bottom
    int clipX0_, clipX1_;
    int yStart_ = 0, yEnd_ = 0;
};

// Vertex colour as planes over the triangle (lanes b g r a, matching the pixel bytes):
// value = base + dx·(x − ox) + dy·(y − oy).
struct ColourPlanes {
    __m128 base, dx, dy;
    float ox, oy;
    __m128i step;  // dx in 16.16

    ColourPlanes(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float denom)
        : ox(a.position.x), oy(a.position.y) {
        auto lanes = [](SDL_Color k) { return _mm_setr_ps(k.b, k.g, k.r, k.a); };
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

// Spans of one source kind with the blend chosen once per triangle, not once per row.
template <BlendMode Mode, bool Replace>
void solidRows(const RowWalk& rows, SolidSource& source, Uint32* pixels, int stride) {
    rows.forEach([&](int y, int x0, int x1, float) { writeSpan<Mode, Replace>(pixels + y * stride + x0, x1 - x0, source); });
}

template <BlendMode Mode, bool Replace>
void rampRows(const RowWalk& rows, const ColourPlanes& planes, Uint32* pixels, int stride) {
    rows.forEach([&](int y, int x0, int x1, float py) {
        RampSource ramp = planes.rampAt(x0 + 0.5f, py);
        writeSpan<Mode, Replace>(pixels + y * stride + x0, x1 - x0, ramp);
    });
}

}  // namespace

Rasterizer::Rasterizer(SDL_Surface* target) : target_(target), clip_{0, 0, target->w, target->h} {}

void Rasterizer::setClip(const SDL_Rect& clip) {
    SDL_Rect full{0, 0, target_->w, target_->h};
    if (!SDL_IntersectRect(&clip, &full, &clip_)) clip_ = {0, 0, 0, 0};
}

void Rasterizer::fillRect(const SDL_Rect& rect, Color color) { SDL_FillRect(target_, &rect, pack(toSdlColor(color))); }

void Rasterizer::drawTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, SDL_Surface* texture,
                               BlendMode blend) {
    if (SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
    if (texture && SDL_MUSTLOCK(texture)) SDL_LockSurface(texture);
    for (int i = 0; i + 2 < indexCount; i += 3)
        drawTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texture, blend);
    if (texture && SDL_MUSTLOCK(texture)) SDL_UnlockSurface(texture);
    if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
}

void Rasterizer::drawTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, SDL_Surface* texture,
                              BlendMode blend) {
    if (!texture && a.color.a == 0 && b.color.a == 0 && c.color.a == 0) return;
    // Outside the clip (another band, off screen): skip before any set-up.
    const SDL_FPoint &pa = a.position, &pb = b.position, &pc = c.position;
    float minY = std::min({pa.y, pb.y, pc.y}), maxY = std::max({pa.y, pb.y, pc.y});
    float minX = std::min({pa.x, pb.x, pc.x}), maxX = std::max({pa.x, pb.x, pc.x});
    if (maxY < clip_.y || minY > clip_.y + clip_.h || maxX < clip_.x || minX > clip_.x + clip_.w) return;
    float denom = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    if (std::fabs(denom) < 1e-6f) return;

    RowWalk rows(pa, pb, pc, clip_);
    Uint32* pixels = static_cast<Uint32*>(target_->pixels);
    int stride = target_->pitch / 4;
    if (texture) {
        raster::TexturedTriangle tri(a, b, c, denom, texture, blend);
        rows.forEach([&](int y, int x0, int x1, float py) { tri.span(pixels + y * stride, x0, x1, py); });
        return;
    }
    bool opaque = blend == BlendMode::Alpha && a.color.a == 255 && b.color.a == 255 && c.color.a == 255;
    if (sameColour(a.color, b.color) && sameColour(a.color, c.color)) {
        Uint32 argb = pack(a.color);
        if (opaque) {
            rows.forEach([&](int y, int x0, int x1, float) { std::fill(pixels + y * stride + x0, pixels + y * stride + x1, argb); });
            return;
        }
        SolidSource source(argb);
        if (blend == BlendMode::Additive) solidRows<BlendMode::Additive, false>(rows, source, pixels, stride);
        else solidRows<BlendMode::Alpha, false>(rows, source, pixels, stride);
        return;
    }
    ColourPlanes planes(a, b, c, denom);
    if (blend == BlendMode::Additive) rampRows<BlendMode::Additive, false>(rows, planes, pixels, stride);
    else if (opaque) rampRows<BlendMode::Alpha, true>(rows, planes, pixels, stride);
    else rampRows<BlendMode::Alpha, false>(rows, planes, pixels, stride);
}

}  // namespace fb
