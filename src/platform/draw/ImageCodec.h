// PNG bytes in and out. Decoding takes bytes from outside the game (a download), so it
// refuses oversized bodies and pictures before decoding anything, and never trusts the file.
#pragma once
#include <SDL2/SDL_surface.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace fb {

class Image;

struct ImageLimits {
    size_t maxBytes = 256 * 1024;  // a larger body is refused unread
    int maxWidth = 512;            // larger pictures are refused before they are decoded
    int maxHeight = 512;
};

struct DecodedImage {
    std::shared_ptr<Image> image;  // empty on failure
    std::string error;             // why it was refused (empty on success)
};

// A PNG from `bytes`: checked against `limits` (body size, the header's dimensions), then
// decoded. Anything else (truncated, not a PNG, broken data) gives an error, never a crash.
DecodedImage decodePng(std::string_view bytes, const ImageLimits& limits = {});

// The PNG bytes of `surface` (any format); empty on failure.
std::string encodePng(SDL_Surface* surface);

}  // namespace fb
