// A headless gameplay screen layer: game manager, map and data singletons, the ads layer
// and the HUD builder over a fresh data folder, stepped at 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/art/GameArt.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "data/hero/DataControl.h"
#include "data/map/MapControl.h"
#include "level/hud/PopupControl.h"
#include "level/hud/SlowMotion.h"
#include "level/results/GamePlayHud.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/store/DataStore.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"
#include "services/ads/AdManager.h"
#include "services/ads/API.h"
#include "services/ads/sdk/AdNetwork.h"
#include "support/WorldFixture.h"

namespace fb::test {

// The tests use the stepping helpers of WorldFixture, which act on the world that stepped()
// returns. That world exists only between SetUp and TearDown.
class HudFixture : public WorldFixture {
protected:
    void SetUp() override {
        installGameArt();
        // Preferences, data store, content root and ad outcome are global, so they are set before
        // the world is made and its components start on this test's state, not on the last one's.
        Preferences::resetGlobal();
        ASSERT_TRUE(openDataStore(dir.path()));
        Resources::setGlobalRoot(std::filesystem::path(FB_SOURCE_DIR) / "content");
        AdNetwork::setOutcome(AdsOutcome::fill);
        // These handlers belong to the class and not to one API component, so any that an earlier
        // test added would otherwise outlive its world.
        API::OnFetchCompleted().clear();
        Input::global().reset();
        world = std::make_unique<World>();
        World& w = *world;
        w.createObject("SoundManager").addComponent<SoundManager>();
        w.createObject("MapControl").addComponent<MapControl>();
        w.createObject("DataControl").addComponent<DataControl>();
        w.createObject("API").addComponent<API>();
        w.createObject("AdManager").addComponent<AdManager>().InitializeAds(false);
        gm = &w.createObject("GameManager").addComponent<GameManager>();
        Object& canvas = w.createObject("CanvasGamePlay");
        w.createObject("Loading", &canvas).setActive(false);
        buildGamePlayHud(w, canvas);
        seconds(1.0f);  // ads loaded, components started
        // Set last, once the components have started. The pause button and the back key open the
        // panel only in this state, so most HUD tests depend on it.
        gm->gameState = GameState::playing;
    }
    // The world goes first, so no component is left alive when the outcome and the preferences
    // return to their defaults.
    void TearDown() override {
        world.reset();
        AdNetwork::setOutcome(AdsOutcome::fill);
        Preferences::resetGlobal();
    }
    World& stepped() override { return *world; }
    PopupControl& popups() { return *PopupControl::Ins(); }
    Time& time() { return world->time(); }

    // Declared before the world and so destroyed after it: the folder outlasts whatever still uses
    // it.
    TempDir dir;
    std::unique_ptr<World> world;
    Ref<GameManager> gm;
};

}  // namespace fb::test
