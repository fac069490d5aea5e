// Figures drawn through the painter's kept outlines (PathCache) are the very same pixels
// as figures flattened afresh: every skeleton of the game, posed through its animations,
// turned, flipped and scaled, drawn with the cache on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace fb {

namespace {

// The skeleton and the state that poses it are built from the same data. Both are owned through
// unique_ptr, so a Figure can be moved into the list but not copied.
struct Figure {
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
};

// Every skeleton file, each playing its animations one after another on a loop.
std::vector<Figure> allFigures() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(FB_SOURCE_DIR) + "/content/skeletons"))
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    // directory_iterator gives files in no fixed order, and a file's index decides its place,
    // flip, scale and first animation. Sorting makes the scene the same on each run.
    std::sort(files.begin(), files.end());
    std::vector<Figure> figures;
    for (size_t i = 0; i < files.size(); ++i) {
        SkeletonLoadResult r = loadSkeletonFile(files[i]);
        EXPECT_TRUE(r) << r.error;
        // A file that fails to load is reported and skipped, so the rest are still compared.
        if (!r) continue;
        Figure f{std::make_unique<Skeleton>(r.data), std::make_unique<AnimationState>(r.data)};
        const int columns = 8;
        // Columns are 2 units apart and rows 2.6, cycling over three rows: i = 9 is column 1, row
        // 1, at (-5, -0.4). From i = 24 on the places repeat and figures overlap.
        f.skeleton->position = {-7.0f + 2.0f * float(i % columns), -3.0f + 2.6f * float(i / columns % 3)};
        f.skeleton->flipX = i % 2 == 1;
        float scale = r.data->scale * (i % 3 == 2 ? 1.37f : 1.0f);
        f.skeleton->scaleX = f.skeleton->scaleY = scale;
        // The queue starts at animation i modulo the count, so the figures don't all show their
        // first one: with three animations, i = 4 queues 1, 2, 0.
        for (size_t a = 0; a < r.data->animations.size(); ++a)
            f.state->addAnimation(0, r.data->animations[(a + i) % r.data->animations.size()].name, false, 0.0f);
        figures.push_back(std::move(f));
    }
    return figures;
}

// The window must stay declared before the renderer, which is built from it and has to be
// destroyed first.
struct Target {
    std::unique_ptr<Window> window = Window::headless(640, 360);
    Renderer renderer{*window};

    // The surface is not freed here. Each Target has its own window, so drawing one leaves the
    // other's frame intact for the comparison.
    const SDL_Surface* draw(const std::vector<Figure>& figures, const Camera2D& camera, bool cache) {
        Painter& p = renderer.beginFrame(camera, {0.1f, 0.12f, 0.2f, 1});
        p.setShortcuts(cache);
        p.setSpace(Space::World);
        SkeletonRenderer r;
        for (const Figure& f : figures) r.draw(p, *f.skeleton);
        renderer.endFrame(false);
        return window->frame();
    }
};

// Rows are stepped by pitch, which is in bytes and may exceed the visible width. Whole 32-bit
// pixels are compared, alpha included, so both surfaces must have the same size and a 32-bit
// format.
int differentPixels(const SDL_Surface* a, const SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y) {
        const Uint32* ra = reinterpret_cast<const Uint32*>(static_cast<const char*>(a->pixels) + y * a->pitch);
        const Uint32* rb = reinterpret_cast<const Uint32*>(static_cast<const char*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) n += ra[x] != rb[x];
    }
    return n;
}

}  // namespace

TEST(FigureCache, KeptOutlinesDrawTheSamePixelsAsFreshOnes) {
    std::vector<Figure> figures = allFigures();
    ASSERT_GT(figures.size(), 20u);
    Target cached, fresh;
    size_t outlinesAfterFirst = 0;
    for (int frame = 0; frame < 24; ++frame) {
        for (Figure& f : figures) {
            // Each fifth frame takes a longer step, so the poses are not evenly spaced in time.
            f.state->update(frame % 5 == 4 ? 0.09f : 1.0f / 30.0f);
            f.state->apply(*f.skeleton);
        }
        Camera2D camera;
        if (frame >= 12) camera.halfHeight = 5.0f + 0.37f * float(frame - 12);  // zooms: new chord counts
        camera.centre = {0.013f * float(frame), 0.4f};
        const SDL_Surface* a = cached.draw(figures, camera, true);
        const SDL_Surface* b = fresh.draw(figures, camera, false);
        ASSERT_EQ(differentPixels(a, b), 0) << "frame " << frame;
        // Without this count the test could pass with nothing kept at all, since two fresh
        // drawings also match.
        if (frame == 0) outlinesAfterFirst = cached.renderer.painter().pathCache().outlines();
    }
    EXPECT_GT(outlinesAfterFirst, 0u);
    EXPECT_EQ(fresh.renderer.painter().pathCache().outlines(), 0u);
    EXPECT_LE(cached.renderer.painter().pathCache().points(), PathCache::kMaxPoints);
}

}  // namespace fb
