/*
 * Turns PNG bytes into an Image and surfaces back into PNG bytes, using the loader that sdlImage
 * supplies. Decoding reads the size straight from the header and applies the limits before the
 * library sees the data, then checks the result against that header. Encoding gives the library a
 * stream whose callbacks append to a local string.
 */
#include "platform/draw/ImageCodec.h"

#include <SDL2/SDL_rwops.h>

#include <cstdint>
#include <cstring>

#include "platform/draw/Image.h"
#include "platform/draw/SdlImage.h"

namespace fb {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// This comes to 29 bytes, the least that must be present before the fixed offsets below may be
// read.
constexpr size_t kHeaderEnd = 8 + 8 + 13;  // signature, IHDR length and type, IHDR data

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Appends every write to a string (the output of encodePng).
size_t SDLCALL appendWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 SDLCALL appendSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }

Sint64 SDLCALL appendSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // The encoder only asks where it is; the stream only grows.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return appendSize(rw);
    return -1;
}

// Frees only the stream object; the string belongs to encodePng.
int SDLCALL appendClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

DecodedImage decodePng(std::string_view bytes, const ImageLimits& limits) {
    if (bytes.size() > limits.maxBytes) return {nullptr, "body of " + std::to_string(bytes.size()) + " bytes is too large"};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // The length test comes first, so the comparisons stay inside the buffer.
    if (bytes.size() < kHeaderEnd || std::memcmp(p, kSignature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return {nullptr, "not a PNG image"};
    // Width starts at 16, after the signature (8), length (4) and type (4); height follows at 20.
    const uint32_t w = bigEndian32(p + 16), h = bigEndian32(p + 20);
    if (w == 0 || h == 0) return {nullptr, "empty picture"};
    // Compared unsigned, since a width such as 0x80000000 would turn negative as an int and pass.
    if (w > static_cast<uint32_t>(limits.maxWidth) || h > static_cast<uint32_t>(limits.maxHeight))
        return {nullptr, "picture of " + std::to_string(w) + "x" + std::to_string(h) + " is too large"};

    std::string why;
    const SdlImage* png = sdlImage(&why);
    if (!png) return {nullptr, "no PNG reader: " + why};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return {nullptr, "cannot read the bytes"};
    SDL_Surface* s = png->LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!s) return {nullptr, std::string("broken PNG: ") + IMG_GetError()};
    // The limits were applied to the header's size, so a picture of another size has not been
    // checked.
    if (s->w != static_cast<int>(w) || s->h != static_cast<int>(h)) {
        SDL_FreeSurface(s);
        return {nullptr, "broken PNG: size differs from its header"};
    }
    auto image = std::make_shared<Image>(s);
    // Image took over the surface and holds none if converting it failed, which shows as width 0.
    if (image->width() == 0) return {nullptr, "cannot convert the picture"};
    return {image, ""};
}

std::string encodePng(SDL_Surface* surface) {
    const SdlImage* png = sdlImage();
    if (!surface || !png) return {};
    std::string out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return {};
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = appendWrite;
    rw->size = appendSize;
    rw->seek = appendSeek;
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = appendClose;
    // The last argument makes the library close the stream, which frees it through appendClose.
    if (png->SavePNG_RW(surface, rw, 1) != 0) return {};
    return out;
}

}  // namespace fb
