/*
 * Measures text and uses the result to choose a font size or to size the rect. measure() does the
 * layout through the cache from uiTextCache(); preferredSize() calls it once, while best fit calls
 * it for one size after another until the text fits.
 */
#include "platform/ui/Text.h"

#include <cmath>
#include <memory>

#include "platform/draw/TextCache.h"
#include "platform/draw/TextLayout.h"
#include "platform/ui/RectTransform.h"

namespace fb {

namespace {
// Not owned: a cache that is set must outlive its use here or be replaced first.
TextCache* sharedCache = nullptr;
}  // namespace

TextCache& uiTextCache() {
    if (sharedCache) return *sharedCache;
    static std::unique_ptr<TextCache> own = std::make_unique<TextCache>();
    return *own;
}

void setUiTextCache(TextCache* cache) { sharedCache = cache; }

TextStyle Text::style(float size) const {
    TextStyle s;
    s.size = size;
    s.bold = bold;
    s.color = color;
    s.align = align;
    s.valign = valign;
    s.outline = outline;
    s.outlineColor = outlineColor;
    s.shadowOffset = shadowOffset;
    s.shadowColor = shadowColor;
    s.lineSpacing = lineSpacing;
    s.rich = rich;
    return s;
}

Vec2 Text::measure(float size, float maxWidth) const {
    if (text.empty()) return {};
    // Size 12.6 is laid out at 13 px and scaled by 12.6 / 13. The minimum of 1 keeps that division
    // from having a zero divisor.
    int px = std::max(1, static_cast<int>(std::lround(size)));
    TextLayout layout = TextLayout::build(uiTextCache(), text, style(size), px, maxWidth);
    // Laid out at a whole pixel size; scale to the exact size asked for.
    float k = size / float(px);
    return {layout.width * k, layout.height * k};
}

Vec2 Text::preferredSize() const {
    RectTransform* rt = rectTransform();
    // Size to fit ignores `wrap`, since the rect's width is then a result of the measurement and
    // cannot also limit it.
    float maxWidth = wrap && rt && fit != TextFit::SizeToFit ? rt->rect().w : 0.0f;
    return measure(fontSize, maxWidth);
}

float Text::resolvedFontSize() const {
    RectTransform* rt = rectTransform();
    if (fit != TextFit::BestFit || !rt || text.empty()) return fontSize;
    Rect r = rt->rect();
    auto fits = [&](float size) {
        Vec2 m = measure(size, wrap ? r.w : 0.0f);
        return m.x <= r.w + 0.5f && m.y <= r.h + 0.5f;
    };
    // Whole sizes downwards from the font size: the first that fits.
    for (float size = std::floor(fontSize); size > minSize; size -= 1.0f)
        if (fits(size)) return std::min(size, fontSize);
    // Returned without being measured, so the text may still overflow at this size. With fontSize
    // 12 and minSize 10, only 12 and 11 are tried.
    return minSize;
}

void Text::onLateUpdate() {
    if (fit != TextFit::SizeToFit) return;
    if (RectTransform* rt = rectTransform()) rt->setSize(preferredSize());
}

}  // namespace fb
