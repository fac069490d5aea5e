// Currency and status icons: coin, gem, stars, lock, heart, the sound toggles.
#include <cmath>

#include "core/art/SpriteKit.h"

namespace fb::sprites {

namespace {

// Design space of the icons: the coordinates below run from 0 to 100 with y growing downwards,
// whatever the size of the target rectangle. enterBox therefore has to come before the first
// drawing call.
constexpr Vec2 kBox{100, 100};

void coin(Painter& p, const Rect& r, Color tint) {
    enterBox(p, r, kBox);
    // Set before the first fill, so the tint applies to the shadow, ink and highlights as well as
    // to the gold.
    p.multiplyTint(tint);
    Color ink = hex(0x6B3E00);
    p.softFill(Path().ellipse({52, 92}, {34, 6}), 6, Paint::solid({0, 0, 0, 0.35f}));
    shape(p, Path().circle({50, 50}, 44), Paint::radial({36, 32}, 4, 62, hex(0xFFF3A6), hex(0xE09418)), ink, 3);
    p.strokeCircle({50, 50}, 33, 3.5f, Paint::solid(hex(0xC27A0E)));
    p.fillCircle({50, 50}, 31, Paint::radial({42, 40}, 0, 40, hex(0xFFE476), hex(0xE8A82A)));
    // Embossed crown-star.
    Path star = starPath({51, 52}, 19, 8, 5);
    p.fill(star, Paint::solid(hex(0xB8700C)));
    // The light star is the same path moved up and left, so the dark one drawn before it stays
    // visible as a rim at the lower right. The opposite translate afterwards brings the offset
    // back to zero, otherwise the shine and sparkle would be shifted too.
    p.translate({-1.5f, -2});
    p.fill(star, Paint::vertical(32, 70, hex(0xFFF6C0), hex(0xF2B833)));
    p.translate({1.5f, 2});
    shine(p, {36, 28}, {16, 8}, 0.55f, -35);
    sparkle(p, {76, 22}, 9);
}

void gem(Painter& p, const Rect& r, Color tint) {
    enterBox(p, r, kBox);
    p.multiplyTint(tint);
    Color ink = hex(0x0E2450);
    // The facets below repeat these five corners and add two inner points, (38, 38) and (62, 38).
    // Moving a corner here means moving it in the facets and in the line list as well, or gaps
    // appear between the fills.
    Vec2 outline[] = {{12, 38}, {30, 14}, {70, 14}, {88, 38}, {50, 90}};
    p.softFill(Path().ellipse({50, 93}, {26, 5}), 5, Paint::solid({0, 0, 0, 0.35f}));
    p.fillPolygon(outline, Paint::linear({20, 14}, {80, 90}, hex(0x9BEBFF), hex(0x1A5FD0)));
    // Facets: crown and pavilion.
    Color light = hex(0xD8FAFF), mid = hex(0x5CC8FF), deep = hex(0x1C4FB8);
    // Three crown facets fill y 14 to 38, then three pavilion facets run from y 38 down to the
    // shared tip at (50, 90). They get darker from left to right, which puts the light at the
    // upper left.
    p.fillPolygon(std::vector<Vec2>{{30, 14}, {70, 14}, {62, 38}, {38, 38}}, Paint::vertical(14, 38, light, mid));
    p.fillPolygon(std::vector<Vec2>{{12, 38}, {30, 14}, {38, 38}}, Paint::solid(shade(mid, 0.25f)));
    p.fillPolygon(std::vector<Vec2>{{88, 38}, {70, 14}, {62, 38}}, Paint::solid(shade(mid, -0.15f)));
    p.fillPolygon(std::vector<Vec2>{{12, 38}, {38, 38}, {50, 90}}, Paint::linear({12, 38}, {50, 90}, shade(mid, 0.2f), mid));
    p.fillPolygon(std::vector<Vec2>{{38, 38}, {62, 38}, {50, 90}}, Paint::linear({50, 38}, {50, 90}, shade(light, -0.1f), mid));
    p.fillPolygon(std::vector<Vec2>{{62, 38}, {88, 38}, {50, 90}}, Paint::linear({88, 38}, {50, 90}, mid, deep));
    StrokeStyle facet{1.4f};
    Vec2 lines[][2] = {{{12, 38}, {88, 38}}, {{38, 38}, {50, 90}}, {{62, 38}, {50, 90}}, {{30, 14}, {38, 38}}, {{70, 14}, {62, 38}}};
    for (auto& l : lines) p.line(l[0], l[1], facet.width, Paint::solid({1, 1, 1, 0.35f}));
    // Drawn after the facets and their white lines, so the ink covers the outer edges and line
    // ends.
    p.polyline(outline, {3}, Paint::solid(ink), true);
    shine(p, {42, 22}, {10, 4}, 0.7f, -10);
    sparkle(p, {78, 20}, 10);
    sparkle(p, {30, 58}, 5, {1, 1, 1, 0.8f});
}

void star(Painter& p, const Rect& r, Color tint, bool filled) {
    enterBox(p, r, kBox);
    p.multiplyTint(tint);
    // Both states use this same outline, so switching between filled and empty does not move the
    // silhouette. The centre is below the middle of the box because a five-pointed star standing
    // upright reaches 47 above its centre but only about 38 below it (47 * cos 36°), which spans
    // roughly 7 to 92.
    Path outer = starPath({50, 54}, 47, 21, 5);
    if (filled) {
        p.softFill(starPath({50, 58}, 44, 20, 5), 5, Paint::solid({0, 0, 0, 0.3f}));
        shape(p, outer, Paint::radial({46, 40}, 0, 52, hex(0xFFF2A0), hex(0xF29A12)), hex(0x7A3C00), 3);
        p.fill(starPath({50, 54}, 32, 14, 5), Paint::vertical(20, 80, {1, 1, 1, 0.35f}, {1, 1, 1, 0}));
        shine(p, {38, 36}, {9, 5}, 0.6f, -30);
    } else {
        shape(p, outer, Paint::vertical(8, 96, hex(0x4A4A5C), hex(0x2A2A36)), hex(0x14141C), 3);
        p.stroke(starPath({50, 54}, 38, 17, 5), {2}, Paint::solid({1, 1, 1, 0.12f}));
    }
}

void lock(Painter& p, const Rect& r, Color tint) {
    enterBox(p, r, kBox);
    p.multiplyTint(tint);
    Color ink = hex(0x1E1A24);
    // The shackle is one path stroked twice: 14 wide in ink, then 9 wide in steel, which leaves
    // 2.5 of ink on each side. Both copies of the path must stay identical. The arc runs from (30,
    // 34) over the top at y 14 to (70, 34), and the legs end at y 50.
    p.stroke(Path().moveTo({30, 50}).lineTo({30, 34}).arc({50, 34}, 20, kPi, 2 * kPi).lineTo({70, 50}), {14, LineJoin::Round, LineCap::Butt},
             Paint::solid(ink));
    p.stroke(Path().moveTo({30, 50}).lineTo({30, 34}).arc({50, 34}, 20, kPi, 2 * kPi).lineTo({70, 50}), {9, LineJoin::Round, LineCap::Butt},
             Paint::linear({28, 0}, {72, 0}, hex(0xE8EEF6), hex(0x707C90)));
    // The body starts at y 44 and is drawn after the shackle, so it hides the flat ends of the
    // legs.
    shape(p, Path().roundRect({18, 44, 64, 48}, 10), Paint::vertical(44, 92, hex(0xFFD96A), hex(0xC07A12)), ink, 3);
    p.fillRoundRect({22, 48, 56, 10}, 5, Paint::solid({1, 1, 1, 0.35f}));
    p.fillCircle({50, 64}, 7, Paint::solid(hex(0x3A2410)));
    // The slot starts at y 66, inside the round part that reaches down to 71, so the two merge
    // into one keyhole.
    p.fillPolygon(std::vector<Vec2>{{46, 66}, {54, 66}, {56, 82}, {44, 82}}, Paint::solid(hex(0x3A2410)));
}

void heart(Painter& p, const Rect& r, Color tint) {
    enterBox(p, r, kBox);
    p.multiplyTint(tint);
    Path h;
    // Starts at the bottom tip, goes up the left side to the notch at (50, 28) and comes back down
    // the right. The control points mirror around x 50, for example 4 with 96 and 40 with 60, so a
    // change on one side needs its twin on the other.
    h.moveTo({50, 90}).cubicTo({20, 70}, {4, 50}, {8, 32}).cubicTo({12, 12}, {40, 8}, {50, 28})
        .cubicTo({60, 8}, {88, 12}, {92, 32}).cubicTo({96, 50}, {80, 70}, {50, 90}).close();
    shape(p, h, Paint::radial({36, 32}, 0, 70, hex(0xFF8A8A), hex(0xC8102E)), hex(0x4A0010), 3);
    shine(p, {30, 32}, {10, 6}, 0.6f, -40);
}

// A round blue toggle with a speaker: sound waves when on, a red slash when off.
void sound(Painter& p, const Rect& r, Color tint, bool on) {
    enterBox(p, r, kBox);
    p.multiplyTint(tint);
    Color ink = hex(0x0A1E44);
    p.softFill(Path().ellipse({50, 94}, {34, 5}), 5, Paint::solid({0, 0, 0, 0.35f}));
    shape(p, Path().circle({50, 50}, 44), Paint::radial({38, 30}, 4, 64, hex(0x8CD0FF), hex(0x1A5CC8)), ink, 3);
    shine(p, {38, 26}, {18, 8}, 0.45f, -20);
    Path speaker;
    speaker.moveTo({24, 40}).lineTo({36, 40}).lineTo({52, 26}).lineTo({52, 74}).lineTo({36, 60}).lineTo({24, 60}).close();
    shape(p, speaker, Paint::vertical(26, 74, hex(0xFFFFFF), hex(0xD8E4F4)), ink, 2.5f);
    if (on) {
        // Two arcs around the speaker's front edge, with radii 12 and 22, each opening about 50
        // degrees above and below the horizontal.
        for (int i = 0; i < 2; ++i) {
            const float radius = 12.0f + 10.0f * i;
            p.stroke(Path().arc({52, 50}, radius, -kPi * 0.28f, kPi * 0.28f), {4.5f, LineJoin::Round, LineCap::Round},
                     Paint::solid(hex(0xFFFFFF)));
        }
        // Leaves before the red cross, which belongs to the off state only.
        return;
    }
    // Each bar is laid down as 9 of ink and then 5.5 of red, leaving a 1.75 border on both sides.
    // Since the second bar comes after the first is finished, its ink cuts across the first one
    // where they meet at (70, 50).
    p.line({60, 36}, {80, 64}, 9, Paint::solid(ink));
    p.line({60, 36}, {80, 64}, 5.5f, Paint::solid(hex(0xFF4A3A)));
    p.line({80, 36}, {60, 64}, 9, Paint::solid(ink));
    p.line({80, 36}, {60, 64}, 5.5f, Paint::solid(hex(0xFF4A3A)));
}

// A gear: the settings.
void gear(Painter& p, const Rect& r, Color tint) {
    enterBox(p, r, kBox);
    p.multiplyTint(tint);
    Color ink = hex(0x0A1E44);
    Path teeth;
    // Sixteen corners, 22.5 degrees apart, alternate between radius 44 and 32, which gives eight
    // pointed teeth. Corner 0 lies at (94, 50) and corner 1 at about (79.6, 62.2). The count must
    // stay even, or two outer corners would end up side by side where the path closes.
    for (int i = 0; i < 16; ++i) {
        const float a = kPi * 2.0f * static_cast<float>(i) / 16.0f;
        const float radius = i % 2 == 0 ? 44.0f : 32.0f;
        Vec2 at{50 + radius * std::cos(a), 50 + radius * std::sin(a)};
        if (i == 0) teeth.moveTo(at);
        else teeth.lineTo(at);
    }
    // Joins corner 15 back to corner 0, so the loop does not repeat the first point.
    teeth.close();
    shape(p, teeth, Paint::vertical(6, 94, hex(0xFFFFFF), hex(0xC8D4E4)), ink, 3);
    // The hub is a painted blue disc rather than a hole, so the background does not show through
    // it.
    shape(p, Path().circle({50, 50}, 14), Paint::solid(hex(0x1A5CC8)), ink, 3);
}

}  // namespace

void registerIcons() {
    registerSprite("coin", coin);
    registerSprite("gem", gem);
    // star and sound take an extra flag. The lambdas fix it and so have the same three parameters
    // as the plain drawing functions.
    registerSprite("star_filled", [](Painter& p, const Rect& r, Color t) { star(p, r, t, true); });
    registerSprite("star_empty", [](Painter& p, const Rect& r, Color t) { star(p, r, t, false); });
    registerSprite("lock", lock);
    registerSprite("heart", heart);
    registerSprite("icon_sound_on", [](Painter& p, const Rect& r, Color t) { sound(p, r, t, true); });
    registerSprite("icon_settings", [](Painter& p, const Rect& r, Color t) { gear(p, r, t); });
    registerSprite("icon_sound_off", [](Painter& p, const Rect& r, Color t) { sound(p, r, t, false); });
}

}  // namespace fb::sprites
