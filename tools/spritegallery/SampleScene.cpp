/*
 * Draws fixed sample pictures with the painter: a sheet of its primitives, three pages of named
 * sprites, a mock level and a mock menu. Positions are literals laid out for a 1280 x 720 screen,
 * and the game's numbers on show are invented text. Later calls paint over earlier ones within a
 * layer, so statement order decides what covers what. Small helpers place labels, grids, fighters,
 * bars and buttons; PainterScope blocks keep their transforms from leaking into the next shape.
 */
#include "SampleScene.h"

#include <cmath>
#include <string>

#include "core/art/GameArt.h"

namespace fb::gallery {

// Lays out four rows from top to bottom, with a caption under each of the first three. It expects
// a painter in screen space with no transform set.
void drawKitSheet(Painter& p) {
    TextStyle caption;
    caption.size = 16;
    caption.color = {0.8f, 0.85f, 0.9f, 1};
    caption.align = Align::Center;
    // Row 1: fills.
    p.fillCircle({80, 90}, 50, Paint::solid({0.95f, 0.75f, 0.2f, 1}));
    // The gradient centre sits up and left of the circle's centre, (185, 75) against (200, 90),
    // which makes the disc look like a lit ball.
    p.fillCircle({200, 90}, 50, Paint::radial({185, 75}, 0, 60, {1, 1, 0.8f, 1}, {0.8f, 0.3f, 0.1f, 1}));
    p.fillEllipse({330, 90}, {60, 35}, Paint::linear({330, 55}, {330, 125}, {0.4f, 0.8f, 1, 1}, {0.1f, 0.2f, 0.6f, 1}));
    p.fillRoundRect({410, 40, 140, 100}, 22, Paint::vertical(40, 140, {0.5f, 0.9f, 0.4f, 1}, {0.1f, 0.45f, 0.15f, 1}));
    p.fillCapsule({600, 60}, {700, 120}, 25, Paint::solid({0.8f, 0.3f, 0.9f, 1}));
    Vec2 star[10];
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up, with radius 55 for even and 22 for
        // odd ones. Point 0 lands at (800, 40), point 1 near (813, 77). The inner points make the
        // outline concave, which the fill has to handle.
        float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 22 : 55;
        star[i] = {800 + std::cos(a) * r, 95 + std::sin(a) * r};
    }
    p.fillPolygon(star, Paint::radial({800, 95}, 0, 55, {1, 0.95f, 0.5f, 1}, {1, 0.55f, 0.1f, 1}));
    // The final `true` closes the outline from the last point back to the first.
    p.polyline(star, {3}, Paint::solid({0.4f, 0.2f, 0, 1}), true);
    Path blade;
    blade.moveTo({900, 140}).quadTo({960, 60}, {1050, 40}).quadTo({1000, 110}, {940, 150}).close();
    p.fillOutlined(blade, Paint::linear({900, 140}, {1050, 40}, {0.7f, 0.75f, 0.8f, 1}, {1, 1, 1, 1}), {0.95f, 0.8f, 0.3f, 1}, 3);
    p.text("fills, gradients, concave, outlines", {640, 170}, caption);

    // Row 2: strokes.
    Vec2 zig[] = {{60, 260}, {120, 210}, {180, 280}, {240, 215}, {300, 270}};
    // The three zigzags share shape and width and differ in join and cap, so they can be compared
    // side by side.
    p.polyline(zig, {14, LineJoin::Round, LineCap::Round}, Paint::solid({0.3f, 0.8f, 1, 1}));
    Vec2 zig2[] = {{340, 260}, {400, 210}, {460, 280}, {520, 215}, {580, 270}};
    p.polyline(zig2, {14, LineJoin::Miter, LineCap::Butt}, Paint::solid({1, 0.5f, 0.3f, 1}));
    Vec2 zig3[] = {{620, 260}, {680, 210}, {740, 280}, {800, 215}, {860, 270}};
    p.polyline(zig3, {14, LineJoin::Bevel, LineCap::Square}, Paint::solid({0.6f, 1, 0.4f, 1}));
    // Eight slanted lines, growing from 0.5 to 4 wide in steps of 0.5, show how thin strokes hold
    // up.
    for (int i = 0; i < 8; ++i) p.line({900.0f + i * 18, 290}, {930.0f + i * 18, 210}, 0.5f + i * 0.5f, Paint::solid({1, 1, 1, 1}));
    // Arc angles are in radians, while rotate takes degrees.
    p.arc({1120, 250}, 45, -kPi * 0.9f, kPi * 0.3f, 10, Paint::solid({1, 0.85f, 0.2f, 1}));
    p.strokeCircle({1220, 250}, 35, 2, Paint::solid({1, 1, 1, 0.8f}));
    p.text("strokes: round / miter / bevel joins, hairlines, arcs", {640, 310}, caption);

    // Row 3: glow, soft shadow, transforms, blend.
    p.fillRect({40, 350, 260, 160}, Paint::solid({0.05f, 0.05f, 0.1f, 1}));
    p.glow({110, 430}, 70, {1, 0.6f, 0.2f, 1});
    p.glow({220, 430}, 60, {0.3f, 0.6f, 1, 1});
    p.fillCircle({220, 430}, 12, Paint::solid({1, 1, 1, 1}));
    // The soft shadow is drawn before the ball, which then hovers above it.
    p.softFill(Path().ellipse({420, 490}, {70, 14}), 14, Paint::solid({0, 0, 0, 0.6f}));
    p.fillCircle({420, 420}, 50, Paint::radial({405, 400}, 0, 60, {0.6f, 0.9f, 1, 1}, {0.1f, 0.3f, 0.7f, 1}));
    for (int i = 0; i < 6; ++i) {
        // The scope restores the transform after each bar. Without it the steps would pile up,
        // giving angles of 0, 15, 45 and so on instead of 0, 15, 30.
        PainterScope s(p);
        p.translate({620, 430});
        p.rotate(i * 15.0f);
        p.scale(1.0f - i * 0.1f);
        // The bar starts at local x = 0, so it turns about its left end and the six form a fan
        // from (620, 430). They shrink from full to half size, and i / 5 carries the colour from
        // red at 0 to blue at 1.
        p.fillRoundRect({0, -15, 110, 30}, 8, Paint::solid(lerp(Color{1, 0.3f, 0.3f, 0.8f}, Color{0.3f, 0.3f, 1, 0.8f}, i / 5.0f)));
    }
    p.text("glow, soft shadow, transform stack", {400, 530}, caption);

    // Row 4: text.
    TextStyle plain;
    plain.size = 24;
    p.text("DejaVu Sans 24 — plain", {60, 580}, plain);
    TextStyle label = TextStyle::label(40, {1, 0.85f, 0.3f, 1});
    p.text("VICTORY!", {500, 570}, label);
    TextStyle rich;
    rich.size = 22;
    rich.bold = true;
    // The colour tags are part of the string and apply up to their closing tag; the rest keeps the
    // style's own colour.
    p.text("Reward: <color=#FFD700FF>500 coins</color> and <color=#55CCFFFF>20 gems</color>", {760, 575}, rich);
    TextStyle wrap;
    wrap.size = 18;
    // Setting a maximum width is what turns on wrapping for this text.
    wrap.maxWidth = 300;
    wrap.color = {0.85f, 0.85f, 0.85f, 1};
    p.text("A long description wraps at spaces to fit the width given in the style, line after line.", {60, 620}, wrap);
    {
        PainterScope s(p);
        p.translate({1100, 660});
        p.rotate(-12);
        TextStyle rot = TextStyle::label(30, {0.5f, 1, 0.5f, 1});
        rot.align = Align::Center;
        rot.valign = VAlign::Middle;
        // Drawn at the origin, because the translate above has already put the origin where the
        // text belongs; with both alignments centred, it turns about its own middle.
        p.text("+1250", {0, 0}, rot);
    }
}

namespace {

void label(Painter& p, const std::string& text, Vec2 at) {
    TextStyle s;
    s.size = 10;
    s.color = {0.75f, 0.8f, 0.88f, 1};
    s.align = Align::Center;
    p.text(text, at, s);
}

// Square sprites in a grid of cells, each with its name underneath.
void grid(Painter& p, const std::vector<std::string>& names, Rect area, float cell) {
    // Whole cells only: 1260 wide with cells of 105 gives 12 columns. The cell may not be wider
    // than the area, or the column count would be 0 and the division below invalid. The area's
    // height is not consulted, so a long list runs on downwards.
    int cols = static_cast<int>(area.w / cell);
    for (size_t i = 0; i < names.size(); ++i) {
        // Rows are 14 further apart than the cell size to leave room for the name. In a 105 grid
        // at (10, 10), entry 13 falls in column 1 of row 1, at (115, 129).
        float x = area.x + (i % cols) * cell, y = area.y + (i / cols) * (cell + 14);
        // The sprite ends at cell - 12 and the name starts at cell - 10, a gap of 2 whatever the
        // cell size.
        Rect r{x + 8, y + 4, cell - 16, cell - 16};
        Sprites::draw(names[i], p, r);
        label(p, names[i], {x + cell * 0.5f, y + cell - 10});
    }
}

// Keeps the order of Sprites::names(), not that of the prefixes. There is no break after a match,
// so prefixes within one call must not overlap: "star" together with "star_f" would list a sprite
// twice.
std::vector<std::string> namesStartingWith(std::initializer_list<const char*> prefixes) {
    std::vector<std::string> out;
    for (const std::string& n : Sprites::names())
        for (const char* pre : prefixes)
            if (n.rfind(pre, 0) == 0) out.push_back(n);
    return out;
}

}  // namespace

// Must agree with the branches in drawSpritePage: 0 and 1 are tested there, and any other number
// draws the last page.
int spritePageCount() { return 3; }

void drawSpritePage(Painter& p, int page) {
    if (page == 0) {
        // Sprites are picked by prefix, so a newly registered one with a matching name appears
        // here without an edit.
        grid(p, namesStartingWith({"coin", "gem", "star", "lock", "heart", "booster", "frame"}), {10, 10, 1260, 260}, 105);
        grid(p, namesStartingWith({"item_"}), {10, 260, 1260, 460}, 105);
        return;
    }
    if (page == 1) {
        grid(p, namesStartingWith({"portrait"}), {20, 10, 1000, 200}, 170);
        // Item icons inside rarity frames, tinted by rarity.
        const char* frames[] = {"frame_normal", "frame_rare", "frame_legendary"};
        const char* items[] = {"item_sword_weapon", "item_hammer_armor", "item_bow_crystal", "item_spear_weapon", "item_dagger_weapon"};
        for (int i = 0; i < 5; ++i) {
            // The cast depends on the first three Rarity values standing in the order of `frames`,
            // otherwise frame and tint would disagree.
            Rarity rarity = static_cast<Rarity>(i % 3);
            Rect r{900.0f + (i % 3) * 120, 20.0f + (i / 3) * 120, 100, 100};
            Sprites::draw(frames[i % 3], p, r);
            // Drawn after its frame and 10 smaller on all sides, so the frame's border stays
            // visible.
            Sprites::draw(items[i], p, r.inset(10), rarityTint(rarity));
        }
        const char* buttons[] = {"button_green", "button_blue", "button_orange", "button_red", "button_grey"};
        const char* captions[] = {"PLAY", "SHOP", "UPGRADE", "QUIT", "LOCKED"};
        TextStyle t = TextStyle::label(26);
        t.align = Align::Center;
        t.valign = VAlign::Middle;
        for (int i = 0; i < 5; ++i) {
            Rect r{30.0f + i * 200, 280, 180, 64};
            Sprites::draw(buttons[i], p, r);
            // Captions sit 4 above the true centre of the button face.
            p.text(captions[i], r.centre() - Vec2{0, 4}, t);
        }
        // The same button art at square and flat sizes shows how it copes with other proportions.
        Sprites::draw("button_green", p, {1040, 280, 64, 64});
        Sprites::draw("star_filled", p, {1052, 290, 40, 40});
        Sprites::draw("button_blue", p, {1120, 280, 130, 40});
        Sprites::draw("panel_parchment", p, {30, 380, 560, 320});
        // The ribbon starts 20 above the panel and comes after it, so it overlaps the panel's top
        // edge.
        Sprites::draw("ribbon_title", p, {120, 360, 380, 60});
        TextStyle title = TextStyle::label(30);
        title.align = Align::Center;
        title.valign = VAlign::Middle;
        p.text("DAILY GIFT", {310, 386}, title);
        Sprites::draw("panel_steel", p, {630, 380, 620, 320});
        TextStyle body;
        body.size = 22;
        body.color = {0.3f, 0.2f, 0.1f, 1};
        body.maxWidth = 480;
        p.text("Parchment panel with a wooden frame, rivets and a title ribbon.", {70, 460}, body);
        // One style serves both texts; only the colour changes, dark on parchment and light on
        // steel.
        body.color = {0.85f, 0.9f, 1, 1};
        p.text("Steel panel for the hero and shop screens.", {670, 420}, body);
        // The foes' portraits, as the defeat panel shows the one that won.
        grid(p, namesStartingWith({"icon_enemy", "icon_boss"}), {670, 480, 1230, 680}, 110);
        // The level's on-screen controls and the first hero's skills, on the parchment.
        grid(p, namesStartingWith({"ctrl_", "skill_", "icon_lock"}), {60, 540, 570, 690}, 80);
        return;
    }
    const char* bgs[] = {"bg_menu", "bg_map_page", "bg_sky", "bg_mountains", "bg_trees", "bg_ruins"};
    for (int i = 0; i < 6; ++i) {
        Rect r{20.0f + (i % 3) * 420, 10.0f + (i / 3) * 250, 400, 225};
        // The last three backgrounds get the sky underneath, so that it shows wherever they leave
        // the picture open.
        if (i >= 3) Sprites::draw("bg_sky", p, r);
        Sprites::draw(bgs[i], p, r);
        label(p, bgs[i], {r.x + r.w * 0.5f, r.y + r.h + 2});
    }
    // Tiles 120 wide at a step of 120 touch edge to edge, so a visible seam would be a flaw in the
    // art. The label at 380 is the middle of the run from 20 to 740.
    for (int i = 0; i < 6; ++i) Sprites::draw("ground_tile", p, {20.0f + i * 120, 530, 120, 120});
    label(p, "ground_tile x6", {380, 655});
    // Seamless check: two copies of the mountains side by side.
    Sprites::draw("bg_sky", p, {780, 530, 480, 135});
    // The halves meet at x = 1020, where the label points.
    Sprites::draw("bg_mountains", p, {780, 530, 240, 135});
    Sprites::draw("bg_mountains", p, {1020, 530, 240, 135});
    label(p, "bg_mountains tiled", {1020, 670});
}
namespace {

constexpr Color kInk{0.1f, 0.08f, 0.12f, 1};

// A fighter made of about forty shapes, standing on `feet` (world units, y up).
void fighter(Painter& p, Vec2 feet, float height, Color body, Color trim, Color skin, bool facingRight, bool enemy) {
    // Everything below works in the fighter's own units; the scope gives the caller its transform
    // back at the end.
    PainterScope s(p);
    p.translate(feet);
    // A figure is drawn once, facing right; a negative x scale mirrors it to face left. At height
    // 2.2 the scale is 1.1, so the top of the head at local 1.90 ends up 2.09 above the feet.
    p.scale({facingRight ? height / 2 : -height / 2, height / 2});  // local: 2 units tall, y up
    p.softFill(Path().ellipse({0, 0.02f}, {0.5f, 0.08f}), 0.08f, Paint::solid({0, 0, 0, 0.35f}));
    float line = 0.035f;
    // Legs and boots.
    for (float x : {-0.16f, 0.16f}) {
        // The hip end uses x * 0.8, so the legs lean together from 0.16 at the foot to 0.128 at
        // the hip.
        p.fillOutlined(Path().capsule({x, 0.15f}, {x * 0.8f, 0.7f}, 0.11f), Paint::solid(shade(body, -0.35f)), kInk, line);
        // The boot reaches 0.16 forward but 0.14 back, a hint of toes, and hides the leg's lower
        // end.
        p.fillOutlined(Path().roundRect({x - 0.14f, 0.0f, 0.3f, 0.16f}, 0.06f), Paint::solid(trim), kInk, line);
    }
    // Torso, belt and cape.
    Path cape;
    // Painted after the legs and before the torso, which places the cape between them.
    cape.moveTo({-0.3f, 1.35f}).quadTo({-0.6f, 0.8f}, {-0.5f, 0.35f}).lineTo({-0.1f, 0.5f}).close();
    p.fillOutlined(cape, Paint::linear({-0.5f, 1.3f}, {-0.4f, 0.4f}, shade(body, -0.1f), shade(body, -0.55f)), kInk, line);
    p.fillOutlined(Path().roundRect({-0.3f, 0.62f, 0.6f, 0.78f}, 0.18f), Paint::linear({-0.3f, 1.4f}, {0.3f, 0.6f}, shade(body, 0.3f), shade(body, -0.3f)), kInk, line);
    // The belt is 0.01 wider than the torso on both sides, so it covers the torso's outline there.
    p.fillOutlined(Path().rect({-0.31f, 0.72f, 0.62f, 0.1f}), Paint::solid(shade(trim, -0.3f)), kInk, line * 0.7f);
    p.fillCircle({0, 0.77f}, 0.05f, Paint::solid(trim));
    // Back arm, weapon arm with a blade.
    p.fillOutlined(Path().capsule({-0.22f, 1.25f}, {-0.35f, 0.85f}, 0.09f), Paint::solid(shade(body, -0.2f)), kInk, line);
    {
        // The arm is modelled hanging straight down from a shoulder at the origin. Moving and
        // turning the origin first lets hand and weapon follow the arm without separate angles.
        PainterScope arm(p);
        p.translate({0.25f, 1.22f});
        p.rotate(-55);
        p.fillOutlined(Path().capsule({0, 0}, {0, -0.42f}, 0.09f), Paint::solid(body), kInk, line);
        p.fillOutlined(Path().circle({0, -0.45f}, 0.09f), Paint::solid(skin), kInk, line);
        if (!enemy) {
            // Shifts the origin on to the hand and turns it a quarter, so a blade modelled along
            // +y stands at right angles to the arm.
            p.translate({0, -0.45f});
            p.rotate(-90);
            Vec2 blade[] = {{-0.05f, 0.1f}, {-0.05f, 0.9f}, {0, 1.0f}, {0.05f, 0.9f}, {0.05f, 0.1f}};
            p.fillOutlined(Path().polygon(blade, 5), Paint::linear({-0.05f, 0}, {0.05f, 0}, {0.95f, 0.97f, 1, 1}, {0.5f, 0.56f, 0.68f, 1}), kInk, line);
            // The guard covers 0.06 to 0.13 and so hides the blade's lower edge at 0.1.
            p.fillOutlined(Path().roundRect({-0.14f, 0.06f, 0.28f, 0.07f}, 0.03f), Paint::solid(trim), kInk, line * 0.7f);
        } else {
            // The club stays in the arm's own axes, so it starts at the hand's position, -0.45,
            // and continues the arm outwards.
            p.fillOutlined(Path().capsule({0, -0.45f}, {0.1f, -1.0f}, 0.06f), Paint::solid({0.45f, 0.3f, 0.2f, 1}), kInk, line);
            p.fillOutlined(Path().circle({0.12f, -1.05f}, 0.14f), Paint::solid({0.35f, 0.25f, 0.2f, 1}), kInk, line);
        }
    }
    // Head.
    Vec2 h{0.02f, 1.62f};
    p.fillOutlined(Path().ellipse(h, {0.26f, 0.28f}), Paint::radial(h + Vec2{-0.08f, 0.1f}, 0, 0.35f, shade(skin, 0.2f), shade(skin, -0.2f)), kInk, line);
    if (enemy) {
        for (float x : {-0.2f, 0.24f}) {
            // Multiplying by the signed x mirrors the shape: -0.2 puts the tip at -0.42, while
            // 0.24 puts it at about 0.50.
            Vec2 ear[] = {{h.x + x, h.y + 0.05f}, {h.x + x * 2.1f, h.y + 0.25f}, {h.x + x * 0.9f, h.y - 0.1f}};
            p.fillOutlined(Path().polygon(ear, 3), Paint::solid(skin), kInk, line);
        }
        // A single eye, set forward of the middle, makes the face look in the fighter's direction.
        p.fillEllipse(h + Vec2{0.12f, 0.04f}, {0.07f, 0.05f}, Paint::solid({1, 0.9f, 0.2f, 1}));
        p.fillCircle(h + Vec2{0.14f, 0.04f}, 0.025f, Paint::solid(kInk));
    } else {
        Path hair;
        // Runs from the back of the head over the crown, 0.33 up where the skull ends at 0.28,
        // then returns across the forehead in straight strokes.
        hair.moveTo({h.x - 0.27f, h.y}).quadTo({h.x - 0.3f, h.y + 0.35f}, {h.x, h.y + 0.33f}).quadTo({h.x + 0.3f, h.y + 0.32f}, {h.x + 0.27f, h.y + 0.08f})
            .lineTo({h.x + 0.05f, h.y + 0.15f}).lineTo({h.x - 0.1f, h.y + 0.05f}).close();
        p.fillOutlined(hair, Paint::solid({0.5f, 0.3f, 0.18f, 1}), kInk, line);
        p.fillEllipse(h + Vec2{0.13f, 0.0f}, {0.045f, 0.06f}, Paint::solid(kInk));
        p.fillCircle(h + Vec2{0.12f, 0.02f}, 0.015f, Paint::solid({1, 1, 1, 1}));
    }
}

// `fill` is the share of the bar to colour, from 0 to 1, and is not clamped here.
void hudBar(Painter& p, Rect r, float fill, Color from, Color to) {
    p.fillRoundRect(r, r.h * 0.5f, Paint::solid({0.05f, 0.04f, 0.08f, 0.85f}));
    Rect in = r.inset(3);
    // Only the width shrinks, so the bar empties towards the left: 300 wide less the inset is 294,
    // and 0.72 of that is about 212.
    in.w *= fill;
    p.fillRoundRect(in, in.h * 0.5f, Paint::vertical(in.y, in.y + in.h, from, to));
    // The shine is 8 narrower than the filled part, so the filled part has to be wider than 8.
    p.fillRoundRect({in.x + 4, in.y + 2, in.w - 8, in.h * 0.35f}, in.h * 0.2f, Paint::solid({1, 1, 1, 0.3f}));
    // The outline comes last to cover the edges of both fills.
    p.strokeRoundRect(r, r.h * 0.5f, 2, Paint::solid(kInk));
}

void roundButton(Painter& p, Vec2 c, float r, const char* icon, const char* skin) {
    Sprites::draw(skin, p, Rect::centred(c, {r * 2, r * 2}));
    // The icon takes 60 percent of the button's diameter and sits a little high: for radius 62 it
    // is about 74 wide and raised by 5.
    Sprites::draw(icon, p, Rect::centred(c - Vec2{0, r * 0.08f}, {r * 1.2f, r * 1.2f}));
}

}  // namespace

// Works from back to front through named layers, in screen space for the backdrop, world space for
// the level and screen space again for the HUD. The units change with the space, so a shape cannot
// be moved between sections without new numbers.
void drawGameplayScene(Painter& p) {
    Camera2D cam = p.camera();
    float scroll = 3.2f;  // the camera's x, for the parallax offsets
    // Parallax: screen-space layers scrolled at fractions of the camera.
    p.setLayer("Background");
    Sprites::draw("bg_sky", p, {0, 0, 1280, 720});
    const char* layers[] = {"bg_mountains", "bg_ruins", "bg_trees"};
    const float speed[] = {12, 30, 60}, top[] = {150, 260, 300}, height[] = {380, 300, 300};
    for (int i = 0; i < 3; ++i) {
        // A higher order lies nearer: mountains, then ruins, then trees.
        p.setOrder(i + 1);
        // Nearer layers move faster. With scroll 3.2 the mountains shift by 38.4, so their copies
        // start at -38.4 and 1241.6 and together fill the 1280 screen. This needs a scroll of 0 or
        // more: fmod keeps the sign, and a negative one would leave a gap on the left.
        float w = 1280, off = -std::fmod(scroll * speed[i], w);
        for (int k = 0; k < 2; ++k) Sprites::draw(layers[i], p, {off + k * w, top[i], w, height[i]});
    }
    // World: ground, fighters, coins, effects.
    p.setSpace(Space::World);
    p.setLayer("Land");
    Rect view = cam.visibleWorld();
    // Starting at the floor puts the first tile at or left of the view's edge, and the extra 1
    // carries the row past the right one. Tiles span y from -3 to -1, so their top is the -1 on
    // which the fighters stand.
    for (float x = std::floor(view.x); x < view.x + view.w + 1; x += 2) Sprites::draw("ground_tile", p, {x, -3.0f, 2, 2});
    // Plain earth from the bottom of the view up to the tiles, however tall the view is.
    p.fillRect({view.x, view.y, view.w, -3.0f - view.y}, Paint::solid({0.29f, 0.18f, 0.11f, 1}));
    p.setLayer("Enemy");
    const Color goblin{0.45f, 0.7f, 0.3f, 1};
    // Five foes 1.3 apart, from x = 1.5 to 6.7, alternate between heights 1.6 and 1.7 and face
    // left towards the player.
    for (int i = 0; i < 5; ++i)
        fighter(p, {1.5f + i * 1.3f, -1.0f}, 1.6f + 0.1f * (i % 2), Color{0.55f, 0.35f, 0.25f, 1}, Color{0.3f, 0.2f, 0.15f, 1}, goblin, false, true);
    p.setLayer("Player");
    fighter(p, {-2.5f, -1.0f}, 2.2f, {0.18f, 0.44f, 0.85f, 1}, {1, 0.83f, 0.35f, 1}, {0.95f, 0.76f, 0.6f, 1}, true, false);
    p.setLayer("Effect");
    // Sword slash: additive arcs.
    {
        // The scope also ends the additive blending, so the coins after it are drawn normally.
        PainterScope s(p);
        p.setBlend(BlendMode::Additive);
        // The arcs step inwards, thinner and fainter: radius 1.3, 1.18, 1.06 with width 0.16,
        // 0.12, 0.08. Where neighbouring bands overlap, their light adds up.
        for (int i = 0; i < 3; ++i) p.arc({-1.2f, 0.3f}, 1.3f - i * 0.12f, -1.1f, 1.0f, 0.16f - i * 0.04f, Paint::solid({0.6f, 0.85f, 1, 0.7f - i * 0.15f}));
        p.glow({0.1f, 0.3f}, 0.9f, {0.5f, 0.8f, 1, 0.6f});
    }
    for (int i = 0; i < 4; ++i) Sprites::draw("coin", p, {-0.5f + i * 0.7f, -0.9f + (i % 2) * 0.5f, 0.45f, 0.45f});
    // Text sizes are world units here, hence 0.55 where the HUD uses 18 and more.
    TextStyle dmg = TextStyle::label(0.55f, {1, 0.85f, 0.2f, 1});
    dmg.align = Align::Center;
    p.text("-1250", {1.6f, 1.6f}, dmg);
    dmg.size = 0.4f;
    dmg.color = {1, 0.4f, 0.3f, 1};
    p.text("CRIT!", {2.6f, 2.2f}, dmg);

    // HUD.
    p.setSpace(Space::Screen);
    p.setLayer("UI");
    p.setTransform({});
    Sprites::draw("frame_rare", p, {20, 16, 92, 92});
    Sprites::draw("portrait_Player1", p, {28, 24, 76, 76});
    // The fill of 0.72 is set by hand to match the "720 / 1000" text; change both together.
    hudBar(p, {118, 30, 300, 28}, 0.72f, {1, 0.45f, 0.4f, 1}, {0.75f, 0.1f, 0.12f, 1});
    hudBar(p, {118, 64, 220, 18}, 0.45f, {0.5f, 0.85f, 1, 1}, {0.15f, 0.4f, 0.9f, 1});
    TextStyle small = TextStyle::label(18);
    small.valign = VAlign::Middle;
    p.text("720 / 1000", {130, 44}, small);
    Sprites::draw("coin", p, {1010, 20, 40, 40});
    TextStyle num = TextStyle::label(28, {1, 0.92f, 0.5f, 1});
    num.valign = VAlign::Middle;
    p.text("12,480", {1056, 40}, num);
    Sprites::draw("button_orange", p, {1200, 16, 60, 56});
    // Two bars of 8 with a gap of 6, centred on x = 1230, the middle of the button, form the pause
    // sign.
    p.fillRect({1219, 30, 8, 24}, Paint::solid({1, 1, 1, 1}));
    p.fillRect({1233, 30, 8, 24}, Paint::solid({1, 1, 1, 1}));
    TextStyle wave = TextStyle::label(34, {1, 1, 1, 1});
    wave.align = Align::Center;
    p.text("WAVE <color=#FFD23CFF>3</color>/5", {640, 22}, wave);
    // Controls.
    for (int i = 0; i < 2; ++i) {
        Vec2 c{90.0f + i * 150, 630};
        p.fillCircle(c, 52, Paint::solid({0, 0, 0, 0.3f}));
        p.strokeCircle(c, 52, 3, Paint::solid({1, 1, 1, 0.5f}));
        // The tip points outwards, left for i = 0 and right for i = 1. On the left button at (90,
        // 630) the corners are (68, 630), (102, 608) and (102, 652).
        Vec2 tri[] = {c + Vec2{i ? 22.0f : -22.0f, 0}, c + Vec2{i ? -12.0f : 12.0f, -22}, c + Vec2{i ? -12.0f : 12.0f, 22}};
        p.fillPolygon(tri, Paint::solid({1, 1, 1, 0.85f}));
    }
    roundButton(p, {1180, 620}, 62, "item_sword_weapon", "button_red");
    roundButton(p, {1050, 660}, 40, "booster_2", "button_blue");
    roundButton(p, {1040, 560}, 40, "booster_1", "button_blue");
    roundButton(p, {1120, 490}, 40, "booster_0", "button_green");
    roundButton(p, {1230, 480}, 36, "booster_5", "button_grey");
}

// Sets neither space nor layer, so it needs a painter that is already in screen space.
void drawMenuScene(Painter& p) {
    Sprites::draw("bg_menu", p, {0, 0, 1280, 720});
    // Top bar: wallet.
    const char* icons[] = {"coin", "gem"};
    const char* values[] = {"12,480", "350"};
    for (int i = 0; i < 2; ++i) {
        Rect bar{780.0f + i * 240, 18, 210, 46};
        p.fillRoundRect(bar, 23, Paint::solid({0, 0, 0, 0.5f}));
        p.strokeRoundRect(bar, 23, 2, Paint::solid({1, 1, 1, 0.25f}));
        // The icon is 58 high on a bar of 46, so it sticks out by 6 above and below and by 8 on
        // the left; the value starts just past it.
        Sprites::draw(icons[i], p, {bar.x - 8, bar.y - 6, 58, 58});
        TextStyle t = TextStyle::label(26);
        t.valign = VAlign::Middle;
        p.text(values[i], {bar.x + 58, bar.y + 23}, t);
        Sprites::draw("button_green", p, {bar.x + bar.w - 40, bar.y + 5, 36, 36});
        TextStyle plus = TextStyle::label(26);
        plus.align = Align::Center;
        plus.valign = VAlign::Middle;
        p.text("+", {bar.x + bar.w - 22, bar.y + 21}, plus);
    }
    // Hero panel.
    Sprites::draw("panel_steel", p, {40, 90, 520, 560});
    Sprites::draw("ribbon_title", p, {110, 70, 380, 64});
    TextStyle title = TextStyle::label(30);
    title.align = Align::Center;
    title.valign = VAlign::Middle;
    p.text("HEROES", {300, 96}, title);
    for (int i = 0; i < 5; ++i) {
        // Three heroes to a row: index 4 goes to column 1 of row 1, at (230, 350).
        Rect r{70.0f + (i % 3) * 160, 160.0f + (i / 3) * 190, 140, 140};
        Sprites::draw("portrait_Player" + std::to_string(i + 1), p, r);
        // The last two are shown as locked: first a dark veil over the portrait, then the lock on
        // top of it.
        if (i >= 3) {
            p.fillRoundRect(r, 12, Paint::solid({0, 0, 0, 0.55f}));
            Sprites::draw("lock", p, Rect::centred(r.centre(), {60, 60}));
        }
        // Filled stars number 3, 2, 1 by column and start again in the second row. Three stars at
        // a step of 33 take 96, leaving 22 on both sides of the 140 portrait.
        for (int s = 0; s < 3; ++s) Sprites::draw(s < 3 - i % 3 ? "star_filled" : "star_empty", p, {r.x + 22 + s * 33, r.y + 142, 30, 30});
    }
    Sprites::draw("button_green", p, {390, 540, 150, 60});
    TextStyle t = TextStyle::label(28);
    t.align = Align::Center;
    t.valign = VAlign::Middle;
    p.text("PLAY", {465, 566}, t);
    // Equipment panel.
    Sprites::draw("panel_parchment", p, {600, 90, 640, 420});
    Sprites::draw("ribbon_title", p, {760, 70, 320, 60});
    // Reuses the style of the other ribbon, so both headings stay alike.
    p.text("EQUIPMENT", {920, 95}, title);
    const char* items[] = {"item_sword_weapon", "item_sword_armor", "item_sword_crystal", "item_bow_weapon", "item_spear_weapon",
                           "item_hammer_armor", "item_dagger_crystal", "item_hammer_weapon"};
    for (int i = 0; i < 8; ++i) {
        // Doubling the index gives 0, 2, 1, 0, 2, 1, 0, 2, which mixes the rarities instead of
        // listing them in order. Frame and tint both come from this one value.
        Rarity rarity = static_cast<Rarity>((i * 2) % 3);
        Rect r{640.0f + (i % 4) * 145, 150.0f + (i / 4) * 160, 125, 125};
        const char* frames[] = {"frame_normal", "frame_rare", "frame_legendary"};
        Sprites::draw(frames[static_cast<int>(rarity)], p, r);
        Sprites::draw(items[i], p, r.inset(12), rarityTint(rarity));
        TextStyle lv = TextStyle::label(18);
        lv.align = Align::Right;
        // Right-aligned at a point 10 inside the frame, so longer numbers grow to the left; the
        // levels shown run from 3 to 17.
        p.text("Lv." + std::to_string(3 + i * 2), {r.x + r.w - 10, r.y + r.h - 30}, lv);
    }
    // Boosters row.
    for (int i = 0; i < 6; ++i) {
        // Six boosters at a step of 105 end at x = 1235, just inside the right edge of the panel
        // above.
        Rect r{620.0f + i * 105, 545, 90, 90};
        Sprites::draw("booster_" + std::to_string(i), p, r);
        TextStyle c = TextStyle::label(20, {1, 1, 1, 1});
        c.align = Align::Right;
        p.text("x" + std::to_string(i + 1), {r.x + r.w, r.y + r.h - 24}, c);
    }
    TextStyle tip;
    tip.size = 20;
    tip.color = {1, 1, 1, 0.85f};
    tip.align = Align::Center;
    p.text("Tip: <color=#FFD23CFF>legendary</color> items have a golden frame.", {640, 680}, tip);
}

}  // namespace fb::gallery
