/*
 * Draws registered sprites by name into small headless frames and judges them by the pixels that
 * come back. A test creates a Headless of a chosen size, begins a frame, draws into a rectangle
 * and ends the frame to get the surface. The pictures must be registered before any test runs,
 * which a namespace-scope initialiser does once. Canvas rectangles are scaled to the frame, so
 * expected pixel positions depend on the frame size.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/art/GameArt.h"
#include "platform/draw/DrawTestUtil.h"

namespace fb {
namespace {

// Every test here draws the game's pictures.
const bool kArtInstalled = (installGameArt(), true);

// The list is a minimum, so further sprites may be registered without failing. Patterned names are
// built in loops, for example five weapons times three kinds for the 15 item pictures.
TEST(Sprites, RegistersTheGameSet) {
    std::vector<std::string> required = {"coin", "gem", "star_filled", "star_empty", "lock", "frame_normal", "frame_rare",
                                         "frame_legendary", "panel_parchment", "panel_steel", "ribbon_title", "bg_menu",
                                         "bg_map_page", "bg_sky", "bg_mountains", "bg_trees", "bg_ruins", "ground_tile"};
    for (int i = 1; i <= 5; ++i) required.push_back("portrait_Player" + std::to_string(i));
    for (int i = 0; i <= 5; ++i) required.push_back("booster_" + std::to_string(i));
    for (const char* f : {"sword", "hammer", "bow", "spear", "dagger"})
        for (const char* t : {"weapon", "armor", "crystal"}) required.push_back(std::string("item_") + f + "_" + t);
    for (const char* b : {"green", "blue", "orange", "red", "grey"}) required.push_back(std::string("button_") + b);
    for (const std::string& name : required) EXPECT_TRUE(Sprites::has(name)) << name;
    EXPECT_FALSE(Sprites::has("no_such_sprite"));
}

TEST(Sprites, EverySpriteDrawsPixelsInsideItsRect) {
    test::Headless h(128, 72);  // canvas scale 0.1: a 400×400 canvas rect is 40×40 pixels
    for (const std::string& name : Sprites::names()) {
        Painter& p = h.begin({0, 0, 0, 1});
        ASSERT_TRUE(Sprites::draw(name, p, {440, 160, 400, 400}));
        SDL_Surface* f = h.end();
        int changed = 0, outside = 0;
        for (int y = 0; y < 72; ++y)
            for (int x = 0; x < 128; ++x) {
                test::Pixel px = test::pixelAt(f, x, y);
                bool lit = px.r + px.g + px.b > 30;
                // At scale 0.1 the rectangle covers x 44 to 84 and y 16 to 56; the window adds two
                // pixels on each side.
                bool in = x >= 42 && x < 86 && y >= 14 && y < 58;  // the rect, plus a shadow's margin
                if (lit && in) ++changed;
                if (lit && !in) ++outside;
            }
        EXPECT_GT(changed, 200) << name;
        EXPECT_EQ(outside, 0) << name << " draws outside its rectangle";
    }
}

TEST(Sprites, UnknownNameDrawsNothing) {
    test::Headless h(64, 36);
    Painter& p = h.begin();
    EXPECT_FALSE(Sprites::draw("missing", p, {0, 0, 1280, 720}));
    h.end();
    EXPECT_EQ(h.renderer->lastFrame().triangles, 0);
}

TEST(Sprites, TintChangesTheResult) {
    test::Headless h(64, 36);
    auto sample = [&](Color tint) {
        Painter& p = h.begin();
        Sprites::draw("item_sword_crystal", p, {280, 0, 720, 720}, tint);
        SDL_Surface* f = h.end();
        // Blue minus red, summed over the frame, scores higher the bluer the picture is, so the
        // rare tint must beat the legendary one.
        long sum = 0;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 64; ++x) sum += test::pixelAt(f, x, y).b - test::pixelAt(f, x, y).r;
        return sum;
    };
    EXPECT_GT(sample(rarityTint(Rarity::Rare)), sample(rarityTint(Rarity::Legendary)));
}

TEST(Sprites, DrawInWorldSpaceUpright) {
    // A world rect is given bottom-left first; the heart's point must end up at the bottom.
    test::Headless h(1280, 720);
    Painter& p = h.begin();
    p.setSpace(Space::World);
    Sprites::draw("heart", p, {-2, -2, 4, 4});
    SDL_Surface* f = h.end();
    // 4 units = 213 px; the heart's lobes are near the top, its tip near the bottom centre.
    EXPECT_GT(test::pixelAt(f, 640, 360 + 60).r, 100);
    // This point is inside the rectangle but beside the narrow tip. An upside-down heart would
    // have a wide lobe here.
    EXPECT_EQ(test::pixelAt(f, 640 - 80, 360 + 60).r, 0);
    EXPECT_GT(test::pixelAt(f, 640 - 43, 360 - 43).r, 100);
    EXPECT_EQ(test::pixelAt(f, 640, 360 - 90).r, 0);  // the notch between the lobes
}

}  // namespace
}  // namespace fb
