/*
 * Decides whether a graphic catches a screen point and what colour it ends up with, combining its
 * own settings with those of its ancestors: groups for the pointer and the alpha, masks for the
 * area.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace fb {

RectTransform* Graphic::rectTransform() const { return object().getComponent<RectTransform>(); }

bool insideMasks(const Object& o, Vec2 screen) {
    for (const Object* p = o.parent(); p; p = p->parent()) {
        if (!p->getComponent<RectMask>()) continue;
        auto* rt = p->getComponent<RectTransform>();
        // A mask without a RectTransform has no rect to test against and excludes nothing.
        if (rt && !rt->containsScreenPoint(screen)) return false;
    }
    return true;
}

bool Graphic::raycast(Vec2 screen) const {
    RectTransform* rt = rectTransform();
    if (!raycastTarget || !rt || !isActiveAndEnabled()) return false;
    if (!groupsBlockPointer(object())) return false;
    return rt->containsScreenPoint(screen) && insideMasks(object(), screen);
}

Color Graphic::drawColor() const {
    Color c = color * stateTint;
    c.a *= groupAlpha(object());
    return c;
}

}  // namespace fb
