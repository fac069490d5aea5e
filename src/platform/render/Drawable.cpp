/*
 * Walks the scene tree depth first from each root, drawing an object's enabled drawables before
 * those of its children.
 */
#include "platform/render/Drawable.h"

#include "platform/scene/World.h"

namespace fb {

namespace {
void drawTree(Object& o, Painter& painter) {
    // Stops the whole branch, so children of an inactive object are not drawn either.
    if (!o.activeSelf()) return;
    for (auto& c : o.components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        if (!d || !d->enabled()) continue;
        PainterScope scope(painter);
        d->draw(painter);
    }
    for (size_t i = 0; i < o.childCount(); ++i) drawTree(*o.child(i), painter);
}
}  // namespace

void renderScene(World& world, Painter& painter) {
    for (Object* root : world.roots()) drawTree(*root, painter);
}

}  // namespace fb
