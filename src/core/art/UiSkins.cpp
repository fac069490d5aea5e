// Button, panel and ribbon skins. They stretch to the rectangle; corners and borders keep
// their size relative to the shorter side.
#include <algorithm>
#include <cmath>

#include "core/art/SpriteKit.h"

namespace fb::sprites {

namespace {

constexpr Color kInk = hex(0x1A1620);

// Paints shadow, lip, face, gloss and rim in that order, each over the last. All sizes derive from
// the stretched size `s`, mainly its height, so a wider button gets a longer face but the same
// corners.
void button(Painter& p, const Rect& r, Color tint, Color base) {
    Vec2 s = enterStretch(p, r);
    p.multiplyTint(tint);
    float h = s.y, rad = std::min(h * 0.32f, s.x * 0.5f), lip = h * 0.1f, line = std::max(1.5f, h * 0.045f);
    // The shadow is shifted down by 1.2 lips, 12 units at height 100, so it shows below the
    // button's bottom edge.
    p.softFill(Path().roundRect({0, lip * 1.2f, s.x, h}, rad), h * 0.12f, Paint::solid({0, 0, 0, 0.35f}));
    // Dark lip (the bevel's underside), then the face.
    shape(p, Path().roundRect({0, 0, s.x, h}, rad), Paint::solid(shade(base, -0.5f)), kInk, line);
    // The face stops one lip short of the bottom: at height 100 it ends at y 90, and the dark
    // shape beneath shows as the bevel.
    Rect face{line * 0.5f, line * 0.5f, s.x - line, h - lip - line * 0.5f};
    p.fillRoundRect(face, rad * 0.9f, Paint::vertical(face.y, face.y + face.h, shade(base, 0.3f), shade(base, -0.12f)));
    // Shine on the top half and a thin rim light.
    Rect gloss{face.x + rad * 0.35f, face.y + face.h * 0.06f, face.w - rad * 0.7f, face.h * 0.42f};
    // Half the gloss height caps the radius, giving rounded ends: at height 100 the gloss is about
    // 37 high and the radius about 18.
    p.fillRoundRect(gloss, std::min(gloss.h * 0.5f, rad), Paint::vertical(gloss.y, gloss.y + gloss.h, {1, 1, 1, 0.42f}, {1, 1, 1, 0.06f}));
    p.strokeRoundRect(face.inset(line * 0.6f), rad * 0.8f, std::max(1.0f, line * 0.5f), Paint::solid({1, 1, 1, 0.18f}));
}

void rivet(Painter& p, Vec2 c, float r) {
    p.fillCircle(c + Vec2{0, r * 0.3f}, r, Paint::solid({0, 0, 0, 0.4f}));
    // The gradient centre sits up and left of the rivet's middle, opposite the shadow below it, so
    // the rivet looks raised.
    shape(p, Path().circle(c, r), Paint::radial(c - Vec2{r * 0.4f, r * 0.4f}, 0, r * 1.4f, hex(0xF4F0E0), hex(0x8A7A5A)), kInk, r * 0.3f);
}

void panelParchment(Painter& p, const Rect& r, Color tint) {
    Vec2 s = enterStretch(p, r);
    p.multiplyTint(tint);
    // The border follows the shorter side: 400 × 300 gives 15 and a radius of 24. The clamp holds
    // it at 6 for sides under 120 and at 22 for sides over 440, so small panels keep a visible
    // frame and large ones a modest one.
    float m = std::min(s.x, s.y), border = std::clamp(m * 0.05f, 6.0f, 22.0f), rad = border * 1.6f;
    p.softFill(Path().roundRect({0, border * 0.5f, s.x, s.y}, rad), border, Paint::solid({0, 0, 0, 0.45f}));
    // Wooden frame.
    shape(p, Path().roundRect({0, 0, s.x, s.y}, rad), Paint::vertical(0, s.y, hex(0x9A6236), hex(0x4A2A14)), kInk, 2.5f);
    p.strokeRoundRect({border * 0.45f, border * 0.45f, s.x - border * 0.9f, s.y - border * 0.9f}, rad * 0.75f, 1.5f,
                      Paint::solid(hex(0xD8A060, 0.6f)));
    // Parchment with darker edges.
    Rect in{border, border, s.x - 2 * border, s.y - 2 * border};
    // The light centre is sized by the shorter side and the dark end by the longer one. On a 370 ×
    // 270 sheet the gradient runs from radius 54 to about 240, and the corners, 229 away, come out
    // almost fully dark.
    p.fillRoundRect(in, rad * 0.5f, Paint::radial(in.centre(), std::min(in.w, in.h) * 0.2f, std::max(in.w, in.h) * 0.65f, hex(0xF6E8C4), hex(0xD6B47A)));
    p.strokeRoundRect(in.inset(2), rad * 0.45f, 4, Paint::solid(hex(0x8A5A2A, 0.25f)));
    p.strokeRoundRect(in, rad * 0.5f, 2, Paint::solid(kInk));
    // Rivets sit halfway across the frame, so a radius below half the border keeps them on the
    // wood: a border of 15 gives 5.7 around a centre 7.5 from the edge.
    float rr = border * 0.38f;
    Vec2 corners[] = {{border * 0.5f, border * 0.5f}, {s.x - border * 0.5f, border * 0.5f}, {border * 0.5f, s.y - border * 0.5f}, {s.x - border * 0.5f, s.y - border * 0.5f}};
    for (Vec2 c : corners) rivet(p, c, rr);
}

void panelSteel(Painter& p, const Rect& r, Color tint) {
    Vec2 s = enterStretch(p, r);
    p.multiplyTint(tint);
    float m = std::min(s.x, s.y), border = std::clamp(m * 0.045f, 6.0f, 20.0f), rad = border * 1.4f;
    p.softFill(Path().roundRect({0, border * 0.5f, s.x, s.y}, rad), border, Paint::solid({0, 0, 0, 0.5f}));
    shape(p, Path().roundRect({0, 0, s.x, s.y}, rad), Paint::linear({0, 0}, {s.x * 0.3f, s.y}, hex(0xB8C4D4), hex(0x4A5468)), kInk, 2.5f);
    p.strokeRoundRect({2.5f, 2.5f, s.x - 5, s.y - 5}, rad - 1, 1.5f, Paint::solid({1, 1, 1, 0.35f}));
    Rect in{border, border, s.x - 2 * border, s.y - 2 * border};
    p.fillRoundRect(in, rad * 0.5f, Paint::vertical(in.y, in.y + in.h, hex(0x2A3850), hex(0x141C2C)));
    // The sheen covers the top 30 percent but at most 60 units, so it stays a band near the top of
    // a tall panel. The gradient repeats the same limit to fade out exactly at its lower edge.
    p.fillRoundRect({in.x, in.y, in.w, std::min(in.h * 0.3f, 60.0f)}, rad * 0.5f,
                    Paint::vertical(in.y, in.y + std::min(in.h * 0.3f, 60.0f), {1, 1, 1, 0.08f}, {1, 1, 1, 0}));
    p.strokeRoundRect(in, rad * 0.5f, 2, Paint::solid(kInk));
    float rr = border * 0.34f;
    Vec2 corners[] = {{border * 0.5f, border * 0.5f}, {s.x - border * 0.5f, border * 0.5f}, {border * 0.5f, s.y - border * 0.5f}, {s.x - border * 0.5f, s.y - border * 0.5f}};
    for (Vec2 c : corners) {
        shape(p, Path().circle(c, rr), Paint::radial(c - Vec2{rr * 0.4f, rr * 0.4f}, 0, rr * 1.4f, hex(0xFFFFFF), hex(0x6A7488)), kInk, 1);
    }
}

void ribbon(Painter& p, const Rect& r, Color tint) {
    Vec2 s = enterStretch(p, r);
    p.multiplyTint(tint);
    Color red = hex(0xC8283A);
    // For 400 × 100: tail 80, band 80, drop 20, inset 48. The tails end at x 80 and 320 while the
    // band spans 48 to 352, so they overlap by 32 on each side.
    float tail = std::min(s.y * 0.9f, s.x * 0.2f);  // width of each tail
    float band = s.y * 0.8f, drop = s.y - band;      // band height; tails hang lower
    float inset = tail * 0.6f;                       // where the band starts
    for (int side = -1; side <= 1; side += 2) {
        float outer = side < 0 ? 0 : s.x, inner = side < 0 ? tail : s.x - tail, dir = float(side);
        // The fifth point cuts the notch into the outer end. `dir` points outwards, so subtracting
        // moves inwards on both sides: with a tail of 80, to x 28 on the left and 372 on the
        // right.
        Vec2 t[] = {{outer, drop}, {inner, drop}, {inner, s.y}, {outer, s.y}, {outer - dir * tail * 0.35f, drop + band * 0.5f}};
        shape(p, Path().polygon(t, 5), Paint::vertical(drop, s.y, shade(red, -0.3f), shade(red, -0.55f)), kInk, 2);
        // This dark triangle joins the band's lower edge to the bottom of the tail, so the cloth
        // seems to fold back behind the band.
        Vec2 fold[] = {{side < 0 ? inset : s.x - inset, band}, {inner, band}, {inner, s.y}};
        p.fillPolygon(fold, Paint::solid(shade(red, -0.7f)));
    }
    float h = band;
    Path b;
    // Top and bottom controls are both raised by 0.06 h, so the band arches without changing
    // thickness. A quadratic curve reaches half its control offset: 2.4 units at a height of 80.
    b.moveTo({inset, 0}).quadTo({s.x * 0.5f, -h * 0.06f}, {s.x - inset, 0}).lineTo({s.x - inset, h}).quadTo({s.x * 0.5f, h * 0.94f}, {inset, h}).close();
    shape(p, b, Paint::vertical(0, h, shade(red, 0.25f), shade(red, -0.25f)), kInk, 2.5f);
    float trim = std::max(1.5f, h * 0.05f);
    // Both trims raise their controls by the same 0.06 h, keeping them parallel to the band's
    // edges.
    p.stroke(Path().moveTo({inset + 4, h * 0.14f}).quadTo({s.x * 0.5f, h * 0.08f}, {s.x - inset - 4, h * 0.14f}), {trim}, Paint::solid(hex(0xFFD45A)));
    p.stroke(Path().moveTo({inset + 4, h * 0.86f}).quadTo({s.x * 0.5f, h * 0.8f}, {s.x - inset - 4, h * 0.86f}), {trim}, Paint::solid(hex(0xFFD45A)));
    p.fillRect({inset + 6, h * 0.2f, s.x - 2 * inset - 12, h * 0.22f}, Paint::vertical(h * 0.2f, h * 0.42f, {1, 1, 1, 0.25f}, {1, 1, 1, 0}));
}

}  // namespace

void registerUi() {
    // The lambdas supply the base colour that button() needs beyond the three sprite arguments;
    // the panels and the ribbon already have the right signature.
    registerSprite("button_green", [](Painter& p, const Rect& r, Color t) { button(p, r, t, hex(0x3CB043)); });
    registerSprite("button_blue", [](Painter& p, const Rect& r, Color t) { button(p, r, t, hex(0x2E7FE0)); });
    registerSprite("button_orange", [](Painter& p, const Rect& r, Color t) { button(p, r, t, hex(0xF08A1C)); });
    registerSprite("button_red", [](Painter& p, const Rect& r, Color t) { button(p, r, t, hex(0xD8343A)); });
    registerSprite("button_grey", [](Painter& p, const Rect& r, Color t) { button(p, r, t, hex(0x7A7E88)); });
    registerSprite("panel_parchment", panelParchment);
    registerSprite("panel_steel", panelSteel);
    registerSprite("ribbon_title", ribbon);
}

}  // namespace fb::sprites
