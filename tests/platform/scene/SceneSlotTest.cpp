/*
 * Checks which instance a SceneSlot points at when a second one appears, when scenes change and
 * when its holder is destroyed. Slots are reached through static calls without naming a World, so
 * the state belongs to the slot type and not to a test's World. Tests that reuse a Claimer kind
 * therefore count on the slot having emptied when the earlier World went away. Claimer components
 * claim their slot on creation, while the last test fills slots directly with set().
 */
#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"
#include "platform/scene/World.h"

namespace fb::test {

namespace {

// One component kind per rule, each claiming its slot when created.
template <SlotRule Rule>
struct Claimer : Component {
    using Slot = SceneSlot<Claimer, Rule>;
    bool claimed = false;  // what claim returned
    // Runs within addComponent, so claimed is settled by the time spawn() returns and the tests
    // can read it at once.
    void onCreated() override { claimed = Slot::claim(*this); }
};

// Each rule makes a distinct Claimer type and with it a distinct slot, so the rules do not disturb
// one another.
template <SlotRule Rule>
Claimer<Rule>& spawn(World& world, const char* name) {
    return world.createObject(name).addComponent<Claimer<Rule>>();
}

}  // namespace

// The four rules: what a second live instance does to the slot and to itself.
TEST(SceneSlot, ASecondInstanceFollowsTheRule) {
    struct Case {
        const char* rule;
        bool secondTakesSlot;       // the slot points at the second instance
        bool secondDestroysItself;  // the duplicate's object is gone
        bool firstKeptAcrossLoads;  // the holder survives scene loads
    };
    auto run = [](auto ruleTag, const Case& c) {
        // The rule travels in the tag's type because a function argument's value cannot serve as a
        // template argument; decltype gets it back at compile time.
        constexpr SlotRule rule = decltype(ruleTag)::value;
        SCOPED_TRACE(c.rule);
        World world;
        auto& first = spawn<rule>(world, "first");
        Ref<Claimer<rule>> firstRef(first);
        auto& second = spawn<rule>(world, "second");
        Ref<Object> secondObject(&second.object());
        EXPECT_TRUE(firstRef->claimed);
        EXPECT_EQ(second.claimed, c.secondTakesSlot);
        EXPECT_EQ(Claimer<rule>::Slot::get(), c.secondTakesSlot ? &second : firstRef.get());
        EXPECT_EQ(!secondObject, c.secondDestroysItself);
        EXPECT_EQ(firstRef->object().keptAcrossLoads(), c.firstKeptAcrossLoads);
    };
    // Both process and unique remove the duplicate, but process alone keeps its holder across
    // loads. With firstLive the second instance lives on without the slot, and with newest it
    // takes the slot while the first stays alive.
    run(std::integral_constant<SlotRule, SlotRule::process>{}, {"process", false, true, true});
    run(std::integral_constant<SlotRule, SlotRule::unique>{}, {"unique", false, true, false});
    run(std::integral_constant<SlotRule, SlotRule::firstLive>{}, {"firstLive", false, false, false});
    run(std::integral_constant<SlotRule, SlotRule::newest>{}, {"newest", true, false, false});
}

TEST(SceneSlot, EmptiesWhenItsHoldersSceneGoesAndTheNextSceneClaimsIt) {
    World world;
    using Slot = Claimer<SlotRule::firstLive>::Slot;
    world.registerScene(0, [](World& w) { spawn<SlotRule::firstLive>(w, "menu"); });
    world.registerScene(1, [](World&) {});
    world.loadSceneAsync(0);
    // The load is carried out by the step, not by loadSceneAsync() itself, so each request needs a
    // step before the slot is checked.
    world.step(1 / 60.0f);
    ASSERT_NE(Slot::get(), nullptr);
    EXPECT_EQ(Slot::get()->object().name(), "menu");

    world.loadSceneAsync(1);
    world.step(1 / 60.0f);
    EXPECT_EQ(Slot::get(), nullptr);

    world.loadSceneAsync(0);
    world.step(1 / 60.0f);
    ASSERT_NE(Slot::get(), nullptr);
    EXPECT_TRUE(Slot::get()->claimed);
}

TEST(SceneSlot, AProcessHolderOutlivesSceneLoadsAndItsDuplicatesDoNot) {
    World world;
    using Slot = Claimer<SlotRule::process>::Slot;
    world.registerScene(0, [](World& w) { spawn<SlotRule::process>(w, "manager"); });
    world.loadSceneAsync(0);
    world.step(1 / 60.0f);
    Ref<Claimer<SlotRule::process>> first(Slot::get());
    ASSERT_TRUE(first);

    world.loadSceneAsync(0);  // the scene places its manager again
    world.step(1 / 60.0f);
    // The same holder is still there, although the scene's builder ran again and spawned another
    // instance.
    EXPECT_EQ(Slot::get(), first.get());
    size_t managers = 0;
    // Adds 1 for each matching root, so a surviving duplicate would make the count 2.
    for (Object* o : world.roots()) managers += o->name() == "manager";
    EXPECT_EQ(managers, 1u);
}

TEST(SceneSlot, SetHandsTheSlotOverAndTagsKeepSlotsApart) {
    World world;
    // The tags are declared without a body, as they serve just to make two slot types differ.
    struct TagA;
    struct TagB;
    using SlotA = SceneSlot<Object, SlotRule::newest, TagA>;
    using SlotB = SceneSlot<Object, SlotRule::newest, TagB>;
    Object& a = world.createObject("a");
    SlotA::set(&a);
    EXPECT_EQ(SlotA::get(), &a);
    EXPECT_EQ(SlotB::get(), nullptr);
    world.destroy(a);
    EXPECT_EQ(SlotA::get(), nullptr);
    SlotA::set(&world.createObject("b"));
    // Clears the slot while object "b" is still alive, unlike the destroy above, where the slot
    // empties by itself.
    SlotA::set(nullptr);
    EXPECT_EQ(SlotA::get(), nullptr);
}

}  // namespace fb::test
