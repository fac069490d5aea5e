/*
 * Prepares a painter for a graphic: nearly transparent ones are refused, then space, layer and
 * order are set, and the masks above are applied as clips.
 */
#include "platform/draw/Painter.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace fb {

bool Graphic::beginDraw(Painter& painter) const {
    RectTransform* rt = rectTransform();
    if (!rt || drawColor().a <= 0.001f) return false;
    Canvas* canvas = rt->canvas();
    painter.setSpace(Space::Screen);
    painter.setLayer("UI");
    painter.setOrder(canvas ? canvas->sortingOrder : 0);
    for (const Object* p = object().parent(); p; p = p->parent()) {
        if (!p->getComponent<RectMask>()) continue;
        if (auto* mask = p->getComponent<RectTransform>()) {
            // The mask's rect is in its own units, so its transform goes in before the clip.
            painter.setTransform(mask->toScreen());
            painter.clipTo(mask->rect());
        }
    }
    // Set last, since the loop leaves a mask's transform behind.
    painter.setTransform(rt->toScreen());
    return true;
}

}  // namespace fb
