// Where a widget sits: a rectangle computed from its parent's rectangle by anchors, a pivot,
// an anchored position and a size delta. Canvas units, y down (anchor (0, 0) is the parent's
// top-left corner, (1, 1) its bottom-right).
//
//   anchor rect = parent rect between anchorMin and anchorMax
//   size        = anchor rect size + sizeDelta
//   pivot point = parent point at lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   rect        = pivot point - size * pivot, size
//
// The object's Transform adds to that: its local position, flip, angle and scale act about
// the pivot point (so scale tweens grow a popup from its pivot), and children inherit them.
#pragma once
#include "platform/base/Affine.h"
#include "platform/draw/Rect.h"
#include "platform/scene/Component.h"

namespace fb {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin = {0.5f, 0.5f};
    Vec2 anchorMax = {0.5f, 0.5f};
    Vec2 pivot = {0.5f, 0.5f};
    Vec2 anchoredPosition = {};
    Vec2 sizeDelta = {100.0f, 100.0f};

    // Shorthands.
    void setAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    void setAnchor(Vec2 both) { anchorMin = anchorMax = both; }
    // Stretches over the parent with the edges inset by `min` (left, top) and `max` (right, bottom).
    void stretch(Vec2 insetMin = {}, Vec2 insetMax = {});
    // Edges relative to the anchor rect: rect.min - anchorRect.min and rect.max - anchorRect.max.
    void setOffsets(Vec2 offsetMin, Vec2 offsetMax);
    // The size of the rect (sizeDelta adjusted for the anchors' span).
    void setSize(Vec2 size);
    Vec2 size() const { return rect().size(); }

    // The rect in the parent's layout space (the space the parent's rect() is in, which is
    // also the space this object's children are laid out in).
    Rect rect() const;
    // The rect the anchors refer to: the parent's rect, or the canvas for a root.
    Rect parentRect() const;
    // This object's layout space → screen units (the 1280×720 drawing canvas).
    Affine toScreen() const;
    Vec2 screenToLocal(Vec2 screen) const { return toScreen().inverse().apply(screen); }
    bool containsScreenPoint(Vec2 screen) const { return rect().contains(screenToLocal(screen)); }
    // Bounding box on screen.
    Rect screenBounds() const;

    RectTransform* parentRectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

private:
    Affine localToParent() const;
};

// A new active object with a RectTransform (anchored at the parent's centre, 100×100).
Object& createUiObject(World& world, std::string name, Object* parent);

}  // namespace fb
