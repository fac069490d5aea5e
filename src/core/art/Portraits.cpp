// Hero portraits: a head-and-shoulders bust of each of the five heroes over a backdrop in
// the hero's colour, with the hero's weapon behind.
#include <cmath>

#include "core/art/SpriteKit.h"

namespace fb::sprites {

namespace {

constexpr Color kInk = hex(0x1E1A24);
constexpr float kLine = 2.0f;
// Centre of the head in the 100 × 100 design box. Face, eyes, ears and backdrop rays are placed
// from it, but hair, helmets, hoods and the mask use fixed coordinates, so moving it alone would
// pull them apart.
constexpr Vec2 kHead{50, 46};

void backdrop(Painter& p, Color color) {
    Rect box{0, 0, 100, 100};
    p.fillRoundRect(box, 12, Paint::radial({50, 36}, 4, 78, shade(color, 0.35f), shade(color, -0.6f)));
    // Limits the additive blend to the rays and glow, so the bust drawn next blends normally.
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    for (int i = 0; i < 7; ++i) {  // light rays from behind the head
        // With y down, -pi/2 points straight up, which is ray 3. Rays 0 and 6 lie 1.26 rad (about
        // 72 degrees) to either side, so the fan stays above the shoulders.
        float a = -kPi * 0.5f + (i - 3) * 0.42f;
        // `n` is `d` turned a quarter circle; it widens each ray to 14 units at its far end, 60
        // units from the head.
        Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        Vec2 tri[] = {kHead, kHead + d * 60 + n * 7, kHead + d * 60 - n * 7};
        p.fillPolygon(tri, Paint::radial(kHead, 0, 60, {1, 1, 1, 0.12f}, {1, 1, 1, 0}));
    }
    p.glow(kHead, 40, shade(color, 0.4f).withAlpha(0.35f));
}

void bust(Painter& p, Color cloth, Color trim) {
    Path b;
    b.moveTo({14, 100}).quadTo({14, 76}, {34, 70}).quadTo({50, 66}, {66, 70}).quadTo({86, 76}, {86, 100}).close();
    shape(p, b, Paint::vertical(66, 100, shade(cloth, 0.15f), shade(cloth, -0.45f)), kInk, kLine);
    p.stroke(Path().moveTo({36, 71}).quadTo({50, 84}, {64, 71}), {3}, Paint::solid(trim));
}

// Call it after bust() and before head(): it covers the top edge of the bust, near y 68 at the
// centre, and the head, which reaches y 65, then hides its upper end.
void neck(Painter& p, Color skin) {
    shape(p, Path().roundRect({43, 56, 14, 16}, 5), Paint::vertical(56, 72, shade(skin, -0.25f), shade(skin, -0.1f)), kInk, kLine);
}

void pauldrons(Painter& p, Color metal, Color trim) {
    // The two pads mirror each other about x = 50, with centres at x 22 and 78. Multiplying an x
    // offset by `side` flips it, so both highlights lean towards the head.
    for (int side = -1; side <= 1; side += 2) {
        Vec2 c{50 + side * 28.0f, 78};
        shape(p, Path().ellipse(c, {15, 10}), Paint::radial(c - Vec2{side * 3.0f, 4}, 0, 16, shade(metal, 0.5f), shade(metal, -0.4f)), kInk,
              kLine);
        // With y down, angles between pi and 2 pi lie above the centre, so the trim follows the
        // top of the pad.
        p.stroke(Path().ellipseArc(c, {11, 6.5f}, kPi * 1.1f, kPi * 1.9f), {1.6f}, Paint::solid(trim));
    }
}

// The heroes fill this by position, as in Face{skin, eyes, false, false, 1.5f}, so reordering the
// fields would silently change their faces. Fields left out keep these defaults.
struct Face {
    Color skin = hex(0xF2C29A);
    Color eyes = hex(0x3A5AA0);
    bool mask = false;     // a cloth over mouth and nose
    bool glowEyes = false;
    // Added to the y of the brow's inner end: at 1.5 that end moves from 6 to 4.5 units above the
    // eye centre, below the outer end at 6.5.
    float brow = 0.0f;     // > 0 frowns
};

// Paints the ears first so that the face ellipse covers their inner halves, then the eyes, then
// either the mask or the nose, mouth and cheeks. Callers add hair and headgear afterwards, on top.
void head(Painter& p, const Face& f) {
    for (int side = -1; side <= 1; side += 2)
        shape(p, Path().ellipse(kHead + Vec2{side * 17.0f, 2}, {4, 5.5f}), Paint::solid(shade(f.skin, -0.1f)), kInk, kLine);
    shape(p, Path().ellipse(kHead, {17, 19}), Paint::radial(kHead - Vec2{5, 6}, 2, 24, shade(f.skin, 0.2f), shade(f.skin, -0.2f)), kInk,
          kLine);
    for (int side = -1; side <= 1; side += 2) {
        Vec2 e = kHead + Vec2{side * 7.0f, 1};
        // Glowing eyes replace the white, iris, pupil and brow, all skipped by the `continue`. The
        // scope ends with it, so the additive blend doesn't leak into the other eye or the mask.
        if (f.glowEyes) {
            PainterScope s(p);
            p.setBlend(BlendMode::Additive);
            p.glow(e, 7, f.eyes.withAlpha(0.9f));
            p.fillEllipse(e, {3.4f, 2}, Paint::solid(shade(f.eyes, 0.6f)));
            continue;
        }
        p.fillEllipse(e, {3.6f, 4.2f}, Paint::solid({1, 1, 1, 1}));
        // Iris and pupil shift 0.6 towards the nose on both sides, so the eyes look at the viewer
        // rather than apart.
        p.fillCircle(e + Vec2{side * -0.6f, 0.6f}, 2.6f, Paint::radial(e, 0, 3, shade(f.eyes, 0.3f), shade(f.eyes, -0.4f)));
        p.fillCircle(e + Vec2{side * -0.6f, 0.8f}, 1.2f, Paint::solid(hex(0x101018)));
        // This offset isn't multiplied by `side`: both catchlights sit up and to the left, as if
        // lit by one source.
        p.fillCircle(e + Vec2{-1, -0.8f}, 0.9f, Paint::solid({1, 1, 1, 1}));
        // Brow: the inner end drops when frowning.
        p.line(e + Vec2{side * 4.5f, -6.5f}, e + Vec2{-side * 3.5f, -6.0f + f.brow}, 2.2f, Paint::solid(shade(f.skin, -0.7f)));
    }
    if (f.mask) {
        Path m;
        m.moveTo({33, 52}).quadTo({50, 49}, {67, 52}).quadTo({66, 63}, {50, 65}).quadTo({34, 63}, {33, 52}).close();
        shape(p, m, Paint::vertical(44, 65, hex(0x3A2E4E), hex(0x1C1628)), kInk, kLine);
        // The cloth already covers this area, so nose, mouth and cheeks must not be painted over
        // it.
        return;
    }
    p.line(kHead + Vec2{0, 4}, kHead + Vec2{-1.5f, 8}, 1.4f, Paint::solid(shade(f.skin, -0.45f)));
    p.stroke(Path().moveTo(kHead + Vec2{-4, 11}).quadTo(kHead + Vec2{0, 13.5f}, kHead + Vec2{4, 11}), {1.6f}, Paint::solid(hex(0x7A3030)));
    for (int side = -1; side <= 1; side += 2)
        p.fillEllipse(kHead + Vec2{side * 10.0f, 8}, {3.5f, 2}, Paint::solid(hex(0xFF7A7A, 0.35f)));
}

// Layers go from back to front: backdrop, weapon, bust, neck, shoulder pads, head, then hair. The
// other heroes vary this order, and each step relies on later ones to hide its rough edges.
void swordHero(Painter& p) {
    HeroPalette pal = heroPalette(WeaponFamily::Sword);
    backdrop(p, pal.main);
    {
        PainterScope s(p);
        // drawWeapon works around the origin, so the weapon is scaled and turned about its own
        // centre and then moved to (70, 40). At 0.8 its 90 units become about 72. The scope
        // restores box coordinates for the bust.
        p.translate({70, 40});
        p.rotate(28);
        p.scale(0.8f);
        drawWeapon(p, WeaponFamily::Sword, pal.accent);
    }
    bust(p, pal.main, pal.accent);
    neck(p, hex(0xF2C29A));
    pauldrons(p, pal.second, pal.accent);
    // The default skin equals the colour passed to neck() above; change both together.
    head(p, Face{});
    // Spiky hair and a headband.
    Path hair;
    // The spikes run left to right, and the last two curves come back along the forehead at about
    // y 32, clear of the eyes at y 47.
    hair.moveTo({31, 44}).lineTo({30, 30}).lineTo({24, 24}).lineTo({34, 22}).lineTo({32, 12}).lineTo({42, 18}).lineTo({48, 6})
        .lineTo({54, 17}).lineTo({64, 9}).lineTo({64, 20}).lineTo({76, 20}).lineTo({69, 30}).lineTo({69, 44})
        .quadTo({62, 32}, {50, 32}).quadTo({38, 32}, {31, 44}).close();
    shape(p, hair, Paint::vertical(6, 44, hex(0xA8663A), hex(0x5A2E18)), kInk, kLine);
    // Butt caps end the band exactly at its end points, where round caps would bulge past the
    // hair.
    p.stroke(Path().moveTo({33, 36}).quadTo({50, 29}, {67, 36}), {4.5f, LineJoin::Round, LineCap::Butt}, Paint::solid(pal.main));
    p.line({40, 20}, {44, 28}, 1.5f, Paint::solid({1, 1, 1, 0.35f}));
}

void hammerHero(Painter& p) {
    HeroPalette pal = heroPalette(WeaponFamily::Hammer);
    backdrop(p, pal.main);
    {
        PainterScope s(p);
        p.translate({30, 50});
        p.rotate(-24);
        p.scale(0.75f);
        drawWeapon(p, WeaponFamily::Hammer, pal.accent);
    }
    bust(p, pal.main, pal.accent);
    neck(p, hex(0xE8A880));
    pauldrons(p, pal.second, pal.accent);
    head(p, Face{hex(0xE8A880), hex(0x5A3A20), false, false, 1.5f});
    // Big beard.
    Path beard;
    // Reaches from the cheeks at y 48 down to y 80, over the mouth, neck and collar, so it has to
    // follow all of them. The stroke after it puts a mouth line back on top.
    beard.moveTo({33, 48}).quadTo({36, 58}, {42, 56}).quadTo({50, 60}, {58, 56}).quadTo({64, 58}, {67, 48}).quadTo({70, 66}, {60, 76})
        .lineTo({55, 72}).lineTo({50, 80}).lineTo({45, 72}).lineTo({40, 76}).quadTo({30, 66}, {33, 48}).close();
    shape(p, beard, Paint::vertical(48, 80, hex(0xF08A3A), hex(0xA8461A)), kInk, kLine);
    p.stroke(Path().moveTo({43, 59}).quadTo({50, 56}, {57, 59}), {2.5f}, Paint::solid(hex(0x7A3010)));
    // Horned helmet.
    for (int side = -1; side <= 1; side += 2) {
        PainterScope s(p);
        p.translate({50, 30});
        // A negative x scale mirrors the single horn path about x = 50, putting the tips at (82,
        // 12) and (18, 12). Horns come before the helmet so that it overlaps their roots.
        p.scale({float(side), 1});
        Path horn;
        horn.moveTo({14, 2}).quadTo({30, 0}, {32, -18}).quadTo({26, -8}, {16, -6}).close();
        shape(p, horn, Paint::linear({14, 0}, {32, -18}, hex(0xFFF4DA), hex(0xC8B088)), kInk, kLine);
    }
    Path helm;
    helm.moveTo({31, 38}).quadTo({30, 16}, {50, 14}).quadTo({70, 16}, {69, 38}).close();
    shape(p, helm, Paint::linear({30, 14}, {70, 38}, hex(0xE0E6EE), hex(0x6A7484)), kInk, kLine);
    // The band ends at y 40, so the frowning brows, at about y 41 to 43, stay visible.
    shape(p, Path().roundRect({29, 34, 42, 6}, 2), Paint::vertical(34, 40, hex(0xFFD86A), hex(0xA86A10)), kInk, kLine);
    shape(p, Path().roundRect({47, 14, 6, 26}, 2), Paint::solid(hex(0xC99A3A)), kInk, 1.5f);
    shine(p, {40, 22}, {5, 3}, 0.5f, -30);
}

void bowHero(Painter& p) {
    HeroPalette pal = heroPalette(WeaponFamily::Bow);
    backdrop(p, pal.main);
    {
        PainterScope s(p);
        p.translate({66, 50});
        p.rotate(12);
        p.scale(0.95f);
        drawWeapon(p, WeaponFamily::Bow, pal.accent);
    }
    // Hood back, behind the head.
    Path hoodBack;
    hoodBack.moveTo({26, 70}).quadTo({22, 40}, {30, 24}).quadTo({50, 6}, {70, 24}).quadTo({78, 40}, {74, 70}).close();
    shape(p, hoodBack, Paint::vertical(8, 70, shade(pal.main, -0.2f), shade(pal.main, -0.6f)), kInk, kLine);
    bust(p, pal.main, pal.accent);
    neck(p, hex(0xF4D0B0));
    // Long blond hair under the hood.
    Path hair;
    // Drawn before head(), so the face covers the middle and only the locks at the sides show.
    hair.moveTo({32, 40}).quadTo({30, 60}, {36, 70}).lineTo({40, 52}).lineTo({60, 52}).lineTo({64, 70}).quadTo({70, 60}, {68, 40}).close();
    shape(p, hair, Paint::vertical(40, 70, hex(0xFFE49A), hex(0xD8A040)), kInk, kLine);
    // Pointed ears.
    for (int side = -1; side <= 1; side += 2) {
        // The round ears that head() adds afterwards overlap the inner part of these triangles;
        // the tips, at x 23 and 77, still stick out.
        Vec2 e[] = {{50 + side * 15.0f, 42}, {50 + side * 27.0f, 34}, {50 + side * 16.0f, 52}};
        shape(p, Path().polygon(e, 3), Paint::solid(hex(0xF0C09A)), kInk, kLine);
    }
    head(p, Face{hex(0xF4D0B0), hex(0x3A9A4A)});
    Path fringe;
    fringe.moveTo({33, 40}).quadTo({40, 26}, {56, 28}).quadTo({50, 34}, {44, 34}).quadTo({40, 38}, {33, 40}).close();
    shape(p, fringe, Paint::solid(hex(0xFFD870)), kInk, 1.5f);
    // Hood rim.
    Path rim;
    // The outer and inner curves share their end points at y 46, so the rim is 8 units thick at
    // the top and tapers to nothing beside the face.
    rim.moveTo({28, 46}).quadTo({28, 18}, {50, 16}).quadTo({72, 18}, {72, 46}).quadTo({68, 26}, {50, 24}).quadTo({32, 26}, {28, 46}).close();
    shape(p, rim, Paint::vertical(16, 46, shade(pal.main, 0.25f), shade(pal.main, -0.3f)), kInk, kLine);
    shape(p, Path().circle({50, 72}, 4), Paint::solid(pal.accent), kInk, 1.5f);
}

void spearHero(Painter& p) {
    HeroPalette pal = heroPalette(WeaponFamily::Spear);
    backdrop(p, pal.main);
    {
        PainterScope s(p);
        p.translate({24, 50});
        p.rotate(-8);
        p.scale(1.0f);
        drawWeapon(p, WeaponFamily::Spear, pal.accent);
    }
    bust(p, pal.main, pal.second);
    neck(p, hex(0xD8A07A));
    pauldrons(p, pal.second, hex(0xFFF0B0));
    head(p, Face{hex(0xD8A07A), hex(0x6A3A1A), false, false, 1.0f});
    // Plume.
    Path plume;
    // Painted before the helmet, which then covers the plume's lower edge.
    plume.moveTo({30, 22}).quadTo({40, 2}, {66, 4}).quadTo({80, 8}, {84, 22}).quadTo({72, 12}, {60, 16}).quadTo({44, 14}, {30, 22}).close();
    shape(p, plume, Paint::linear({30, 4}, {84, 22}, shade(pal.accent, 0.3f), shade(pal.accent, -0.35f)), kInk, kLine);
    // Crested helmet with cheek guards.
    Path helm;
    // The outline drops to y 56 on both sides and returns at about y 40, leaving a gap from x 38
    // to 62 for the face, with the eyes at x 43 and 57.
    helm.moveTo({31, 54}).lineTo({31, 32}).quadTo({32, 14}, {50, 14}).quadTo({68, 14}, {69, 32}).lineTo({69, 54}).lineTo({62, 56})
        .lineTo({61, 40}).quadTo({50, 36}, {39, 40}).lineTo({38, 56}).close();
    shape(p, helm, Paint::linear({31, 14}, {69, 56}, hex(0xFFE690), hex(0xB0781A)), kInk, kLine);
    p.stroke(Path().moveTo({33, 31}).quadTo({50, 26}, {67, 31}), {1.8f}, Paint::solid(hex(0x7A4A0A)));
    shine(p, {40, 22}, {6, 3}, 0.55f, -25);
}

void daggerHero(Painter& p) {
    HeroPalette pal = heroPalette(WeaponFamily::Dagger);
    backdrop(p, pal.main);
    // Places two daggers at x 28 and 72, turned 35 degrees in opposite directions.
    for (int side = -1; side <= 1; side += 2) {
        PainterScope s(p);
        p.translate({50 + side * 22.0f, 52});
        p.rotate(side * -35.0f);
        p.scale(0.8f);
        drawWeapon(p, WeaponFamily::Dagger, pal.accent);
    }
    bust(p, pal.second, pal.main);
    neck(p, hex(0xC8A0A0));
    // Hood.
    Path hood;
    hood.moveTo({24, 72}).quadTo({22, 30}, {50, 10}).quadTo({78, 30}, {76, 72}).quadTo({66, 60}, {66, 44}).quadTo({60, 28}, {50, 28})
        .quadTo({40, 28}, {34, 44}).quadTo({34, 60}, {24, 72}).close();
    // The head must come before the hood is painted: the hood path is an arch whose sides cover
    // the ears and temples and leave the eyes and mask in its opening.
    head(p, Face{hex(0xD8B0A8), pal.accent, true, true, 1.5f});
    shape(p, hood, Paint::linear({24, 10}, {76, 72}, shade(pal.main, 0.2f), shade(pal.main, -0.6f)), kInk, kLine);
    p.stroke(Path().moveTo({30, 64}).quadTo({30, 30}, {50, 16}), {1.6f}, Paint::solid({1, 1, 1, 0.2f}));
    // Shadow over the brow under the hood.
    p.fill(Path().moveTo({34, 42}).quadTo({40, 30}, {50, 30}).quadTo({60, 30}, {66, 42}).quadTo({50, 38}, {34, 42}).close(),
           Paint::solid({0.05f, 0.02f, 0.1f, 0.6f}));
}

// Adapts a hero painter, which takes just a Painter, to the signature registerSprite needs. `Fn`
// is a template argument, so each hero gets a separate plain function and no state has to be
// stored.
template <void (*Fn)(Painter&)>
void portrait(Painter& p, const Rect& r, Color tint) {
    framedPortrait(p, r, tint, kInk, Fn);
}

}  // namespace

// Ties player numbers to weapon families: the sprite names carry the number, while the painters
// are named after the weapon.
void registerPortraits() {
    registerSprite("portrait_Player1", portrait<swordHero>);
    registerSprite("portrait_Player2", portrait<hammerHero>);
    registerSprite("portrait_Player3", portrait<bowHero>);
    registerSprite("portrait_Player4", portrait<spearHero>);
    registerSprite("portrait_Player5", portrait<daggerHero>);
}

}  // namespace fb::sprites
