// Backgrounds: menu and campaign-map pages, and the gameplay parallax layers (sky, far
// mountains, mid trees and ruins, ground tile). Parallax layers repeat seamlessly when
// drawn side by side: their outlines are periodic over the rectangle's width.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/art/SpriteKit.h"

namespace fb::sprites {

namespace {

constexpr Color kInk = hex(0x1A1620);

// A periodic ridge: 0..1 over x in [0, width), from harmonics with whole periods.
float ridge(float x, float width, const float (&amps)[4], float seed) {
    // The harmonics run 1, 4, 9 and 16 whole periods over the width, so the value and slope at x =
    // 0 match those at x = width. The seed shifts only their phases and cannot break this.
    float t = x / width * 2 * kPi, v = 0, total = 0;
    for (int k = 0; k < 4; ++k) {
        v += amps[k] * std::sin(t * (k + 1) * (k + 1) + seed * (k + 1.7f));
        total += amps[k];
    }
    // With amplitudes that are not negative, v stays within -total..total, which maps to 0..1. At
    // least one must be above zero, or this divides by zero.
    return 0.5f + 0.5f * v / total;
}

// Layers overdraw their sides by this much (then get clipped), so copies drawn side by side
// meet without a soft seam.
constexpr float kBleed = 2.0f;

// Fills the area under a periodic skyline.
void skyline(Painter& p, Vec2 s, float base, float height, const float (&amps)[4], float seed, const Paint& paint, int samples = 96) {
    // The outline starts below the bottom left corner, follows the ridge from left to right and
    // closes below the bottom right one. As y points down, a higher ridge value gives a smaller y.
    Path path;
    path.moveTo({-kBleed, s.y + kBleed});
    // One extra sample on either side carries the ridge past the edges at its true slope, so the
    // clipped border shows no corner or gap.
    for (int i = -1; i <= samples + 1; ++i) {
        float x = s.x * i / samples;
        path.lineTo({x, base - height * ridge(x, s.x, amps, seed)});
    }
    path.lineTo({s.x + kBleed, s.y + kBleed}).close();
    p.fill(path, paint);
}

// A wide flat base with two rounder puffs set above it, the right one larger. Where they overlap
// their alphas add up, so the middle looks denser than the rim.
void cloud(Painter& p, Vec2 c, float size, float alpha) {
    Color white{1, 1, 1, alpha};
    p.softFill(Path().ellipse(c, {size * 1.6f, size * 0.45f}), size * 0.35f, Paint::solid(white));
    p.softFill(Path().circle(c + Vec2{-size * 0.5f, -size * 0.3f}, size * 0.55f), size * 0.25f, Paint::solid(white));
    p.softFill(Path().circle(c + Vec2{size * 0.3f, -size * 0.45f}, size * 0.7f), size * 0.25f, Paint::solid(white));
}

// Painted from back to front: the sky ramps, the sun, then the clouds over both. Positions are
// shares of the size s, so the layer keeps its layout at other sizes.
void sky(Painter& p, const Rect& r, Color tint) {
    Vec2 s = enterStretch(p, r, true);
    p.multiplyTint(tint);
    // Two ramps; the lower one lies over the whole upper one so no seam shows where they meet.
    p.fillRect(Rect{0, 0, s.x, s.y}.inset(-kBleed), Paint::vertical(0, s.y * 0.55f, hex(0x2A4C9A), hex(0x6FA8E0)));
    p.fillRect({-kBleed, s.y * 0.55f, s.x + 2 * kBleed, s.y * 0.45f + kBleed}, Paint::vertical(s.y * 0.55f, s.y, hex(0x6FA8E0), hex(0xFFD2A0)));
    {
        // The scope keeps the additive blend to the sun and its glow; the clouds after it are
        // blended normally.
        PainterScope g(p);
        p.setBlend(BlendMode::Additive);
        p.glow({s.x * 0.72f, s.y * 0.62f}, s.y * 0.5f, hex(0xFFC878, 0.55f));
        p.fillCircle({s.x * 0.72f, s.y * 0.62f}, s.y * 0.06f, Paint::solid(hex(0xFFF4D0, 0.9f)));
    }
    // Clouds, wrapped so the layer tiles.
    const Vec2 clouds[] = {{0.1f, 0.2f}, {0.35f, 0.32f}, {0.62f, 0.16f}, {0.88f, 0.36f}, {0.5f, 0.5f}};
    // Each cloud is tried at three places one width apart. One that sticks out on the right is
    // thus continued by its copy coming in on the left, which is what makes the layer tile.
    for (int i = 0; i < 5; ++i)
        for (float wrap : {-1.0f, 0.0f, 1.0f}) {
            Vec2 c{(clouds[i].x + wrap) * s.x, clouds[i].y * s.y};
            float size = s.y * (0.05f + 0.02f * (i % 3));
            // Skips copies that lie wholly outside. The base reaches 1.6 sizes sideways plus 0.35
            // of softness, 1.95 in all, so a margin of 2 cuts nothing visible.
            if (c.x + size * 2 < 0 || c.x - size * 2 > s.x) continue;
            cloud(p, c, size, 0.55f + 0.1f * (i % 2));
        }
}

// The far range is drawn twice, first in snow colours and then as rock slightly lower, so the snow
// is what stays uncovered. The near range and a haze that thickens towards the bottom go over it.
void mountains(Painter& p, const Rect& r, Color tint) {
    Vec2 s = enterStretch(p, r, true);
    p.multiplyTint(tint);
    const float far[4] = {1.0f, 0.6f, 0.3f, 0.15f};
    const float near[4] = {1.0f, 0.4f, 0.45f, 0.2f};
    skyline(p, s, s.y * 0.72f, s.y * 0.42f, far, 0.3f, Paint::vertical(s.y * 0.25f, s.y * 0.6f, hex(0xFFFFFF), hex(0xD8E0F4)));
    // Snow on the high peaks: rock drawn again, lowered where the ridge is high.
    Path rock;
    int samples = 96;
    rock.moveTo({-kBleed, s.y + kBleed});
    for (int i = -1; i <= samples + 1; ++i) {
        // The amplitudes and seed must equal those of the white skyline above, and so must the
        // 0.72 and 0.42 below; otherwise the rock would drift away from its snow.
        float x = s.x * i / samples, h = ridge(x, s.x, far, 0.3f);
        // Snow depth grows with the ridge: none up to 0.55, half at 0.725 and the full 0.09 of the
        // height from 0.9 up.
        float snow = s.y * 0.09f * std::clamp((h - 0.55f) / 0.35f, 0.0f, 1.0f);
        rock.lineTo({x, s.y * 0.72f - s.y * 0.42f * h + snow});
    }
    rock.lineTo({s.x + kBleed, s.y + kBleed}).close();
    p.fill(rock, Paint::vertical(s.y * 0.3f, s.y, hex(0x8A98C8), hex(0xB8B4D8)));
    skyline(p, s, s.y * 0.95f, s.y * 0.45f, near, 2.1f, Paint::vertical(s.y * 0.5f, s.y, hex(0x5A66A0), hex(0x8A8AB8)));
    p.fillRect({-kBleed, s.y * 0.7f, s.x + 2 * kBleed, s.y * 0.3f + kBleed}, Paint::vertical(s.y * 0.7f, s.y, hex(0xC8C8E0, 0), hex(0xC8C8E0, 0.6f)));
}

void pine(Painter& p, Vec2 foot, float h, Color c) {
    p.fillRect({foot.x - h * 0.03f, foot.y - h * 0.2f, h * 0.06f, h * 0.2f}, Paint::solid(shade(c, -0.4f)));
    for (int k = 0; k < 3; ++k) {
        float y = foot.y - h * (0.15f + 0.27f * k), w = h * (0.3f - 0.07f * k);
        Vec2 tri[] = {{foot.x - w, y}, {foot.x, y - h * 0.42f}, {foot.x + w, y}};
        p.fillPolygon(tri, Paint::vertical(y - h * 0.42f, y, shade(c, 0.12f), c));
    }
}

// Two rows of trees on one periodic hill, the paler and smaller back row first so that the front
// row covers it. Sizes, gaps and kinds come from the indices, so the picture is the same at every
// drawing.
void trees(Painter& p, const Rect& r, Color tint) {
    Vec2 s = enterStretch(p, r, true);
    p.multiplyTint(tint);
    const float hills[4] = {1.0f, 0.5f, 0.25f, 0.1f};
    skyline(p, s, s.y * 0.85f, s.y * 0.25f, hills, 1.2f, Paint::vertical(s.y * 0.5f, s.y, hex(0x2E6A4A), hex(0x1A3A30)));
    Color back = hex(0x2A5A44), front = hex(0x1C4030);
    int count = 18;
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < count; ++i) {
            // The front row is shifted by half a gap, and a further 0 to 0.52 of a gap breaks the
            // even spacing. For i = 17 in the front row u comes to about 1.001, just past the
            // edge, which the wrapped copies below take care of.
            float u = (i + 0.5f * layer + 0.13f * ((i * 7) % 5)) / count;
            float x = u * s.x;
            // Uses the same ridge as the hill, so the trees follow its slope; the added 0.05 sinks
            // their feet into it.
            float ground = s.y * 0.85f - s.y * 0.25f * ridge(x, s.x, hills, 1.2f) + s.y * 0.05f;
            // Heights step through four values from 0.32 to 0.44 of the layer, and the back row
            // takes 0.8 of that.
            float h = s.y * (0.32f + 0.12f * ((i * 13 + layer * 5) % 4) / 3.0f) * (layer ? 1.0f : 0.8f);
            for (float wrap : {-s.x, 0.0f, s.x}) {
                // A margin of h is ample, as a pine reaches 0.3 h to the side and a round crown
                // 0.26 h.
                if (x + wrap < -h || x + wrap > s.x + h) continue;
                // Every third tree is a round one; adding the layer moves the pattern by one in
                // the front row.
                if ((i + layer) % 3 == 0) {
                    Vec2 c{x + wrap, ground - h * 0.55f};
                    p.fillRect({c.x - h * 0.03f, c.y, h * 0.06f, h * 0.55f}, Paint::solid(shade(layer ? front : back, -0.4f)));
                    p.fillCircle(c, h * 0.26f, Paint::radial(c - Vec2{h * 0.08f, h * 0.1f}, 0, h * 0.3f, shade(layer ? front : back, 0.15f), layer ? front : back));
                } else {
                    pine(p, {x + wrap, ground}, h, layer ? front : back);
                }
            }
        }
    // Feet can stand as low as 0.90 of the height where the hill dips, so this strip from 0.88
    // down hides them.
    p.fillRect({-kBleed, s.y * 0.88f, s.x + 2 * kBleed, s.y * 0.12f + kBleed}, Paint::solid(hex(0x1A3A30)));
}

// Three broken columns and one arch stand at fixed shares of the width, while their thickness
// follows the height. The rubble comes last and covers the feet.
void ruins(Painter& p, const Rect& r, Color tint) {
    Vec2 s = enterStretch(p, r, true);
    p.multiplyTint(tint);
    Color stone = hex(0x6A6A88), dark = hex(0x4A4A64);
    Paint fill = Paint::vertical(s.y * 0.2f, s.y, shade(stone, 0.1f), dark);
    const float xs[] = {0.08f, 0.3f, 0.55f, 0.8f};
    for (int i = 0; i < 4; ++i) {
        // Tops step through 0.3, 0.42 and 0.54 of the height, so neighbours differ.
        float x = xs[i] * s.x, w = s.y * 0.09f, top = s.y * (0.3f + 0.12f * (i % 3));
        if (i == 1) {  // an arch between two columns
            Path arch;
            float span = s.y * 0.36f;
            // One closed outline: round the outside, up the inner side of the right leg, over the
            // opening and down the left leg. The arc runs from 0 to -pi, which passes over the top
            // because y points down.
            arch.moveTo({x, s.y}).lineTo({x, top}).lineTo({x + span + w, top}).lineTo({x + span + w, s.y}).lineTo({x + span, s.y})
                .lineTo({x + span, top + span * 0.5f}).arc({x + w + (span - w) * 0.5f, top + span * 0.5f}, (span - w) * 0.5f, 0.0f, -kPi)
                .lineTo({x + w, s.y}).close();
            p.fill(arch, fill);
            continue;
        }
        // Broken column: jagged top.
        Vec2 col[] = {{x, s.y}, {x, top + w * 0.4f}, {x + w * 0.3f, top}, {x + w * 0.55f, top + w * 0.5f}, {x + w * 0.8f, top + w * 0.2f},
                      {x + w, top + w * 0.6f}, {x + w, s.y}};
        p.fillPolygon(col, fill);
        p.fillRect({x - w * 0.15f, s.y * 0.9f, w * 1.3f, s.y * 0.1f}, Paint::solid(dark));
        // Joints between the drums start one column width below the top, clear of the jagged edge,
        // and stop at the plinth.
        for (float y = top + w; y < s.y * 0.9f; y += w * 1.2f) p.line({x + 2, y}, {x + w - 2, y}, 1.5f, Paint::solid(shade(dark, -0.3f)));
    }
    // Rubble along the bottom, the same at both edges.
    for (int i = 0; i < 14; ++i) {
        // The centre sits half a radius above the bottom edge, so the lowest part of each stone is
        // cut off and it looks half buried.
        float x = s.x * (i + 0.3f) / 14, rr = s.y * (0.025f + 0.015f * (i % 3));
        p.fillEllipse({x, s.y - rr * 0.5f}, {rr * 1.4f, rr}, Paint::solid(shade(dark, -0.1f * (i % 2))));
    }
}

void groundTile(Painter& p, const Rect& r, Color tint) {
    Vec2 s = enterStretch(p, r, true);
    p.multiplyTint(tint);
    float top = s.y * 0.1f, grass = s.y * 0.3f;  // grass band from `top` down to about `grass`
    // The soil starts at 0.18 of the height, above the highest point of the grass's wavy edge at
    // 0.26, so no gap opens between them.
    p.fillRect({-kBleed, grass * 0.6f, s.x + 2 * kBleed, s.y - grass * 0.6f + kBleed}, Paint::vertical(grass * 0.6f, s.y, hex(0x8A5A34), hex(0x4A2E1C)));
    // Stones at fixed spots (none cross the side edges, so tiles join).
    const Vec2 stones[] = {{0.18f, 0.5f}, {0.52f, 0.72f}, {0.8f, 0.45f}, {0.35f, 0.88f}, {0.68f, 0.3f + 0.3f}};
    for (Vec2 st : stones) {
        Vec2 c{st.x * s.x, st.y * s.y};
        float rr = s.y * 0.07f;
        // The shadow is the same ellipse a quarter radius lower, so only its lower rim shows under
        // the stone.
        p.fillEllipse(c + Vec2{0, rr * 0.25f}, {rr * 1.3f, rr * 0.8f}, Paint::solid({0, 0, 0, 0.3f}));
        p.fillEllipse(c, {rr * 1.3f, rr * 0.8f}, Paint::radial(c - Vec2{rr * 0.4f, rr * 0.4f}, 0, rr * 1.5f, hex(0xB8A890), hex(0x6A5A48)));
    }
    // Grass band with a wavy periodic lower edge and tufts on top.
    Path band;
    band.moveTo({-kBleed, top});
    band.lineTo({s.x + kBleed, top});
    int n = 24;
    // Runs from right to left, continuing the outline from the top right corner, with one sample
    // beyond either side to fill the bleed.
    for (int i = n + 1; i >= -1; --i) {
        float x = s.x * i / n;
        // Four whole waves fit the width, so both side edges have the same height; 24 steps give
        // six points to a wave.
        band.lineTo({x, grass + s.y * 0.04f * std::sin(x / s.x * 2 * kPi * 4)});
    }
    p.fill(band.close(), Paint::vertical(top, grass, hex(0x8ED84A), hex(0x4A9A2A)));
    for (int i = 0; i < 16; ++i) {
        float x = s.x * (i + 0.5f) / 16, hh = s.y * (0.06f + 0.03f * (i % 3));
        Vec2 tuft[] = {{x - hh * 0.5f, top + 2}, {x - hh * 0.15f, top - hh}, {x, top + 1}, {x + hh * 0.3f, top - hh * 0.8f}, {x + hh * 0.5f, top + 2}};
        p.fillPolygon(tuft, Paint::solid(hex(0x9AE05A)));
    }
    // Drawn last, so this light strip also covers the feet of the tufts.
    p.fillRect({-kBleed, top, s.x + 2 * kBleed, s.y * 0.035f}, Paint::solid(hex(0xC8F08A, 0.8f)));
}

// A single page that does not repeat, so its plain fills need no bleed. It builds up from dusk sky
// to mountains, castle and foreground, with the vignette over everything.
void menuBackground(Painter& p, const Rect& r, Color tint) {
    Vec2 s = enterStretch(p, r, true);
    p.multiplyTint(tint);
    p.fillRect({0, 0, s.x, s.y}, Paint::vertical(0, s.y, hex(0x1A1640), hex(0x8A3A5A)));
    {
        PainterScope g(p);
        p.setBlend(BlendMode::Additive);
        p.glow({s.x * 0.5f, s.y * 0.7f}, s.y * 0.8f, hex(0xFF8A4A, 0.45f));
        for (int i = 0; i < 40; ++i) {  // stars
            // Stepping by fixed fractions scatters the stars without random numbers, so they stay
            // put between drawings. The modulus of 0.5 keeps them in the upper half: star 3 lands
            // at 0.854 across and 0.131 down.
            float x = std::fmod(i * 0.618f, 1.0f) * s.x, y = std::fmod(i * 0.377f, 0.5f) * s.y;
            p.fillCircle({x, y}, 0.8f + (i % 3) * 0.5f, Paint::solid({1, 1, 1, 0.5f + 0.15f * (i % 3)}));
        }
    }
    const float far[4] = {1.0f, 0.6f, 0.3f, 0.15f};
    skyline(p, s, s.y * 0.78f, s.y * 0.35f, far, 0.9f, Paint::vertical(s.y * 0.4f, s.y, hex(0x4A2E6A), hex(0x6A3A6A)));
    // Castle silhouette on a hill.
    Color castle = hex(0x1E1430);
    // The castle is measured in units of u around this point. Its wall reaches 2 u below it, into
    // the hill of the same colour, so the two join as one outline.
    Vec2 c{s.x * 0.68f, s.y * 0.72f};
    float u = s.y * 0.05f;
    p.fillEllipse({c.x, s.y * 0.86f}, {s.x * 0.35f, s.y * 0.16f}, Paint::solid(castle));
    p.fillRect({c.x - 4 * u, c.y - 3 * u, 8 * u, 5 * u}, Paint::solid(castle));
    for (int i = -1; i <= 1; ++i) {
        // The side towers stand 4.2 u from the middle and are 2 u wide, so they overlap the wall's
        // ends at 4 u. The middle one is 2 u taller.
        float tx = c.x + i * 4.2f * u, th = i == 0 ? 7 * u : 5 * u;
        p.fillRect({tx - u, c.y - th, 2 * u, th}, Paint::solid(castle));
        Vec2 roof[] = {{tx - 1.4f * u, c.y - th}, {tx, c.y - th - 2.2f * u}, {tx + 1.4f * u, c.y - th}};
        p.fillPolygon(roof, Paint::solid(castle));
        // Opened anew for each tower, so the next tower's silhouette is not drawn additively.
        PainterScope g(p);
        p.setBlend(BlendMode::Additive);
        p.glow({tx, c.y - th + 1.5f * u}, u * 1.2f, hex(0xFFB040, 0.8f));
    }
    p.fillRect({0, s.y * 0.88f, s.x, s.y * 0.12f}, Paint::vertical(s.y * 0.88f, s.y, hex(0x1E1430), hex(0x0E0818)));
    // Vignette.
    p.fillRect({0, 0, s.x, s.y}, Paint::radial({s.x * 0.5f, s.y * 0.5f}, s.y * 0.45f, s.x * 0.65f, {0, 0, 0, 0}, {0, 0, 0, 0.55f}));
}

// Parchment first, then the sea, the glyphs and the compass; the worn edges go last so they darken
// whatever lies beneath.
void mapPage(Painter& p, const Rect& r, Color tint) {
    Vec2 s = enterStretch(p, r, true);
    p.multiplyTint(tint);
    p.fillRect({0, 0, s.x, s.y}, Paint::radial({s.x * 0.5f, s.y * 0.5f}, s.y * 0.2f, s.x * 0.7f, hex(0xF2DFB0), hex(0xC8A468)));
    // Sea in one corner, with a shore line.
    Path sea;
    sea.moveTo({s.x * 0.7f, s.y}).quadTo({s.x * 0.78f, s.y * 0.7f}, {s.x, s.y * 0.6f}).lineTo({s.x, s.y}).close();
    p.fill(sea, Paint::vertical(s.y * 0.6f, s.y, hex(0x7AB8D0), hex(0x3A7AA0)));
    // Repeats the sea's curve on its own, since stroking the closed shape would also draw a line
    // along the page edges.
    p.stroke(Path().moveTo({s.x * 0.7f, s.y}).quadTo({s.x * 0.78f, s.y * 0.7f}, {s.x, s.y * 0.6f}), {3}, Paint::solid(hex(0x8A6A3A, 0.6f)));
    // Hills, forests and mountains as little map glyphs.
    for (int i = 0; i < 7; ++i) {
        // The hills advance by 0.11 of the width while their height on the page cycles through
        // three rows, so they look scattered rather than lined up.
        Vec2 m{s.x * (0.1f + 0.11f * i), s.y * (0.2f + 0.05f * (i % 3))};
        float h = s.y * 0.09f;
        Vec2 tri[] = {m + Vec2{-h, h * 0.5f}, m + Vec2{0, -h * 0.6f}, m + Vec2{h, h * 0.5f}};
        p.fillPolygon(tri, Paint::linear(m - Vec2{h, 0}, m + Vec2{h, 0}, hex(0xB89A6A), hex(0x8A6A40)));
        p.polyline(tri, {2}, Paint::solid(hex(0x5A4020)));
    }
    for (int i = 0; i < 12; ++i) {
        Vec2 t{s.x * (0.08f + 0.045f * i), s.y * (0.62f + 0.06f * (i % 3))};
        float h = s.y * 0.05f;
        Vec2 tri[] = {t + Vec2{-h * 0.5f, h * 0.5f}, t + Vec2{0, -h * 0.7f}, t + Vec2{h * 0.5f, h * 0.5f}};
        p.fillPolygon(tri, Paint::solid(hex(0x5A8A4A)));
    }
    // Compass rose.
    Vec2 cr{s.x * 0.9f, s.y * 0.18f};
    float rr = s.y * 0.08f;
    p.fill(starPath(cr, rr, rr * 0.25f, 4, -90), Paint::solid(hex(0x8A5A2A, 0.8f)));
    p.strokeCircle(cr, rr * 0.7f, 1.5f, Paint::solid(hex(0x8A5A2A, 0.7f)));
    // Worn edges.
    p.strokeRoundRect({4, 4, s.x - 8, s.y - 8}, 10, 6, Paint::solid(hex(0x8A6A3A, 0.35f)));
    p.fillRect({0, 0, s.x, s.y}, Paint::radial({s.x * 0.5f, s.y * 0.5f}, s.y * 0.5f, s.x * 0.75f, {0, 0, 0, 0}, hex(0x5A3A1A, 0.35f)));
}

}  // namespace

// These names are the keys the painters are registered under, so a renamed one must change
// wherever it is asked for.
void registerBackgrounds() {
    registerSprite("bg_menu", menuBackground);
    registerSprite("bg_map_page", mapPage);
    registerSprite("bg_sky", sky);
    registerSprite("bg_mountains", mountains);
    registerSprite("bg_trees", trees);
    registerSprite("bg_ruins", ruins);
    registerSprite("ground_tile", groundTile);
}

}  // namespace fb::sprites
