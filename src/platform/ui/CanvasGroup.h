// A group setting over a widget and everything under it: an alpha that multiplies the
// children's, whether its widgets respond, and whether it catches the pointer at all.
#pragma once
#include "platform/scene/Component.h"

namespace fb {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;  // false: widgets below are inert (but still catch the pointer)
    bool blocksPointer = true; // false: the pointer passes through every graphic below
};

// Products and conjunctions over the object and its ancestors (active groups only).
float groupAlpha(const Object& o);
bool groupsInteractable(const Object& o);
bool groupsBlockPointer(const Object& o);
// Whether the object or an ancestor has a canvas group (enabled or not).
bool hasCanvasGroup(const Object& o);

// Clips the drawing and the raycast of everything below it to its rect.
class RectMask : public Component {};

}  // namespace fb
