/*
 * Opens the library on the first call to sdlImage and answers later calls from the stored result.
 */
#include "platform/draw/SdlImage.h"

#include "platform/base/Log.h"
#include "platform/base/SharedLibrary.h"

namespace fb {

namespace {
struct Loaded {
    SdlImage api;
    std::string error;  // empty when loaded
};

Loaded load() {
    Loaded l;
    void* lib = openSharedLibrary("libSDL2_image-2.0.so.0", &l.error);
    bool ok = lib && loadSharedFunction(lib, "IMG_LoadPNG_RW", l.api.LoadPNG_RW, &l.error) &&
              loadSharedFunction(lib, "IMG_SavePNG_RW", l.api.SavePNG_RW, &l.error) &&
              loadSharedFunction(lib, "IMG_SavePNG", l.api.SavePNG, &l.error);
    // sdlImage takes an empty error to mean success, so any leftover text has to go.
    if (ok) l.error.clear();
    else logLine("images: SDL_image unavailable: " + l.error);
    return l;
}
}  // namespace

const SdlImage* sdlImage(std::string* error) {
    // Initialised once, even with several threads calling; a failure is kept too and not retried.
    static const Loaded loaded = load();
    if (loaded.error.empty()) return &loaded.api;
    if (error) *error = loaded.error;
    return nullptr;
}

}  // namespace fb
