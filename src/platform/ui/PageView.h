// Pages side by side, one in view at a time: a swipe left shows the next page, a swipe
// right the previous one, with dots showing which page is in view. The swipe follows the
// shared rule (classifySwipe: `minSwipe` long, clearly sideways) and only starts on a
// press that the raycast puts on this view, so a popup over it keeps it still.
//
// Pages are the children of `content` (a direct child of this object's rect); each is laid
// out to the view's size. Dots are the UiImage children of `dots`.
#pragma once
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace fb {

class RectTransform;

class PageView : public Component, public DragHandler {
public:
    Ref<RectTransform> content;
    Ref<Object> dots;
    Color dotOn = {1, 1, 1, 1};
    Color dotOff = {1, 1, 1, 0.35f};
    float minSwipe = 50.0f;       // screen units
    float slideDuration = 0.3f;   // seconds of real time

    UiEvent<int> onPageChanged;

    int page() const { return page_; }
    int pageCount() const;
    // Shows a page (clamped), sliding there unless `animate` is false.
    void setPage(int page, bool animate = true);
    void next() { setPage(page_ + 1); }
    void previous() { setPage(page_ - 1); }

    void onBeginDrag(const PointerEvent& e) override { swiped_ = false; }
    void onDrag(const PointerEvent& e) override;
    void onLateUpdate() override { layout(); }
    void layout();

private:
    float pageX(int page) const;

    int page_ = 0;
    bool swiped_ = false;  // one page per press
};

}  // namespace fb
