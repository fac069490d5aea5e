// Booster icons 0..5: health potion, attack up, shield, coin magnet, experience up, revive.
#include <cmath>

#include "core/art/SpriteKit.h"

namespace fb::sprites {

namespace {

// The icons are drawn in a 100 by 100 box, and booster() maps that box to the rectangle asked for.
constexpr Vec2 kBox{100, 100};
constexpr Color kInk = hex(0x1E1A24);

// The common ground of the icons, so it must be drawn first: a soft shadow 3 units low, a rim lit
// from above, and a darker dish of radius 38 that sets off the symbol.
void badge(Painter& p, Color color) {
    p.softFill(Path().circle({50, 53}, 45), 6, Paint::solid({0, 0, 0, 0.4f}));
    shape(p, Path().circle({50, 50}, 45), Paint::vertical(5, 95, shade(color, 0.35f), shade(color, -0.45f)), kInk, 2.5f);
    p.fillCircle({50, 50}, 38, Paint::radial({50, 38}, 0, 44, shade(color, -0.2f), shade(color, -0.65f)));
    p.strokeCircle({50, 50}, 38, 1.5f, Paint::solid({1, 1, 1, 0.25f}));
}

void upArrow(Painter& p, Vec2 at, float s, Color c) {
    // The outline runs clockwise from the tip. It reaches s above the centre and 0.8 s below it,
    // so at s = 14 the arrow is 25.2 units tall.
    Vec2 arrow[] = {at + Vec2{0, -s}, at + Vec2{s * 0.8f, -s * 0.1f}, at + Vec2{s * 0.3f, -s * 0.1f}, at + Vec2{s * 0.3f, s * 0.8f},
                    at + Vec2{-s * 0.3f, s * 0.8f}, at + Vec2{-s * 0.3f, -s * 0.1f}, at + Vec2{-s * 0.8f, -s * 0.1f}};
    shape(p, Path().polygon(arrow, 7), Paint::vertical(at.y - s, at.y + s, shade(c, 0.5f), c), kInk, 2);
}

// The glass is filled first, then the liquid, and the bottle's outline is stroked after both so
// that the liquid cannot cover it.
void potion(Painter& p) {
    badge(p, hex(0x8A2A3A));
    Path bottle;
    bottle.moveTo({43, 22}).lineTo({57, 22}).lineTo({57, 38}).cubicTo({76, 44}, {78, 80}, {50, 82}).cubicTo({22, 80}, {24, 44}, {43, 38}).close();
    p.fill(bottle, Paint::solid({0.85f, 0.95f, 1, 0.35f}));
    Path liquid;
    liquid.moveTo({30, 56}).quadTo({50, 50}, {70, 56}).cubicTo({72, 74}, {62, 80}, {50, 80}).cubicTo({38, 80}, {28, 74}, {30, 56}).close();
    p.fill(liquid, Paint::radial({44, 62}, 0, 26, hex(0xFF7A7A), hex(0xC01030)));
    p.stroke(bottle, {2.5f}, Paint::solid(kInk));
    // The cork ends at 25, three units below the top of the neck at 22, and so hides the bottle's
    // upper edge.
    shape(p, Path().roundRect({41, 16, 18, 9}, 3), Paint::vertical(16, 25, hex(0xC08A50), hex(0x6A4020)), kInk, 2);
    shine(p, {40, 52}, {4, 9}, 0.6f, 15);
    // A white cross on the flask.
    p.fillRect({47, 60, 6, 14}, Paint::solid({1, 1, 1, 0.9f}));
    p.fillRect({43, 64, 14, 6}, Paint::solid({1, 1, 1, 0.9f}));
}

void attackUp(Painter& p) {
    badge(p, hex(0xB8501A));
    {
        // The scope drops the sword's move, turn and scale before the arrow, which is placed in
        // icon coordinates.
        PainterScope s(p);
        // Moving before turning makes the sword rotate about its own origin, now at (44, 54),
        // instead of swinging round the icon's corner.
        p.translate({44, 54});
        p.rotate(45);
        p.scale(0.62f);
        drawWeapon(p, WeaponFamily::Sword, hex(0xFF5030));
    }
    upArrow(p, {68, 36}, 14, hex(0xFFB020));
}

void shield(Painter& p) {
    badge(p, hex(0x24508E));
    Path s;
    s.moveTo({50, 18}).quadTo({64, 26}, {78, 26}).quadTo({80, 62}, {50, 84}).quadTo({20, 62}, {22, 26}).quadTo({36, 26}, {50, 18}).close();
    shape(p, s, Paint::linear({22, 18}, {78, 84}, hex(0xE4ECF6), hex(0x6A7A94)), kInk, 2.5f);
    Path inner;
    inner.moveTo({50, 26}).quadTo({60, 32}, {70, 32}).quadTo({70, 60}, {50, 76}).quadTo({30, 60}, {30, 32}).quadTo({40, 32}, {50, 26}).close();
    p.fill(inner, Paint::vertical(26, 76, hex(0x4F9BFF), hex(0x1A4AA8)));
    // Only the right half of the inner field is traced again and darkened, which gives the shield
    // a ridge down the middle.
    p.fill(Path().moveTo({50, 26}).quadTo({60, 32}, {70, 32}).quadTo({70, 60}, {50, 76}).close(), Paint::solid({0, 0, 0, 0.15f}));
    shape(p, starPath({50, 50}, 10, 4, 4), Paint::solid(hex(0xFFE07A)), kInk, 1.2f);
    shine(p, {38, 34}, {5, 8}, 0.45f, 20);
}

void magnet(Painter& p) {
    badge(p, hex(0x7A2A5A));
    // The arc runs from pi down to 0 so it bulges downwards (y points down).
    Path horse;
    horse.moveTo({28, 22}).lineTo({28, 52}).arc({50, 52}, 22, kPi, 0.0f).lineTo({72, 22});
    // The same path is stroked at 18 and then at 13, which leaves a dark rim of 2.5 on either
    // side.
    p.stroke(horse, {18, LineJoin::Round, LineCap::Butt}, Paint::solid(kInk));
    p.stroke(horse, {13, LineJoin::Round, LineCap::Butt}, Paint::vertical(22, 80, hex(0xFF5A5A), hex(0xA81028)));
    // The steel ends are 15 wide over arms of 13 and reach from 16 to 26, so they cap the flat
    // ends at y = 22.
    for (float x : {28.0f, 72.0f}) {
        shape(p, Path().rect({x - 7.5f, 16, 15, 10}), Paint::linear({x - 7, 0}, {x + 7, 0}, hex(0xF4F8FF), hex(0x7E8CA3)), kInk, 2);
    }
    // Coins flying in.
    for (int i = 0; i < 3; ++i) {
        // The coins stand at x 38, 50 and 62, the middle one 4 units higher.
        Vec2 c{38.0f + i * 12, 12.0f - (i % 2) * 4};
        shape(p, Path().circle(c, 5), Paint::radial(c - Vec2{1.5f, 1.5f}, 0, 6, hex(0xFFF0A0), hex(0xE09418)), hex(0x6B3E00), 1.2f);
    }
}

void expUp(Painter& p) {
    badge(p, hex(0x2E8A3A));
    // No scope is used here, so the blend has to be set back by hand; otherwise the star, the text
    // and the arrow would be added to the glow.
    p.setBlend(BlendMode::Additive);
    p.glow({50, 46}, 30, hex(0x9CFF6A, 0.7f));
    p.setBlend(BlendMode::Alpha);
    shape(p, starPath({46, 50}, 24, 11, 5), Paint::radial({42, 42}, 0, 28, hex(0xE8FFB0), hex(0x5CC82A)), kInk, 2.5f);
    TextStyle t = TextStyle::label(15, hex(0xFFFFFF));
    t.align = Align::Center;
    t.valign = VAlign::Middle;
    p.text("EXP", {50, 78}, t);
    upArrow(p, {72, 32}, 12, hex(0x6AE0FF));
}

// Painted from back to front: glow, wings, heart and halo. The heart covers the roots of the
// wings.
void revive(Painter& p) {
    badge(p, hex(0xC89A20));
    p.setBlend(BlendMode::Additive);
    p.glow({50, 50}, 38, hex(0xFFF0A0, 0.6f));
    p.setBlend(BlendMode::Alpha);
    // Wings.
    for (int side = -1; side <= 1; side += 2) {
        // Moves the origin to the centre and flips x for side -1, so one wing outline serves both
        // sides. The scope undoes the flip before the next pass.
        PainterScope s(p);
        p.translate({50, 50});
        p.scale({float(side), 1});
        Path wing;
        wing.moveTo({6, 2}).cubicTo({20, -18}, {36, -22}, {42, -14}).cubicTo({40, -6}, {36, -2}, {32, 0}).cubicTo({34, 4}, {30, 10}, {26, 10})
            .cubicTo({26, 16}, {18, 20}, {8, 14}).close();
        shape(p, wing, Paint::linear({6, -20}, {40, 14}, hex(0xFFFFFF), hex(0xC8D8F0)), kInk, 2);
        p.stroke(Path().moveTo({12, 6}).quadTo({24, -4}, {34, -10}), {1.3f}, Paint::solid(hex(0x8898B8)));
    }
    Path h;
    h.moveTo({50, 70}).cubicTo({38, 62}, {32, 54}, {34, 46}).cubicTo({36, 38}, {46, 38}, {50, 46}).cubicTo({54, 38}, {64, 38}, {66, 46})
        .cubicTo({68, 54}, {62, 62}, {50, 70}).close();
    shape(p, h, Paint::radial({44, 46}, 0, 24, hex(0xFF9A9A), hex(0xD0102E)), kInk, 2.2f);
    // Stroked without a fill, so the flattened ellipse reads as a ring seen at an angle.
    p.stroke(Path().ellipse({50, 24}, {13, 4}), {2.5f}, Paint::solid(hex(0xFFE060)));
    shine(p, {43, 48}, {3, 2}, 0.7f);
}

// Taking the drawing as a template argument makes a separate plain function for each icon, in the
// form registerSprite is given. Fitting the box and tinting come before the drawing, since they
// act on what follows.
template <void (*Fn)(Painter&)>
void booster(Painter& p, const Rect& r, Color tint) {
    enterBox(p, r, kBox);
    p.multiplyTint(tint);
    Fn(p);
}

}  // namespace

// The number in each name is the booster's index, so the order here must match the numbering of
// the boosters.
void registerBoosters() {
    registerSprite("booster_0", booster<potion>);
    registerSprite("booster_1", booster<attackUp>);
    registerSprite("booster_2", booster<shield>);
    registerSprite("booster_3", booster<magnet>);
    registerSprite("booster_4", booster<expUp>);
    registerSprite("booster_5", booster<revive>);
}

}  // namespace fb::sprites
