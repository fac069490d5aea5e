/*
 * Paints both pieces of the home title from the scene's real time: a fan of five blades over a
 * pulsing glow, and the game's name with its glints. Neither keeps animation state; a frame
 * follows from the clock, the rectangle, the draw colour and, for the logo, the shine switch.
 * Nearly all sizes are fractions of the rectangle, so the art scales with it.
 */
#include "menu/home/HomeArt.h"

#include <cmath>

#include "core/art/GameArt.h"
#include "core/art/SpriteKit.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace fb {

void HomeEmblem::draw(Painter& p) {
    if (!beginDraw(p)) return;
    Rect r = rectTransform()->rect();
    Vec2 c = r.centre();
    float t = static_cast<float>(world().time().realTime);
    Color tint = drawColor();
    p.multiplyTint(tint);
    p.glow(c, r.w * 0.55f, {1.0f, 0.72f, 0.3f, 0.45f + 0.1f * std::sin(t * 2.0f)});
    const char* blades[] = {"item_bow_weapon", "item_hammer_weapon", "item_sword_weapon", "item_spear_weapon",
                            "item_dagger_weapon"};
    // The icons point up and to the right: turn each upright, then fan them from a pivot below.
    float size = r.h * 0.6f;
    for (int i = 0; i < 5; ++i) {
        PainterScope s(p);
        float bob = 4.0f * std::sin(t * 2.2f + i * 0.9f);
        p.translate({c.x, r.y + r.h * 0.95f});
        // Blade 2 stands upright at 0 degrees and the outermost lean by -52 and 52. The bob is
        // applied after this turn, so each blade slides along its own axis.
        p.rotate((i - 2) * 26.0f);
        p.translate({0, -r.h * 0.5f + bob});
        p.rotate(-45.0f);
        Sprites::draw(blades[i], p, {-size * 0.5f, -size * 0.5f, size, size}, rarityTint(Rarity::Legendary));
    }
}

void HomeLogo::draw(Painter& p) {
    if (!beginDraw(p)) return;
    Rect r = rectTransform()->rect();
    p.multiplyTint(drawColor());
    Vec2 c = r.centre();
    TextStyle title = TextStyle::label(r.h * 0.62f, {1.0f, 0.86f, 0.42f, 1});
    title.align = Align::Center;
    title.valign = VAlign::Middle;
    title.outline = r.h * 0.06f;
    title.outlineColor = {0.25f, 0.08f, 0.02f, 1};
    title.shadowOffset = {0, r.h * 0.07f};
    p.text("FIVE BLADES", c, title);
    if (!shine) return;
    // A glint running along the letters every 3 s, with twinkles at the ends.
    float t = std::fmod(static_cast<float>(world().time().realTime), 3.0f);
    // The glint runs for 1.2 s, then rests for 1.8. At t = 0.6, k is 0.5 and the spark is mid-logo
    // at full strength; the sine takes its alpha to 0 at both ends.
    if (t < 1.2f) {
        float k = t / 1.2f;
        Vec2 at{r.x + r.w * (0.12f + 0.76f * k), c.y - r.h * 0.18f + r.h * 0.12f * std::sin(k * 6.0f)};
        sprites::sparkle(p, at, r.h * 0.45f, {1, 0.97f, 0.85f, std::sin(k * kPi)});
    }
    float tw = 0.5f + 0.5f * std::sin(static_cast<float>(world().time().realTime) * 3.0f);
    sprites::sparkle(p, {r.x + r.w * 0.1f, r.y + r.h * 0.2f}, r.h * 0.25f * tw, {1, 0.95f, 0.8f, tw});
    sprites::sparkle(p, {r.x + r.w * 0.9f, r.y + r.h * 0.75f}, r.h * 0.25f * (1 - tw), {1, 0.95f, 0.8f, 1 - tw});
}

}  // namespace fb
