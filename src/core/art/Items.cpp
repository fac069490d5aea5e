// Equipment icons (weapon, armor and crystal of each family) and the rarity frames.
#include <cmath>
#include <string>

#include "core/art/SpriteKit.h"

namespace fb::sprites {

namespace {

constexpr Vec2 kBox{100, 100};
constexpr Color kInk = hex(0x1E1A24);

// Expects the box and tint to be set up already by itemIcon. The glow has its own scope so that
// its translation and additive blending end before the weapon is placed; without it the two
// translations would add up to (100, 102).
void weaponIcon(Painter& p, WeaponFamily family, Color tint) {
    {
        PainterScope s(p);
        p.translate({50, 50});
        p.setBlend(BlendMode::Additive);
        p.glow({0, 0}, 46, tint.withAlpha(0.35f));
    }
    // Moves first, then turns and scales, so the weapon rotates around its own origin at (50, 52).
    // This transform is left in place on return, so anything added after drawWeapon would be drawn
    // in the weapon's space.
    p.translate({50, 52});
    p.rotate(family == WeaponFamily::Bow ? -30.0f : 45.0f);
    p.scale(family == WeaponFamily::Dagger ? 0.95f : 1.0f);
    drawWeapon(p, family, tint);
}

void armorIcon(Painter& p, WeaponFamily family, Color tint) {
    HeroPalette pal = heroPalette(family);
    // Dagger and bow wear the palette's second colour, the other families a steel grey.
    Color plate = family == WeaponFamily::Dagger || family == WeaponFamily::Bow ? pal.second : hex(0xC9D4E3);
    bool heavy = family == WeaponFamily::Hammer;
    p.softFill(Path().ellipse({50, 92}, {30, 5}), 5, Paint::solid({0, 0, 0, 0.35f}));
    // Torso.
    Path body;
    // Half the torso width; the shoulders and belt are derived from it. With 30 the torso spans x
    // 20 to 80, the shoulders sit at 18 and 82, and the belt runs from 24 to 76, matching the
    // torso's lower corners.
    float w = heavy ? 30 : 26;
    body.moveTo({50 - w, 26}).quadTo({50, 18}, {50 + w, 26}).lineTo({50 + w - 4, 62}).quadTo({50, 92}, {50 - w + 4, 62}).close();
    shape(p, body, Paint::linear({20, 20}, {80, 90}, shade(plate, 0.35f), shade(plate, -0.4f)), kInk, 2.5f);
    // Tabard in the hero colour.
    Path tabard;
    tabard.moveTo({40, 28}).lineTo({60, 28}).lineTo({58, 72}).lineTo({50, 82}).lineTo({42, 72}).close();
    p.fill(tabard, Paint::vertical(28, 82, shade(pal.main, 0.15f), shade(pal.main, -0.35f)));
    p.stroke(tabard, {1.5f}, Paint::solid(shade(pal.main, -0.6f)));
    // Emblem tinted by rarity.
    shape(p, starPath({50, 48}, 8, 3.5f, 4, -90), Paint::solid(tint), kInk, 1.2f);
    // Shoulders.
    for (int side = -1; side <= 1; side += 2) {
        Vec2 c{50 + side * (w + 2), 28};
        shape(p, Path().ellipse(c, {heavy ? 15.0f : 12.0f, heavy ? 11.0f : 9.0f}),
              Paint::radial(c - Vec2{3, 4}, 0, 16, shade(plate, 0.45f), shade(plate, -0.35f)), kInk, 2.5f);
        p.strokeCircle(c, heavy ? 9.0f : 6.0f, 1.6f, Paint::solid(tint.withAlpha(0.9f)));
    }
    // Belt.
    shape(p, Path().roundRect({50 - w + 4, 60, 2 * w - 8, 7}, 3), Paint::solid(hex(0x5A3A22)), kInk, 1.8f);
    shape(p, Path().roundRect({45, 59, 10, 9}, 2), Paint::vertical(59, 68, hex(0xFFE07A), hex(0xB97A12)), kInk, 1.5f);
    shine(p, {36, 36}, {6, 12}, 0.35f, 20);
}

void crystalIcon(Painter& p, WeaponFamily family, Color tint) {
    HeroPalette pal = heroPalette(family);
    // Moves 35% of the way from the hero colour to the tint, so the family stays recognisable at
    // any rarity.
    Color base = lerp(pal.main, tint, 0.35f);
    {
        PainterScope s(p);
        p.setBlend(BlendMode::Additive);
        p.glow({50, 50}, 48, base.withAlpha(0.55f));
    }
    p.softFill(Path().ellipse({50, 90}, {26, 5}), 5, Paint::solid({0, 0, 0, 0.35f}));
    struct Shard {
        Vec2 base;
        float height, width, lean;
    };
    // Drawn in this order, so the tall middle shard comes last and overlaps the two leaning ones.
    const Shard shards[] = {{{32, 86}, 40, 9, -14}, {{68, 86}, 44, 9, 14}, {{50, 88}, 72, 13, 0}};
    for (const Shard& s : shards) {
        // s.base is the foot of the shard, while plain base is the colour. For the middle shard
        // the foot (50, 88) gives the tip (50, 16), shoulders three quarters of the way up at (37,
        // 34) and (63, 34), and a bottom edge from x 40.9 to 59.1.
        Vec2 tip = s.base + Vec2{s.lean, -s.height};
        Vec2 side{s.width, 0};
        Vec2 shoulderL = lerp(s.base, tip, 0.75f) - side, shoulderR = lerp(s.base, tip, 0.75f) + side;
        Vec2 outline[] = {s.base - side * 0.7f, shoulderL, tip, shoulderR, s.base + side * 0.7f};
        p.fillPolygon(outline, Paint::linear(shoulderL, shoulderR, shade(base, 0.55f), shade(base, -0.35f)));
        // Covers the left part of the shard, up to its centre line, with a pale layer so that it
        // reads as a lit facet.
        Vec2 face[] = {s.base, lerp(s.base, tip, 0.75f), tip, shoulderL, s.base - side * 0.7f};
        p.fillPolygon(face, Paint::solid({1, 1, 1, 0.22f}));
        p.polyline(outline, {2.2f}, Paint::solid(shade(base, -0.7f)), true);
    }
    // The family's weapon as a small emblem.
    {
        // Keeps the emblem's move, turn and scale to itself; the sparkles after it use box
        // coordinates again.
        PainterScope s(p);
        p.translate({50, 64});
        p.rotate(45);
        p.scale(0.3f);
        drawWeapon(p, family, tint);
    }
    sparkle(p, {62, 22}, 7);
    sparkle(p, {30, 48}, 4, {1, 1, 1, 0.8f});
}

void frame(Painter& p, const Rect& r, Color tint, Rarity rarity) {
    enterBox(p, r, kBox);
    p.multiplyTint(tint);
    Color edge = rarity == Rarity::Legendary ? hex(0xFFB830) : rarity == Rarity::Rare ? hex(0x3E8EF0) : hex(0x9AA3B0);
    Color inside = rarity == Rarity::Legendary ? hex(0x5A2E08) : rarity == Rarity::Rare ? hex(0x12305E) : hex(0x2E333D);
    Rect outer{4, 4, 92, 92};
    if (rarity == Rarity::Legendary) {
        // The halo needs additive blending, but the frame body must cover what is behind it, so
        // the scope ends before the body is drawn.
        PainterScope s(p);
        p.setBlend(BlendMode::Additive);
        p.softFill(Path().roundRect(outer.inset(-2), 16), 10, Paint::solid(edge.withAlpha(0.6f)));
    }
    shape(p, Path().roundRect(outer, 14), Paint::linear({0, 4}, {0, 96}, shade(edge, 0.45f), shade(edge, -0.45f)), kInk, 2.5f);
    Rect in = outer.inset(7);
    p.fillRoundRect(in, 9, Paint::radial({50, 40}, 0, 60, shade(inside, 0.35f), shade(inside, -0.5f)));
    p.strokeRoundRect(in, 9, 1.6f, Paint::solid({0, 0, 0, 0.6f}));
    // The gloss fades out at 40% of the inner height while the strip is 35% high and starts 3
    // lower. With an inner height of 78 from y 11, that is 42.2 against a strip end of 41.3, so
    // the lower edge is almost invisible.
    p.fillRoundRect({in.x + 3, in.y + 3, in.w - 6, in.h * 0.35f}, 7, Paint::vertical(in.y, in.y + in.h * 0.4f, {1, 1, 1, 0.12f}, {1, 1, 1, 0}));
    // Corner studs, gems on the better frames.
    Vec2 corners[] = {{12, 12}, {88, 12}, {12, 88}, {88, 88}};
    for (Vec2 c : corners) {
        if (rarity == Rarity::Normal) {
            shape(p, Path().circle(c, 3.2f), Paint::solid(hex(0xD8DEE6)), kInk, 1.2f);
        } else {
            Color g = rarity == Rarity::Legendary ? hex(0xFF4A3A) : hex(0xBFE8FF);
            Vec2 d[] = {c + Vec2{0, -5.5f}, c + Vec2{5.5f, 0}, c + Vec2{0, 5.5f}, c + Vec2{-5.5f, 0}};
            shape(p, Path().polygon(d, 4), Paint::radial(c - Vec2{1.5f, 1.5f}, 0, 6, shade(g, 0.6f), g), kInk, 1.2f);
        }
    }
    if (rarity == Rarity::Legendary) {
        sparkle(p, {84, 10}, 8);
        // Crest on the top edge.
        shape(p, starPath({50, 5}, 8, 3.5f, 5), Paint::radial({50, 4}, 0, 9, hex(0xFFF6C0), hex(0xF29A12)), kInk, 1.4f);
    }
}

// Indexed by the same number that itemIcon casts to WeaponFamily, so the order here must match the
// enum values.
constexpr const char* kFamilies[] = {"sword", "hammer", "bow", "spear", "dagger"};

// Family and type are template arguments, so each combination is a separate plain function with
// the usual sprite parameters. Type 0 is the weapon, 1 the armor, and anything else the crystal.
template <int Family, int Type>
void itemIcon(Painter& p, const Rect& r, Color tint) {
    enterBox(p, r, kBox);
    auto family = static_cast<WeaponFamily>(Family);
    if (Type == 0) weaponIcon(p, family, tint);
    else if (Type == 1) armorIcon(p, family, tint);
    else crystalIcon(p, family, tint);
}

template <int Family>
void registerFamily() {
    std::string f = kFamilies[Family];
    // Each instantiation owns its three names, and static storage keeps the c_str() pointers valid
    // after this function returns. Family 0 gives "item_sword_weapon", "item_sword_armor" and
    // "item_sword_crystal".
    static std::string names[3] = {"item_" + f + "_weapon", "item_" + f + "_armor", "item_" + f + "_crystal"};
    registerSprite(names[0].c_str(), itemIcon<Family, 0>);
    registerSprite(names[1].c_str(), itemIcon<Family, 1>);
    registerSprite(names[2].c_str(), itemIcon<Family, 2>);
}

}  // namespace

// Five families with three icons each give 15 item sprites, plus the three frames. A new family
// needs an entry in kFamilies and a call here.
void registerItems() {
    registerFamily<0>();
    registerFamily<1>();
    registerFamily<2>();
    registerFamily<3>();
    registerFamily<4>();
    registerSprite("frame_normal", [](Painter& p, const Rect& r, Color t) { frame(p, r, t, Rarity::Normal); });
    registerSprite("frame_rare", [](Painter& p, const Rect& r, Color t) { frame(p, r, t, Rarity::Rare); });
    registerSprite("frame_legendary", [](Painter& p, const Rect& r, Color t) { frame(p, r, t, Rarity::Legendary); });
}

}  // namespace fb::sprites
