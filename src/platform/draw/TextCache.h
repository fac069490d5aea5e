// Fonts and rendered text. Text is rendered white (tinted when drawn) into images cached
// by (text, pixel size, weight, outline), and dropped after a while unused.
#pragma once
#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/base/Math.h"
#include "platform/draw/Image.h"

namespace fb {

class TextCache {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int kMaxIdleFrames = 120;  // frames an unused image is kept

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False when SDL_ttf or the fonts are missing (text then draws nothing).
    bool ready() const { return ready_; }
    // Width and line height of one line of plain text, in pixels.
    Vec2 measure(std::string_view text, int pixelSize, bool bold);
    int lineHeight(int pixelSize, bool bold);
    // White text (with `outline` pixels of stroke, drawn around the glyphs) or nullptr.
    Image* render(std::string_view text, int pixelSize, bool bold, int outline = 0);
    // Ages the cache; call once a frame after drawing.
    void endFrame();
    size_t cachedImages() const { return images_.size(); }

private:
    TTF_Font* font(int pixelSize, bool bold, int outline);

    using Key = std::tuple<std::string, int, bool, int>;  // text, pixel size, bold, outline
    struct Entry {
        std::unique_ptr<Image> image;
        long lastUsed = 0;
    };
    bool ready_ = false;
    long frame_ = 0;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::map<Key, Entry, std::less<>> images_;
    std::map<Key, Vec2, std::less<>> sizes_;  // measured widths (kept while the images are)
};

}  // namespace fb
