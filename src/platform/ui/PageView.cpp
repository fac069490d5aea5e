/*
 * Shows one page by shifting the content left by whole view widths. A sideways swipe goes through
 * next or previous to setPage, which clamps and stores the page and moves the content, at once or
 * by a tween. The layout refreshes page sizes and dot colours in every late update but leaves the
 * content's x alone, so it doesn't disturb a running slide.
 */
#include "platform/ui/PageView.h"

#include <algorithm>

#include "platform/input/Swipe.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace fb {

int PageView::pageCount() const { return content ? static_cast<int>(content->object().childCount()) : 0; }

float PageView::pageX(int page) const {
    auto* rt = object().getComponent<RectTransform>();
    // Page 2 in a view 400 wide puts the content at -800.
    return rt ? -page * rt->rect().w : 0.0f;
}

void PageView::setPage(int page, bool animate) {
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    bool changed = page != page_;
    page_ = page;
    if (RectTransform* c = content.get()) {
        // A slide still under way would keep writing x towards its old target.
        world().tweens().kill(&c->anchoredPosition);
        float to = pageX(page_);
        if (animate && slideDuration > 0) {
            world().tweens()
                .floatTo(object(), &c->anchoredPosition, [c] { return c->anchoredPosition.x; },
                         [c](float x) { c->anchoredPosition.x = x; }, to, slideDuration)
                .setEase(Ease::OutCubic)
                .setRealTime();
        } else {
            c->anchoredPosition.x = to;
        }
    }
    layout();
    // Called last, so listeners find the page and the dots already updated; a swipe past either
    // end is clamped to the same page and not reported.
    if (changed) onPageChanged.invoke(page_);
}

void PageView::onDrag(const PointerEvent& e) {
    // Once a swipe has turned the page, further drag events are ignored until onBeginDrag clears
    // the flag.
    if (swiped_) return;
    SwipeDirection d = classifySwipe(e.position - e.pressPosition, minSwipe);
    if (d == SwipeDirection::Left || d == SwipeDirection::Right) {
        swiped_ = true;
        d == SwipeDirection::Left ? next() : previous();
    }
}

void PageView::layout() {
    auto* rt = object().getComponent<RectTransform>();
    if (RectTransform* c = content.get(); c && rt) {
        Rect view = rt->rect();
        c->anchorMin = {0, 0};
        c->anchorMax = {0, 1};
        c->pivot = {0, 0};
        c->sizeDelta.x = view.w * pageCount();
        for (size_t i = 0; i < c->object().childCount(); ++i) {
            auto* page = c->object().child(i)->getComponent<RectTransform>();
            if (!page) continue;
            page->setAnchors({0, 0}, {0, 1});
            page->pivot = {0, 0};
            page->sizeDelta = {view.w, 0};
            page->anchoredPosition = {view.w * i, 0};
        }
    }
    if (Object* d = dots.get())
        for (size_t i = 0; i < d->childCount(); ++i)
            if (auto* img = d->child(i)->getComponent<UiImage>()) img->color = int(i) == page_ ? dotOn : dotOff;
}

}  // namespace fb
