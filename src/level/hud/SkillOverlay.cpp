/*
 * Paints full-screen tints and a portrait glow for whichever pieces SkillHud reports as shown. It
 * keeps no state of its own beyond the dimming strength and asks again on each draw.
 */
#include "level/hud/SkillOverlay.h"

#include "heroes/kit/SkillHud.h"
#include "platform/draw/Viewport.h"

namespace fb {

void SkillOverlay::draw(Painter& p) {
    const SkillHud* hud = SkillHud::Ins();
    if (!hud) return;
    p.setSpace(Space::Screen);
    const Rect screen{0, 0, kCanvasWidth, kCanvasHeight};
    // Over the stage and the ground, under every fighter and effect.
    p.setLayer("Land");
    p.setOrder(1000);
    // The three tints are tested separately, so they can stack: two at alpha 0.5 leave 0.5 × 0.5 =
    // 0.25 of the stage's brightness.
    if (hud->shown(SkillHud::Piece::dark)) p.fillRect(screen, Paint::solid({0.02f, 0.0f, 0.06f, darkAlpha}));
    if (hud->shown(SkillHud::Piece::dark2)) p.fillRect(screen, Paint::solid({0.0f, 0.03f, 0.08f, darkAlpha}));
    if (hud->shown(SkillHud::Piece::xich)) p.fillRect(screen, Paint::solid({0.08f, 0.0f, 0.04f, darkAlpha}));
    if (hud->shown(SkillHud::Piece::buff)) {
        p.setLayer("UI");
        p.setOrder(-1);  // behind the portrait's frame
        p.setBlend(BlendMode::Additive);
        p.glow({70, 70}, 70, {1.0f, 0.6f, 0.15f, 0.8f});
        p.setBlend(BlendMode::Alpha);
    }
}

}  // namespace fb
