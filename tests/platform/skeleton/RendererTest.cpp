// The renderer draws the demo figure through the Painter into a headless frame.
#include <gtest/gtest.h>

#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace fb {

namespace {

struct Frame {
    std::unique_ptr<Window> window = Window::headless(320, 180);
    Renderer renderer{*window};
    Camera2D camera;
    Frame() {
        camera.halfHeight = 1.2f;
        camera.centre = {0, 0.9f};
    }
    // Pixels that differ from the black background, in the left and right halves.
    std::pair<int, int> draw(const Skeleton& skeleton, const SkeletonEffects* fx = nullptr) {
        Painter& p = renderer.beginFrame(camera, {0, 0, 0, 1});
        p.setSpace(Space::World);
        SkeletonRenderer r;
        if (fx) r.draw(p, skeleton, *fx);
        else r.draw(p, skeleton);
        renderer.endFrame(false);
        SDL_Surface* s = window->readPixels();
        int left = 0, right = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                Uint32 px = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
                if ((px & 0x00ffffff) != 0) (x < s->w / 2 ? left : right)++;
            }
        SDL_FreeSurface(s);
        return {left, right};
    }
};

}  // namespace

TEST(SkeletonRenderer, DrawsTheFigureWhereItStandsAndFlipsIt) {
    SkeletonLoadResult r = loadSkeletonFile(std::string(FB_SOURCE_DIR) + "/content/skeletons/swordsman.json");
    ASSERT_TRUE(r) << r.error;
    Skeleton skeleton(r.data);
    skeleton.scaleX = skeleton.scaleY = r.data->scale;
    skeleton.updateWorldTransform();
    Frame frame;

    // Facing +x, the sword reaches into the right half; flipped, into the left.
    auto [left, right] = frame.draw(skeleton);
    EXPECT_GT(left + right, 500);
    EXPECT_GT(right, left);
    skeleton.flipX = true;
    skeleton.updateWorldTransform();
    auto [fl, fr] = frame.draw(skeleton);
    EXPECT_GT(fl, fr);
    EXPECT_NEAR(fl, right, right / 10);

    skeleton.visible = false;
    auto [hl, hr] = frame.draw(skeleton);
    EXPECT_EQ(hl + hr, 0);
}

// The dissolve takes the figure apart piece by piece: half dissolved, some of its shapes
// are gone and some still whole; fully dissolved, nothing is drawn.
TEST(SkeletonRenderer, DissolveTakesTheFigureApartPieceByPiece) {
    SkeletonLoadResult r = loadSkeletonFile(std::string(FB_SOURCE_DIR) + "/content/skeletons/swordsman.json");
    ASSERT_TRUE(r) << r.error;
    Skeleton skeleton(r.data);
    skeleton.scaleX = skeleton.scaleY = r.data->scale;
    skeleton.updateWorldTransform();
    SkeletonEffects fx;
    // Shapes drawn at all, and shapes drawn as they are.
    auto shapes = [&](float amount) {
        fx.dissolve = amount;
        std::vector<DrawShape> out, plain;
        fx.collect(skeleton, out);
        collectShapes(skeleton, plain);
        int shown = 0, whole = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            shown += out[i].fill.a > 0.0f;
            whole += out[i].fill.a == plain[i].fill.a && out[i].fill.r == plain[i].fill.r;
        }
        return std::pair{shown, whole};
    };
    const auto [all, allWhole] = shapes(0);
    EXPECT_GT(all, 10);
    EXPECT_EQ(allWhole, all);
    const auto [half, halfWhole] = shapes(0.5f);
    EXPECT_LT(half, all);   // some are gone
    EXPECT_GT(halfWhole, 0);  // some are untouched yet
    EXPECT_EQ(shapes(1).first, 0);

    Frame frame;
    fx.dissolve = 1;
    auto [l, rr] = frame.draw(skeleton, &fx);
    EXPECT_EQ(l + rr, 0);
}

}  // namespace fb
