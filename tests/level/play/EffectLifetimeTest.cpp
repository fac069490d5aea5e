// The short-lived effects: how long each lives and what goes when it ends, and the loops
// that move effects and decorations.
#include "LevelFixture.h"
#include "core/util/GiftMove.h"
#include "level/pickups/EffectLifetime.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/RectTransform.h"

namespace fb::test {

// Checks timed effects by reading their state just before and just after a deadline, with
// seconds() moving the world's clock in between. Pooled effects are spawned from a Template whose
// function adds the components, so the pool's own bookkeeping is tested along with the timers. The
// two movement tests switch an object off mid-loop and on again, and expect it to carry on from
// where it stopped.
class EffectLifetimes : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        // LevelWorld::SetUp only starts the globals, so the manager has to be made here.
        world.createObject("GameManager").addComponent<GameManager>();
        frames(1);
    }
};

TEST_F(EffectLifetimes, AfterTheirTimeEffectsAreDestroyedRecycledOrHidden) {
    using Kind = DestroyAffterTime::TypeDestroy;
    for (Kind kind : {Kind::destroy, Kind::recycle, Kind::hide}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Template t{"timed", [kind](Object& o) {
                       auto& d = o.addComponent<DestroyAffterTime>();
                       d.time = 0.5f;
                       d.typeDestroy = kind;
                   }};
        Object& o = world.pool().spawn(t, {0, 0});
        // The Ref can be asked whether the object still exists; after a destroy, the plain
        // reference `o` would dangle.
        Ref<Object> ref(&o);
        seconds(0.4f);
        ASSERT_TRUE(ref);
        EXPECT_TRUE(o.activeSelf());
        seconds(0.2f);
        if (kind == Kind::destroy) {
            EXPECT_FALSE(ref);
            // The object is gone in this case, so nothing below may touch `o`.
            continue;
        }
        ASSERT_TRUE(ref);
        EXPECT_FALSE(o.activeSelf());
        // Recycled: back in the pool; hidden: only switched off.
        EXPECT_EQ(world.pool().spawnedCount(t), kind == Kind::recycle ? 0u : 1u);
        // `t` ends with this pass of the loop, so its instance is removed first.
        world.pool().destroyPooled(o);
    }
}

TEST_F(EffectLifetimes, AParticleEffectGoesAfterItsDurationAndTakesItsParent) {
    ParticleSettings burst;
    burst.duration = 0.6f;
    Template recycling{"burst", [burst](Object& o) {
                           o.addComponent<ParticleSystem>(burst);
                           o.addComponent<EffectRecycle>();
                       }};
    Object& a = world.pool().spawn(recycling, {0, 0});
    seconds(0.5f);
    EXPECT_TRUE(a.activeSelf());
    seconds(0.15f);
    EXPECT_FALSE(a.activeSelf());
    Object& again = world.pool().spawn(recycling, {0, 0});  // the duration is remembered
    seconds(0.65f);
    EXPECT_FALSE(again.activeSelf());

    Template withParent{"holder", [burst](Object& o) {
                            Object& fx = o.world().createObject("Fx", &o);
                            fx.addComponent<ParticleSystem>(burst);
                            // The particles sit on the child, so the holder can only go if the
                            // component follows `parent`.
                            fx.addComponent<ParticleControl>().parent = Ref<Object>(&o);
                        }};
    Object& holder = world.pool().spawn(withParent, {0, 0});
    seconds(0.5f);
    EXPECT_TRUE(holder.activeSelf());
    seconds(0.15f);
    EXPECT_FALSE(holder.activeSelf());  // the parent went, not only the particles
}

TEST_F(EffectLifetimes, EffectMoveLoopsAroundItsRectangleAndPausesWhileHidden) {
    Object& o = world.createObject("Mover");
    auto& m = o.addComponent<EffectMove>();
    m.x = 2, m.y = 1, m.speedMove = 4;  // sides of 0.5 s and 0.25 s
    frames(1);
    seconds(0.5f);
    EXPECT_NEAR(o.transform().position().x, 2, 0.1f);
    EXPECT_NEAR(o.transform().position().y, 0, 0.1f);
    seconds(0.25f);
    EXPECT_NEAR(o.transform().position().y, -1, 0.1f);
    // Stopped at the corner (2, -1), halfway through the 1.5 s loop. Had the loop run on while
    // hidden, the last check would fall 0.75 + 1 + 0.75 = 2.5 s in, one second into the next lap,
    // near (1, -1) instead of the start.
    o.setActive(false);
    const Vec2 held = o.transform().position();
    seconds(1.0f);
    EXPECT_EQ(o.transform().position(), held);
    o.setActive(true);
    seconds(0.75f);  // left, then up: back at the start
    EXPECT_NEAR(o.transform().position().x, 0, 0.15f);
    EXPECT_NEAR(o.transform().position().y, 0, 0.15f);
}

TEST_F(EffectLifetimes, AGiftRunsAroundTheBorderOfItsFrame) {
    Object& frame = world.createObject("Frame");
    auto& bound = frame.addComponent<RectTransform>();
    bound.sizeDelta = {200, 100};
    Object& gift = world.createObject("Gift", &frame);
    auto& rt = gift.addComponent<RectTransform>();
    auto& g = gift.addComponent<GiftMove>();
    // The time of one side, whatever its length: the 200 wide and the 100 high sides both take 0.5
    // s, a lap 2 s.
    g.time = 0.5f;
    g.imgBound = Ref<RectTransform>(&bound);
    frames(1);
    // x already moves at 400 units a second and needs the wide tolerance; y stands still along
    // this first side.
    EXPECT_NEAR(rt.anchoredPosition.x, -100, 8);
    EXPECT_NEAR(rt.anchoredPosition.y, -50, 1);
    seconds(0.5f);
    EXPECT_NEAR(rt.anchoredPosition.x, 100, 8);
    seconds(0.5f);
    EXPECT_NEAR(rt.anchoredPosition.y, 50, 8);
    gift.setActive(false);
    const Vec2 held = rt.anchoredPosition;
    seconds(0.5f);
    EXPECT_EQ(rt.anchoredPosition, held);
    gift.setActive(true);
    // The two sides left: x from 100 to -100, then y from 50 to -50.
    seconds(1.0f);
    EXPECT_NEAR(rt.anchoredPosition.x, -100, 8);
    EXPECT_NEAR(rt.anchoredPosition.y, -50, 8);
}

}  // namespace fb::test
