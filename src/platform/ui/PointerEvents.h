// What widgets implement to hear the pointer. The event system finds the topmost graphic
// under the pointer, then walks up from it to the first active component that implements
// the handler in question.
#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace fb {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;       // screen units
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous drag event
};

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) {}
    virtual void onPointerUp(const PointerEvent& e) {}
};

// A press and release on the same handler, without a drag in between.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& e) = 0;
};

// Begins once the pointer has moved past the drag threshold; the click is then cancelled.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& e) {}
    virtual void onDrag(const PointerEvent& e) = 0;
    virtual void onEndDrag(const PointerEvent& e) {}
};

// The mouse wheel over a widget (`amount` in screen units, positive moves content down).
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void onWheel(float amount) = 0;
};

// The first active, enabled component implementing H on `o` or above it.
template <class H>
Component* findHandler(Object* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

}  // namespace fb
