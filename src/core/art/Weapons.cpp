// The five weapon families, drawn upright about the origin (tip up).
#include <cmath>

#include "core/art/SpriteKit.h"

namespace fb::sprites {

namespace {

constexpr Color kInk = hex(0x1E1A24);
constexpr float kLine = 2.2f;

// Shades steel across x, bright at `left` and dark at `right`. Callers pass the approximate x
// range of the part, since a wider range would flatten the contrast.
Paint steel(float left, float right) {
    return Paint::linear({left, 0}, {right, 0}, hex(0xF4F8FF), hex(0x7E8CA3));
}

void gem(Painter& p, Vec2 c, float r, Color accent) {
    shape(p, Path().circle(c, r), Paint::radial(c - Vec2{r * 0.3f, r * 0.3f}, 0, r * 1.3f, shade(accent, 0.6f), shade(accent, -0.35f)),
          kInk, kLine * 0.7f);
    p.fillCircle(c - Vec2{r * 0.35f, r * 0.35f}, r * 0.3f, Paint::solid({1, 1, 1, 0.8f}));
}

void grip(Painter& p, float top, float bottom, float halfWidth, Color leather) {
    shape(p, Path().roundRect({-halfWidth, top, halfWidth * 2, bottom - top}, halfWidth * 0.6f),
          Paint::linear({-halfWidth, 0}, {halfWidth, 0}, shade(leather, 0.25f), shade(leather, -0.35f)), kInk, kLine);
    // Slanted wraps start 4 below the top, repeat every 5 and stop more than 2 short of the
    // bottom. The sword's grip, 20 to 36, gets two, at y 24 and 29.
    for (float y = top + 4; y < bottom - 2; y += 5)
        p.line({-halfWidth + 0.5f, y}, {halfWidth - 0.5f, y - 2.5f}, 1.4f, Paint::solid(shade(leather, -0.5f)));
}

void sword(Painter& p, Color accent) {
    Vec2 blade[] = {{-6.5f, 12}, {-6.5f, -30}, {0, -45}, {6.5f, -30}, {6.5f, 12}};
    Path b = Path().polygon(blade, 5);
    shape(p, b, steel(-6.5f, 6.5f), kInk, kLine);
    // Darkens the right half of the blade, from the centre line to the edge, to suggest a ridge.
    p.fillPolygon(std::vector<Vec2>{{0, -43}, {6.5f, -30}, {6.5f, 12}, {0, 12}}, Paint::solid({0.2f, 0.25f, 0.4f, 0.25f}));
    p.line({0, -36}, {0, 8}, 2.0f, Paint::solid({1, 1, 1, 0.75f}));
    // The guard covers the blade's base at y 12 and ends at y 20, where the grip starts, so these
    // three must move together.
    shape(p, Path().roundRect({-21, 12, 42, 8}, 4), Paint::vertical(12, 20, hex(0xFFE07A), hex(0xB97A12)), kInk, kLine);
    grip(p, 20, 36, 4.2f, hex(0x6A3A22));
    gem(p, {0, 16}, 4.2f, accent);
    shape(p, Path().circle({0, 40}, 5.5f), Paint::radial({-2, 38}, 0, 7, hex(0xFFE890), hex(0xB97A12)), kInk, kLine);
}

void hammer(Painter& p, Color accent) {
    // The shaft goes first because the head, which reaches y -14, has to hide its top end at y
    // -16.
    grip(p, -16, 44, 4.0f, hex(0x7A4A2A));
    shape(p, Path().roundRect({-27, -42, 54, 28}, 5), Paint::vertical(-42, -14, hex(0xD9E1EC), hex(0x5E6A80)), kInk, kLine);
    // Left edges of two bands 6 wide, so they cover -17 to -11 and 11 to 17, symmetric about the
    // shaft. They stand one unit proud of the head above and below.
    for (float x : {-17.0f, 11.0f})
        shape(p, Path().rect({x, -43, 6, 30}), Paint::vertical(-43, -13, hex(0xFFD86A), hex(0xA86A10)), kInk, kLine * 0.8f);
    p.fillRect({-25, -40, 50, 5}, Paint::solid({1, 1, 1, 0.35f}));
    gem(p, {0, -28}, 6.0f, accent);
    shape(p, Path().circle({0, 44}, 4.5f), Paint::solid(hex(0xC99A3A)), kInk, kLine);
}

void bow(Painter& p, Color accent) {
    // Limb: a crescent between two curves.
    Path limb;
    // Both curves share the tips at x -4. Halfway down, the outer one reaches x 21.5 and the inner
    // one x 14, so the limb is 7.5 thick in the middle and tapers to points.
    limb.moveTo({-4, -45}).cubicTo({30, -30}, {30, 30}, {-4, 45}).cubicTo({20, 26}, {20, -26}, {-4, -45}).close();
    shape(p, limb, Paint::linear({0, -45}, {0, 45}, hex(0xB8783E), hex(0x5E3416)), kInk, kLine);
    p.stroke(Path().moveTo({2, -36}).cubicTo({22, -20}, {22, 20}, {2, 36}), {1.5f}, Paint::solid({1, 0.85f, 0.6f, 0.6f}));
    p.line({-4, -44}, {-4, 44}, 1.4f, Paint::solid(hex(0xF2EEDC)));
    // Arrow nocked across.
    p.line({-20, 0}, {26, 0}, 2.2f, Paint::solid(hex(0x8A5A32)));
    Vec2 head[] = {{26, -4.5f}, {36, 0}, {26, 4.5f}};
    shape(p, Path().polygon(head, 3), steel(26, 36), kInk, kLine * 0.7f);
    Vec2 fletch[] = {{-24, -5}, {-14, 0}, {-24, 5}, {-20, 0}};
    p.fillPolygon(fletch, Paint::solid(accent));
    // Wraps the thickest part of the limb and is painted after the arrow, so the shaft seems to
    // pass behind the hand grip.
    shape(p, Path().roundRect({12, -9, 9, 18}, 3), Paint::vertical(-9, 9, hex(0x5A3A2A), hex(0x2E1E16)), kInk, kLine);
    gem(p, {16.5f, 0}, 3.2f, accent);
}

void spear(Painter& p, Color accent) {
    shape(p, Path().roundRect({-3, -18, 6, 62}, 3), Paint::linear({-3, 0}, {3, 0}, hex(0xC08A50), hex(0x6A4020)), kInk, kLine);
    Path head;
    head.moveTo({0, -46}).quadTo({11, -30}, {6, -18}).lineTo({-6, -18}).quadTo({-11, -30}, {0, -46}).close();
    shape(p, head, steel(-9, 9), kInk, kLine);
    p.line({0, -40}, {0, -21}, 1.6f, Paint::solid({1, 1, 1, 0.7f}));
    // Tassel below the head.
    for (int i = -1; i <= 1; ++i) {
        Path t;
        t.moveTo({0, -15}).quadTo({i * 8.0f, -8}, {i * 6.0f - 2, 2}).lineTo({i * 6.0f + 2, 2}).quadTo({i * 4.0f, -8}, {0, -15}).close();
        p.fill(t, Paint::vertical(-15, 2, shade(accent, 0.3f), shade(accent, -0.3f)));
    }
    // This collar comes after shaft, head and tassel because it hides the place where all three
    // meet, between y -19 and -13.
    shape(p, Path().roundRect({-5.5f, -19, 11, 6}, 2), Paint::vertical(-19, -13, hex(0xFFE07A), hex(0xB97A12)), kInk, kLine);
    shape(p, Path().roundRect({-4, 40, 8, 6}, 2), Paint::solid(hex(0xC99A3A)), kInk, kLine);
}

void dagger(Painter& p, Color accent) {
    Path blade;
    // The tip sits at x 4 rather than on the centre line, which gives the blade its curve; the
    // highlight stroke bends the same way.
    blade.moveTo({-6, 4}).lineTo({-6, -22}).quadTo({-4, -36}, {4, -44}).quadTo({7, -28}, {6, -14}).lineTo({6, 4}).close();
    shape(p, blade, steel(-6, 6), kInk, kLine);
    p.stroke(Path().moveTo({-1, 0}).lineTo({-1, -22}).quadTo({0, -32}, {3, -38}), {1.6f}, Paint::solid({1, 1, 1, 0.7f}));
    Path guard;
    // Painted over the blade's base at y 4. The grip follows and overlaps the guard's lower edge,
    // so no gap shows between them.
    guard.moveTo({-16, 2}).quadTo({0, 9}, {16, 2}).lineTo({14, 8}).quadTo({0, 14}, {-14, 8}).close();
    shape(p, guard, Paint::vertical(2, 14, shade(accent, 0.2f), shade(accent, -0.45f)), kInk, kLine);
    grip(p, 10, 30, 3.8f, hex(0x2E2438));
    gem(p, {0, 35}, 5.0f, accent);
}

}  // namespace

// The painters work in the caller's current transform, so position, angle and size must be set
// beforehand. There is no default case: a new family needs a branch here and a palette in
// heroPalette, or nothing is drawn.
void drawWeapon(Painter& p, WeaponFamily family, Color accent) {
    switch (family) {
    case WeaponFamily::Sword: sword(p, accent); break;
    case WeaponFamily::Hammer: hammer(p, accent); break;
    case WeaponFamily::Bow: bow(p, accent); break;
    case WeaponFamily::Spear: spear(p, accent); break;
    case WeaponFamily::Dagger: dagger(p, accent); break;
    }
}

}  // namespace fb::sprites
