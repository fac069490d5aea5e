// Costs of the core services: posting on the event bus and stepping many routines.
#include <benchmark/benchmark.h>

#include <any>

#include "core/events/EventDispatcher.h"
#include "platform/scene/World.h"

namespace fb {

static void BM_EventPost(benchmark::State& state) {
    World world;
    auto& bus = EventDispatcher::Instance();
    int sum = 0;
    bus.RegisterListener(EventID::SpawnWave, [&](const std::any& p) { sum += std::any_cast<int>(p); });
    for (auto _ : state) {
        bus.PostEvent(EventID::SpawnWave, 1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventPost);

static void BM_EventPostNoListener(benchmark::State& state) {
    World world;
    auto& bus = EventDispatcher::Instance();
    for (auto _ : state) bus.PostEvent(EventID::Quest, 3);
}
BENCHMARK(BM_EventPostNoListener);

struct Waiter : Component {
    long wakes = 0;
    Routine Loop(float period) {
        for (;;) {
            co_await WaitSeconds{period};
            ++wakes;
        }
    }
};

// One frame of the world with N routines, each waking every few frames.
static void BM_RoutinesStep(benchmark::State& state) {
    World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& w = world.createObject("w").addComponent<Waiter>();
        w.startRoutine(w.Loop(0.05f + 0.01f * (i % 5)));
    }
    for (auto _ : state) world.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RoutinesStep)->Arg(1000);

}  // namespace fb

BENCHMARK_MAIN();
