// The root of a UI tree: a 1280×720 reference canvas scaled to the screen it covers.
//
// The canvas is as big as the screen divided by the scale factor, which blends the
// width and height ratios (matchWidthOrHeight 0 keeps the width, 1 the height). On the
// letterboxed 16:9 drawing surface it is always exactly the reference size.
#pragma once
#include "platform/base/Affine.h"
#include "platform/draw/Viewport.h"
#include "platform/scene/Component.h"

namespace fb {

// Insets of the screen area that stays clear of notches and rounded corners.
struct Insets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

class Canvas : public Component {
public:
    Vec2 referenceResolution = {kCanvasWidth, kCanvasHeight};
    float matchWidthOrHeight = 0.5f;
    // The screen area covered, in drawing units (the letterboxed 1280×720 surface).
    Vec2 screenSize = {kCanvasWidth, kCanvasHeight};
    // Draw and raycast order between canvases: higher is on top.
    int sortingOrder = 0;
    // Safe area insets in canvas units (SafeArea children keep clear of them).
    Insets safeArea;

    float scaleFactor() const;
    // The canvas size in canvas units.
    Vec2 size() const { return screenSize / scaleFactor(); }
    // Canvas units → drawing units.
    Affine toScreen() const { return Affine::scale({scaleFactor(), scaleFactor()}); }
};

// Keeps its RectTransform stretched over the canvas minus the safe area.
class SafeArea : public Component {
public:
    void onActivated() override { apply(); }
    void onUpdate() override { apply(); }
    void apply();
};

}  // namespace fb
