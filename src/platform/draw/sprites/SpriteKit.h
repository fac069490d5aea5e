// Shared helpers of the sprite painters: frames for design boxes, colours and the
// recurring details (outlines, shines, sparkles, weapons).
#pragma once
#include <cstdint>

#include "platform/draw/Painter.h"
#include "platform/draw/sprites/Sprites.h"

namespace fb::sprites {

// Colour from 0xRRGGBB.
constexpr Color hex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

// Maps a design box of `size` (y down, origin top-left) onto `rect`, fitting it with its
// aspect kept (`fit`) or stretched. World rectangles (y up) are handled.
void enterBox(Painter& p, const Rect& rect, Vec2 size, bool fit = true);
// Maps `rect` onto a local frame (y down, origin top-left) measured in reference-canvas
// units whatever the space, so stretchy skins keep their line widths in the world too.
// Returns the local size; clips to the rectangle when `clip`.
Vec2 enterStretch(Painter& p, const Rect& rect, bool clip = false);

// A portrait: `paint` draws a bust in a 100 × 100 design box (y down), tinted, framed by
// a rounded border in `ink`.
void framedPortrait(Painter& p, const Rect& rect, Color tint, Color ink, void (*paint)(Painter&));
// A fill with a dark outline, the basic flat-shaded look.
void shape(Painter& p, const Path& path, const Paint& paint, Color outline, float width);
// A soft white highlight ellipse.
void shine(Painter& p, Vec2 centre, Vec2 radii, float alpha = 0.45f, float angleDeg = 0.0f);
// A four-pointed additive sparkle.
void sparkle(Painter& p, Vec2 centre, float size, Color color = {1, 1, 1, 1});
// Polygon of a star with `points` tips.
Path starPath(Vec2 centre, float outer, float inner, int points = 5, float rotationDeg = -90.0f);

enum class WeaponFamily { Sword, Hammer, Bow, Spear, Dagger };
// Draws the weapon upright, centred on the origin, about 90 units long (tip at y = -45).
// `accent` colours its gem or trim.
void drawWeapon(Painter& p, WeaponFamily family, Color accent);
// Each hero's colours: main, secondary, accent.
struct HeroPalette {
    Color main, second, accent;
};
HeroPalette heroPalette(WeaponFamily family);

// Registration of each group of sprites.
void registerSprite(const char* name, SpriteFn fn);
void registerIcons();
void registerItems();
void registerBoosters();
void registerPortraits();
void registerEnemyPortraits();
void registerControls();
void registerUi();
void registerBackgrounds();

}  // namespace fb::sprites
