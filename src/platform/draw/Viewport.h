// Letterboxing: the game draws on a 1280×720 reference canvas that is scaled to the largest
// 16:9 rectangle fitting the output, centred, with bars on the spare sides.
#pragma once
#include "platform/base/Math.h"
#include "platform/draw/Rect.h"

namespace fb {

constexpr float kCanvasWidth = 1280.0f;
constexpr float kCanvasHeight = 720.0f;

struct Viewport {
    Rect pixels = {0, 0, kCanvasWidth, kCanvasHeight};  // the 16:9 area in output pixels
    float scale = 1.0f;                                 // output pixels per canvas unit

    // The letterboxed viewport of an output of the given size.
    static Viewport fit(int outputWidth, int outputHeight);

    Vec2 canvasToPixel(Vec2 canvas) const { return pixels.min() + canvas * scale; }
    Vec2 pixelToCanvas(Vec2 pixel) const { return (pixel - pixels.min()) / scale; }
};

}  // namespace fb
