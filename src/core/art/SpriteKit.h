// Shared helpers of the game's sprite painters: portraits, weapons, the heroes' colours
// and the registration of each group (the drawing helpers are in PaintKit.h).
#pragma once
#include "core/art/GameArt.h"
#include "platform/draw/Painter.h"
#include "platform/draw/PaintKit.h"
#include "platform/draw/Sprites.h"

namespace fb::sprites {

// A portrait: `paint` draws a bust in a 100 × 100 design box (y down), tinted, framed by
// a rounded border in `ink`.
void framedPortrait(Painter& p, const Rect& rect, Color tint, Color ink, void (*paint)(Painter&));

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
