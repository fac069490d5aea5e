/*
 * Answers questions about an object by walking from it up through its parents and folding what
 * each enabled group says into one value. With no such group, alpha is 1 and both flags are true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/Object.h"

namespace fb {

namespace {
template <class Fn>
void forGroups(const Object& o, Fn fn) {
    for (const Object* p = &o; p; p = p->parent())
        for (auto& c : p->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) fn(*g);
}
}  // namespace

float groupAlpha(const Object& o) {
    // An alpha of 0.5 on a panel and 0.5 on its parent give 0.25.
    float a = 1.0f;
    forGroups(o, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool groupsInteractable(const Object& o) {
    bool on = true;
    forGroups(o, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool hasCanvasGroup(const Object& o) {
    // Disabled groups count here, so forGroups, which skips them, doesn't fit.
    for (const Object* p = &o; p; p = p->parent())
        for (auto& c : p->components())
            if (dynamic_cast<const CanvasGroup*>(c.get())) return true;
    return false;
}

bool groupsBlockPointer(const Object& o) {
    bool on = true;
    forGroups(o, [&](const CanvasGroup& g) { on = on && g.blocksPointer; });
    return on;
}

}  // namespace fb
