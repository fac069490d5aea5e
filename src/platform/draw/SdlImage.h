// SDL_image, opened at run time on the first picture read or written (most runs handle none,
// and the library pulls in the PNG, JPEG, TIFF and WebP decoders). Every use of SDL_image
// goes through here.
#pragma once
#include <string>

#include <SDL2/SDL_image.h>

namespace fb {

struct SdlImage {
    decltype(&::IMG_LoadPNG_RW) LoadPNG_RW = nullptr;
    decltype(&::IMG_SavePNG_RW) SavePNG_RW = nullptr;
    decltype(&::IMG_SavePNG) SavePNG = nullptr;
};

// The library's functions; nullptr, with `error` (also logged once), when it cannot be loaded.
const SdlImage* sdlImage(std::string* error = nullptr);

}  // namespace fb
