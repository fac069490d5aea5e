/*
 * Shows a long list with few objects. The layout sizes the content for all rows, works out which
 * of them the scroll offset brings into view, turns cells outside that range into spares and gives
 * spares, or new cells when none is left, to the items without one. Setting the count or scrolling
 * to an item only changes the state that the layout reads, then runs it.
 */
#include "platform/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace fb {

ScrollView* ListView::scroll() const { return object().getComponent<ScrollView>(); }

void ListView::setDataCount(int count) {
    count_ = std::max(0, count);
    for (Live& l : cells_) l.index = -1;  // every item is bound again
    layout();
}

void ListView::refresh() {
    for (Live& l : cells_)
        if (l.index >= 0 && l.object && bind) bind(*l.object, l.index);
}

void ListView::scrollTo(int index) {
    ScrollView* s = scroll();
    if (!s || columns <= 0) return;
    // Gives the content the height for the current count before the new offset is set, as the
    // offset is clamped to it.
    layout();
    // With 3 columns, index 7 is in row 2; an empty list gives row 0.
    int row = std::clamp(index, 0, std::max(0, count_ - 1)) / columns;
    s->velocity = {};
    s->setOffset({s->offset().x, padding.y + row * (cellSize.y + spacing.y)});
    layout();
}

size_t ListView::liveCellCount() const {
    return std::count_if(cells_.begin(), cells_.end(), [](const Live& l) { return l.index >= 0 && l.object; });
}

Object* ListView::cellAt(int index) const {
    for (const Live& l : cells_)
        if (l.index == index) return l.object.get();
    return nullptr;
}

void ListView::place(Object& o, int index) const {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) rt = &o.addComponent<RectTransform>();
    rt->setAnchor({0, 0});
    rt->pivot = {0, 0};
    rt->sizeDelta = cellSize;
    int row = index / columns, col = index % columns;
    rt->anchoredPosition = {padding.x + col * (cellSize.x + spacing.x), padding.y + row * (cellSize.y + spacing.y)};
}

void ListView::layout() {
    ScrollView* s = scroll();
    RectTransform* content = s ? s->content.get() : nullptr;
    RectTransform* view = s ? s->viewport.get() : nullptr;
    if (!content || !view || !cell || columns <= 0) return;

    // Content: as tall as every row, anchored to the viewport's top.
    int n = rows();
    float rowStep = cellSize.y + spacing.y;
    // The last row has no spacing under it: 4 rows of 100 with spacing 10 and padding 5 make 10 +
    // 440 - 10 = 440.
    float height = n > 0 ? padding.y * 2 + n * rowStep - spacing.y : 0.0f;
    content->anchorMin = {0, 0};
    content->anchorMax = {1, 0};
    content->pivot = {0, 0};
    content->sizeDelta.y = height;
    s->setOffset(s->offset());  // re-clamp after a size change

    // Rows in view (a row's step includes the spacing under it).
    float top = s->offset().y - padding.y;
    int first = std::max(0, static_cast<int>(std::floor(top / rowStep)));
    // A row that only touches the bottom edge is left out: with a step of 100, top 50 and a view
    // 250 high, rows 0 to 2 are in and row 3, starting at 300, is not.
    int last = std::min(n - 1, static_cast<int>(std::ceil((top + view->rect().h) / rowStep)) - 1);
    int lo = first * columns, hi = std::min(count_, (last + 1) * columns);  // items [lo, hi)

    // Cells scrolled out become spares.
    for (Live& l : cells_) {
        if (!l.object) continue;
        if (l.index >= 0 && (l.index < lo || l.index >= hi)) l.index = -1;
        if (l.index < 0 && l.object->activeSelf()) l.object->setActive(false);
    }
    // Entries whose object is gone must go before the search for spares, which uses the object it
    // finds without a check.
    std::erase_if(cells_, [](const Live& l) { return !l.object; });

    for (int i = lo; i < hi; ++i) {
        if (cellAt(i)) continue;
        auto spare = std::find_if(cells_.begin(), cells_.end(), [](const Live& l) { return l.index < 0; });
        if (spare == cells_.end()) {
            Object& o = world().instantiate(*cell, {}, &content->object());
            cells_.push_back({o.ref(), -1});
            // Adding to the vector can move its storage, so the iterator is taken again.
            spare = cells_.end() - 1;
        }
        spare->index = i;
        place(*spare->object, i);
        spare->object->setActive(true);
        if (bind) bind(*spare->object, i);
    }
}

}  // namespace fb
