// Enemy portraits for the defeat panel: the orc brute, the hooded caster, the bone knight,
// the shellback, the crimson duelist, the sky shaman, the ghost corsair, the ravager, the
// gilded lancer, the tide priestess, the cinder imp, the frost troll and the bosses, each a
// menacing head over a dark backdrop in the foe's colour.
#include <cmath>

#include "core/art/SpriteKit.h"

namespace fb::sprites {

namespace {

// Near-black used for outlines, sockets and other dark details. It is also handed to
// framedPortrait below, so changing it alters the frame call as well as each portrait.
constexpr Color kInk = hex(0x16121A);
// Outline width in the units of the 100 by 100 square the portraits are drawn in. Small shapes
// such as the orc's tusks and the imp's grin pass 1.4 instead, because this width would swallow
// much of a form only a few units across.
constexpr float kLine = 2.0f;

// Each portrait calls this before anything else, because it fills the whole square from 0,0 to
// 100,100 and would cover whatever was already there. The later layers are then painted back to
// front, with no depth other than call order.
void backdrop(Painter& p, Color color) {
    // The gradient's outer radius of 80 reaches past the farthest corners: from the centre at
    // 50,44 to 0,100 is about 75 units. The colour therefore keeps changing right into the corners
    // instead of going flat before them.
    p.fillRoundRect({0, 0, 100, 100}, 12, Paint::radial({50, 44}, 4, 80, shade(color, 0.1f), shade(color, -0.75f)));
    p.glow({50, 48}, 42, shade(color, 0.3f).withAlpha(0.3f));
}

// Two eyes that glow in `color`.
void glowingEyes(Painter& p, Vec2 left, Vec2 right, Vec2 radii, Color color) {
    // The scope lasts until the function returns and confines the additive mode to the eyes, so
    // callers can go on with ordinary fills. Additive light only brightens what lies beneath,
    // which is why the face, and any dark sockets, must be painted before this is called.
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    for (Vec2 e : {left, right}) {
        // The halo is round and sized from the horizontal radius alone. With radii of 3.4 and 2.2
        // it reaches 8.84 units, so for eyes centred at x 41 and 59 the two halos end at 49.84 and
        // 50.16 and almost meet over the nose.
        p.glow(e, radii.x * 2.6f, color.withAlpha(0.8f));
        p.fillEllipse(e, radii, Paint::solid(shade(color, 0.6f)));
    }
}

void orcBrute(Painter& p) {
    const Color skin = hex(0x6E9A3A);
    backdrop(p, hex(0x7A3A20));
    // Shoulders in hide, a spiked iron collar.
    Path body;
    // The shoulders run down to y 100 so that the bust is cut off by the bottom of the square and
    // does not float. The vertical gradient below uses the same span, 68 to 100, and has to move
    // with the path if the shoulders are raised.
    body.moveTo({12, 100}).quadTo({12, 74}, {32, 68}).lineTo({68, 68}).quadTo({88, 74}, {88, 100}).close();
    shape(p, body, Paint::vertical(68, 100, hex(0x7A5A3A), hex(0x3A2614)), kInk, kLine);
    for (int i = 0; i < 5; ++i) {
        // The spikes stand at x 30, 40, 50, 60 and 70. They are painted before the head, whose jaw
        // comes down to y 68, so the middle three have their tips at y 62 hidden and seem to stand
        // behind the chin.
        float x = 30 + i * 10.0f;
        Vec2 spike[] = {{x - 4, 72}, {x, 62}, {x + 4, 72}};
        p.fillPolygon(spike, Paint::vertical(62, 72, hex(0xC8CCD4), hex(0x6A707A)));
    }
    // Pointed ears.
    for (int side = -1; side <= 1; side += 2) {
        Path ear;
        // The side value of -1 or 1 mirrors the shape about the centre line at x 50, so the ear
        // tips land at x 12 and 88. The inner corners lie under the head, which is painted next
        // and hides the joint.
        ear.moveTo({50 + side * 20.0f, 40}).lineTo({50 + side * 38.0f, 30}).lineTo({50 + side * 22.0f, 52}).close();
        shape(p, ear, Paint::solid(shade(skin, -0.15f)), kInk, kLine);
    }
    // A broad head with a heavy jaw.
    Path head;
    // The outline starts at the left temple and goes clockwise over the crown. It narrows only
    // slightly to the flat chin between x 64 and 36, and that wide base is what makes the jaw look
    // heavy.
    head.moveTo({28, 40}).quadTo({28, 18}, {50, 18}).quadTo({72, 18}, {72, 40}).quadTo({74, 60}, {64, 68}).lineTo({36, 68})
        .quadTo({26, 60}, {28, 40}).close();
    shape(p, head, Paint::radial({44, 34}, 2, 40, shade(skin, 0.25f), shade(skin, -0.35f)), kInk, kLine);
    // Iron helm with a rivet band.
    Path helm;
    helm.moveTo({26, 36}).quadTo({28, 10}, {50, 10}).quadTo({72, 10}, {74, 36}).quadTo({50, 28}, {26, 36}).close();
    shape(p, helm, Paint::linear({26, 10}, {74, 36}, hex(0x9AA0AA), hex(0x40444C)), kInk, kLine);
    // Taking the distance from the middle index gives heights of 29.4, 30.2, 31, 30.2 and 29.4, so
    // the row is symmetric. The middle rivet is the lowest and sits just above the helm's rim,
    // which passes through y 32 at x 50.
    for (int i = 0; i < 5; ++i) p.fillCircle({32 + i * 9.0f, 31 - std::fabs(i - 2.0f) * 0.8f}, 1.4f, Paint::solid(hex(0xE0E4EA)));
    shine(p, {40, 18}, {7, 3}, 0.4f, -20);
    // A scowl: heavy brows over red eyes.
    p.line({34, 40}, {47, 44}, 3.2f, Paint::solid(shade(skin, -0.6f)));
    // Since y grows downwards, an inner end at 44 against an outer end at 40 makes the brow slope
    // down to the nose. Swapping the two heights would turn the scowl into a worried look.
    p.line({66, 40}, {53, 44}, 3.2f, Paint::solid(shade(skin, -0.6f)));
    glowingEyes(p, {41, 47}, {59, 47}, {3.4f, 2.2f}, hex(0xFF3A20));
    // Flat nose, wide mouth and tusks.
    p.fillEllipse({50, 54}, {5, 3}, Paint::solid(shade(skin, -0.3f)));
    p.stroke(Path().moveTo({38, 61}).quadTo({50, 58}, {62, 61}), {2.2f}, Paint::solid(kInk));
    for (int side = -1; side <= 1; side += 2) {
        Path tusk;
        // The root lies near y 62, on the mouth line, and the tip points up to y 50. The tusks
        // follow the mouth stroke so that they overlap the lip.
        tusk.moveTo({50 + side * 9.0f, 62}).quadTo({50 + side * 12.0f, 54}, {50 + side * 10.0f, 50}).lineTo({50 + side * 6.0f, 61}).close();
        shape(p, tusk, Paint::vertical(50, 62, hex(0xFFF6E0), hex(0xC8B890)), kInk, 1.4f);
    }
}

void hoodedCaster(Painter& p) {
    const Color robe = hex(0x4A2A78);
    backdrop(p, hex(0x3A2A60));
    // Robe and a jewelled clasp.
    Path body;
    // The robe comes before the hood because the hood's lower corners hang to y 76, ten units
    // below the top of the shoulders, and must lie over the cloth.
    body.moveTo({12, 100}).quadTo({14, 74}, {36, 66}).lineTo({64, 66}).quadTo({86, 74}, {88, 100}).close();
    shape(p, body, Paint::vertical(66, 100, shade(robe, 0.1f), shade(robe, -0.6f)), kInk, kLine);
    p.stroke(Path().moveTo({36, 70}).lineTo({50, 90}).lineTo({64, 70}), {2.4f}, Paint::solid(hex(0xD8B050)));
    // The gem is centred on the point of the V-shaped trim at 50,90, so it has to follow that
    // stroke to hide the corner where the two arms meet.
    p.fillCircle({50, 90}, 4, Paint::radial({49, 89}, 0, 5, hex(0xA0FFC8), hex(0x20A060)));
    // A deep pointed hood and the darkness inside it.
    Path hood;
    // One closed path describes the cloth alone: up the outside to the point at 50,6, down to the
    // right hem, then back along the inner edge through 50,28. The opening is simply outside the
    // path, so whatever was painted there stays visible.
    hood.moveTo({20, 76}).quadTo({18, 34}, {50, 6}).quadTo({82, 34}, {80, 76}).quadTo({70, 64}, {68, 46}).quadTo({62, 28}, {50, 28})
        .quadTo({38, 28}, {32, 46}).quadTo({30, 64}, {20, 76}).close();
    // The dark face goes down before the hood, so the hood's fill and outline lie on top wherever
    // the two touch. It spans x 33 to 67 and y 30 to 74, and is nearly black so that the additive
    // eyes stand out.
    p.fillEllipse({50, 52}, {17, 22}, Paint::radial({50, 50}, 2, 24, hex(0x1A1028), hex(0x06040A)));
    shape(p, hood, Paint::linear({20, 6}, {80, 76}, shade(robe, 0.3f), shade(robe, -0.55f)), kInk, kLine);
    p.stroke(Path().moveTo({27, 66}).quadTo({26, 32}, {50, 12}), {1.6f}, Paint::solid({1, 1, 1, 0.18f}));
    // Only the eyes show, and a wisp of the caster's green fire.
    glowingEyes(p, {43, 48}, {57, 48}, {3.2f, 1.8f}, hex(0x40FF90));
    // The scope inside glowingEyes has already ended, so additive blending must be set again for
    // the wisp. This one lasts to the end of the function; an ordinary fill added after it would
    // be blended as light too.
    PainterScope s(p);
    p.setBlend(BlendMode::Additive);
    p.glow({50, 64}, 10, hex(0x40FF90, 0.35f));
}

void boneKnight(Painter& p) {
    const Color bone = hex(0xE6DFC8);
    const Color plate = hex(0x7C8088);
    backdrop(p, hex(0x2A2450));
    // Rusted pauldrons and the blade's crossguard over a shoulder.
    Path body;
    body.moveTo({12, 100}).quadTo({12, 76}, {32, 70}).lineTo({68, 70}).quadTo({88, 76}, {88, 100}).close();
    shape(p, body, Paint::vertical(70, 100, shade(plate, 0.1f), shade(plate, -0.6f)), kInk, kLine);
    // The guard covers y 56 to 62 and the blade on the next line runs from y 20 to 60, so they
    // overlap by four units and no gap shows. Both precede the horns, skull and helm, which keeps
    // the sword behind the head.
    p.fillRoundRect({62, 56, 30, 6}, 2, Paint::solid(hex(0x4A4C54)));
    p.fillRoundRect({72, 20, 6, 40}, 2, Paint::vertical(20, 60, hex(0xD8E6F0), hex(0x8AA0B4)));
    // Curved horns of the helm.
    for (int side = -1; side <= 1; side += 2) {
        Path horn;
        // The first curve follows the outer edge to the tip at y 4 and the second returns along
        // the inner edge. The wide roots, 12 to 16 units from the centre line, disappear under the
        // skull and helm painted later.
        horn.moveTo({50 + side * 16.0f, 24}).quadTo({50 + side * 34.0f, 20}, {50 + side * 36.0f, 4})
            .quadTo({50 + side * 28.0f, 18}, {50 + side * 12.0f, 32}).close();
        shape(p, horn, Paint::vertical(4, 32, shade(bone, 0.1f), shade(bone, -0.4f)), kInk, kLine);
    }
    // A skull under an open-faced helm.
    Path skull;
    skull.moveTo({32, 44}).quadTo({32, 20}, {50, 20}).quadTo({68, 20}, {68, 44}).quadTo({66, 58}, {60, 62}).lineTo({40, 62})
        .quadTo({34, 58}, {32, 44}).close();
    shape(p, skull, Paint::radial({46, 36}, 2, 34, shade(bone, 0.2f), shade(bone, -0.35f)), kInk, kLine);
    Path helm;
    // The path is an arch: over the outside, a step inwards at y 40, then back along the inside.
    // It is 6 units thick at the sides and 10 at the top, and leaves the skull's face uncovered.
    helm.moveTo({28, 40}).quadTo({30, 14}, {50, 14}).quadTo({70, 14}, {72, 40}).lineTo({66, 40}).quadTo({62, 24}, {50, 24})
        .quadTo({38, 24}, {34, 40}).close();
    shape(p, helm, Paint::linear({28, 14}, {72, 40}, shade(plate, 0.3f), shade(plate, -0.45f)), kInk, kLine);
    // Hollow sockets with a cold glow, and bared teeth.
    p.fillEllipse({42, 44}, {5, 5}, Paint::solid(kInk));
    p.fillEllipse({58, 44}, {5, 5}, Paint::solid(kInk));
    // The eye radius of 2.2 is less than half the socket's 5, so a dark ring remains around each
    // light, while the halo of 5.72 spills just over the socket's edge. The sockets must be filled
    // first for that contrast.
    glowingEyes(p, {42, 44}, {58, 44}, {2.2f, 2.2f}, hex(0x5FF0FF));
    // A step of 4.4 with teeth 3.4 wide leaves gaps of one unit, and the row runs from x 40 to 61.
    // The dark stroke that follows covers the top edges and ties the teeth into one jaw.
    for (int i = 0; i < 5; ++i) p.fillRoundRect({40 + i * 4.4f, 54, 3.4f, 5}, 1, Paint::solid(shade(bone, 0.1f)));
    p.stroke(Path().moveTo({39, 54}).lineTo({61, 54}), {1.4f}, Paint::solid(kInk));
}

void shellback(Painter& p) {
    const Color hide = hex(0xC89A64);
    const Color shell = hex(0x7A4E2E);
    backdrop(p, hex(0x2E5A5A));
    // The spiked shell rising behind the head.
    Path back;
    // The shell is nearly as wide as the square and is painted first, so the ears, snout and eyes
    // stack up in front of it.
    back.moveTo({8, 100}).quadTo({6, 40}, {50, 30}).quadTo({94, 40}, {92, 100}).close();
    shape(p, back, Paint::radial({50, 60}, 4, 60, shade(shell, 0.25f), shade(shell, -0.55f)), kInk, kLine);
    for (int i = 0; i < 5; ++i) {
        // The five angles run from 0.15 to 0.85 of a half turn, about 27 to 153 degrees in steps
        // of 31.5. The minus signs on the cosine and sine below make the fan start at the left and
        // open upwards.
        const float a = 3.14159f * (0.15f + 0.175f * i);
        Vec2 c{50 - std::cos(a) * 40, 72 - std::sin(a) * 38};
        Vec2 tip{50 - std::cos(a) * 52, 72 - std::sin(a) * 50};
        // This offset is at right angles to the spike's direction and is half its base width. For
        // the middle spike the angle is 90 degrees, so the base runs from 45,34 to 55,34 and the
        // tip is at 50,22, clear of the shell's top at y 30.
        Vec2 n{std::sin(a) * 5, -std::cos(a) * 5};
        Vec2 spike[] = {c - n, tip, c + n};
        p.fillPolygon(spike, Paint::solid(hex(0xEFE2C2)));
    }
    // A long armoured snout and small ears.
    for (int side = -1; side <= 1; side += 2) p.fillEllipse({50 + side * 16.0f, 38}, {5, 8}, Paint::solid(shade(hide, -0.2f)));
    Path head;
    // The head tapers from 32 units wide at y 50 to 16 at y 82, which gives the long snout. The
    // wrinkles below depend on this taper.
    head.moveTo({34, 50}).quadTo({34, 34}, {50, 34}).quadTo({66, 34}, {66, 50}).lineTo({58, 82}).quadTo({50, 88}, {42, 82})
        .close();
    shape(p, head, Paint::vertical(34, 88, shade(hide, 0.2f), shade(hide, -0.35f)), kInk, kLine);
    // Each fold sits 7 units lower than the last and is 1.5 units shorter at both ends: x 40 to 60
    // at y 58, then 41.5 to 58.5, then 43 to 57. They shorten with the snout and so stay inside
    // its edges.
    for (int i = 0; i < 3; ++i)
        p.stroke(Path().moveTo({40 + i * 1.5f, 58 + i * 7.0f}).quadTo({50, 55 + i * 7.0f}, {60 - i * 1.5f, 58 + i * 7.0f}),
                 {1.6f}, Paint::solid(shade(hide, -0.5f)));
    p.fillCircle({50, 84}, 3, Paint::solid(kInk));
    glowingEyes(p, {42, 48}, {58, 48}, {2.8f, 2.0f}, hex(0xFF8A2A));
}

void magmaGolem(Painter& p) {
    const Color rock = hex(0x4A3A34);
    const Color lava = hex(0xFF7A1A);
    backdrop(p, hex(0x8A2A10));
    // Boulder shoulders.
    for (int side = -1; side <= 1; side += 2) {
        Path boulder;
        boulder.moveTo({50 + side * 14.0f, 100}).lineTo({50 + side * 12.0f, 74}).lineTo({50 + side * 30.0f, 62})
            .lineTo({50 + side * 44.0f, 74}).lineTo({50 + side * 38.0f, 100}).close();
        // The gradient's end point is mirrored along with the shape, so both boulders run from the
        // centre outwards. A fixed end point would light the two shoulders differently.
        shape(p, boulder, Paint::linear({50, 62}, {50 + side * 44.0f, 100}, shade(rock, 0.2f), shade(rock, -0.5f)), kInk, kLine);
    }
    // An angular rock head.
    Path head;
    head.moveTo({30, 64}).lineTo({24, 38}).lineTo({34, 16}).lineTo({52, 10}).lineTo({70, 18}).lineTo({77, 40}).lineTo({70, 64})
        .lineTo({50, 72}).close();
    shape(p, head, Paint::linear({24, 10}, {77, 72}, shade(rock, 0.3f), shade(rock, -0.45f)), kInk, kLine);
    // Glowing cracks of magma.
    {
        // The inner braces end the additive mode before the brow is painted. A dark brow drawn
        // with additive blending would hardly show, since it can add almost no light.
        PainterScope s(p);
        p.setBlend(BlendMode::Additive);
        const Paint hot = Paint::solid(lava.withAlpha(0.9f));
        // This crack and the next stop at y 38 and 40, inside the area the brow fill covers later,
        // so they seem to run in behind the ridge.
        p.stroke(Path().moveTo({36, 20}).lineTo({42, 30}).lineTo({38, 38}), {2.2f}, hot);
        p.stroke(Path().moveTo({64, 22}).lineTo({60, 32}).lineTo({68, 40}), {2.2f}, hot);
        p.stroke(Path().moveTo({40, 62}).lineTo({50, 58}).lineTo({60, 62}), {2.4f}, hot);
        // The last two cracks fall on the shoulder boulders, not the head. They are deliberately
        // unequal in slope and position, so they are written out and not produced by a mirrored
        // loop.
        p.stroke(Path().moveTo({30, 84}).lineTo({26, 92}), {2.0f}, hot);
        p.stroke(Path().moveTo({70, 80}).lineTo({76, 90}), {2.0f}, hot);
        p.glow({50, 60}, 16, lava.withAlpha(0.35f));
    }
    // A jutting brow ridge over eyes of fire.
    p.fill(Path().moveTo({30, 40}).lineTo({50, 46}).lineTo({70, 40}).lineTo({68, 36}).lineTo({50, 40}).lineTo({32, 36}).close(),
           Paint::solid(shade(rock, -0.6f)));
    glowingEyes(p, {41, 47}, {59, 47}, {4.0f, 2.4f}, hex(0xFFB020));
}

void crimsonDuelist(Painter& p) {
    const Color skin = hex(0xD9A47A);
    const Color steel = hex(0xD4D8E2);
    const Color red = hex(0xC0202E);
    backdrop(p, hex(0x5A1030));
    // The tall plume sweeping back over the helm.
    Path plume;
    // The control point at y -2 lies above the square, but a quadratic curve only leans towards
    // its control point: the plume's upper edge peaks at about y 4 and stays inside.
    plume.moveTo({50, 14}).quadTo({70, -2}, {92, 8}).quadTo({76, 10}, {60, 24}).close();
    shape(p, plume, Paint::linear({50, 14}, {92, 8}, hex(0xFF3848), hex(0xA0141E)), kInk, kLine);
    // Crimson tabard with a gold seam, the sabre's edge across a shoulder.
    Path body;
    body.moveTo({12, 100}).quadTo({12, 76}, {32, 70}).lineTo({68, 70}).quadTo({88, 76}, {88, 100}).close();
    shape(p, body, Paint::vertical(70, 100, shade(red, 0.1f), shade(red, -0.6f)), kInk, kLine);
    // The seam is 6 units wide from x 47 and so is centred on x 50. It goes on before the sabre,
    // which crosses over both cloth and seam.
    p.fillRoundRect({47, 70, 6, 30}, 2, Paint::solid(hex(0xF0C850)));
    p.fill(Path().moveTo({8, 96}).quadTo({30, 60}, {70, 52}).lineTo({72, 56}).quadTo({34, 66}, {12, 100}).close(),
           Paint::linear({8, 96}, {72, 54}, hex(0xF2F6FF), hex(0x9AA6BC)));
    // A lean face under a steel helm with a nose guard and cheek plates.
    Path face;
    face.moveTo({36, 44}).quadTo({36, 26}, {50, 26}).quadTo({64, 26}, {64, 44}).quadTo({62, 62}, {50, 66})
        .quadTo({38, 62}, {36, 44}).close();
    shape(p, face, Paint::radial({46, 40}, 2, 30, shade(skin, 0.2f), shade(skin, -0.35f)), kInk, kLine);
    Path helm;
    // The last points drop to y 56 at x 62 and 38 and rise to y 38 between them. That makes the
    // two cheek plates and an opening 24 units wide, through which the face already painted can be
    // seen.
    helm.moveTo({30, 50}).quadTo({28, 14}, {50, 14}).quadTo({72, 14}, {70, 50}).lineTo({62, 56}).lineTo({62, 38})
        .lineTo({38, 38}).lineTo({38, 56}).close();
    shape(p, helm, Paint::linear({30, 14}, {70, 50}, shade(steel, 0.2f), shade(steel, -0.5f)), kInk, kLine);
    // The guard starts at y 36, two units above the lower edge of the helm's brow, so the two
    // pieces overlap and look joined. It ends at y 54, between the eyes and the moustache.
    p.fillRoundRect({47.5f, 36, 5, 18}, 1.5f, Paint::solid(shade(steel, -0.3f)));
    p.fillRoundRect({30, 30, 40, 4}, 1.5f, Paint::solid(hex(0xF0C850)));
    shine(p, {42, 22}, {7, 3}, 0.45f, -20);
    // Narrowed eyes, a thin moustache.
    p.line({40, 44}, {46, 46}, 2.4f, Paint::solid(kInk));
    p.line({60, 44}, {54, 46}, 2.4f, Paint::solid(kInk));
    // These eyes are very small so that the halo, 1.6 times 2.6 or 4.16 units, barely touches the
    // nose guard: from x 43.5 it reaches 47.66 and the guard begins at 47.5.
    glowingEyes(p, {43.5f, 47}, {56.5f, 47}, {1.6f, 1.2f}, hex(0xFFD860));
    p.stroke(Path().moveTo({42, 58}).quadTo({50, 54}, {58, 58}), {2.0f}, Paint::solid(hex(0x3A2010)));
}

void ghostCorsair(Painter& p) {
    const Color skin = hex(0x9EE8CC);
    const Color coat = hex(0x1E3266);
    const Color gold = hex(0xE8C050);
    backdrop(p, hex(0x0E4A4A));
    // A navy greatcoat with a high collar and gold buttons.
    Path body;
    body.moveTo({10, 100}).quadTo({12, 74}, {30, 68}).lineTo({70, 68}).quadTo({88, 74}, {90, 100}).close();
    shape(p, body, Paint::vertical(68, 100, shade(coat, 0.2f), shade(coat, -0.6f)), kInk, kLine);
    for (int side = -1; side <= 1; side += 2) {
        Path collar;
        // The flaps meet the bottom edge only 4 units from the centre line and spread upwards to
        // 22 and 28. The wedge left between them is where the buttons go.
        collar.moveTo({50 + side * 4.0f, 100}).lineTo({50 + side * 22.0f, 64}).lineTo({50 + side * 28.0f, 74}).close();
        shape(p, collar, Paint::solid(shade(coat, -0.3f)), kInk, kLine);
    }
    // The buttons are centred at y 80, 88 and 96. Even the lowest, 2.4 in radius, fits between the
    // flaps, which are still about 6 units from the centre line at that height.
    for (int i = 0; i < 3; ++i) p.fillCircle({50, 80 + i * 8.0f}, 2.4f, Paint::solid(gold));
    // A drowned face that glows, hollow cheeks.
    {
        // This glow comes before the face. The face's opaque fill then hides the middle of it, and
        // since the radius is 26 against a face 28 units wide, what remains is a rim of light
        // around the head.
        PainterScope s(p);
        p.setBlend(BlendMode::Additive);
        p.glow({50, 48}, 26, hex(0x60FFC0).withAlpha(0.35f));
    }
    Path face;
    face.moveTo({36, 46}).quadTo({36, 30}, {50, 30}).quadTo({64, 30}, {64, 46}).quadTo({62, 64}, {50, 70})
        .quadTo({38, 64}, {36, 46}).close();
    shape(p, face, Paint::radial({46, 42}, 2, 30, shade(skin, 0.25f), shade(skin, -0.4f)), kInk, kLine);
    p.stroke(Path().moveTo({40, 56}).quadTo({42, 62}, {46, 64}), {1.4f}, Paint::solid(shade(skin, -0.55f)));
    p.stroke(Path().moveTo({60, 56}).quadTo({58, 62}, {54, 64}), {1.4f}, Paint::solid(shade(skin, -0.55f)));
    // The wide black hat with its gold band.
    Path brim;
    // Both curves share the end points at y 34 but bend by different amounts: the upper one passes
    // y 28 at the middle and the lower one y 32. The brim is thus 4 units thick at the centre and
    // pointed at both ends.
    brim.moveTo({10, 34}).quadTo({50, 22}, {90, 34}).quadTo({50, 30}, {10, 34}).close();
    shape(p, brim, Paint::solid(hex(0x1A1A22)), kInk, kLine);
    Path crown;
    // The crown's flat base at y 30 lands within the brim's thickness at the middle, so painting
    // it second hides the seam. The gold band then follows, as it lies on the crown from y 24 to
    // 29.
    crown.moveTo({30, 30}).quadTo({32, 8}, {50, 8}).quadTo({68, 8}, {70, 30}).close();
    shape(p, crown, Paint::vertical(8, 30, hex(0x2A2A36), hex(0x08080C)), kInk, kLine);
    p.fillRoundRect({31, 24, 38, 5}, 1.5f, Paint::solid(gold));
    glowingEyes(p, {43, 46}, {57, 46}, {2.6f, 2.0f}, hex(0x60FFC0));
}

void skyShaman(Painter& p) {
    const Color feather = hex(0xE0A030);
    const Color mask = hex(0xF2EAD6);
    const Color paint = hex(0x2A7AD8);
    backdrop(p, hex(0x1A3A6A));
    // A crest of ochre feathers fanned behind the mask.
    for (int i = 0; i < 7; ++i) {
        // Seven angles from 18 to 162 degrees, 24 degrees apart. The float cast keeps the division
        // from being a whole-number one. The middle feather, at 90 degrees, points straight up
        // with its tip at 50,4.
        const float a = 3.14159f * (0.1f + 0.8f * float(i) / 6.0f);
        Vec2 tip{50 - std::cos(a) * 46, 44 - std::sin(a) * 40};
        Vec2 n{std::sin(a) * 6, -std::cos(a) * 6};
        Path f;
        f.moveTo({50 - n.x, 44 - n.y}).quadTo(tip + n, tip).quadTo(tip - n, {50 + n.x, 44 + n.y}).close();
        // The gradient runs from the shared hub at 50,44 to this feather's own tip, so the colours
        // follow its direction. The bases cross at the hub and are later hidden by the mask, and
        // each feather overlaps the one to its left.
        shape(p, f, Paint::linear({50, 44}, tip, shade(feather, 0.1f), hex(0xC04A1A)), kInk, kLine);
    }
    // A feather cloak over the shoulders.
    Path body;
    body.moveTo({10, 100}).quadTo({14, 72}, {32, 68}).lineTo({68, 68}).quadTo({86, 72}, {90, 100}).close();
    shape(p, body, Paint::vertical(68, 100, feather, shade(feather, -0.6f)), kInk, kLine);
    // The bird mask: a round bone face and a long beak down the front, painted in blue.
    Path face;
    face.moveTo({34, 44}).quadTo({34, 24}, {50, 24}).quadTo({66, 24}, {66, 44}).quadTo({64, 58}, {50, 60})
        .quadTo({36, 58}, {34, 44}).close();
    shape(p, face, Paint::radial({46, 38}, 2, 30, shade(mask, 0.1f), shade(mask, -0.35f)), kInk, kLine);
    Path beak;
    // The beak starts at y 48, above the mask's lower edge at y 60, so it has to follow the mask
    // to look attached to it.
    beak.moveTo({42, 48}).lineTo({58, 48}).lineTo({50, 92}).close();
    shape(p, beak, Paint::vertical(48, 92, mask, shade(mask, -0.4f)), kInk, kLine);
    // The stripe stops at y 84, eight units short of the tip. There the beak is still about 2.9
    // units wide, so a stroke of 2 fits; carried further it would spill over the edges.
    p.stroke(Path().moveTo({50, 50}).lineTo({50, 84}), {2.0f}, Paint::solid(paint));
    p.fill(Path().moveTo({36, 32}).lineTo({44, 40}).lineTo({36, 40}).close(), Paint::solid(paint));
    p.fill(Path().moveTo({64, 32}).lineTo({56, 40}).lineTo({64, 40}).close(), Paint::solid(paint));
    // The sockets reach from y 38.4 to 45.6 and overlap the lower part of the blue triangles.
    // Filling them after the paint keeps them whole and dark for the eye glow.
    p.fillEllipse({43, 42}, {4.4f, 3.6f}, Paint::solid(kInk));
    p.fillEllipse({57, 42}, {4.4f, 3.6f}, Paint::solid(kInk));
    glowingEyes(p, {43, 42}, {57, 42}, {2.0f, 1.6f}, hex(0xFFF08A));
}

void bogShaman(Painter& p) {
    const Color hide = hex(0x5A7450);
    const Color wood = hex(0x5A4630);
    const Color hexGlow = hex(0xC060FF);
    backdrop(p, hex(0x3A1A5A));
    // Antlers of dead wood, branching up out of the skull.
    for (int side = -1; side <= 1; side += 2) {
        // Converting the sign once lets the points below use whole multipliers. An expression of
        // int variables would be a narrowing conversion inside the braces, which the language
        // rejects.
        const float s = static_cast<float>(side);
        Path antler;
        // The outline zigzags through two upper points at y 4, 28 and 44 units from the centre
        // line, with a notch at y 12 between them. Its root, between y 30 and 36, falls under the
        // head.
        antler.moveTo({50 + s * 14, 30}).lineTo({50 + s * 30, 14}).lineTo({50 + s * 28, 4}).lineTo({50 + s * 34, 12})
            .lineTo({50 + s * 44, 4}).lineTo({50 + s * 40, 16}).lineTo({50 + s * 46, 24}).lineTo({50 + s * 34, 22})
            .lineTo({50 + s * 20, 36}).close();
        shape(p, antler, Paint::vertical(4, 36, shade(wood, 0.25f), shade(wood, -0.4f)), kInk, kLine);
    }
    // Hunched mossy shoulders and a necklace of skulls.
    Path body;
    body.moveTo({6, 100}).quadTo({10, 70}, {30, 66}).lineTo({70, 66}).quadTo({90, 70}, {94, 100}).close();
    shape(p, body, Paint::vertical(66, 100, hex(0x3A5A22), hex(0x1E3010)), kInk, kLine);
    for (int i = 0; i < 3; ++i) {
        // The distance from the middle index lifts the outer skulls by 4, giving heights of 82, 86
        // and 82, so the row sags like a hanging string. The eye holes are placed relative to this
        // centre and move with it.
        Vec2 c{36 + i * 14.0f, 86 - std::fabs(i - 1.0f) * 4};
        p.fillCircle(c, 5.5f, Paint::vertical(c.y - 5, c.y + 5, hex(0xE8DCC0), hex(0xA89878)));
        p.fillCircle(c + Vec2{-1.8f, -1}, 1.2f, Paint::solid(kInk));
        p.fillCircle(c + Vec2{1.8f, -1}, 1.2f, Paint::solid(kInk));
    }
    // A broad troll head with a heavy underbite and tusks.
    Path head;
    head.moveTo({28, 44}).quadTo({28, 22}, {50, 22}).quadTo({72, 22}, {72, 44}).quadTo({76, 66}, {62, 74}).lineTo({38, 74})
        .quadTo({24, 66}, {28, 44}).close();
    shape(p, head, Paint::radial({46, 38}, 2, 40, shade(hide, 0.3f), shade(hide, -0.4f)), kInk, kLine);
    for (int side = -1; side <= 1; side += 2) {
        // The base lies at y 66 to 68, just above the chin at y 74, and the point rises to y 56.
        // Coming after the head, the tusks show in front of the lip.
        Vec2 tusk[] = {{50 + side * 10.0f, 68}, {50 + side * 13.0f, 56}, {50 + side * 6.0f, 66}};
        p.fillPolygon(tusk, Paint::solid(hex(0xE8DCC0)));
    }
    // A hex rune glowing on the brow.
    {
        PainterScope s(p);
        p.setBlend(BlendMode::Additive);
        const Paint glow = Paint::solid(hexGlow.withAlpha(0.9f));
        // Closing the path makes the last side of the diamond a proper join. The glow is centred
        // on the same point, 50,34, so the two must be moved together.
        p.stroke(Path().moveTo({50, 28}).lineTo({46, 34}).lineTo({50, 40}).lineTo({54, 34}).close(), {1.8f}, glow);
        p.glow({50, 34}, 10, hexGlow.withAlpha(0.4f));
    }
    // The brows follow the closed additive block because they need ordinary blending to darken the
    // skin.
    p.line({34, 44}, {46, 48}, 3.0f, Paint::solid(shade(hide, -0.6f)));
    p.line({66, 44}, {54, 48}, 3.0f, Paint::solid(shade(hide, -0.6f)));
    glowingEyes(p, {41, 51}, {59, 51}, {3.4f, 2.2f}, hex(0xD8FF4A));
}

void thunderMinotaur(Painter& p) {
    const Color fur = hex(0x7A4A2E);
    const Color horn = hex(0xF0E6CC);
    const Color bolt = hex(0x6AE0FF);
    backdrop(p, hex(0x1A3A6A));
    // Great curved horns sweeping out and up.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        Path h;
        // The horn leaves the head almost level and then turns up to a tip at y 6. Both root
        // corners, at y 30 and 40, lie inside the head's outline and vanish once it is painted.
        h.moveTo({50 + s * 16, 30}).quadTo({50 + s * 44, 30}, {50 + s * 46, 6}).quadTo({50 + s * 36, 20}, {50 + s * 18, 40})
            .close();
        shape(p, h, Paint::linear({50, 30}, {50 + s * 46, 6}, horn, shade(horn, -0.4f)), kInk, kLine);
    }
    // Bronze-plated shoulders.
    Path body;
    body.moveTo({8, 100}).quadTo({12, 72}, {32, 68}).lineTo({68, 68}).quadTo({88, 72}, {92, 100}).close();
    shape(p, body, Paint::vertical(68, 100, hex(0xC8963A), hex(0x5A3A10)), kInk, kLine);
    // The bull's head: a broad brow narrowing to a long muzzle with a bronze ring.
    Path head;
    head.moveTo({30, 30}).quadTo({50, 22}, {70, 30}).lineTo({66, 56}).quadTo({62, 80}, {50, 82}).quadTo({38, 80}, {34, 56})
        .close();
    shape(p, head, Paint::radial({46, 40}, 2, 44, shade(fur, 0.25f), shade(fur, -0.45f)), kInk, kLine);
    Path muzzle;
    // The lower half reuses the head's chin point at 50,82, so the two outlines meet at the
    // bottom. If the head is made longer, this path has to follow.
    muzzle.moveTo({38, 64}).quadTo({50, 58}, {62, 64}).quadTo({62, 80}, {50, 82}).quadTo({38, 80}, {38, 64}).close();
    shape(p, muzzle, Paint::solid(hex(0xB08A6A)), kInk, kLine);
    p.fillCircle({44, 72}, 2.2f, Paint::solid(kInk));
    p.fillCircle({56, 72}, 2.2f, Paint::solid(kInk));
    // The control point at y 88 pulls the ring only halfway down, so its lowest point is y 82,
    // right at the chin. It starts between the nostrils and must be painted over the muzzle.
    p.stroke(Path().moveTo({45, 76}).quadTo({50, 88}, {55, 76}), {2.6f}, Paint::solid(hex(0xE8C860)));
    // A lightning rune on the brow.
    {
        PainterScope s(p);
        p.setBlend(BlendMode::Additive);
        // The bolt is left open, unlike a closed rune: a closing line would turn the zigzag into
        // loops.
        p.stroke(Path().moveTo({52, 26}).lineTo({47, 34}).lineTo({53, 34}).lineTo({48, 42}), {2.0f}, Paint::solid(bolt.withAlpha(0.95f)));
        p.glow({50, 34}, 10, bolt.withAlpha(0.4f));
    }
    p.line({34, 44}, {46, 49}, 3.2f, Paint::solid(shade(fur, -0.6f)));
    p.line({66, 44}, {54, 49}, 3.2f, Paint::solid(shade(fur, -0.6f)));
    glowingEyes(p, {42, 52}, {58, 52}, {3.4f, 2.0f}, hex(0xFF3A20));
}

void bloodReaver(Painter& p) {
    const Color plate = hex(0x3A3440);
    const Color blood = hex(0xFF2A3A);
    backdrop(p, hex(0x5A0A14));
    // Swept-back horns of bone.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        Path h;
        h.moveTo({50 + s * 14, 26}).quadTo({50 + s * 30, 8}, {50 + s * 44, 4}).quadTo({50 + s * 32, 20}, {50 + s * 22, 38}).close();
        shape(p, h, Paint::solid(hex(0xE0D8D0)), kInk, kLine);
    }
    // A crimson cloak over spiked black pauldrons.
    Path body;
    body.moveTo({6, 100}).quadTo({10, 70}, {30, 66}).lineTo({70, 66}).quadTo({90, 70}, {94, 100}).close();
    shape(p, body, Paint::vertical(66, 100, hex(0x9A1A2A), hex(0x3A0610)), kInk, kLine);
    for (int side = -1; side <= 1; side += 2) {
        // The point rises to y 54, well above the cloak's shoulder line at y 66, so the spikes
        // stand out against the backdrop. The helm is narrow enough to leave them in view.
        Vec2 spike[] = {{50 + side * 24.0f, 70}, {50 + side * 40.0f, 54}, {50 + side * 36.0f, 74}};
        p.fillPolygon(spike, Paint::solid(shade(plate, 0.4f)));
    }
    // A narrow helm with a burning visor slit.
    Path helm;
    helm.moveTo({34, 30}).quadTo({50, 16}, {66, 30}).lineTo({64, 64}).lineTo({50, 78}).lineTo({36, 64}).close();
    shape(p, helm, Paint::linear({34, 16}, {66, 78}, shade(plate, 0.35f), shade(plate, -0.5f)), kInk, kLine);
    {
        // This portrait does not use glowingEyes: one bar of light stands in for both eyes. The
        // halo at 50,46 is laid behind a bar spanning x 38 to 62, which stays about three units
        // inside the helm on either side.
        PainterScope s(p);
        p.setBlend(BlendMode::Additive);
        p.glow({50, 46}, 16, blood.withAlpha(0.5f));
        p.fillRoundRect({38, 43, 24, 5}, 2, Paint::solid(shade(blood, 0.4f)));
    }
    // The dark ridge has to wait until the additive scope has closed, and it starts at y 52, four
    // units below the slit, so the light stays unbroken.
    p.line({50, 52}, {50, 70}, 2.0f, Paint::solid(shade(plate, -0.7f)));
}

void broodQueen(Painter& p) {
    const Color shell = hex(0x4A2A6A);
    const Color venom = hex(0x7AFF3A);
    backdrop(p, hex(0x2A4A14));
    // Jointed legs fanned out behind the head, four a side.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        for (int i = 0; i < 4; ++i) {
            // Hips are at y 40, 52, 64 and 76. The knees sit at 18, 34, 50 and 66, so the bend
            // flattens from 22 units above the hip to 10, and the feet end at 58 to 94, still
            // within the square.
            const float y = 40 + i * 12.0f;
            const Vec2 hip{50 + s * 16, y}, knee{50 + s * (34 + i * 2.0f), y - 22 + i * 4.0f}, foot{50 + s * (46 + i * 1.0f), y + 18};
            p.line(hip, knee, 5.0f, Paint::solid(shade(shell, -0.35f)));
            p.line(knee, foot, 3.6f, Paint::solid(shade(shell, -0.45f)));
            // The joint is drawn after both limb segments so that the disc covers the place where
            // the thick upper part meets the thinner lower one.
            p.fillCircle(knee, 2.4f, Paint::solid(venom));
        }
    }
    // A crown of bone horns.
    for (int i = -2; i <= 2; ++i) {
        const float x = 50 + i * 9.0f;
        // The outer horns are shorter and lean outwards. For i of -2 the base is centred at x 32
        // and the tip is at 28,20; for 0 the tip is at 50,12. The head comes next and covers most
        // of the bases.
        Vec2 horn[] = {{x - 4, 30}, {x + i * 2.0f, 12 + std::fabs(float(i)) * 4}, {x + 4, 30}};
        p.fillPolygon(horn, Paint::vertical(12, 30, hex(0xE4DCC8), hex(0x8A8070)));
    }
    // The head: a broad violet dome with a green mark.
    Path head;
    head.moveTo({26, 50}).quadTo({26, 24}, {50, 24}).quadTo({74, 24}, {74, 50}).quadTo({72, 70}, {50, 74}).quadTo({28, 70}, {26, 50}).close();
    shape(p, head, Paint::radial({44, 38}, 2, 44, shade(shell, 0.35f), shade(shell, -0.55f)), kInk, kLine);
    Vec2 mark[] = {{50, 28}, {56, 36}, {50, 42}, {44, 36}};
    p.fillPolygon(mark, Paint::solid(venom));
    // Venom fangs.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        Path fang;
        // The fang starts and ends at the same point, so its root is a sharp corner at y 66. That
        // is above the head's lower edge at y 74, hence it is painted after the head and hangs
        // from it.
        fang.moveTo({50 + s * 4, 66}).quadTo({50 + s * 12, 74}, {50 + s * 6, 90}).quadTo({50 + s * 2, 78}, {50 + s * 4, 66}).close();
        shape(p, fang, Paint::vertical(66, 90, hex(0x2A1A30), venom), kInk, kLine);
    }
    // Six burning eyes: two great ones over four small.
    glowingEyes(p, {42, 50}, {58, 50}, {4.6f, 4.0f}, venom);
    // The big pair's halos reach 11.96 units from centres only 16 apart, so they overlap and the
    // light adds up between them. As the blending is additive, the order of the three eye calls
    // makes no difference.
    glowingEyes(p, {34, 44}, {66, 44}, {2.6f, 2.2f}, venom);
    glowingEyes(p, {45, 60}, {55, 60}, {2.2f, 2.0f}, venom);
}

void ravager(Painter& p) {
    const Color fur = hex(0x7A6E60);
    backdrop(p, hex(0x5A2A10));
    // Shaggy shoulders and a ragged mane.
    Path body;
    body.moveTo({8, 100}).quadTo({10, 70}, {30, 64}).lineTo({70, 64}).quadTo({90, 70}, {92, 100}).close();
    shape(p, body, Paint::vertical(64, 100, shade(fur, 0.1f), shade(fur, -0.6f)), kInk, kLine);
    for (int i = 0; i < 6; ++i) {
        // Tufts are 12 wide but only 11 apart, so neighbours overlap by one unit and no gap opens.
        // The remainder of i by 2 alternates the tips between y 58 and 62 for a ragged edge.
        const float x = 22 + i * 11.0f;
        Vec2 tuft[] = {{x - 6, 72}, {x, 58 + (i % 2) * 4.0f}, {x + 6, 72}};
        p.fillPolygon(tuft, Paint::solid(shade(fur, -0.35f)));
    }
    // Pointed ears, a long snout with a black nose and bared fangs.
    for (int side = -1; side <= 1; side += 2) {
        Path ear;
        ear.moveTo({50 + side * 10.0f, 26}).lineTo({50 + side * 26.0f, 2}).lineTo({50 + side * 28.0f, 32}).close();
        shape(p, ear, Paint::vertical(2, 32, shade(fur, 0.2f), shade(fur, -0.5f)), kInk, kLine);
    }
    Path head;
    // Below y 60 the outline turns from curves to straight lines and narrows from 24 to 16 units
    // at y 80, which forms the snout under the round skull.
    head.moveTo({28, 42}).quadTo({28, 20}, {50, 20}).quadTo({72, 20}, {72, 42}).quadTo({70, 56}, {62, 60})
        .lineTo({58, 80}).lineTo({42, 80}).lineTo({38, 60}).quadTo({30, 56}, {28, 42}).close();
    shape(p, head, Paint::radial({46, 36}, 2, 44, shade(fur, 0.3f), shade(fur, -0.45f)), kInk, kLine);
    p.fillEllipse({50, 60}, {10, 12}, Paint::solid(hex(0xC0B098)));
    p.fillEllipse({50, 76}, {6, 4}, Paint::solid(kInk));
    for (int side = -1; side <= 1; side += 2) {
        // The fangs point down from y 68 to 78 and cross the sides of the black nose, so they have
        // to be painted after it.
        Vec2 fang[] = {{50 + side * 7.0f, 68}, {50 + side * 5.0f, 78}, {50 + side * 3.0f, 68}};
        p.fillPolygon(fang, Paint::solid(hex(0xF4ECD6)));
    }
    p.line({32, 38}, {44, 44}, 3.0f, Paint::solid(shade(fur, -0.7f)));
    p.line({68, 38}, {56, 44}, 3.0f, Paint::solid(shade(fur, -0.7f)));
    glowingEyes(p, {41, 46}, {59, 46}, {3.0f, 2.2f}, hex(0xFFB020));
}

void gildedLancer(Painter& p) {
    const Color steel = hex(0xE4E8F0);
    const Color gold = hex(0xE8C050);
    backdrop(p, hex(0x1A2A6A));
    // A red plume rising off the crown of the helm.
    Path plume;
    // The control point at y -4 is above the square, yet the curve itself peaks at about y 0.6.
    // Lifting it further would push the plume out of the top.
    plume.moveTo({46, 16}).quadTo({54, -4}, {80, 2}).quadTo({66, 8}, {58, 22}).close();
    shape(p, plume, Paint::vertical(0, 22, hex(0xFF4040), hex(0x7A1010)), kInk, kLine);
    // Plate shoulders over a blue tabard.
    Path body;
    body.moveTo({8, 100}).quadTo({10, 72}, {30, 68}).lineTo({70, 68}).quadTo({90, 72}, {92, 100}).close();
    shape(p, body, Paint::vertical(68, 100, shade(steel, 0.0f), shade(steel, -0.55f)), kInk, kLine);
    p.fillRoundRect({38, 72, 24, 28}, 2, Paint::vertical(72, 100, hex(0x2848A8), hex(0x142456)));
    p.fillRoundRect({47, 76, 6, 20}, 1, Paint::solid(gold));
    p.fillRoundRect({41, 82, 18, 5}, 1, Paint::solid(gold));
    // The great helm: a flat-topped bucket with a visor slit and breathing holes.
    Path helm;
    // Only the two upper corners are rounded, each by a curve over 10 units. The straight sides
    // and flat top give the bucket shape, and the base at y 66 is just above the plate shoulders.
    helm.moveTo({30, 66}).lineTo({30, 26}).quadTo({30, 16}, {40, 16}).lineTo({60, 16}).quadTo({70, 16}, {70, 26})
        .lineTo({70, 66}).close();
    shape(p, helm, Paint::linear({30, 16}, {70, 66}, shade(steel, 0.25f), shade(steel, -0.5f)), kInk, kLine);
    p.fillRoundRect({48, 16, 4, 50}, 1, Paint::solid(gold));
    // The slit is filled after the gold strip, which runs the full height of the helm, so the
    // strip is broken from y 40 to 45. The eyes at y 42.5 sit on the slit's middle line.
    p.fillRoundRect({32, 40, 36, 5}, 2, Paint::solid(kInk));
    for (int i = 0; i < 3; ++i) p.fillCircle({40 + i * 3.0f, 54 + i * 2.0f}, 1.2f, Paint::solid(kInk));
    glowingEyes(p, {40, 42.5f}, {60, 42.5f}, {2.0f, 1.2f}, hex(0xFFE8A0));
}

void tidePriestess(Painter& p) {
    const Color skin = hex(0x8AB8C8);
    const Color coral = hex(0xFF9A6A);
    backdrop(p, hex(0x0A4A5A));
    // The fan crown of coral ribs behind the head.
    for (int i = 0; i < 7; ++i) {
        // The ribs spread from 21.6 to 158.4 degrees in steps of 22.8. Unlike the feathers of the
        // sky shaman, they share one fixed base from x 46 to 54, which the hair covers afterwards.
        const float a = 3.14159f * (0.12f + 0.76f * float(i) / 6.0f);
        Vec2 tip{50 - std::cos(a) * 40, 40 - std::sin(a) * 36};
        Path rib;
        rib.moveTo({46, 40}).lineTo(tip).lineTo({54, 40}).close();
        shape(p, rib, Paint::linear({50, 40}, tip, shade(coral, 0.2f), hex(0xB04A2A)), kInk, kLine);
    }
    // Long dark hair over a teal robe with a coral sash.
    Path hair;
    // The hair reaches down to y 96, but the robe and face come later, so it stays visible mainly
    // at the sides of the head and above the shoulders.
    hair.moveTo({26, 96}).quadTo({22, 50}, {36, 34}).lineTo({64, 34}).quadTo({78, 50}, {74, 96}).close();
    shape(p, hair, Paint::vertical(34, 96, hex(0x2A5A7A), hex(0x0E2436)), kInk, kLine);
    Path body;
    body.moveTo({12, 100}).quadTo({16, 76}, {34, 72}).lineTo({66, 72}).quadTo({84, 76}, {88, 100}).close();
    shape(p, body, Paint::vertical(72, 100, hex(0x1A8A8A), hex(0x0A4448)), kInk, kLine);
    p.stroke(Path().moveTo({30, 76}).lineTo({70, 100}), {5.0f}, Paint::solid(hex(0xFF7050)));
    Path face;
    face.moveTo({38, 48}).quadTo({38, 32}, {50, 32}).quadTo({62, 32}, {62, 48}).quadTo({60, 64}, {50, 68})
        .quadTo({40, 64}, {38, 48}).close();
    shape(p, face, Paint::radial({46, 44}, 2, 28, shade(skin, 0.25f), shade(skin, -0.4f)), kInk, kLine);
    // The comparison counts as 1 for the middle bead and 0 for the others, so the heights are 72,
    // 75 and 72 and the string dips at the centre. Beads 6 units across at a spacing of 8 leave
    // gaps of two.
    for (int i = 0; i < 3; ++i) p.fillCircle({42 + i * 8.0f, 72 + (i == 1) * 3.0f}, 3, Paint::solid(hex(0xF4ECDC)));
    p.stroke(Path().moveTo({45, 60}).quadTo({50, 62}, {55, 60}), {1.4f}, Paint::solid(shade(skin, -0.6f)));
    glowingEyes(p, {44, 48}, {56, 48}, {2.4f, 1.8f}, hex(0x60F0FF));
}

void cinderImp(Painter& p) {
    const Color skin = hex(0xD0401E);
    backdrop(p, hex(0x4A0A06));
    // Bat wings spread behind.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        Path wing;
        // The long straight edge runs up to the wing tip at y 20, and the points after it step
        // back down in notches, which gives the scalloped lower edge of a bat's wing.
        wing.moveTo({50 + s * 16, 66}).lineTo({50 + s * 46, 20}).lineTo({50 + s * 44, 46}).lineTo({50 + s * 36, 44})
            .lineTo({50 + s * 34, 60}).lineTo({50 + s * 24, 58}).close();
        shape(p, wing, Paint::vertical(20, 66, hex(0x7A2418), hex(0x2A0806)), kInk, kLine);
    }
    Path body;
    body.moveTo({20, 100}).quadTo({22, 78}, {36, 74}).lineTo({64, 74}).quadTo({78, 78}, {80, 100}).close();
    shape(p, body, Paint::vertical(74, 100, shade(skin, 0.0f), shade(skin, -0.6f)), kInk, kLine);
    // Curved black horns, a big round head and a toothy grin.
    for (int side = -1; side <= 1; side += 2) {
        Path horn;
        // The two root corners, at y 30 and 36, are inside the head's outline, so the head has to
        // follow the horns for them to grow out from behind it.
        horn.moveTo({50 + side * 10.0f, 30}).quadTo({50 + side * 26.0f, 24}, {50 + side * 30.0f, 6})
            .quadTo({50 + side * 22.0f, 22}, {50 + side * 18.0f, 36}).close();
        shape(p, horn, Paint::vertical(6, 36, hex(0x3A3232), hex(0x0A0808)), kInk, kLine);
    }
    Path head;
    head.moveTo({26, 50}).quadTo({26, 26}, {50, 26}).quadTo({74, 26}, {74, 50}).quadTo({72, 72}, {50, 76})
        .quadTo({28, 72}, {26, 50}).close();
    shape(p, head, Paint::radial({44, 42}, 2, 40, shade(skin, 0.3f), shade(skin, -0.45f)), kInk, kLine);
    Path grin;
    // The lower lip passes y 65 at the middle and the upper one y 61, so the grin is a crescent 4
    // units thick. The thinner outline keeps the pale teeth from being lost in the ink.
    grin.moveTo({34, 58}).quadTo({50, 72}, {66, 58}).quadTo({50, 64}, {34, 58}).close();
    shape(p, grin, Paint::solid(hex(0xFFF4D8)), kInk, 1.4f);
    p.line({34, 40}, {46, 46}, 3.0f, Paint::solid(shade(skin, -0.7f)));
    p.line({66, 40}, {54, 46}, 3.0f, Paint::solid(shade(skin, -0.7f)));
    glowingEyes(p, {41, 48}, {59, 48}, {3.6f, 3.0f}, hex(0xFFE040));
}

void frostTroll(Painter& p) {
    const Color skin = hex(0x8AB8D8);
    const Color fur = hex(0xEEF2F6);
    backdrop(p, hex(0x1A4A7A));
    // A white fur mantle over huge shoulders.
    Path body;
    // The mantle starts at y 58, higher than other busts here, while the chin goes down to y 70.
    // That overlap is what makes the head look sunk between the shoulders.
    body.moveTo({2, 100}).quadTo({4, 64}, {28, 58}).lineTo({72, 58}).quadTo({96, 64}, {98, 100}).close();
    shape(p, body, Paint::vertical(58, 100, fur, shade(fur, -0.45f)), kInk, kLine);
    for (int i = 0; i < 7; ++i) {
        // The tufts hang with their points down at y 76. Each is 14 wide at a spacing of 12, so
        // they overlap by two units, and the seven run from x 14 to 86.
        const float x = 14 + i * 12.0f;
        Vec2 tuft[] = {{x - 7, 66}, {x, 76}, {x + 7, 66}};
        p.fillPolygon(tuft, Paint::solid(shade(fur, -0.2f)));
    }
    // A small head sunk between the shoulders: a heavy brow, a broad jaw and tusks.
    Path head;
    head.moveTo({30, 40}).quadTo({32, 18}, {50, 18}).quadTo({68, 18}, {70, 40}).quadTo({76, 62}, {62, 70}).lineTo({38, 70})
        .quadTo({24, 62}, {30, 40}).close();
    shape(p, head, Paint::radial({46, 34}, 2, 40, shade(skin, 0.3f), shade(skin, -0.45f)), kInk, kLine);
    // The brow is one bar from y 34 to 41 in place of two slanted lines. The eyes at y 44 begin
    // just beneath it, with their halos falling on the bar.
    p.fillRoundRect({32, 34, 36, 7}, 3, Paint::solid(shade(skin, -0.35f)));
    for (int side = -1; side <= 1; side += 2) {
        Vec2 tusk[] = {{50 + side * 12.0f, 64}, {50 + side * 16.0f, 48}, {50 + side * 7.0f, 62}};
        p.fillPolygon(tusk, Paint::solid(hex(0xF4F0E0)));
    }
    // Ice crystals in the mantle.
    for (Vec2 c : {Vec2{16, 74}, Vec2{84, 74}}) {
        // The shard is built from its centre: 10 units wide, rising 12 above and reaching 6 below.
        // The gradient uses the same two offsets, so each crystal fades over its full height
        // wherever it is placed.
        Vec2 shard[] = {{c.x - 5, c.y + 6}, {c.x, c.y - 12}, {c.x + 5, c.y + 6}};
        p.fillPolygon(shard, Paint::vertical(c.y - 12, c.y + 6, hex(0xD8FAFF), hex(0x4AA0D0)));
    }
    glowingEyes(p, {42, 44}, {58, 44}, {2.4f, 1.8f}, hex(0x60D0FF));
}

// Taking the drawing function as a template argument gives each portrait a plain function with the
// signature passed to registerSprite, with no captured state. The tint goes only to
// framedPortrait: the drawing functions never receive it, so their own colours are fixed.
template <void (*Fn)(Painter&)>
void portrait(Painter& p, const Rect& r, Color tint) {
    framedPortrait(p, r, tint, kInk, Fn);
}

}  // namespace

// The key strings tie each portrait to its name, so a new one needs a drawing function above and a
// line here. Until this function runs, nothing in the anonymous namespace above is registered. The
// order of the definitions does not matter, but swapping two functions here swaps the faces behind
// their keys.
void registerEnemyPortraits() {
    registerSprite("icon_enemy1", portrait<orcBrute>);
    registerSprite("icon_enemy2", portrait<hoodedCaster>);
    registerSprite("icon_enemy3", portrait<boneKnight>);
    registerSprite("icon_enemy4", portrait<shellback>);
    registerSprite("icon_enemy5", portrait<crimsonDuelist>);
    registerSprite("icon_enemy6", portrait<skyShaman>);
    registerSprite("icon_enemy7", portrait<ghostCorsair>);
    registerSprite("icon_enemy8", portrait<ravager>);
    registerSprite("icon_enemy9", portrait<gildedLancer>);
    registerSprite("icon_enemy10", portrait<tidePriestess>);
    registerSprite("icon_enemy11", portrait<cinderImp>);
    registerSprite("icon_enemy12", portrait<frostTroll>);
    // Bosses are numbered in a series of their own starting from 1, so adding another ordinary
    // enemy does not shift these keys.
    registerSprite("icon_boss1", portrait<magmaGolem>);
    registerSprite("icon_boss2", portrait<bogShaman>);
    registerSprite("icon_boss3", portrait<thunderMinotaur>);
    registerSprite("icon_boss4", portrait<bloodReaver>);
    registerSprite("icon_boss5", portrait<broodQueen>);
}

}  // namespace fb::sprites
