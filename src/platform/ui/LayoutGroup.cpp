/*
 * Places the active children that have a RectTransform one after another from the top-left corner,
 * tracking the far corner reached, and can then size its own rect from it. This runs in every late
 * update, so positions given to those children elsewhere are overwritten.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace fb {

void LayoutGroup::layout() {
    Vec2 cursor = padding;
    Vec2 extent = padding;  // far corner of what was placed
    int index = 0;
    for (size_t i = 0; i < object().childCount(); ++i) {
        Object* c = object().child(i);
        auto* rt = c->activeSelf() ? c->getComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        rt->setAnchor({0, 0});
        rt->pivot = {0, 0};
        Vec2 size = axis == LayoutAxis::Grid ? cellSize : rt->size();
        if (axis == LayoutAxis::Grid) {
            int cols = std::max(1, columns);
            // With 3 columns, cells of 100 by 100 and spacing 10, index 4 falls in column 1, row
            // 1: 110 right and 110 down from the padding.
            cursor = padding + Vec2{(index % cols) * (cellSize.x + spacing), (index / cols) * (cellSize.y + spacing)};
        }
        rt->sizeDelta = size;
        rt->anchoredPosition = cursor;
        extent = {std::max(extent.x, cursor.x + size.x), std::max(extent.y, cursor.y + size.y)};
        if (axis == LayoutAxis::Vertical) cursor.y += size.y + spacing;
        if (axis == LayoutAxis::Horizontal) cursor.x += size.x + spacing;
        // Counts placed children only, so an inactive one leaves no hole in a grid.
        ++index;
    }
    auto* self = object().getComponent<RectTransform>();
    if (!fitContent || !self) return;
    Vec2 size = self->size();
    // The padding goes after the last child too.
    if (axis == LayoutAxis::Horizontal) size.x = extent.x + padding.x;
    else size.y = extent.y + padding.y;
    self->setSize(size);
}

}  // namespace fb
