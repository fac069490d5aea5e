/*
 * Draws a recorded frame one triangle and one pixel at a time, as the picture other renderers are
 * compared with. referenceFrame paints the bars and background, sorts the list, then for each
 * batch sets the clip and passes its triangles on. drawTriangle turns colours and texture
 * coordinates into planes, walks the rows between two edges and blends each covered pixel. The
 * clip stays in force until it is set again, so it must be set before a batch is drawn. Target and
 * textures are read as 32-bit ARGB.
 */
#include "ReferenceRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace fb::test {

namespace {

// Integer division by 255, rounded down, without a divide: 254 gives 0, 255 gives 1 and 65025
// gives 255. It is exact for products of two channels, and for blends whose weights add up to 255.
inline Uint32 div255(Uint32 x) { return (x + 1 + (x >> 8)) >> 8; }

// Nothing is masked, so a channel above 255 would spill into its neighbour. Callers clamp first.
inline Uint32 pack(Uint32 a, Uint32 r, Uint32 g, Uint32 b) { return (a << 24) | (r << 16) | (g << 8) | b; }

[[gnu::always_inline]] inline void blendPixel(Uint32& dst, Uint32 r, Uint32 g, Uint32 b, Uint32 a, BlendMode mode) {
    if (a == 0) return;
    Uint32 d = dst;
    Uint32 dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff, da = d >> 24;
    if (mode == BlendMode::Additive) {
        // Light is added and capped at 255, while the target keeps its own alpha.
        dst = pack(da, std::min(255u, dr + div255(r * a)), std::min(255u, dg + div255(g * a)),
                   std::min(255u, db + div255(b * a)));
        return;
    }
    if (a >= 255) {
        dst = pack(255, r, g, b);
        return;
    }
    Uint32 ia = 255 - a;
    // The weights a and 255 - a add up to 255, so no channel can overflow. Colour 200 at alpha 128
    // over 100 gives (25600 + 12700) / 255, which is 150.
    dst = pack(a + div255(da * ia), div255(r * a + dr * ia), div255(g * a + dg * ia), div255(b * a + db * ia));
}

// A vertex attribute as a plane over the triangle: value = base + dx·(x − ox) + dy·(y − oy).
struct Plane {
    float base = 0, dx = 0, dy = 0;
};

struct Vert {
    float x, y;
    float attr[6];  // r g b a u v
};

Vert toVert(const SDL_Vertex& v) {
    return {v.position.x, v.position.y,
            {float(v.color.r), float(v.color.g), float(v.color.b), float(v.color.a), v.tex_coord.x, v.tex_coord.y}};
}

// An edge walked from its upper end (left end on ties): x at height y is x0 + (y − y0)·slope.
struct Edge {
    float x0, y0, slope;
    // Expects a to be the upper end. A level edge gets slope 0 to avoid dividing by zero; no row
    // centre falls within it, so that slope is never used to place a span.
    Edge(const Vert& a, const Vert& b) : x0(a.x), y0(a.y), slope(b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f) {}
    float at(float y) const { return x0 + (y - y0) * slope; }
};

// The cast drops the fraction towards zero, so only positive fractions need one more: 2.3 becomes
// 3, and -2.7 is already -2.
inline int ceilInt(float v) {
    int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i));
}

// With ties settled by x, two triangles that share an edge build it from the same end and get
// identical crossings, leaving no gap and no pixel drawn twice.
inline bool before(const Vert& a, const Vert& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

// Bilinear sample of an ARGB8888 texture at normalized (u, v); writes channels 0..1.
inline void sample(const SDL_Surface* tex, float u, float v, float out[4]) {
    // Texel centres lie at half positions, hence the shift. At u = 0, fx is -0.5, so floor gives
    // -1 where a cast would give 0; the clamp then reads the border texel twice.
    float fx = u * tex->w - 0.5f, fy = v * tex->h - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, tex->w - 1);
        y = std::clamp(y, 0, tex->h - 1);
        return static_cast<const Uint32*>(tex->pixels)[y * (tex->pitch / 4) + x];
    };
    Uint32 p[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
    float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    // Weight colour by alpha so transparent texels (whatever their colour) do not bleed.
    float r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
        float ta = float(p[i] >> 24) * w[i];
        a += ta;
        r += float((p[i] >> 16) & 0xff) * ta;
        g += float((p[i] >> 8) & 0xff) * ta;
        b += float(p[i] & 0xff) * ta;
    }
    // Dividing by the summed alpha undoes the weighting. An opaque red texel and a clear one, half
    // each, give red 1 and alpha 0.5. With no alpha at all the colour is 0.
    float inv = a > 0 ? 1.0f / (a * 255.0f) : 0.0f;
    out[0] = r * inv;
    out[1] = g * inv;
    out[2] = b * inv;
    out[3] = a / 255.0f;
}

}  // namespace

void ReferenceRaster::setClip(const SDL_Rect& clip) {
    SDL_Rect full{0, 0, target_->w, target_->h};
    // The drawing loops check no other bounds, so the clip must never reach outside the target.
    // Without an overlap it becomes an empty rectangle and nothing is drawn.
    if (!SDL_IntersectRect(&clip, &full, &clip_)) clip_ = {0, 0, 0, 0};
}

void ReferenceRaster::drawTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, SDL_Surface* texture,
                                    BlendMode blend) {
    // Triangles are drawn in index order because blending depends on it; one or two leftover
    // indices are ignored.
    for (int i = 0; i + 2 < indexCount; i += 3)
        drawTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texture, blend);
}

void ReferenceRaster::drawTriangle(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc, SDL_Surface* texture,
                              BlendMode blend) {
    if (!texture && va.color.a == 0 && vb.color.a == 0 && vc.color.a == 0) return;
    // Outside the clip (another band, off screen): skip before any set-up.
    float minY = std::min({va.position.y, vb.position.y, vc.position.y}), maxY = std::max({va.position.y, vb.position.y, vc.position.y});
    float minX = std::min({va.position.x, vb.position.x, vc.position.x}), maxX = std::max({va.position.x, vb.position.x, vc.position.x});
    if (maxY < clip_.y || minY > clip_.y + clip_.h || maxX < clip_.x || minX > clip_.x + clip_.w) return;
    Vert v[3] = {toVert(va), toVert(vb), toVert(vc)};
    // Twice the signed area. Either winding works, since the sign cancels in the slopes below, but
    // a sliver close to zero has to leave before the division.
    float denom = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y);
    if (std::fabs(denom) < 1e-6f) return;

    Plane plane[6];
    bool uniform = !texture;
    for (int k = 0; k < 6; ++k) {
        float f0 = v[0].attr[k], f1 = v[1].attr[k] - f0, f2 = v[2].attr[k] - f0;
        // Solves for the plane through the three corner values. With corners (0, 0), (10, 0), (0,
        // 10) and reds 0, 100, 0, denom is 100 and dx is 100 * 10 / 100 = 10 with dy 0, so x = 5
        // has red 50.
        plane[k] = {f0, (f1 * (v[2].y - v[0].y) - f2 * (v[1].y - v[0].y)) / denom,
                    (f2 * (v[1].x - v[0].x) - f1 * (v[2].x - v[0].x)) / denom};
        // Texture coordinates do not count here: without a texture they have no effect on the
        // colour.
        if (k < 4 && (f1 != 0 || f2 != 0)) uniform = false;
    }
    // Must be read before the sort below, because the planes start from the original first vertex
    // and the swaps may move another one into its place.
    float ox = v[0].x, oy = v[0].y;

    // Sort top to bottom (ties left to right) so each edge is walked in one canonical direction.
    if (before(v[1], v[0])) std::swap(v[0], v[1]);
    if (before(v[2], v[1])) std::swap(v[1], v[2]);
    if (before(v[1], v[0])) std::swap(v[0], v[1]);

    // A row belongs to the triangle when its centre lies at or below the top and above the bottom.
    // From 10.6 to 13.5 these are rows 11 and 12; centre 13.5 is left to the triangle underneath.
    int yStart = std::max(clip_.y, ceilInt(v[0].y - 0.5f));
    int yEnd = std::min(clip_.y + clip_.h, ceilInt(v[2].y - 0.5f));
    Edge e02(v[0], v[2]), e01(v[0], v[1]), e12(v[1], v[2]);
    Uint32* pixels = static_cast<Uint32*>(target_->pixels);
    int stride = target_->pitch / 4;
    int clipX0 = clip_.x, clipX1 = clip_.x + clip_.w;
    // Used only when the colour is uniform, so it does not matter which vertex the sort put first.
    Uint32 ur = Uint32(v[0].attr[0]), ug = Uint32(v[0].attr[1]), ub = Uint32(v[0].attr[2]), ua = Uint32(v[0].attr[3]);

    for (int y = yStart; y < yEnd; ++y) {
        float py = y + 0.5f;
        float xa = e02.at(py);
        // The long edge spans all rows, while the other side changes edge at the middle vertex.
        // That vertex may lie left or right, hence the swap that follows.
        float xb = py < v[1].y ? e01.at(py) : e12.at(py);
        if (xa > xb) std::swap(xa, xb);
        int x0 = std::max(clipX0, ceilInt(xa - 0.5f));
        int x1 = std::min(clipX1, ceilInt(xb - 0.5f));
        if (x0 >= x1) continue;
        Uint32* row = pixels + y * stride;
        if (uniform) {
            // Opaque alpha blending just replaces pixels, so a fill gives what blendPixel would.
            // Additive blending still needs the old colour.
            if (ua >= 255 && blend == BlendMode::Alpha) {
                std::fill(row + x0, row + x1, pack(255, ur, ug, ub));
            } else {
                for (int x = x0; x < x1; ++x) blendPixel(row[x], ur, ug, ub, ua, blend);
            }
            continue;
        }
        // The centre of the first pixel left after clipping. Values are worked out afresh there on
        // each row, so stepping errors cannot build up from row to row.
        float px = x0 + 0.5f;
        if (!texture) {
            // Colour only: 16.16 fixed point steps along the span.
            int32_t val[4], step[4];
            for (int k = 0; k < 4; ++k) {
                // Adding 32768, one half in this format, makes the later shift round to nearest:
                // 127.6 becomes 128.
                val[k] = static_cast<int32_t>((plane[k].base + plane[k].dx * (px - ox) + plane[k].dy * (py - oy)) * 65536.0f + 32768.0f);
                step[k] = static_cast<int32_t>(plane[k].dx * 65536.0f);
            }
            for (int x = x0; x < x1; ++x) {
                // Clamped while still signed, as a value slightly below 0 would turn into a huge
                // unsigned one.
                auto ch = [](int32_t v) { return Uint32(std::clamp(v >> 16, 0, 255)); };
                blendPixel(row[x], ch(val[0]), ch(val[1]), ch(val[2]), ch(val[3]), blend);
                for (int k = 0; k < 4; ++k) val[k] += step[k];
            }
            continue;
        }
        float val[6], step[6];
        for (int k = 0; k < 6; ++k) {
            val[k] = plane[k].base + plane[k].dx * (px - ox) + plane[k].dy * (py - oy);
            step[k] = plane[k].dx;
        }
        for (int x = x0; x < x1; ++x) {
            float t[4];
            sample(texture, val[4], val[5], t);
            auto ch = [](float f) { return Uint32(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
            // The texture sample is a factor from 0 to 1 that tints the vertex colour, alpha
            // included.
            blendPixel(row[x], ch(val[0] * t[0]), ch(val[1] * t[1]), ch(val[2] * t[2]), ch(val[3] * t[3]), blend);
            for (int k = 0; k < 6; ++k) val[k] += step[k];
        }
    }
}


void referenceFrame(const DrawList& list, const Viewport& viewport, Color clear, Color letterbox, SDL_Surface* target) {
    auto argb = [](Color c) {
        SDL_Color s = toSdlColor(c);
        return pack(s.a, s.r, s.g, s.b);
    };
    // Fills the whole target first; the background then covers the picture area and leaves the
    // bars showing.
    SDL_FillRect(target, nullptr, argb(letterbox));
    const Rect& px = viewport.pixels;
    SDL_Rect area{static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.w), static_cast<int>(px.h)};
    SDL_FillRect(target, &area, argb(clear));
    std::vector<DrawBatch> batches;
    std::vector<int> indices;
    // The callers in RasterMatchTest finish the list before passing it in; here it is only sorted.
    list.sort(batches, indices);
    ReferenceRaster raster(target);
    for (const DrawBatch& b : batches) {
        SDL_Rect clip = area;
        if (b.clip.active()) {
            SDL_Rect c{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
            // A clip that misses the picture drops the batch. One that is not active leaves the
            // whole picture area, so shapes cannot draw over the bars.
            if (!SDL_IntersectRect(&area, &c, &clip)) continue;
        }
        raster.setClip(clip);
        // Batches share one vertex array and one index array, and firstIndex and indexCount pick
        // out their part. Without an image, the null texture selects the colour-only path.
        raster.drawTriangles(list.mesh().vertices.data(), indices.data() + b.firstIndex, b.indexCount,
                             b.image ? b.image->surface() : nullptr, b.blend);
    }
}

}  // namespace fb::test
