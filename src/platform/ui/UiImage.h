// A picture: a named sprite of the drawing kit (or a plain rectangle when no sprite is
// set) in a colour, optionally filled part way (horizontal, vertical or radial).
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Graphic.h"

namespace fb {

class Image;

enum class FillMethod { None, Horizontal, Vertical, Radial };

class UiImage : public Graphic {
public:
    std::string sprite;          // empty: a plain rectangle in `color`
    float cornerRadius = 0.0f;   // plain rectangles only
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;     // 0..1
    // Horizontal: from the left (false: from the right). Vertical: from the bottom (false:
    // from the top). Radial: clockwise from the top (false: counter-clockwise).
    bool fillForward = true;

    // Sizes the rect to the sprite's registered size; false (size kept) when it has none.
    bool setNativeSize();
    // The part of `r` a horizontal or vertical fill shows.
    Rect filledRect(const Rect& r) const;

    void draw(Painter& painter) override;
};

// Design sizes of sprites, for "native size" (procedural sprites have no pixel size of
// their own; content registers the sizes its layouts were made with).
void registerSpriteSize(std::string name, Vec2 size);
std::optional<Vec2> spriteSize(const std::string& name);

// A picture that is not a named sprite (a downloaded image), stretched over the rect.
class RawImage : public Graphic {
public:
    std::shared_ptr<Image> image;

    // Sizes the rect to the image's pixels; false without an image.
    bool setNativeSize();
    void draw(Painter& painter) override;
};

}  // namespace fb
