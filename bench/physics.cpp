// Cost of one physics step in a crowded level: 200 characters (dynamic bodies with a box,
// each carrying 2 kinematic hitboxes) walking over 200 units of ground, 400 static
// triggers (coins, zones) over the same stretch, the game's layer matrix.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <box2d/box2d.h>

#include "core/layers/GameLayers.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

namespace {

constexpr float kHalfSpan = 100.0f;  // the characters walk over [-kHalfSpan, kHalfSpan]

// Walks back and forth and counts the contacts it hears.
struct Walker : Component {
    Rigidbody2D* body = nullptr;
    float speed = 2.0f;
    long hits = 0;
    void onFixedUpdate() override {
        float x = transform().position().x;
        if (x > kHalfSpan) speed = -std::abs(speed);
        if (x < -kHalfSpan) speed = std::abs(speed);
        transform().setFlipped(speed < 0.0f);
        body->setVelocity({speed, body->velocity().y});
    }
    void onTriggerBegin(Collider&) override { ++hits; }
};

struct Arena {
    World world;
    Physics& physics = Physics::of(world);
    std::vector<Walker*> walkers;

    Arena(int characters, int triggers) {
        configureGameLayers();
        Random rng(7);
        Object& ground = world.createObject("ground");
        ground.setLayer(Layers::nameToLayer("Land"));
        ground.transform().setLocalPosition({0, -1});
        ground.addComponent<BoxCollider2D>(Vec2{2 * kHalfSpan + 20, 2});
        for (int i = 0; i < characters; ++i) {
            bool hero = i % 2 == 0;
            Object& c = world.createObject("c" + std::to_string(i));
            c.setLayer(Layers::nameToLayer(hero ? "Player" : "Enemy"));
            c.transform().setLocalPosition({rng.range(-kHalfSpan, kHalfSpan), 1.0f});
            c.addComponent<BoxCollider2D>(Vec2{0.8f, 1.8f});
            auto& w = c.addComponent<Walker>();
            w.body = &c.addComponent<Rigidbody2D>();
            w.speed = rng.range(1.0f, 3.0f);
            walkers.push_back(&w);
            for (int h = 0; h < 2; ++h) {
                Object& box = world.createObject("hit", &c);
                box.setLayer(Layers::nameToLayer(hero ? "PlayerAttack" : "EnemyAttack"));
                box.transform().setLocalPosition({0.9f + 0.6f * h, 0.2f});
                box.addComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}).setTrigger(true);
                box.addComponent<Rigidbody2D>(BodyType::Kinematic);
            }
        }
        for (int i = 0; i < triggers; ++i) {
            Object& t = world.createObject("zone");
            t.transform().setLocalPosition({rng.range(-kHalfSpan, kHalfSpan), rng.range(0.0f, 4.0f)});
            t.addComponent<CircleCollider2D>(0.4f).setTrigger(true);
        }
        for (int i = 0; i < 100; ++i) world.step(world.time().fixedDeltaTime());  // settle
    }
    ~Arena() { Layers::reset(); }
};

}  // namespace

// Box2D's own share of the steps, from its profile, beside the whole physics step.
struct Box2dShare {
    double step = 0, solve = 0, collide = 0, toi = 0, broadphase = 0;
    double total = 0;  // ms of whole physics steps (read-in, Box2D, write-back, triggers)
    void add(const b2Profile& p) {
        step += p.step;
        solve += p.solve;
        collide += p.collide;
        toi += p.solveTOI;
        broadphase += p.broadphase;
    }
    void report(benchmark::State& state) const {
        double n = static_cast<double>(state.iterations());
        state.counters["b2_step_ms"] = step / n;
        state.counters["b2_solve_ms"] = solve / n;
        state.counters["b2_collide_ms"] = collide / n;
        state.counters["b2_toi_ms"] = toi / n;
        state.counters["b2_broadphase_ms"] = broadphase / n;
        if (total > 0) {
            state.counters["step_ms"] = total / n;
            state.counters["wrapper_pct"] = 100.0 * (total - step) / total;  // ours on top of Box2D
        }
    }
};

// The physics part of a fixed step (read-in, Box2D, write-back, triggers). Arguments:
// characters, triggers, and whether the characters walk (awake bodies, hitboxes
// following, turns mirroring them) or stand at rest.
static void BM_PhysicsStep(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bool walking = state.range(2) != 0;
    Box2dShare share;
    for (auto _ : state) {
        if (walking) {
            state.PauseTiming();
            for (Walker* w : arena.walkers) w->onFixedUpdate();
            state.ResumeTiming();
        }
        auto t0 = std::chrono::steady_clock::now();
        arena.physics.step(arena.world.time().fixedDeltaTime());
        share.total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        share.add(arena.physics.box2d().GetProfile());
    }
    share.report(state);
    state.counters["overlaps"] = static_cast<double>(arena.physics.triggerOverlapCount());
}
BENCHMARK(BM_PhysicsStep)
    ->Args({200, 400, 1})
    ->Args({200, 400, 0})
    ->Args({50, 100, 1})
    ->ArgNames({"characters", "triggers", "walking"})
    ->Unit(benchmark::kMicrosecond);
// The first case with a fixed count of steps, the same ones every run, for instruction
// counts: valgrind --tool=callgrind --toggle-collect='fb::Physics::step(float)'
//   --zero-before='benchmark::State::StartKeepRunning()' bench_physics --benchmark_filter=Counted
BENCHMARK(BM_PhysicsStep)
    ->Name("BM_PhysicsStepCounted")
    ->Args({200, 400, 1})
    ->ArgNames({"characters", "triggers", "walking"})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// A whole frame of one fixed step with every character walking (bodies awake, hitboxes
// following, turns mirroring them).
static void BM_WorldFrameWithPhysics(benchmark::State& state) {
    Arena arena(200, 400);
    Box2dShare share;
    for (auto _ : state) {
        arena.world.step(arena.world.time().fixedDeltaTime());
        share.add(arena.physics.box2d().GetProfile());
    }
    share.report(state);
    state.counters["overlaps"] = static_cast<double>(arena.physics.triggerOverlapCount());
    long hits = 0;
    for (auto* w : arena.walkers) hits += w->hits;
    state.counters["contacts"] = static_cast<double>(hits);
}
BENCHMARK(BM_WorldFrameWithPhysics)->Unit(benchmark::kMicrosecond);

}  // namespace fb

BENCHMARK_MAIN();
