// The CPU renderer: draws anti-aliased triangle meshes (per-vertex colour, optional
// bilinear texture) into an ARGB8888 surface, with exact pixel-centre coverage so shared
// edges neither gap nor double-blend. Used for headless targets and when no GPU renderer
// is available.
//
// A pixel belongs to a triangle when its centre is inside (left and top edges included);
// rows are walked in float along edges taken top to bottom, so two triangles sharing an edge
// split its pixels exactly. Colours are interpolated in 16.16 fixed point and written by the
// SSE2 span kernels of RasterSpans.h.
#pragma once
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>

#include "platform/base/Math.h"
#include "platform/draw/Mesh.h"

namespace fb {

// The pixel rows [first, end) a triangle reaches inside a clip; empty when it draws nothing.
struct TriangleRows {
    int first = 0, end = 0;
    bool empty() const { return first >= end; }
};

class Rasterizer {
public:
    // `target` must be SDL_PIXELFORMAT_ARGB8888 and outlive the rasterizer.
    explicit Rasterizer(SDL_Surface* target);

    void setClip(const SDL_Rect& clip);
    void fillRect(const SDL_Rect& rect, Color color);  // replaces pixels (no blending)
    // `texture` (ARGB8888 or nullptr) is sampled with tex_coord and multiplied by vertex colour.
    void drawTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, SDL_Surface* texture,
                       BlendMode blend);
    // The same with each triangle's rows found beforehand by rowsOf() (one entry a triangle),
    // so triangles outside the clip's rows cost no vertex reads: a frame finds them once for
    // all its bands.
    void drawTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, const TriangleRows* rows,
                       SDL_Surface* texture, BlendMode blend);
    // The rows of triangle (a, b, c) inside `clip`: empty when it is fully transparent
    // (untextured), outside the clip, degenerate or holds no pixel row's centre.
    static TriangleRows rowsOf(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Rect& clip,
                               bool textured);

private:
    // `rows` lies inside the clip's rows and is not empty.
    void drawTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, TriangleRows rows, SDL_Surface* texture,
                      BlendMode blend);
    void lock(SDL_Surface* texture);
    void unlock(SDL_Surface* texture);

    SDL_Surface* target_;
    SDL_Rect clip_;
};

}  // namespace fb
