// The on-screen controls of a level: round buttons for moving, attacking, jumping and
// dashing, the skill icons of the heroes with a kit, and the locked-slot picture.
#include <algorithm>
#include <cmath>

#include "core/art/SpriteKit.h"

namespace fb::sprites {

namespace {

// All drawings below use this 100 by 100 box, with y pointing down; the wrappers at the end fit it
// to the wanted rectangle.
constexpr Vec2 kBox{100, 100};
constexpr Color kInk = hex(0x14121C);
constexpr Color kWhite = hex(0xFFFFFF);

// A glossy round button in `base`; `alpha` lets the moving pad show the fight behind it.
void disc(Painter& p, Color base, float alpha = 1.0f) {
    // Every layer, the shadow and the shine included, is scaled by alpha, so a faded button keeps
    // its balance of light and dark.
    p.softFill(Path().ellipse({50, 95}, {36, 5}), 5, Paint::solid({0, 0, 0, 0.3f * alpha}));
    shape(p, Path().circle({50, 50}, 46), Paint::radial({38, 30}, 4, 66, shade(base, 0.35f).withAlpha(alpha), shade(base, -0.45f).withAlpha(alpha)),
          kInk.withAlpha(alpha), 3);
    p.strokeCircle({50, 50}, 40, 2, Paint::solid({1, 1, 1, 0.25f * alpha}));
    shine(p, {40, 26}, {20, 8}, 0.4f * alpha, -20);
}

// A white glyph with a dark rim.
void glyph(Painter& p, const Path& path) {
    // The dark copy stays in place and the white one goes 2 units higher, so the dark shows along
    // the lower edges like a thickness. The scope keeps that shift from later drawings.
    p.fill(path, Paint::solid(kInk));
    PainterScope s(p);
    p.translate({0, -2});
    p.fill(path, Paint::vertical(20, 80, kWhite, hex(0xDCE6F2)));
}

// Traces the upper edge from left to right and the same edge `thick` lower on the way back. The
// arms hang below the tip because y points down: tip 24, height 20 and thickness 11 end at 55.
Path chevron(float x, float tipY, float w, float h, float thick) {
    Path c;
    c.moveTo({x - w, tipY + h}).lineTo({x, tipY}).lineTo({x + w, tipY + h}).lineTo({x + w, tipY + h + thick})
        .lineTo({x, tipY + thick}).lineTo({x - w, tipY + h + thick}).close();
    return c;
}

// The blade is drawn pointing up from a hilt at the origin, then moved and turned, so angle 0
// points up, positive angles lean right and 180 points down.
void blade(Painter& p, Vec2 hilt, float angleDeg, float length, Color steel) {
    PainterScope s(p);
    p.translate(hilt);
    p.rotate(angleDeg);
    Path b;
    // The point takes the last 8 units, so the length has to be greater than 8 for the edges to
    // run the right way.
    b.moveTo({-4, 0}).lineTo({-4, -length + 8}).lineTo({0, -length}).lineTo({4, -length + 8}).lineTo({4, 0}).close();
    shape(p, b, Paint::linear({-4, 0}, {4, 0}, shade(steel, 0.4f), shade(steel, -0.3f)), kInk, 1.8f);
    // The guard and grip come after the steel and cover its blunt lower end.
    shape(p, Path().roundRect({-11, -1, 22, 5}, 2), Paint::solid(hex(0xE8B030)), kInk, 1.5f);
    shape(p, Path().roundRect({-3, 4, 6, 11}, 2), Paint::solid(hex(0x6A3A1A)), kInk, 1.5f);
}

// ---- controls

void attack(Painter& p) {
    disc(p, hex(0xE0502A));
    // Leaning 35 degrees inwards from hilts 20 units apart, the blades cross at x = 50, about 14
    // units above the hilts. The second lies over the first.
    blade(p, {40, 70}, 35, 46, hex(0xE8EEF6));
    blade(p, {60, 70}, -35, 46, hex(0xE8EEF6));
}

void jump(Painter& p) {
    disc(p, hex(0x3AAA3A));
    glyph(p, chevron(50, 24, 22, 20, 11));
    // The same chevron 22 units lower; the first ends at 55 in the middle of its arms' height
    // range, so the pair reads as one upward movement.
    glyph(p, chevron(50, 46, 22, 20, 11));
}

void dash(Painter& p) {
    disc(p, hex(0x2A7AE0));
    for (float x : {36.0f, 58.0f}) {
        Path c;
        // Drawn as a sideways chevron with its point at x + 14, so the two points lie at 50 and
        // 72, both towards the right.
        c.moveTo({x - 8, 28}).lineTo({x + 14, 50}).lineTo({x - 8, 72}).lineTo({x - 18, 72}).lineTo({x + 4, 50}).lineTo({x - 18, 28}).close();
        glyph(p, c);
    }
    p.line({14, 40}, {24, 40}, 3, Paint::solid({1, 1, 1, 0.6f}));
    p.line({10, 60}, {22, 60}, 3, Paint::solid({1, 1, 1, 0.6f}));
}

void arrow(Painter& p, bool right) {
    disc(p, hex(0x3A4660), 0.75f);
    Path a;
    a.moveTo({30, 50}).lineTo({56, 26}).lineTo({56, 40}).lineTo({72, 40}).lineTo({72, 60}).lineTo({56, 60}).lineTo({56, 74}).close();
    PainterScope s(p);
    // The outline points left; for the right button x becomes 100 - x, which takes the tip from 30
    // to 70. The disc was drawn before this, so its highlight stays on the same side for both
    // buttons.
    if (right) {
        p.translate({100, 0});
        p.scale({-1, 1});
    }
    glyph(p, a);
}

void locked(Painter& p) {
    disc(p, hex(0x3A3A46));
    Color ink = kInk;
    // The shackle is stroked at 8 in dark and then at 5 in grey, leaving a rim of 1.5. Its arc
    // from pi to 2 pi passes over the top, as y points down.
    p.stroke(Path().moveTo({38, 50}).lineTo({38, 40}).arc({50, 40}, 12, kPi, 2 * kPi).lineTo({62, 50}), {8, LineJoin::Round, LineCap::Butt},
             Paint::solid(ink));
    p.stroke(Path().moveTo({38, 50}).lineTo({38, 40}).arc({50, 40}, 12, kPi, 2 * kPi).lineTo({62, 50}), {5, LineJoin::Round, LineCap::Butt},
             Paint::solid(hex(0xB8C0CC)));
    // Starts at 48, above the shackle's ends at 50, and so hides them.
    shape(p, Path().roundRect({31, 48, 38, 28}, 6), Paint::vertical(48, 76, hex(0xFFD96A), hex(0xC07A12)), ink, 2.5f);
    p.fillCircle({50, 60}, 4, Paint::solid(hex(0x3A2410)));
}

// ---- the first hero's skills

// A skill icon's ground: a dark disc with a coloured glow, ringed in gold.
void skillGround(Painter& p, Color glowColor) {
    // Each skill icon calls this first, as the disc would cover anything drawn before it. The
    // additive blend is scoped to the glow, so the caller starts with normal blending.
    shape(p, Path().circle({50, 50}, 46), Paint::radial({50, 44}, 2, 60, shade(glowColor, -0.2f), hex(0x10101A)), kInk, 3);
    p.strokeCircle({50, 50}, 42, 3, Paint::solid(hex(0xE8B030)));
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    p.glow({50, 50}, 34, glowColor.withAlpha(0.5f));
}

void bladeWave(Painter& p) {
    skillGround(p, hex(0x40C8FF));
    Path wave;
    // Two curves join the same end points, the second bent less far out, which leaves a crescent
    // that tapers at both ends.
    wave.moveTo({30, 18}).quadTo({80, 30}, {76, 82}).quadTo({66, 44}, {30, 18}).close();
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    p.fill(wave, Paint::linear({30, 18}, {76, 82}, hex(0xE0FAFF), hex(0x40A8FF)));
    p.stroke(Path().moveTo({22, 34}).quadTo({56, 44}, {58, 80}), {3}, Paint::solid(hex(0xA0E8FF, 0.8f)));
}

void vanishingStep(Painter& p) {
    skillGround(p, hex(0x9A60FF));
    for (int i = 0; i < 3; ++i) {
        // The figures gain strength from left to right, with alpha 0.25, 0.55 and 0.85, so the
        // faint ones look like traces left behind.
        const float a = 0.25f + 0.3f * i;
        Vec2 c{34.0f + i * 14, 50};
        p.fillEllipse(c + Vec2{0, -16}, {7, 7}, Paint::solid(hex(0xC8B0FF, a)));
        p.fillRoundRect({c.x - 8, c.y - 8, 16, 28}, 6, Paint::solid(hex(0xC8B0FF, a)));
    }
    for (float y : {36.0f, 50.0f, 64.0f}) p.line({16, y}, {30, y}, 3, Paint::solid(hex(0xE0D0FF, 0.7f)));
}

void powerUp(Painter& p) {
    skillGround(p, hex(0xFF7A20));
    blade(p, {50, 78}, 0, 56, hex(0xFFE0A0));
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    for (int side = -1; side <= 1; side += 2) {
        Path flame;
        // Multiplying the offsets by side mirrors the flame about x = 50: its foot starts at 44 on
        // the left and at 56 on the right.
        flame.moveTo({50 + side * 6.0f, 70}).quadTo({50 + side * 22.0f, 50}, {50 + side * 12.0f, 24}).quadTo({50 + side * 14.0f, 48}, {50 + side * 4.0f, 56}).close();
        p.fill(flame, Paint::vertical(24, 70, hex(0xFFE060, 0.9f), hex(0xFF4A10, 0.6f)));
    }
}

void heal(Painter& p) {
    skillGround(p, hex(0x40E070));
    Path cross;
    // The arms are 16 wide and run from 24 to 76, so the cross is centred on 50 both ways.
    cross.moveTo({42, 24}).lineTo({58, 24}).lineTo({58, 42}).lineTo({76, 42}).lineTo({76, 58}).lineTo({58, 58}).lineTo({58, 76})
        .lineTo({42, 76}).lineTo({42, 58}).lineTo({24, 58}).lineTo({24, 42}).lineTo({42, 42}).close();
    shape(p, cross, Paint::vertical(24, 76, hex(0xC8FFD0), hex(0x30C050)), kInk, 2.5f);
    sparkle(p, {72, 26}, 8);
}

void swordRain(Painter& p) {
    skillGround(p, hex(0xFFD040));
    // Turned by 180 the blades point down, and the hilt's y plus the length gives the tip: 64, 62
    // and 66, just above the glow.
    blade(p, {30, 30}, 180, 34, hex(0xE8EEF6));
    blade(p, {52, 22}, 180, 40, hex(0xE8EEF6));
    blade(p, {72, 34}, 180, 32, hex(0xE8EEF6));
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    p.glow({50, 80}, 14, hex(0xFFE080, 0.6f));
}

// ---- the second hero's skills

// A war hammer, head up, its haft from `grip` at `angleDeg`.
void hammer(Painter& p, Vec2 grip, float angleDeg, float length) {
    PainterScope s(p);
    p.translate(grip);
    p.rotate(angleDeg);
    shape(p, Path().roundRect({-3, -length, 6, length}, 2), Paint::solid(hex(0x6A3A1A)), kInk, 1.5f);
    // The head overlaps the haft's upper 14 units and rises 6 above it, so it must be drawn after
    // the haft. The grip is the origin, as with the blades.
    shape(p, Path().roundRect({-15, -length - 6, 30, 20}, 4), Paint::linear({-15, 0}, {15, 0}, hex(0xC8D0DC), hex(0x4A5466)),
          kInk, 2);
    p.fillCircle({0, -length + 4}, 3, Paint::solid(hex(0xFF8A2A)));
}

void ironWhirl(Painter& p) {
    skillGround(p, hex(0xFF9A3A));
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    // Each arc is 7 units wider, starts 2.1 radians further round and is 0.2 fainter than the one
    // before, while its sweep stays 1.7. Together they suggest a spin.
    for (int i = 0; i < 3; ++i)
        p.stroke(Path().arc({50, 50}, 22.0f + 7 * i, 0.3f + 2.1f * i, 2.0f + 2.1f * i), {4},
                 Paint::solid(hex(0xFFD08A, 0.8f - 0.2f * i)));
    // Back to normal blending, or the hammer's dark parts would vanish into the glow.
    p.setBlend(BlendMode::Alpha);
    hammer(p, {50, 52}, 60, 26);
}

void stoneGuard(Painter& p) {
    skillGround(p, hex(0xFFB040));
    Path dome;
    // Two mirrored curves meet at (50, 22) with level tangents, so the dome has no peak there.
    dome.moveTo({24, 74}).quadTo({24, 22}, {50, 22}).quadTo({76, 22}, {76, 74}).close();
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    p.fill(dome, Paint::vertical(22, 74, hex(0xFFE0A0, 0.7f), hex(0xFF7A1A, 0.3f)));
    p.stroke(dome, {3}, Paint::solid(hex(0xFFE6A0)));
    // The hammer goes over the see-through dome in normal blending, so it stays solid.
    p.setBlend(BlendMode::Alpha);
    hammer(p, {38, 70}, 35, 28);
}

void forgeAura(Painter& p) {
    skillGround(p, hex(0xFF5A10));
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    for (int i = 0; i < 5; ++i) {
        // Heights alternate between 22 and 32, and the tip adds another 10, so the flames end at y
        // 42 and 32 in turn.
        const float x = 28.0f + 11 * i, h = 22.0f + 10 * (i % 2);
        Path flame;
        flame.moveTo({x - 5, 74}).quadTo({x - 8, 74 - h * 0.6f}, {x, 74 - h - 10}).quadTo({x + 8, 74 - h * 0.6f}, {x + 5, 74}).close();
        p.fill(flame, Paint::vertical(74 - h - 10, 74, hex(0xFFE060, 0.9f), hex(0xFF3A00, 0.5f)));
    }
}

void quakeWave(Painter& p) {
    skillGround(p, hex(0xC08040));
    for (int i = 0; i < 3; ++i) {
        // The slabs grow from 16 to 25 to 34 as they move right, which makes the wave seem to rise
        // as it travels.
        const float x = 30.0f + 18 * i, h = 16.0f + 9 * i;
        Path slab;
        slab.moveTo({x - 8, 74}).lineTo({x - 5, 74 - h}).lineTo({x + 1, 74 - h - 6}).lineTo({x + 8, 74}).close();
        shape(p, slab, Paint::vertical(74 - h, 74, hex(0xA89070), hex(0x5A4632)), kInk, 2);
    }
    // Drawn last, so the ground line runs over the lower edges of the slabs.
    p.line({18, 76}, {82, 76}, 3, Paint::solid(hex(0xFF8A2A)));
}

void anvilFall(Painter& p) {
    skillGround(p, hex(0x9A50FF));
    hammer(p, {50, 78}, 0, 38);
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    p.glow({50, 80}, 16, hex(0xC080FF, 0.7f));
    // The rays fan out from the point of impact. The middle one ends at (50, 70) and the outermost
    // ones at (22, 62) and (78, 62), so the outer rays are longer.
    for (int i = -2; i <= 2; ++i) p.line({50, 80}, {50 + i * 14.0f, 70 - std::abs(i) * 4.0f}, 2, Paint::solid(hex(0xE0C0FF, 0.7f)));
}

// ---- the third hero's skills

// An arrow of light from `tail` to `tip`.
void arrowOfLight(Painter& p, Vec2 tail, Vec2 tip, Color c) {
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    p.line(tail, tip, 3, Paint::solid(c));
    // The direction scaled to length 1. The lower bound avoids a division by zero when tail and
    // tip coincide; the head then shrinks to a point.
    const Vec2 d = (tip - tail) * (1.0f / std::max(0.001f, (tip - tail).length()));
    const Vec2 n{-d.y, d.x};
    Path head;
    // The head goes 6 units beyond the tip and 4 back, with 5 to either side along n, so leave
    // room past the tip when placing an arrow.
    head.moveTo(tip + d * 6).lineTo(tip - d * 4 + n * 5).lineTo(tip - d * 4 - n * 5).close();
    p.fill(head, Paint::solid(hex(0xFFFFFF)));
}

void fanShot(Painter& p) {
    skillGround(p, hex(0x60E060));
    for (int i = -2; i <= 2; ++i) {
        // The angles run from -0.6 to 0.6 radians in steps of 0.3. The sine is subtracted because
        // y points down, and the extra 6 tilts the whole fan up: the middle arrow ends at (78,
        // 54).
        const float a = i * 0.3f;
        arrowOfLight(p, {26, 60}, {26 + 52 * std::cos(a), 60 - 52 * std::sin(a) - 6}, hex(0xC8FFC8));
    }
}

void recoilShot(Painter& p) {
    skillGround(p, hex(0xFFD040));
    arrowOfLight(p, {22, 50}, {84, 50}, hex(0xFFE8A0));
    for (float y : {36.0f, 64.0f}) p.line({18, y}, {36, y}, 3, Paint::solid(hex(0xFFE0A0, 0.6f)));
}

void huntersFocus(Painter& p) {
    skillGround(p, hex(0x40FF80));
    p.strokeCircle({50, 50}, 22, 4, Paint::solid(hex(0xC8FFD0)));
    // Each mark crosses the ring, whose radius is 22, and stops 14 units from the centre, which
    // leaves the middle of the sight open.
    p.line({50, 18}, {50, 36}, 4, Paint::solid(hex(0xC8FFD0)));
    p.line({50, 64}, {50, 82}, 4, Paint::solid(hex(0xC8FFD0)));
    p.line({18, 50}, {36, 50}, 4, Paint::solid(hex(0xC8FFD0)));
    p.line({64, 50}, {82, 50}, 4, Paint::solid(hex(0xC8FFD0)));
}

void rapidFire(Painter& p) {
    skillGround(p, hex(0x40C0FF));
    // Each arrow lies 16 lower and 6 further right than the last, so the shots look fired one
    // after another.
    for (int i = 0; i < 3; ++i) arrowOfLight(p, {22.0f + 6 * i, 34.0f + 16 * i}, {78.0f + 6 * i, 34.0f + 16 * i}, hex(0xB0E8FF));
}

void starBarrage(Painter& p) {
    skillGround(p, hex(0xA060FF));
    // The tips alternate between 64 and 72, which keeps the falling arrows from forming a straight
    // row.
    for (int i = 0; i < 4; ++i) arrowOfLight(p, {28.0f + 14 * i, 20}, {28.0f + 14 * i, 64.0f + (i % 2) * 8}, hex(0xE0C8FF));
    sparkle(p, {72, 26}, 8);
}

// ---- the fourth hero's skills

// A spear from `butt` to `tip`: a shaft with a leaf head.
void spear(Painter& p, Vec2 butt, Vec2 tip, Color steel) {
    // Unit direction along the shaft, guarded against equal ends; n below is at right angles to it
    // and gives the head its width.
    const Vec2 d = (tip - butt) * (1.0f / std::max(0.001f, (tip - butt).length()));
    const Vec2 n{-d.y, d.x};
    // The shaft stops 10 units short of the tip. The head reaches back 14, so it covers the joint.
    p.line(butt, tip - d * 10, 4, Paint::solid(hex(0x8A5A30)));
    Path head;
    head.moveTo(tip + d * 4).lineTo(tip - d * 8 + n * 6).lineTo(tip - d * 14).lineTo(tip - d * 8 - n * 6).close();
    shape(p, head, Paint::solid(steel), kInk, 1.5f);
}

void phantomLance(Painter& p) {
    skillGround(p, hex(0x3FE0C8));
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    // The spears overlap and step up and to the right. The alpha of 0.4, 0.7 and 1 applies to the
    // heads, so the foremost one is the clearest.
    for (int i = 0; i < 3; ++i) spear(p, {18.0f + 6 * i, 66.0f - 6 * i}, {80.0f + 2 * i, 40.0f - 4 * i}, hex(0xA0FFF0, 0.4f + 0.3f * i));
}

void spikeField(Painter& p) {
    skillGround(p, hex(0x30B0A0));
    for (int i = 0; i < 3; ++i) {
        // The middle spike is 52 tall and the outer ones 38. With centres 20 apart and feet 18
        // wide, a gap of 2 is left between them.
        const float x = 30.0f + 20 * i, h = i == 1 ? 52.0f : 38.0f;
        Path spike;
        spike.moveTo({x - 9, 76}).lineTo({x, 76 - h}).lineTo({x + 9, 76}).close();
        shape(p, spike, Paint::linear({x, 76 - h}, {x, 76}, hex(0xB0FFF0), hex(0x3A4A48)), kInk, 2);
    }
}

void warCry(Painter& p) {
    skillGround(p, hex(0xFF6A3D));
    // The rings fade as they widen: alpha is about 0.71 at radius 14, 0.5 at 24 and 0.29 at 34.
    for (float r : {14.0f, 24.0f, 34.0f}) p.strokeCircle({50, 50}, r, 3, Paint::solid(hex(0xFFD080, 1.0f - r / 48.0f)));
    spear(p, {50, 82}, {50, 20}, hex(0xECFAF6));
}

void lanceRain(Painter& p) {
    skillGround(p, hex(0xFF4030));
    // The spears all lean 16 units to the right as they fall, with tips at 60 and 70 in turn.
    for (int i = 0; i < 4; ++i) spear(p, {20.0f + 16 * i, 18}, {36.0f + 16 * i, 60.0f + (i % 2) * 10}, hex(0xC8FFF4));
}

void callToArms(Painter& p) {
    skillGround(p, hex(0xE0B040));
    spear(p, {26, 80}, {44, 18}, hex(0xECFAF6));
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    // The same spear 30 units to the right, added as light, so it looks like a ghostly companion
    // of the solid one.
    spear(p, {56, 80}, {74, 18}, hex(0x80FFE8, 0.7f));
}

// ---- skills of the dagger hero

// A short curved dagger, hilt at `hilt`, pointing up turned by `angleDeg`.
void dagger(Painter& p, Vec2 hilt, float angleDeg, float length, Color steel) {
    PainterScope s(p);
    p.translate(hilt);
    p.rotate(angleDeg);
    Path b;
    // The tip lies 2 units right of the axis and the two sides bulge differently, which gives the
    // curve. As with the blades, the hilt is the origin and angle 0 points up.
    b.moveTo({-3.5f, 0}).quadTo({-5, -length * 0.6f}, {2, -length}).quadTo({4, -length * 0.5f}, {3.5f, 0}).close();
    shape(p, b, Paint::linear({-4, 0}, {4, 0}, shade(steel, 0.4f), shade(steel, -0.3f)), kInk, 1.6f);
    shape(p, Path().roundRect({-8, -1, 16, 4}, 2), Paint::solid(hex(0xD04AB8)), kInk, 1.4f);
    shape(p, Path().roundRect({-2.5f, 3, 5, 9}, 2), Paint::solid(hex(0x2E2238)), kInk, 1.4f);
}

// A spinning blade of `edges` hooked edges.
void spinBlade(Painter& p, Vec2 at, float radius, int edges, Color steel) {
    PainterScope s(p);
    p.translate(at);
    for (int i = 0; i < edges; ++i) {
        // An inner scope for each edge, so every turn is counted from the start and does not add
        // to the one before: three edges stand at 0, 120 and 240 degrees.
        PainterScope e(p);
        p.rotate(360.0f * static_cast<float>(i) / static_cast<float>(edges));
        Path hook;
        hook.moveTo({radius * 0.15f, -radius * 0.15f}).quadTo({radius * 0.8f, -radius * 0.3f}, {radius, radius * 0.2f})
            .quadTo({radius * 0.6f, 0}, {radius * 0.15f, radius * 0.15f}).close();
        shape(p, hook, Paint::solid(steel), kInk, 1.4f);
    }
    // Drawn last to hide the roots of the edges. Their corners lie about 0.21 of the radius out,
    // just inside the hub's 0.22.
    shape(p, Path().circle({0, 0}, radius * 0.22f), Paint::solid(hex(0xD04AB8)), kInk, 1.2f);
}

void shadowBoomerang(Painter& p) {
    skillGround(p, hex(0xB040FF));
    // The painter's own arc is given degrees, unlike the path's arc, which takes radians. From 200
    // to 520 it sweeps 320, leaving a gap of 40 on the left.
    p.arc({50, 56}, 28, 200, 520, 4, Paint::solid(hex(0xE8C8FF, 0.8f)));
    spinBlade(p, {70, 36}, 20, 3, hex(0xF0E8FF));
}

void nightBurst(Painter& p) {
    skillGround(p, hex(0x7020C0));
    p.fillCircle({50, 52}, 16, Paint::solid(hex(0x1A0E2A)));
    for (int i = 0; i < 10; ++i) {
        // 0.628 is about a tenth of a full turn in radians, so the ten rays are evenly spread.
        // They start at radius 20, just outside the ring drawn below.
        const float a = static_cast<float>(i) * 0.628f;
        p.line({50 + 20 * std::cos(a), 52 + 20 * std::sin(a)}, {50 + 36 * std::cos(a), 52 + 36 * std::sin(a)}, 3.5f,
               Paint::solid(hex(0xE0A0FF)));
    }
    p.strokeCircle({50, 52}, 18, 3, Paint::solid(hex(0xFF5AE0)));
}

void bladeRing(Painter& p) {
    skillGround(p, hex(0xFF40B0));
    for (int i = 0; i < 8; ++i) {
        // 0.785 is about an eighth of a turn. Neighbouring centres are then some 21 units apart,
        // so blades of radius 9 do not touch.
        const float a = static_cast<float>(i) * 0.785f;
        spinBlade(p, {50 + 28 * std::cos(a), 50 + 28 * std::sin(a)}, 9, 2, hex(0xF8E8FF));
    }
    p.fillCircle({50, 50}, 6, Paint::solid(hex(0xFF5AE0)));
}

void killingIntent(Painter& p) {
    skillGround(p, hex(0xC040FF));
    dagger(p, {50, 78}, 0, 54, hex(0xF0E8FF));
    for (float x : {26.0f, 74.0f}) p.line({x, 70}, {x, 34}, 3, Paint::solid(hex(0xE0A0FF, 0.7f)));
    sparkle(p, {70, 24}, 7);
}

void finalShadow(Painter& p) {
    skillGround(p, hex(0xE02060));
    // Mirrored about x = 50, the daggers cross there at a height of about 51, the second over the
    // first.
    dagger(p, {34, 74}, 35, 50, hex(0xF0E8FF));
    dagger(p, {66, 74}, -35, 50, hex(0xF0E8FF));
    // From 200 to 340 degrees the arc passes 270, which is straight up here, so it spans the
    // points of the daggers.
    p.arc({50, 40}, 30, 200, 340, 4, Paint::solid(hex(0xFFC8F4, 0.85f)));
}

// Turns a drawing that takes just a painter into the function registerSprite is given, with the
// box fitted and the tint set before it runs.
template <void (*Fn)(Painter&)>
void sprite(Painter& p, const Rect& r, Color tint) {
    enterBox(p, r, kBox);
    p.multiplyTint(tint);
    Fn(p);
}

}  // namespace

void registerControls() {
    registerSprite("ctrl_attack", sprite<attack>);
    registerSprite("ctrl_jump", sprite<jump>);
    registerSprite("ctrl_dash", sprite<dash>);
    // The arrow needs to know its direction, which the template cannot pass on, so these two
    // buttons repeat the wrapper's steps themselves.
    registerSprite("ctrl_left", [](Painter& p, const Rect& r, Color t) {
        enterBox(p, r, kBox);
        p.multiplyTint(t);
        arrow(p, false);
    });
    registerSprite("ctrl_right", [](Painter& p, const Rect& r, Color t) {
        enterBox(p, r, kBox);
        p.multiplyTint(t);
        arrow(p, true);
    });
    registerSprite("icon_lock", sprite<locked>);
    // Skill names are built from the hero's name and a slot from 0 to 4. To change which picture a
    // slot shows, change the function here and leave the name alone.
    registerSprite("skill_Player1_0", sprite<bladeWave>);
    registerSprite("skill_Player1_1", sprite<vanishingStep>);
    registerSprite("skill_Player1_2", sprite<powerUp>);
    registerSprite("skill_Player1_3", sprite<heal>);
    registerSprite("skill_Player1_4", sprite<swordRain>);
    registerSprite("skill_Player2_0", sprite<ironWhirl>);
    registerSprite("skill_Player2_1", sprite<stoneGuard>);
    registerSprite("skill_Player2_2", sprite<forgeAura>);
    registerSprite("skill_Player2_3", sprite<quakeWave>);
    registerSprite("skill_Player2_4", sprite<anvilFall>);
    registerSprite("skill_Player3_0", sprite<fanShot>);
    registerSprite("skill_Player3_1", sprite<recoilShot>);
    registerSprite("skill_Player3_2", sprite<huntersFocus>);
    registerSprite("skill_Player3_3", sprite<rapidFire>);
    registerSprite("skill_Player3_4", sprite<starBarrage>);
    registerSprite("skill_Player4_0", sprite<phantomLance>);
    registerSprite("skill_Player4_1", sprite<spikeField>);
    registerSprite("skill_Player4_2", sprite<warCry>);
    registerSprite("skill_Player4_3", sprite<lanceRain>);
    registerSprite("skill_Player4_4", sprite<callToArms>);
    registerSprite("skill_Player5_0", sprite<shadowBoomerang>);
    registerSprite("skill_Player5_1", sprite<nightBurst>);
    registerSprite("skill_Player5_2", sprite<bladeRing>);
    registerSprite("skill_Player5_3", sprite<killingIntent>);
    registerSprite("skill_Player5_4", sprite<finalShadow>);
}

}  // namespace fb::sprites
