/*
 * Draws the map's road dots and the current-level marker straight to the painter, without keeping
 * anything between frames. Both classes stop when beginDraw refuses. The road takes its shape from
 * the points set at build time, while the marker's pulse and bounce come from the world's real
 * time.
 */
#include "menu/map/MapArt.h"

#include <cmath>

#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace fb {

void RoadDots::draw(Painter& p) {
    if (points.size() < 2 || !beginDraw(p)) return;
    // The road is in the parent's space: undo this rect's own placement.
    RectTransform* rt = rectTransform();
    if (RectTransform* parent = rt->parentRectTransform()) p.setTransform(parent->toScreen());
    Color c = drawColor();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        float len = (b - a).length();
        // A leg of 125 at spacing 22 gives n = 5, so dots fall at 1/5 to 4/5 of it. Both ends are
        // skipped because a level button sits there. A leg shorter than two spacings gets no dot.
        int n = std::max(1, static_cast<int>(len / spacing));
        for (int k = 1; k < n; ++k) {
            Vec2 q = lerp(a, b, static_cast<float>(k) / n);
            p.fillCircle(q + Vec2{0, 2}, dotRadius, Paint::solid({0, 0, 0, 0.25f * c.a}));
            p.fillCircle(q, dotRadius, Paint::solid(c));
        }
    }
}

void MapMarker::draw(Painter& p) {
    if (!beginDraw(p)) return;
    Rect r = rectTransform()->rect();
    Vec2 c = r.centre();
    float t = static_cast<float>(world().time().realTime);
    bool boss = sprite == "marker_boss";
    float pulse = 0.5f + 0.5f * std::sin(t * 4.0f);
    Color ring = boss ? Color{1.0f, 0.35f, 0.2f, 0.9f} : Color{1.0f, 0.85f, 0.3f, 0.9f};
    p.glow(c, r.w * (0.75f + 0.1f * pulse), ring.withAlpha(0.45f));
    p.strokeCircle(c, r.w * (0.56f + 0.04f * pulse), 5.0f, Paint::solid(ring));
    float bob = 8.0f * std::sin(t * 5.0f);
    Vec2 tip{c.x, r.y - 14 + bob};
    Vec2 arrow[3] = {{tip.x - 20, tip.y - 30}, {tip.x + 20, tip.y - 30}, tip};
    p.fillOutlined(Path().polygon(arrow, 3), Paint::solid({1.0f, 0.82f, 0.2f, 1}), {0.3f, 0.12f, 0.02f, 1}, 4.0f);
}

}  // namespace fb
