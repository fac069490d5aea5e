/*
 * Checks how a World runs the life of objects and components: the order of callbacks, activation
 * through parents, destruction, handles, lookups by type, parented transforms, scene loads and the
 * fixed step. Most tests attach a Probe or a local component that writes to a log, act on the
 * world directly or by stepping frames, and compare the log with the exact sequence expected.
 * Where a test has a log, it is declared before the world, so it outlives the components that hold
 * a pointer to it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "platform/scene/World.h"

namespace fb::test {

using Log = std::vector<std::string>;

// Inside a template the callbacks are held back until the builder returns, then run in passes over
// the whole tree: created for root and child, then activated for both. Start waits for the next
// step.
TEST(Lifecycle, TemplateCallbacksRunAfterTheWholeTreeIsBuilt) {
    Log log;
    World world;
    int seenValue = -1;
    struct Reader : Component {
        int value = 0;
        int* seen;
        explicit Reader(int* s) : seen(s) {}
        // Copies the value as it stands when the callback runs: 7 if creation was held back until
        // the builder was done, 0 if it ran inside addComponent.
        void onCreated() override { *seen = value; }
    };
    Template t{"hero", [&](Object& root) {
                   root.addComponent<Probe>(&log, "root");
                   Object& child = root.world().createObject("child", &root);
                   child.addComponent<Probe>(&log, "child");
                   root.addComponent<Reader>(&seenValue).value = 7;  // set after add: still seen
               }};
    world.instantiate(t, {1, 2});
    EXPECT_EQ(seenValue, 7);
    EXPECT_EQ(log, (Log{"root:created", "child:created", "root:activated", "child:activated"}));
    log.clear();
    world.step(1 / 60.0f);
    EXPECT_EQ(log, (Log{"root:start", "child:start"}));
}

// Outside a template, created and activated run within addComponent itself, so the log already
// holds both before any step. Start comes with the first step, and switching the object off and on
// adds a second activated but no second start.
TEST(Lifecycle, StartRunsOnceBeforeFirstUpdateAndAfterTheSpawningCode) {
    Log log;
    World world;
    Object& o = world.createObject("a");
    auto& p = o.addComponent<Probe>(&log);
    EXPECT_EQ(log, (Log{"p:created", "p:activated"}));  // no start yet
    world.step(0.016f);
    EXPECT_EQ(p.updates, 1);
    o.setActive(false);
    o.setActive(true);
    world.step(0.016f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:activated"), 2);
}

// The pending start must not run while the object is inactive, nor be lost: it comes in the first
// step after the object is active again, and later switches do not repeat it.
TEST(Lifecycle, AComponentDeactivatedBeforeItsFirstFrameStartsOnItsNextActivation) {
    Log log;
    World world;
    Object& o = world.createObject("prewarmed");
    o.addComponent<Probe>(&log);
    o.setActive(false);  // back to the pool in the same frame
    world.step(0.016f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:start"), 0);
    o.setActive(true);
    world.step(0.016f);
    o.setActive(false);
    o.setActive(true);
    world.step(0.016f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:start"), 1);
}

// Activity has two parts: the object's own flag and the state that results from its parents.
// Deactivating the parent changes only the second for the child, which is enough for one callback.
TEST(Lifecycle, ParentDeactivationReachesChildren) {
    Log log;
    World world;
    Object& parent = world.createObject("parent");
    Object& child = world.createObject("child", &parent);
    child.addComponent<Probe>(&log, "c");
    log.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // The child is already inactive through its parent, so this clears its own flag without a
    // second deactivated.
    child.setActive(false);
    parent.setActive(true);  // child stays inactive: no activation
    EXPECT_EQ(log, (Log{"c:deactivated"}));
}

TEST(Lifecycle, InactiveObjectsAreNotUpdated) {
    Log log;
    World world;
    Object& o = world.createObject("a");
    auto& p = o.addComponent<Probe>(&log);
    world.step(0.016f);
    o.setActive(false);
    world.step(0.016f);
    world.step(0.016f);
    EXPECT_EQ(p.updates, 1);
}

// Handles read empty as soon as destroy() returns, with no step needed. Callbacks go over the tree
// in two passes, parent first: everything is deactivated before anything is destroyed.
TEST(Lifecycle, DestroyEmptiesHandlesAtOnceAndCallsBack) {
    Log log;
    World world;
    Object& o = world.createObject("a");
    world.createObject("kid", &o).addComponent<Probe>(&log, "kid");
    auto& p = o.addComponent<Probe>(&log, "a");
    // From the destroy on, only the handles may be asked about these objects; the plain references
    // o and p are not used again.
    Ref<Object> ro(o);
    Ref<Probe> rp(p);
    log.clear();
    world.destroy(o);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rp);
    EXPECT_EQ(log, (Log{"a:deactivated", "kid:deactivated", "a:destroyed", "kid:destroyed"}));
    world.step(0.016f);
    // A new object may take the slot; the old handle still reads empty.
    Object& again = world.createObject("b");
    EXPECT_FALSE(ro);
    EXPECT_EQ(Ref<Object>(again).get(), &again);
}

// An object whose own deactivation handler destroys it (as a hostile hero copy does) is
// destroyed once: its slot is freed once and the next two objects get slots of their own.
TEST(Lifecycle, AnObjectThatDestroysItselfOnDeactivationIsDestroyedOnce) {
    struct SelfDestroying : Component {
        void onDeactivated() override { world().destroy(object()); }
    };
    World world;
    Object& o = world.createObject("copy");
    o.addComponent<SelfDestroying>();
    const size_t before = world.objectCount();
    // Deactivation runs the handler, which calls destroy() on the same object while this call is
    // still at work.
    world.destroy(o);
    EXPECT_EQ(world.objectCount(), before - 1);
    world.step(0.016f);
    Object& a = world.createObject("a");
    Object& b = world.createObject("b");
    EXPECT_NE(&a, &b);
    EXPECT_EQ(Ref<Object>(a).get(), &a);
    EXPECT_EQ(Ref<Object>(b).get(), &b);
    // The count goes 1, 0, 2: a second removal of the same object would show here or in the check
    // after the destroy.
    EXPECT_EQ(world.objectCount(), before + 1);
}

// Removing a component empties its own handle only; the object that held it lives on.
TEST(Lifecycle, RemovedComponentHandleReadsEmpty) {
    Log log;
    World world;
    Object& o = world.createObject("a");
    auto& p = o.addComponent<Probe>(&log);
    Ref<Probe> rp(p);
    o.removeComponent(p);
    EXPECT_FALSE(rp);
    EXPECT_TRUE(Ref<Object>(o));
    EXPECT_EQ(log.back(), "p:destroyed");
}

// Lookups by type see every addition and removal, whether the last answer was a component
// or none, and always answer the first component of the kind.
TEST(Lifecycle, ComponentLookupsFollowAdditionsAndRemovals) {
    struct Base : Component {};
    struct First : Base {};
    struct Second : Base {};
    World world;
    Object& o = world.createObject("o");
    EXPECT_EQ(o.getComponent<Base>(), nullptr);
    auto& second = o.addComponent<Second>();
    EXPECT_EQ(o.getComponent<Base>(), &second);
    EXPECT_EQ(o.getComponent<First>(), nullptr);
    auto& first = o.addComponent<First>();
    EXPECT_EQ(o.getComponent<First>(), &first);
    EXPECT_EQ(o.getComponent<Base>(), &second);  // still the first of the kind
    o.removeComponent(second);
    EXPECT_EQ(o.getComponent<Second>(), nullptr);
    EXPECT_EQ(o.getComponent<Base>(), &first);
    o.removeComponent(first);
    EXPECT_EQ(o.getComponent<Base>(), nullptr);
}

// The new world has an object of its own, so a handle that knew only a position in a list could
// take y for x.
TEST(Lifecycle, HandlesFromAnotherWorldReadEmpty) {
    Ref<Object> stale;
    {
        World first;
        stale = Ref<Object>(first.createObject("x"));
        EXPECT_TRUE(stale);
    }
    World second;
    second.createObject("y");
    EXPECT_FALSE(stale);
}

// The flip mirrors the child's local x about the parent and leaves y alone: 10 + 2 = 12 becomes 10
// - 2 = 8. It reads as a turn of 180 degrees about the y axis.
TEST(Lifecycle, FlippedParentMirrorsChildren) {
    World world;
    Object& parent = world.createObject("hero");
    Object& hand = world.createObject("hand", &parent);
    parent.transform().setPosition({10, 0});
    hand.transform().setLocalPosition({2, 1});
    EXPECT_EQ(hand.transform().position(), (Vec2{12, 1}));
    parent.transform().setFlipped(true);
    EXPECT_NEAR(hand.transform().position().x, 8.0f, 1e-5f);
    EXPECT_NEAR(hand.transform().position().y, 1.0f, 1e-5f);
    EXPECT_TRUE(hand.transform().worldFlipped());
    EXPECT_EQ(parent.transform().localEulerY(), 180.0f);
    EXPECT_NEAR(hand.transform().right().x, -1.0f, 1e-5f);
}

TEST(Lifecycle, ReparentKeepsWorldPosition) {
    World world;
    Object& a = world.createObject("a");
    Object& b = world.createObject("b");
    a.transform().setPosition({5, 5});
    b.transform().setPosition({1, 2});
    // With true, the local position is worked out anew so that the world position stays: 1 - 5 =
    // -4 in x.
    b.setParent(&a, true);
    EXPECT_NEAR(b.transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.transform().localPosition().x, -4.0f, 1e-5f);
    a.setParent(&b);  // would be a cycle: refused
    EXPECT_EQ(a.parent(), nullptr);
}

// A load is only queued by the call; the next step applies it, and the index reads -1 until the
// first one. Objects of the old scene go, while the keeper made in scene 1 is still there after
// the return to scene 0. The builders run three times, for scenes 0, 1 and 0.
TEST(Scenes, LoadIsAppliedBetweenFramesAndKeepsMarkedObjects) {
    Log log;
    World world;
    int built = 0;
    world.registerScene(0, [&](World& w) { w.createObject("splash"); ++built; });
    world.registerScene(1, [&](World& w) {
        Object& keeper = w.createObject("keeper");
        keeper.keepAcrossLoads();
        ++built;
    });
    world.loadSceneAsync(0);
    EXPECT_EQ(world.sceneIndex(), -1);
    world.step(0.016f);
    EXPECT_EQ(world.sceneIndex(), 0);
    Ref<Object> splash(world.find("splash"));
    world.loadSceneAsync(1);
    world.step(0.016f);
    EXPECT_FALSE(splash);
    Ref<Object> keeper(world.find("keeper"));
    world.loadSceneAsync(0);
    world.step(0.016f);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(built, 3);
}

// The per-frame passes while components come and go: a component destroyed or deactivated
// by an earlier one in the same pass gets no more calls, one added during a pass waits for
// the next pass, and a scene load frees everything cleanly.
TEST(Lifecycle, PassesSurviveComponentsComingAndGoing) {
    Log log;
    World world;
    // The fixed step equals the frame length, so each step below runs one fixed pass, one update
    // pass and one late pass.
    world.time().setFixedDeltaTime(1 / 60.0f);
    struct Actor : Component {
        Actor(Log* log, std::string name) : log(log), name(std::move(name)) {}
        Log* log;
        std::string name;
        // Hooks that let the test change the world from inside a running pass. An empty one is
        // skipped.
        std::function<void()> onFixed, onFrame;
        void onFixedUpdate() override {
            log->push_back(name + ":fixed");
            if (onFixed) onFixed();
        }
        void onUpdate() override {
            log->push_back(name + ":update");
            if (onFrame) onFrame();
        }
        void onLateUpdate() override { log->push_back(name + ":late"); }
    };
    auto& first = world.createObject("first").addComponent<Actor>(&log, "first");
    Object& victim = world.createObject("victim");
    victim.addComponent<Actor>(&log, "victim");
    Object& sleeper = world.createObject("sleeper");
    sleeper.addComponent<Actor>(&log, "sleeper");
    world.step(1 / 60.0f);
    EXPECT_EQ(log, (Log{"first:fixed", "victim:fixed", "sleeper:fixed", "first:update", "victim:update",
                        "sleeper:update", "first:late", "victim:late", "sleeper:late"}));

    Ref<Object> spawned;
    // Runs in the first update of the pass, before victim and sleeper have had their turn. Their
    // fixed updates are already logged by then. The spawned object misses this update pass but
    // joins the late pass of the same frame.
    first.onFrame = [&] {
        world.destroy(victim);     // later in the list: no update, no late update
        sleeper.setActive(false);  // likewise
        spawned = world.createObject("spawned");
        spawned->addComponent<Actor>(&log, "spawned");
    };
    log.clear();
    world.step(1 / 60.0f);
    EXPECT_EQ(log, (Log{"first:fixed", "victim:fixed", "sleeper:fixed", "first:update", "first:late", "spawned:late"}));

    // Must be cleared before the next step, or the hook would destroy victim again through a dead
    // reference.
    first.onFrame = nullptr;
    first.onFixed = [&] { world.destroy(*spawned); };  // gone before its own fixed update
    sleeper.setActive(true);
    log.clear();
    world.step(1 / 60.0f);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(log, (Log{"first:fixed", "sleeper:fixed", "first:update", "sleeper:update", "first:late", "sleeper:late"}));
    // The handle is empty now, so the hook must not run again and dereference it.
    first.onFixed = nullptr;

    // Destroyed components leave the lists before their memory goes; a scene load frees at once.
    world.registerScene(0, [](World&) {});
    world.loadSceneAsync(0);
    log.clear();
    // The load takes effect before the first frame's passes, so the old components log nothing
    // more. No object was marked to be kept, which leaves a count of 0.
    for (int i = 0; i < 3; ++i) world.step(1 / 60.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.objectCount(), 0u);
}

// A fixed step of zero could never use up a frame's time, so the setter must leave a positive
// value. At time scale 0 no fixed updates run, yet real time goes on, which is why the last check
// counts all 70 frames.
TEST(Time, FixedStepNeverBecomesZero) {
    Log log;
    World world;
    world.time().setFixedDeltaTime(0.0f);
    EXPECT_GT(world.time().fixedDeltaTime(), 0.0f);
    auto& p = world.createObject("a").addComponent<Probe>(&log);
    world.time().setFixedDeltaTime(0.02f);
    world.time().setTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) world.step(1 / 60.0f);
    EXPECT_EQ(p.fixedUpdates, 0);
    world.time().setTimeScale(1.0f);
    for (int i = 0; i < 60; ++i) world.step(1 / 60.0f);
    // 60 frames of 1/60 s make one second, and 1 / 0.02 = 50 fixed steps; one more or less is
    // allowed for rounding.
    EXPECT_NEAR(p.fixedUpdates, 50, 1);
    EXPECT_NEAR(world.time().realTime, 70 / 60.0, 1e-4);
}

}  // namespace fb::test
