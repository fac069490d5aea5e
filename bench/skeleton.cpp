// Skeletal animation cost per frame: 200 swordsmen of the demo, each updating its state,
// posing (local -> world transforms) and, separately, producing its draw shapes.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonShapes.h"

namespace {

using namespace fb;

// The two vectors run in parallel: states[i] animates skeletons[i], so they must keep the same
// length and order.
struct Crowd {
    std::vector<Skeleton> skeletons;
    std::vector<AnimationState> states;

    explicit Crowd(int count) {
        // Static, so the file is read and parsed once, and every crowd built later takes its
        // skeletons and states from the same loaded data.
        static SkeletonLoadResult r =
            loadSkeletonFile(std::string(FB_SOURCE_DIR) + "/content/skeletons/swordsman.json");
        if (!r) throw std::runtime_error(r.error);
        const char* anims[] = {"idle", "run", "attack1", "attack2", "attack3", "jump_air", "hit"};
        skeletons.reserve(size_t(count));
        states.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            skeletons.emplace_back(r.data);
            // Integer division makes rows of 20: i = 47 stands at (7, 2).
            skeletons.back().position = {float(i % 20), float(i / 20)};
            skeletons.back().flipX = i % 2 == 1;
            states.emplace_back(r.data);
            // The seven clips repeat in order, so i = 9 starts with index 2, "attack1".
            states.back().setAnimation(0, anims[i % 7], true);
            // Half of them crossfade into a run, a quarter layer a flinch on track 1.
            if (i % 2 == 0) states.back().addAnimation(0, "run", true, 0.3f, 0.2f);
            // Multiples of 4 are also even, so these characters have the queued run on track 0 as
            // well.
            if (i % 4 == 0) states.back().setAnimation(1, "hit", true);
            // Staggers the start times from 0 to 1.99 s for 200 characters, so they don't all sit
            // at the same point of their clips.
            states.back().update(0.01f * float(i));
        }
    }
};

void BM_UpdateApply200(benchmark::State& bench) {
    Crowd crowd(200);
    for (auto _ : bench) {
        for (size_t i = 0; i < crowd.states.size(); ++i) {
            // Time moves on first, then apply poses the skeleton for the new time. The crowd is
            // kept between iterations, so each one measures the next frame of a running animation.
            crowd.states[i].update(1.0f / 60.0f);
            crowd.states[i].apply(crowd.skeletons[i]);
        }
        benchmark::DoNotOptimize(crowd.skeletons.back().bones().back().world);
    }
    // Each iteration counts as 200 items, which makes the reported rate characters per second.
    bench.SetItemsProcessed(bench.iterations() * 200);
}
BENCHMARK(BM_UpdateApply200)->Unit(benchmark::kMicrosecond);

void BM_UpdateApplyShapesHitboxes200(benchmark::State& bench) {
    Crowd crowd(200);
    std::vector<DrawShape> shapes;
    std::vector<ActiveBoundingBox> boxes;
    for (auto _ : bench) {
        // clear keeps the vector's capacity, so later frames can refill it without growing it
        // again.
        shapes.clear();
        for (size_t i = 0; i < crowd.states.size(); ++i) {
            crowd.states[i].update(1.0f / 60.0f);
            crowd.states[i].apply(crowd.skeletons[i]);
            // Shapes and boxes are read after apply, so they belong to the pose of this frame.
            collectShapes(crowd.skeletons[i], shapes);
            crowd.skeletons[i].activeBoundingBoxes(boxes);
        }
        benchmark::DoNotOptimize(shapes.data());
    }
    bench.SetItemsProcessed(bench.iterations() * 200);
}
BENCHMARK(BM_UpdateApplyShapesHitboxes200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
