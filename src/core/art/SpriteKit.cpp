/*
 * Holds the heroes' colour table, the shared portrait frame and a thin wrapper that adds painters
 * to the Sprites registry.
 */
#include "core/art/SpriteKit.h"

#include "platform/draw/Sprites.h"

namespace fb::sprites {

void registerSprite(const char* name, SpriteFn fn) { Sprites::add(name, fn); }

HeroPalette heroPalette(WeaponFamily family) {
    switch (family) {
    case WeaponFamily::Sword: return {hex(0x2F6FD8), hex(0xC9D4E3), hex(0xFFD45A)};
    case WeaponFamily::Hammer: return {hex(0xC8402E), hex(0xB8763A), hex(0xFFB02E)};
    case WeaponFamily::Bow: return {hex(0x3C9A45), hex(0x8A5A32), hex(0xB8F060)};
    case WeaponFamily::Spear: return {hex(0x1FA39A), hex(0xE0B040), hex(0xFF6A3D)};
    case WeaponFamily::Dagger: return {hex(0x6B3FA8), hex(0x2E2A3A), hex(0xFF4FD8)};
    }
    // Reached just for a value outside the enum.
    return {};
}

void framedPortrait(Painter& p, const Rect& rect, Color tint, Color ink, void (*paint)(Painter&)) {
    enterBox(p, rect, {100, 100});
    p.multiplyTint(tint);
    paint(p);
    // Comes after `paint`, so the border covers art that runs to the edge of the box.
    p.strokeRoundRect({1, 1, 98, 98}, 11.5f, 2, Paint::solid(ink));
}

}  // namespace fb::sprites
