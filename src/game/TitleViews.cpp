/*
 * Draws the title picture: background, glow, a row of weapon icons, the name and an optional
 * subtitle. The motion is computed from the world's real time alone, so no animation state is kept
 * between frames.
 */
#include "game/TitleViews.h"

#include <cmath>

#include "core/art/GameArt.h"
#include "platform/scene/World.h"

namespace fb {

void TitleView::draw(Painter& p) {
    p.setSpace(Space::Screen);
    p.setLayer("Default");
    p.setOrder(-100);
    Sprites::draw(background, p, {0, 0, kCanvasWidth, kCanvasHeight});

    // Five crossed blades under the title, the game's emblem.
    float t = static_cast<float>(world().time().realTime);
    Vec2 c{kCanvasWidth * 0.5f, 300.0f};
    // The opacity swings between 0.25 and 0.45.
    p.glow(c, 230.0f, {1.0f, 0.75f, 0.3f, 0.35f + 0.1f * std::sin(t * 2.0f)});
    const char* icons[] = {"item_sword_weapon", "item_hammer_weapon", "item_bow_weapon", "item_spear_weapon",
                           "item_dagger_weapon"};
    for (int i = 0; i < 5; ++i) {
        // Centres the row: the offsets run from -236 to 236 in steps of 118, and the third icon
        // sits in the middle.
        float x = c.x + (i - 2) * 118.0f;
        // The 0.9 added per icon delays each one's swing, so the row moves as a wave.
        float bob = 6.0f * std::sin(t * 2.2f + i * 0.9f);
        Sprites::draw(icons[i], p, {x - 50, 380 + bob, 100, 100}, rarityTint(Rarity::Legendary));
    }

    TextStyle title = TextStyle::label(112.0f, {1.0f, 0.86f, 0.42f, 1});
    title.align = Align::Center;
    title.valign = VAlign::Middle;
    title.outline = 7.0f;
    title.outlineColor = {0.25f, 0.08f, 0.02f, 1};
    title.shadowOffset = {0, 8};
    p.text("FIVE BLADES", {c.x, 250.0f}, title);
    if (!subtitle.empty()) {
        // The absolute value keeps the opacity between 0.6 and 1, so the subtitle never fades out.
        TextStyle sub = TextStyle::label(34.0f, {1, 1, 1, 0.6f + 0.4f * std::fabs(std::sin(t * 1.6f))});
        sub.align = Align::Center;
        p.text(subtitle, {c.x, 560.0f}, sub);
    }
}

}  // namespace fb
