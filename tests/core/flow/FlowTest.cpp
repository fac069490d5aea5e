/*
 * Runs small worlds through scene loads to check which process-wide instances outlive a change of
 * scene. A load request takes effect in a later world step, so each check follows a step.
 * ManagerUpdate keeps its first instance across loads, while GameManager lives and dies with its
 * scene.
 */
#include <gtest/gtest.h>

#include "core/events/UpdateManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/Splash.h"
#include "platform/scene/World.h"

namespace fb {

// A process-wide manager keeps its first instance when the menu scene loads again.
TEST(Flow, ReloadingTheMenuKeepsTheFirstProcessSingletons) {
    World world;
    world.registerScene(kSceneSplash, [](World& w) { w.createObject("Splash").addComponent<Splash>(); });
    world.registerScene(kSceneMenu, [](World& w) {
        w.createObject("ManagerUpdate").addComponent<ManagerUpdate>();
        w.createObject("menu");
    });
    world.registerScene(kSceneGamePlay, [](World& w) { w.createObject("GameManager").addComponent<GameManager>(); });

    world.loadSceneAsync(kSceneSplash);
    world.step(1 / 60.0f);  // splash built, starts, asks for the menu
    EXPECT_EQ(world.sceneIndex(), kSceneSplash);
    world.step(1 / 60.0f);
    EXPECT_EQ(world.sceneIndex(), kSceneMenu);
    ManagerUpdate* first = ManagerUpdate::Ins();
    ASSERT_NE(first, nullptr);

    world.loadSceneAsync(kSceneGamePlay);
    world.step(1 / 60.0f);
    ASSERT_NE(GameManager::Ins(), nullptr);
    EXPECT_EQ(GameManager::Ins()->gameState, GameState::menu);
    EXPECT_EQ(ManagerUpdate::Ins(), first);

    world.loadSceneAsync(kSceneMenu);
    world.step(1 / 60.0f);
    EXPECT_EQ(ManagerUpdate::Ins(), first);
    EXPECT_EQ(GameManager::Ins(), nullptr);  // its scene is gone
    int managers = 0;
    // Ins() alone could not show a leftover duplicate, so the roots are counted: the menu builder
    // ran twice, yet one ManagerUpdate may remain.
    for (Object* o : world.roots()) managers += o->getComponent<ManagerUpdate>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}

TEST(Flow, GameManagerOfANewSceneTakesTheSlot) {
    World world;
    world.registerScene(kSceneGamePlay, [](World& w) { w.createObject("GameManager").addComponent<GameManager>(); });
    world.loadSceneAsync(kSceneGamePlay);
    world.step(0.016f);
    Ref<GameManager> first(GameManager::Ins());
    // Marks the old instance. Reading menu after the reload then proves that the slot holds a
    // fresh object, not this one. The Ref must also turn false once its object is destroyed.
    first->gameState = GameState::playing;
    world.loadSceneAsync(kSceneGamePlay);
    world.step(0.016f);
    ASSERT_NE(GameManager::Ins(), nullptr);
    EXPECT_FALSE(first);
    EXPECT_FALSE(Ref<GameManager>(GameManager::Ins()) == first);
    EXPECT_EQ(GameManager::Ins()->gameState, GameState::menu);
}

}  // namespace fb
