/*
 * Runs the event bus and the update manager inside a live World, which both depend on. A bus
 * belongs to the current world and scene: its listeners vanish when the world ends or another
 * scene loads, unless its object is marked to be kept. A post calls the listener at once, on the
 * caller's stack. The update tests register components with a manager, step the world and count
 * the ticks each component received.
 */
#include <gtest/gtest.h>

#include "core/events/EventDispatcher.h"
#include "core/events/UpdateManager.h"
#include "platform/scene/World.h"

namespace fb {

// With no world running (its scene gone), posting reaches nobody and never crashes; the
// next world gets a bus of its own.
TEST(EventBus, APostWithNoWorldReachesNobody) {
    // Declared outside the world's block, so it outlives the listeners that capture it by
    // reference.
    int calls = 0;
    {
        World world;
        EventDispatcher::Instance().RegisterListener(EventID::SpawnWave, [&](const std::any&) { ++calls; });
    }
    ASSERT_EQ(World::current(), nullptr);
    EventDispatcher::Instance().PostEvent(EventID::SpawnWave, 1);
    // Registering without a world must leave nothing behind: the post that follows is not
    // delivered, and the next world's bus does not know the listener.
    EventDispatcher::Instance().RegisterListener(EventID::Quest, [&](const std::any&) { ++calls; });
    EventDispatcher::Instance().PostEvent(EventID::Quest);
    EventDispatcher::Instance().PostEventGamePlay();
    EXPECT_EQ(calls, 0);
    World next;
    EXPECT_FALSE(EventDispatcher::Instance().hasListener(EventID::Quest));
}

TEST(EventBus, OnlyTheLaterListenerReceives) {
    World world;
    std::vector<int> got;
    auto& bus = EventDispatcher::Instance();
    bus.RegisterListener(EventID::Quest, [&](const std::any& p) { got.push_back(100 + std::any_cast<int>(p)); });
    bus.RegisterListener(EventID::Quest, [&](const std::any& p) { got.push_back(200 + std::any_cast<int>(p)); });
    bus.PostEvent(EventID::Quest, 5);
    // A second registration for the same event replaces the first. Payload 5 gives 205 from the
    // later listener; if both were called, 105 would be in the list too.
    EXPECT_EQ(got, (std::vector<int>{205}));
}

TEST(EventBus, PostWithoutListenerIsIgnoredAndRemovedListenerIsSilent) {
    World world;
    auto& bus = EventDispatcher::Instance();
    bus.PostEvent(EventID::SpawnWave, 1);
    bus.PostEvent(EventID::countVideo);
    int calls = 0;
    bus.RegisterListener(EventID::SpawnWave, [&](const std::any&) { ++calls; });
    bus.RemoveListener(EventID::SpawnWave);
    bus.PostEvent(EventID::SpawnWave);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(bus.hasListener(EventID::SpawnWave));
}

TEST(EventBus, AListenerDiesWithItsOwner) {
    World world;
    auto& bus = EventDispatcher::Instance();
    Object& screen = world.createObject("screen");
    struct Screen : Component {};
    auto& owner = screen.addComponent<Screen>();
    int calls = 0;
    // The last argument ties the listener to a component. Destroying that component's object
    // removes the listener, so only the first of the two posts is counted.
    bus.RegisterListener(EventID::notification, [&](const std::any&) { ++calls; }, &owner);
    bus.PostEvent(EventID::notification, 10);
    world.destroy(screen);
    bus.PostEvent(EventID::notification, 10);
    EXPECT_EQ(calls, 1);
}

TEST(EventBus, NestedPostsRunBeforeReturning) {
    World world;
    auto& bus = EventDispatcher::Instance();
    std::vector<std::string> order;
    bus.RegisterListener(EventID::SpawnWave, [&](const std::any&) {
        order.push_back("spawn");
        bus.PostEvent(EventID::LevelUp, 3.5f);
        order.push_back("spawn done");
    });
    // The payload must be taken out as the exact type posted, here float, because any_cast throws
    // on another type. Converting to int cuts 3.5 down to 3.
    bus.RegisterListener(EventID::LevelUp, [&](const std::any& p) { order.push_back("exp " + std::to_string(int(std::any_cast<float>(p)))); });
    bus.PostEvent(EventID::SpawnWave);
    EXPECT_EQ(order, (std::vector<std::string>{"spawn", "exp 3", "spawn done"}));
}

TEST(EventBus, ASceneChangeGivesAFreshBus) {
    World world;
    world.registerScene(1, [](World& w) { w.createObject("menu"); });
    Ref<EventDispatcher> bus(EventDispatcher::Instance());
    int calls = 0;
    bus->RegisterListener(EventID::Quest, [&](const std::any&) { ++calls; });
    world.loadSceneAsync(1);
    world.step(0.016f);
    // Has to be asked before Instance(), which makes a new bus on demand.
    EXPECT_FALSE(EventDispatcher::HasInstance());
    EXPECT_FALSE(bus);
    auto& fresh = EventDispatcher::Instance();
    fresh.PostEvent(EventID::Quest, 1);
    EXPECT_EQ(calls, 0);
}

TEST(EventBus, AKeptBusSurvivesAndDuplicatesRemoveThemselves) {
    World world;
    world.registerScene(1, [](World& w) {
        // Every load of scene 1 creates a bus from this template. The second load therefore makes
        // a duplicate next to the kept one, and the duplicate must give way so that the pointer
        // and its listener stay valid.
        Template t{"bus", [](Object& o) { o.addComponent<EventDispatcher>().dontDestroy = true; }};
        w.instantiate(t, {});
    });
    world.loadSceneAsync(1);
    world.step(0.016f);
    EventDispatcher* kept = &EventDispatcher::Instance();
    int calls = 0;
    kept->RegisterListener(EventID::DailyQuest, [&](const std::any&) { ++calls; });
    world.loadSceneAsync(1);
    world.step(0.016f);
    EXPECT_EQ(&EventDispatcher::Instance(), kept);
    EventDispatcher::Instance().PostEvent(EventID::DailyQuest, 2);
    EXPECT_EQ(calls, 1);
}

// ---------------------------------------------------------------- update manager

struct Ticked : OverridableTicker1 {
    int ticks = 0;
    void UpdateMe1() override { ++ticks; }
};

class UpdateManagerTest : public ::testing::Test {
protected:
    World world;
    // Must stay below world, because members are initialised in declaration order and this one is
    // created from the world.
    ManagerUpdate& manager = world.createObject("ManagerUpdate").addComponent<ManagerUpdate>();
    std::vector<Ticked*> make(int n) {
        std::vector<Ticked*> out;
        for (int i = 0; i < n; ++i) {
            auto& t = world.createObject("t" + std::to_string(i)).addComponent<Ticked>();
            t.Register();
            out.push_back(&t);
        }
        return out;
    }
};

TEST_F(UpdateManagerTest, TwentyFirstComponentOpensASecondPage) {
    // A page holds 20 components, so these fill the first one exactly and one more needs a new
    // page.
    auto ticked = make(20);
    EXPECT_EQ(manager.updateControl.size(), 1u);
    auto more = make(1);
    EXPECT_EQ(manager.updateControl.size(), 2u);
    EXPECT_EQ(manager.object().childCount(), 2u);
    EXPECT_EQ(manager.object().child(1)->name(), "UpdateControl");
    // Frees one place on the first page. The next component goes there, so its count returns to 20
    // and no third page is opened.
    ticked[3]->UnRegister();
    make(1);
    EXPECT_EQ(manager.updateControl.size(), 2u);  // the gap was filled
    EXPECT_EQ(manager.updateControl[0]->regularUpdateArrayCount, 20);
    world.step(0.016f);
    EXPECT_EQ(ticked[0]->ticks, 1);
    EXPECT_EQ(ticked[3]->ticks, 0);
    EXPECT_EQ(more[0]->ticks, 1);
}

TEST_F(UpdateManagerTest, InactiveOrTwiceRegisteredComponents) {
    auto ticked = make(2);
    ticked[0]->Register();
    // The repeated registration is ignored. A second entry would make the size 3 and tick the
    // component twice per step.
    EXPECT_EQ(manager.updateControl[0]->regularArray.size(), 2u);
    ticked[1]->object().setActive(false);
    world.step(0.016f);
    EXPECT_EQ(ticked[0]->ticks, 1);
    EXPECT_EQ(ticked[1]->ticks, 0);
    // The component is destroyed while still registered. Its pointer must not be read afterwards,
    // so the test only checks that the step gets through.
    world.destroy(ticked[0]->object());
    world.step(0.016f);  // a destroyed component is skipped, not touched
}

TEST(UpdateManager, RegisterWithoutManagerDoesNothing) {
    World world;
    auto& t = world.createObject("t").addComponent<Ticked>();
    t.Register();
    t.UnRegister();
    world.step(0.016f);
    EXPECT_EQ(t.ticks, 0);
}

TEST(TimerManager, DestroyRestoresScaleAndFixedStep) {
    World world;
    auto& timer = world.createObject("timer").addComponent<TimerManager>();
    // Both values are moved away from what is expected at the end, so the checks can only pass if
    // destroying the timer resets them.
    world.time().setTimeScale(0.2f);
    world.time().setFixedDeltaTime(0.004f);
    world.destroy(timer.object());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime(), 0.02f);
}

}  // namespace fb
