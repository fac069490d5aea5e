/*
 * Owns a surface and the texture built from it, which is made on request and rebuilt when another
 * renderer asks.
 */
#include "platform/draw/Image.h"

namespace fb {

Image::Image(SDL_Surface* surface) {
    // A null surface, or a failed conversion, leaves surface_ null, so width() and height() give
    // 0.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
    } else {
        surface_ = surface;
    }
}

Image::~Image() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Image::texture(SDL_Renderer* renderer) {
    // A texture can only be used with the renderer that created it.
    if (texture_ && owner_ != renderer) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (!texture_ && surface_) {
        texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
        if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        owner_ = renderer;
    }
    return texture_;
}

}  // namespace fb
