/*
 * Keeps device requests in one process-wide object and passes them on to SDL only while a window
 * exists.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/base/Log.h"

namespace fb {

Device& Device::global() {
    static Device device;
    return device;
}

void Device::setKeepAwake(bool keepAwake) {
    keepAwake_ = keepAwake;
    if (!windowed_) return;
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Device::openUrl(const std::string& url) {
    openedUrls_.push_back(url);
    logLine("open url: " + url);
    if (windowed_) SDL_OpenURL(url.c_str());
}

int Device::language() const {
    const char* lang = std::getenv("LANG");
    // Matches by prefix, so vi_VN.UTF-8 gives 1; an unset LANG or another language gives 2.
    if (lang && std::strncmp(lang, "vi", 2) == 0) return 1;
    return 2;
}

}  // namespace fb
