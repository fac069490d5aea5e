/*
 * Keeps a process-wide table of sprite design sizes and uses it to size image widgets, and works
 * out which part of a rect a partial fill shows. Content registers sizes first; setNativeSize()
 * then looks its sprite up and writes the result into the widget's RectTransform.
 */
#include "platform/ui/UiImage.h"

#include <map>

#include "platform/draw/Image.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace fb {

namespace {
std::map<std::string, Vec2, std::less<>>& sizes() {
    // Built on the first call, so registrations made during static initialisation of other files
    // already find a live map.
    static std::map<std::string, Vec2, std::less<>> s;
    return s;
}
}  // namespace

// Registering a name again replaces its size; widgets sized earlier keep theirs until
// setNativeSize() runs again.
void registerSpriteSize(std::string name, Vec2 size) { sizes()[std::move(name)] = size; }

std::optional<Vec2> spriteSize(const std::string& name) {
    auto it = sizes().find(name);
    if (it == sizes().end()) return std::nullopt;
    return it->second;
}

bool UiImage::setNativeSize() {
    auto size = spriteSize(sprite);
    RectTransform* rt = rectTransform();
    if (!size || !rt) return false;
    rt->setSize(*size);
    return true;
}

// Screen y grows downwards, so a fill from the bottom moves the top edge: y 10, height 100 and
// amount 0.25 give y 85, height 25, still ending at 110. None and Radial return the whole rect.
Rect UiImage::filledRect(const Rect& r) const {
    float f = clamp01(fillAmount);
    switch (fill) {
        case FillMethod::Horizontal: return fillForward ? Rect{r.x, r.y, r.w * f, r.h} : Rect{r.x + r.w * (1 - f), r.y, r.w * f, r.h};
        case FillMethod::Vertical: return fillForward ? Rect{r.x, r.y + r.h * (1 - f), r.w, r.h * f} : Rect{r.x, r.y, r.w, r.h * f};
        default: return r;
    }
}

bool RawImage::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!image || !rt) return false;
    rt->setSize({float(image->width()), float(image->height())});
    return true;
}

}  // namespace fb
