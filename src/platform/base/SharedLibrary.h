// Shared libraries opened at run time, for dependencies only some runs need (the sound
// output, PNG files): a run that never needs one never loads it, nor the libraries it
// pulls in (SDL_mixer alone brings about twenty), which the dynamic loader would otherwise
// map and relocate at every start. A library stays loaded until the process ends.
#pragma once
#include <string>

namespace fb {

// The library `file` (a name the dynamic loader looks up, e.g. "libSDL2_mixer-2.0.so.0");
// nullptr, with `error` set, when it cannot be loaded.
void* openSharedLibrary(const char* file, std::string* error = nullptr);
// The address of `symbol` in `library`; nullptr, with `error` set, when it has none.
void* sharedSymbol(void* library, const char* symbol, std::string* error = nullptr);

// Fills `fn` with the function `symbol` of `library`, typed as declared by its header;
// false (with `error`) when it is missing.
template <class Fn>
bool loadSharedFunction(void* library, const char* symbol, Fn*& fn, std::string* error = nullptr) {
    fn = reinterpret_cast<Fn*>(sharedSymbol(library, symbol, error));
    return fn != nullptr;
}

}  // namespace fb
