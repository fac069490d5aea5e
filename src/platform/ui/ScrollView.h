// A scrolling area: the content rect moves inside the viewport rect (a RectMask), dragged
// by the pointer or the wheel, keeps moving with inertia after a fling (in real time, so
// it scrolls during a pause too) and is clamped so the viewport always stays covered.
//
// The content must be a direct child of the viewport. Offsets are how far the content has
// moved from its start (top-left): 0 at the start, maxOffset() at the end.
#pragma once
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace fb {

class RectTransform;

class ScrollView : public Component, public PointerPressHandler, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> viewport;
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of coasting
    Vec2 velocity;                    // offset units per second; settable

    UiEvent<Vec2> onValueChanged;  // the offset, after every change

    Vec2 offset() const;
    Vec2 maxOffset() const;
    void setOffset(Vec2 offset);
    // 0..1 along each axis (0 at the start); an axis that cannot scroll reads 0.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    bool dragging() const { return dragging_; }

    void onPointerDown(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    void onWheel(float amount) override;
    void onUpdate() override;

private:
    Vec2 toLocal(Vec2 screenDelta) const;
    bool ready() const { return viewport && content; }

    bool dragging_ = false;
    Vec2 dragVelocity_;  // smoothed while dragging
};

}  // namespace fb
