/*
 * Opens fonts on demand and caches text sizes and white text images, so repeated text is not
 * measured or rasterized again. Measuring and rendering both get their handle from font(), which
 * fills the font map lazily. The constructor opens both weights at size 16 to set ready_, and
 * without it the public calls return empty results. render stamps each image with frame_, which
 * endFrame advances.
 */
#include "platform/draw/TextCache.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace fb {

TextCache::TextCache() {
    if (TTF_Init() != 0) {
        logLine(std::string("text: SDL_ttf unavailable: ") + TTF_GetError());
        return;
    }
    ready_ = font(16, false, 0) != nullptr && font(16, true, 0) != nullptr;
    if (!ready_) logLine("text: DejaVu fonts not found");
}

TextCache::~TextCache() {
    images_.clear();
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Outline is part of the key because it is set on the handle itself; sharing one handle would
    // change plain text too. A failed open is stored as null, so it is not retried.
    auto key = std::make_tuple(pixelSize, bold, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    fonts_[key] = f;
    return f;
}

Vec2 TextCache::measure(std::string_view text, int pixelSize, bool bold) {
    if (!ready_) return {};
    Key key{std::string(text), pixelSize, bold, -1};
    auto it = sizes_.find(key);
    if (it != sizes_.end()) return it->second;
    TTF_Font* f = font(pixelSize, bold, 0);
    int w = 0, h = 0;
    // Empty text keeps zero width but still gets the line height.
    if (f && !text.empty()) TTF_SizeUTF8(f, std::get<0>(key).c_str(), &w, &h);
    Vec2 size{float(w), float(f ? TTF_FontLineSkip(f) : 0)};
    if (sizes_.size() > 4096) sizes_.clear();
    sizes_.emplace(std::move(key), size);
    return size;
}

int TextCache::lineHeight(int pixelSize, bool bold) {
    TTF_Font* f = ready_ ? font(pixelSize, bold, 0) : nullptr;
    return f ? TTF_FontLineSkip(f) : 0;
}

Image* TextCache::render(std::string_view text, int pixelSize, bool bold, int outline) {
    if (!ready_ || text.empty()) return nullptr;
    Key key{std::string(text), pixelSize, bold, outline};
    auto it = images_.find(key);
    if (it == images_.end()) {
        TTF_Font* f = font(pixelSize, bold, outline);
        SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (!s) return nullptr;
        it = images_.emplace(std::move(key), Entry{std::make_unique<Image>(s), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.image.get();
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = images_.begin(); it != images_.end();) {
        // An image last used at frame 10 survives while frame_ is 130 and is erased at 131, which
        // ends the life of the pointer render returned.
        if (frame_ - it->second.lastUsed > kMaxIdleFrames) it = images_.erase(it);
        else ++it;
    }
}

}  // namespace fb
