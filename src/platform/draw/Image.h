// A picture drawn by textured triangles: an ARGB8888 surface for the CPU renderer and,
// made on first use, a texture for a GPU renderer.
#pragma once
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>

namespace fb {

class Image {
public:
    // Takes ownership of `surface`, converting it to ARGB8888 when needed.
    explicit Image(SDL_Surface* surface);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    SDL_Surface* surface() const { return surface_; }
    // The texture for `renderer` (made once; remade if the renderer changes).
    SDL_Texture* texture(SDL_Renderer* renderer);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;  // renderer that made `texture_`
};

}  // namespace fb
