// A deliberately plain rasterizer for the drawing tests: one pixel at a time, float
// attribute planes and bilinear texture samples, as the CPU renderer was first written.
// The optimized renderer must produce the same pictures.
#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/Viewport.h"

namespace fb::test {

class ReferenceRaster {
public:
    explicit ReferenceRaster(SDL_Surface* target) : target_(target), clip_{0, 0, target->w, target->h} {}
    void setClip(const SDL_Rect& clip);
    void drawTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, SDL_Surface* texture, BlendMode blend);

private:
    void drawTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, SDL_Surface* texture, BlendMode blend);
    SDL_Surface* target_;
    SDL_Rect clip_;
};

// Draws a recorded list the way the renderer does (letterbox, clear, sorted batches), on one
// thread with the reference rasterizer.
void referenceFrame(const DrawList& list, const Viewport& viewport, Color clear, Color letterbox, SDL_Surface* target);

}  // namespace fb::test
