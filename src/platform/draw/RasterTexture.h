// Textured triangles of the CPU rasterizer: per-vertex colour times a bilinear sample of an
// ARGB8888 texture. Upright, unscaled quads (text, pixel-aligned images) whose pixel centres
// land on texel centres read their texels one to one instead.
#pragma once
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>

#include "platform/draw/Mesh.h"

namespace fb::raster {

// A vertex attribute as a plane over the triangle: value = base + dx·(x − ox) + dy·(y − oy).
struct Plane {
    float base = 0, dx = 0, dy = 0;
};

class TexturedTriangle {
public:
    // `denom` is twice the signed area of (a, b, c), not zero.
    TexturedTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float denom, const SDL_Surface* texture,
                     BlendMode blend);
    // Draws pixels [x0, x1) of `row`, whose centres are at height `py`.
    void span(Uint32* row, int x0, int x1, float py) const;

private:
    bool oneToOneSpan(Uint32* row, int x0, int x1, float py) const;
    void bilinearSpan(Uint32* row, int x0, int x1, float py) const;

    Plane plane_[6];  // r g b a u v
    float ox_, oy_;   // where the planes are based
    const SDL_Surface* texture_;
    BlendMode blend_;
    bool oneToOne_ = false;  // uniform colour and one texel per pixel, axis-aligned
};

}  // namespace fb::raster
