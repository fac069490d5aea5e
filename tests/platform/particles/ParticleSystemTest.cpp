/*
 * Runs particle systems through fixed slices of time and checks how many particles live, where
 * they go and that they draw. Systems come from make, except where two separate worlds are
 * compared, and advance either alone through simulate, which takes seconds, or with the whole
 * world through frames. Settings and seeds are fixed, so counts and positions can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "core/art/ParticlePresets.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/World.h"

namespace fb::test {

class ParticleTest : public ::testing::Test {
protected:
    // The seed passed in is overwritten, so the random spread repeats from run to run; the
    // returned reference is good until its object is destroyed.
    ParticleSystem& make(ParticleSettings s) {
        s.seed = 42;
        return world.createObject("fx").addComponent<ParticleSystem>(std::move(s));
    }
    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    World world;
};

TEST_F(ParticleTest, RateAndBurstsEmitOverTheCycle) {
    ParticleSettings s;
    s.duration = 1.0f;
    s.rate = 10.0f;
    s.bursts = {{0.5f, 7}};
    // Longer than the 2 s simulated in all, so nothing dies and the counts are pure emission: 0.49
    // s at 10 a second gives 4, 0.51 s gives 5, plus the burst of 7.
    s.lifetime = {5, 5};
    ParticleSystem& ps = make(s);
    ps.simulate(0.49f);
    EXPECT_EQ(ps.particleCount(), 4u);
    ps.simulate(0.02f);  // crosses the burst
    EXPECT_EQ(ps.particleCount(), 5u + 7u);
    ps.simulate(0.49f);
    EXPECT_EQ(ps.particleCount(), 10u + 7u);
    EXPECT_FALSE(ps.isPlaying());  // one cycle, not looping
    ps.simulate(1.0f);
    EXPECT_EQ(ps.particleCount(), 17u);
}

TEST_F(ParticleTest, MaxCountBoundsTheParticles) {
    ParticleSettings s;
    s.looping = true;
    s.rate = 1000.0f;
    // Each loop below runs 2.5 s and so offers 2500 particles; at 10 s none expires during the 5
    // s, so only the limits hold the count down.
    s.lifetime = {10, 10};
    s.maxParticles = 50;
    ParticleSystem& ps = make(s);
    for (int i = 0; i < 50; ++i) ps.simulate(0.05f);
    EXPECT_EQ(ps.particleCount(), 50u);
    ps.settings.maxParticles = 1000000;  // the hard limit still holds
    for (int i = 0; i < 50; ++i) ps.simulate(0.05f);
    EXPECT_EQ(ps.particleCount(), size_t(kParticleHardLimit));
}

TEST_F(ParticleTest, StopAndEmissionOffEndEmission) {
    ParticleSettings s = particles::glow();  // looping, rate 8
    ParticleSystem& ps = make(s);
    frames(25);  // half a second
    size_t alive = ps.particleCount();
    EXPECT_GT(alive, 0u);
    ps.setEmission(false);
    // Two seconds outlast the remaining glow particles. Switching emission off leaves the system
    // playing, whereas stop ends it.
    frames(100);
    EXPECT_EQ(ps.particleCount(), 0u);  // nothing new; the old ones died
    EXPECT_TRUE(ps.isPlaying());
    ps.setEmission(true);
    frames(25);
    EXPECT_GT(ps.particleCount(), 0u);
    ps.stop();
    EXPECT_GT(ps.particleCount(), 0u);  // they live on
    ps.stop(true);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_FALSE(ps.isAlive());
    ps.play();
    frames(25);
    EXPECT_GT(ps.particleCount(), 0u);
}

TEST_F(ParticleTest, FinishesAfterItsDurationAndTheLastParticle) {
    ParticleSystem& ps = make(particles::sparks());
    int finished = 0;
    ps.onFinished = [&] { ++finished; };
    frames(1);
    EXPECT_EQ(ps.particleCount(), 14u);  // the burst at 0
    frames(10);                          // past the 0.2 s cycle
    EXPECT_FALSE(ps.isPlaying());
    // 31 frames make 0.62 s, beyond the 0.5 s that a particle born at the very end of the cycle
    // could last.
    frames(20);  // sparks live at most 0.3 s
    EXPECT_FALSE(ps.isAlive());
    EXPECT_EQ(finished, 1);
    ps.restart();
    frames(40);
    EXPECT_EQ(finished, 2);
}

TEST_F(ParticleTest, GravityPullsAndWorldSpaceParticlesStayBehind) {
    ParticleSettings s = particles::blood();
    ParticleSystem& ps = make(s);
    ps.object().transform().setPosition({10, 0});
    // Restarted after the move so that the burst is born at x = 10 and not where the object was
    // created.
    ps.restart();
    ps.simulate(0.001f);
    ASSERT_GT(ps.particleCount(), 0u);
    EXPECT_NEAR(ps.particles()[0].position.x, 10.0f, 1e-2f);
    ps.simulate(0.3f);
    ps.object().transform().setPosition({0, 0});  // the emitter moves away; drops stay
    float fall = 0;
    for (const Particle& p : ps.particles()) fall += p.velocity.y;
    EXPECT_LT(fall / ps.particleCount(), 0.0f);  // on the way down on average
    EXPECT_GT(ps.particles()[0].position.x, 8.0f);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    auto run = [&] {
        World w;
        ParticleSettings s = particles::coinSparkle();
        s.seed = 7;
        ParticleSystem& ps = w.createObject("fx").addComponent<ParticleSystem>(s);
        for (int i = 0; i < 10; ++i) w.step(0.02f);
        std::vector<float> xs;
        for (const Particle& p : ps.particles()) xs.push_back(p.position.x);
        return xs;
    };
    auto a = run(), b = run();
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

TEST_F(ParticleTest, PresetsDrawThroughThePainter) {
    auto window = Window::headless(320, 180);
    Renderer renderer(*window);
    for (ParticleSettings s : {particles::sparks(), particles::dust(), particles::blood(), particles::glow(),
                               particles::coinSparkle()}) {
        ParticleSystem& ps = make(s);
        ps.simulate(0.3f);  // long enough for the glow's steady rate too
        ASSERT_GT(ps.particleCount(), 0u) << int(s.look);
        Camera2D camera;
        Painter& p = renderer.beginFrame(camera);
        ps.draw(p);
        renderer.endFrame(false);
        // The frame's counts are read after endFrame, and a preset that emits but draws nothing
        // fails here.
        EXPECT_GT(renderer.lastFrame().triangles, 0) << int(s.look);
        world.destroy(ps.object());
    }
}

}  // namespace fb::test
