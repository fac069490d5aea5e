// Small drawing helpers on top of the painter: colours from hex, design boxes, outlined
// shapes, shines, sparkles and stars.
#pragma once
#include <cstdint>

#include "platform/draw/Painter.h"

namespace fb::sprites {

// Colour from 0xRRGGBB.
constexpr Color hex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

// Maps a design box of `size` (y down, origin top-left) onto `rect`, fitting it with its
// aspect kept (`fit`) or stretched. World rectangles (y up) are handled.
void enterBox(Painter& p, const Rect& rect, Vec2 size, bool fit = true);
// Maps `rect` onto a local frame (y down, origin top-left) measured in reference-canvas
// units whatever the space, so stretchy skins keep their line widths in the world too.
// Returns the local size; clips to the rectangle when `clip`.
Vec2 enterStretch(Painter& p, const Rect& rect, bool clip = false);

// A fill with a dark outline, the basic flat-shaded look.
void shape(Painter& p, const Path& path, const Paint& paint, Color outline, float width);
// A soft white highlight ellipse.
void shine(Painter& p, Vec2 centre, Vec2 radii, float alpha = 0.45f, float angleDeg = 0.0f);
// A four-pointed additive sparkle.
void sparkle(Painter& p, Vec2 centre, float size, Color color = {1, 1, 1, 1});
// Polygon of a star with `points` tips.
Path starPath(Vec2 centre, float outer, float inner, int points = 5, float rotationDeg = -90.0f);

}  // namespace fb::sprites
