/*
 * Turns vertex colours and texture coordinates into planes over a triangle, then blends texture
 * times colour along its pixel rows. The constructor does the set-up once and decides whether
 * texels map one to one; span() only reads that state. Rows that qualify go through TexelSource
 * and writeSpan, the others through a scalar loop of sample() and blendPixel(). The texture is
 * held by pointer, so it must outlive the object.
 */
#include "platform/draw/RasterTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/RasterSpans.h"

namespace fb::raster {

namespace {

// Scalar form of the SSE2 div255, so both paths blend alike: 65025 gives (65025 + 1 + 254) >> 8 =
// 255.
inline Uint32 div255(Uint32 x) { return (x + 1 + (x >> 8)) >> 8; }

inline Uint32 pack(Uint32 a, Uint32 r, Uint32 g, Uint32 b) { return (a << 24) | (r << 16) | (g << 8) | b; }

void blendPixel(Uint32& dst, Uint32 r, Uint32 g, Uint32 b, Uint32 a, BlendMode mode) {
    Uint32 d = dst;
    Uint32 dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff, da = d >> 24;
    if (mode == BlendMode::Additive) {
        dst = pack(da, std::min(255u, dr + div255(r * a)), std::min(255u, dg + div255(g * a)), std::min(255u, db + div255(b * a)));
        return;
    }
    Uint32 ia = 255 - a;
    dst = pack(a + div255(da * ia), div255(r * a + dr * ia), div255(g * a + dg * ia), div255(b * a + db * ia));
}

// Bilinear sample at normalized (u, v); channels 0..1, colour weighted by alpha so that
// transparent texels (whatever their colour) do not bleed.
void sample(const SDL_Surface* tex, float u, float v, float out[4]) {
    // Texel i has its centre at (i + 0.5) / w: with w = 4, u = 0.375 gives fx = 1, texel 1 alone.
    float fx = u * tex->w - 0.5f, fy = v * tex->h - 0.5f;
    // A plain cast would truncate towards zero: u = 0 gives fx = -0.5, which needs x0 = -1 and tx
    // = 0.5, not a negative weight.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, tex->w - 1);
        y = std::clamp(y, 0, tex->h - 1);
        return static_cast<const Uint32*>(tex->pixels)[y * (tex->pitch / 4) + x];
    };
    Uint32 p[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
    float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    float r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
        float ta = float(p[i] >> 24) * w[i];
        a += ta;
        r += float((p[i] >> 16) & 0xff) * ta;
        g += float((p[i] >> 8) & 0xff) * ta;
        b += float(p[i] & 0xff) * ta;
    }
    // Undoes the alpha weighting: opaque red and a clear texel at half each give a = 127.5 and r =
    // 255 · 127.5, so red 1 and alpha 0.5. The test avoids dividing by zero.
    float inv = a > 0 ? 1.0f / (a * 255.0f) : 0.0f;
    out[0] = r * inv;
    out[1] = g * inv;
    out[2] = b * inv;
    out[3] = a / 255.0f;
}

// The numbering is that of plane_; the constructor's k < 4 test relies on colour coming first.
float attribute(const SDL_Vertex& v, int k) {
    switch (k) {
    case 0: return v.color.r;
    case 1: return v.color.g;
    case 2: return v.color.b;
    case 3: return v.color.a;
    case 4: return v.tex_coord.x;
    default: return v.tex_coord.y;
    }
}

// How far `f` is from the nearest whole number.
float offWhole(float f) { return std::fabs(f - std::round(f)); }

}  // namespace

TexturedTriangle::TexturedTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float denom,
                                   const SDL_Surface* texture, BlendMode blend)
    : ox_(a.position.x), oy_(a.position.y), texture_(texture), blend_(blend) {
    float e1x = b.position.x - a.position.x, e1y = b.position.y - a.position.y;
    float e2x = c.position.x - a.position.x, e2y = c.position.y - a.position.y;
    bool uniform = true;
    for (int k = 0; k < 6; ++k) {
        float f0 = attribute(a, k), f1 = attribute(b, k) - f0, f2 = attribute(c, k) - f0;
        // Solves f1 = dx·e1x + dy·e1y and f2 = dx·e2x + dy·e2y. The sign of denom cancels, so
        // either winding works.
        plane_[k] = {f0, (f1 * e2y - f2 * e1y) / denom, (f2 * e1x - f1 * e2x) / denom};
        if (k < 4 && (f1 != 0 || f2 != 0)) uniform = false;
    }
    // One texel per pixel: u grows by one texel per pixel along x, v by one per row, and
    // neither moves the other way.
    constexpr float kEps = 1e-5f;
    const Plane &u = plane_[4], &v = plane_[5];
    oneToOne_ = uniform && std::fabs(u.dx * texture->w - 1) < kEps && std::fabs(v.dy * texture->h - 1) < kEps &&
                std::fabs(u.dy * texture->w) < kEps && std::fabs(v.dx * texture->h) < kEps;
}

void TexturedTriangle::span(Uint32* row, int x0, int x1, float py) const {
    // oneToOneSpan refuses before writing anything, so the fallback cannot blend a pixel twice.
    if (oneToOne_ && oneToOneSpan(row, x0, x1, py)) return;
    bilinearSpan(row, x0, x1, py);
}

// Texel centres under pixel centres: the bilinear sample is that texel alone.
bool TexturedTriangle::oneToOneSpan(Uint32* row, int x0, int x1, float py) const {
    constexpr float kSnap = 1e-3f;  // texel offsets this close to whole are taken as whole
    float px = x0 + 0.5f;
    const Plane &u = plane_[4], &v = plane_[5];
    float fx = (u.base + u.dx * (px - ox_) + u.dy * (py - oy_)) * texture_->w - 0.5f;
    float fy = (v.base + v.dx * (px - ox_) + v.dy * (py - oy_)) * texture_->h - 0.5f;
    // With one texel per pixel, the first pixel's offset holds for the whole span.
    if (offWhole(fx) > kSnap || offWhole(fy) > kSnap) return false;
    int tx = static_cast<int>(std::lround(fx)), ty = static_cast<int>(std::lround(fy));
    // TexelSource reads without clamping: tx = 60 and 8 pixels in a 64-wide texture would overrun,
    // so bilinearSpan, which clamps, takes over.
    if (tx < 0 || ty < 0 || ty >= texture_->h || tx + (x1 - x0) > texture_->w) return false;
    const Uint32* texels = static_cast<const Uint32*>(texture_->pixels) + ty * (texture_->pitch / 4) + tx;
    // The colour is uniform, so each base is the exact vertex byte.
    auto ch = [&](int k) { return static_cast<short>(plane_[k].base); };
    TexelSource source{texels, _mm_setr_epi16(ch(2), ch(1), ch(0), ch(3), ch(2), ch(1), ch(0), ch(3))};
    // Not replaced even under an opaque colour, since texels carry their own alpha.
    writeSpan(row + x0, x1 - x0, source, blend_, false);
    return true;
}

void TexturedTriangle::bilinearSpan(Uint32* row, int x0, int x1, float py) const {
    float px = x0 + 0.5f;
    float val[6];
    for (int k = 0; k < 6; ++k) val[k] = plane_[k].base + plane_[k].dx * (px - ox_) + plane_[k].dy * (py - oy_);
    // Adding 0.5 before truncation rounds to nearest; the clamp absorbs interpolation overshoot.
    auto ch = [](float f) { return Uint32(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
    for (int x = x0; x < x1; ++x) {
        float t[4];
        sample(texture_, val[4], val[5], t);
        blendPixel(row[x], ch(val[0] * t[0]), ch(val[1] * t[1]), ch(val[2] * t[2]), ch(val[3] * t[3]), blend_);
        for (int k = 0; k < 6; ++k) val[k] += plane_[k].dx;
    }
}

}  // namespace fb::raster
