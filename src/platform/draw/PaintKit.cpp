/*
 * Builds common looks from painter calls and sets up local frames for artwork. enterBox and
 * enterStretch change the painter's transform, and possibly its clip, without saving it, so the
 * caller must save and restore around them.
 */
#include "platform/draw/PaintKit.h"

#include <algorithm>
#include <cmath>

namespace fb::sprites {

void enterBox(Painter& p, const Rect& rect, Vec2 size, bool fit) {
    // A positive determinant means y runs down in pixels; otherwise the y scale is negated to keep
    // the design upright.
    bool yDown = p.pixelTransform().determinant() > 0;
    Vec2 k{rect.w / size.x, rect.h / size.y};
    if (fit) k.x = k.y = std::min(k.x, k.y);
    Vec2 c = rect.centre();
    p.translate(c);
    p.scale({k.x, yDown ? k.y : -k.y});
    // Centres the box: a 100x50 design fitted into 200x200 gets scale 2 and covers 200x100 in the
    // middle.
    p.translate(size * -0.5f);
}

Vec2 enterStretch(Painter& p, const Rect& rect, bool clip) {
    // Dividing out the viewport scale leaves canvas units per local unit.
    float canvasPerUnit = p.pixelsPerUnit() / p.viewport().scale;
    Vec2 size = rect.size() * canvasPerUnit;
    enterBox(p, rect, size, false);
    if (clip) p.clipTo({0, 0, size.x, size.y});
    return size;
}

void shape(Painter& p, const Path& path, const Paint& paint, Color outline, float width) {
    p.fillOutlined(path, paint, outline, width);
}

void shine(Painter& p, Vec2 centre, Vec2 radii, float alpha, float angleDeg) {
    PainterScope s(p);
    p.translate(centre);
    p.rotate(angleDeg);
    p.fillEllipse({}, radii, Paint::radial({0, 0}, 0, std::max(radii.x, radii.y), {1, 1, 1, alpha}, {1, 1, 1, alpha * 0.15f}));
}

void sparkle(Painter& p, Vec2 centre, float size, Color color) {
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    p.glow(centre, size * 1.2f, color.withAlpha(color.a * 0.6f));
    Path star = starPath(centre, size, size * 0.18f, 4, 0.0f);
    p.fill(star, Paint::solid(color));
}

Path starPath(Vec2 centre, float outer, float inner, int points, float rotationDeg) {
    Path path;
    // Tips and notches alternate: 5 points give 10 vertices, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        float a = rotationDeg * kDegToRad + i * kPi / points;
        float r = i % 2 ? inner : outer;
        Vec2 v = centre + Vec2{std::cos(a), std::sin(a)} * r;
        i == 0 ? path.moveTo(v) : path.lineTo(v);
    }
    return path.close();
}

}  // namespace fb::sprites
