// The kept outlines: the same points as a fresh flattening, a new outline for a changed
// shape or chord count, and a bounded size.
#include <gtest/gtest.h>

#include "platform/draw/PathCache.h"

namespace fb {
namespace {

bool samePoints(const std::vector<Contour>& a, const std::vector<Contour>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].closed != b[i].closed || a[i].points != b[i].points) return false;
    return true;
}

TEST(PathCache, KeptOutlinesAreTheFreshPointsAndFollowShapeAndScale) {
    struct Case {
        const char* name;
        Path path;
    };
    Case cases[] = {
        {"circle", Path().circle({1, 2}, 3)},
        {"round rect", Path().roundRect({0, 0, 5, 2}, 0.7f)},
        {"capsule", Path().capsule({0, 0}, {4, 1}, 0.5f)},
        {"curves after an arc", Path().arc({0, 0}, 2, 0, 2).quadTo({3, 3}, {4, 0}).cubicTo({5, -1}, {6, 2}, {7, 0}).close()},
    };
    PathCache cache;
    for (const Case& c : cases) {
        for (float tolerance : {0.2f, 0.01f, 0.0013f}) {
            std::vector<Contour> fresh = c.path.flatten(tolerance);
            EXPECT_TRUE(samePoints(cache.flatten(c.path, tolerance), fresh)) << c.name << " at " << tolerance;
            EXPECT_TRUE(samePoints(cache.flatten(c.path, tolerance), fresh)) << c.name << " kept, at " << tolerance;
        }
    }
    size_t kept = cache.outlines();
    EXPECT_EQ(kept, std::size(cases) * 3);
    // A tolerance with the same chord counts finds the outline; a changed radius does not.
    cache.flatten(cases[0].path, 0.2f * (1 + 1e-6f));
    EXPECT_EQ(cache.outlines(), kept);
    Path grown = Path().circle({1, 2}, 3.0001f);
    EXPECT_TRUE(samePoints(cache.flatten(grown, 0.2f), grown.flatten(0.2f)));
    EXPECT_EQ(cache.outlines(), kept + 1);
    // Straight outlines cost nothing to flatten and are not kept.
    cache.flatten(Path().rect({0, 0, 1, 1}), 0.2f);
    EXPECT_EQ(cache.outlines(), kept + 1);
}

TEST(PathCache, UnusedOutlinesAreDroppedAndTheSizeIsBounded) {
    PathCache cache;
    Path busy = Path().circle({0, 0}, 1);
    cache.flatten(Path().circle({5, 5}, 1), 0.01f);
    for (int frame = 0; frame <= PathCache::kMaxIdleFrames; ++frame) {
        cache.flatten(busy, 0.01f);
        cache.nextFrame();
    }
    EXPECT_EQ(cache.outlines(), 1u);  // the idle one went
    // Fine circles (512 points each) until the bound: past it, outlines are still right
    // but no longer kept.
    size_t before = 0;
    int i = 0;
    for (; i < 2000 && (i == 0 || cache.outlines() > before); ++i) {
        before = cache.outlines();
        Path circle = Path().circle({float(i), 0}, 1);
        EXPECT_TRUE(samePoints(cache.flatten(circle, 1e-5f), circle.flatten(1e-5f)));
    }
    EXPECT_LT(i, 2000);
    EXPECT_GT(cache.points() + 512, PathCache::kMaxPoints);
    EXPECT_LE(cache.points(), PathCache::kMaxPoints);
}

}  // namespace
}  // namespace fb
