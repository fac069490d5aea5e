/*
 * Wraps dlopen and dlsym, returning null on failure with the reason written to the caller's string
 * if one is given.
 */
#include "platform/base/SharedLibrary.h"

#include <dlfcn.h>

namespace fb {

void* openSharedLibrary(const char* file, std::string* error) {
    // RTLD_NOW makes unresolved functions fail here instead of at their first call.
    void* library = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library && error) {
        const char* why = ::dlerror();
        *error = why ? why : std::string("cannot load ") + file;
    }
    return library;
}

void* sharedSymbol(void* library, const char* symbol, std::string* error) {
    if (!library) {
        if (error) *error = std::string("no library for ") + symbol;
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(library, symbol);
    // A symbol whose address is null is also reported as missing.
    if (!address && error) *error = std::string("no ") + symbol + " in the library";
    return address;
}

}  // namespace fb
