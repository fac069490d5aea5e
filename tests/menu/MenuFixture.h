// A menu scene in a headless world over a fresh data folder, the shipped content and a
// manual clock, driven a frame at a time through the real input and widget routing.
#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <memory>

#include "core/art/GameArt.h"
#include "core/events/TypeQuest.h"
#include "core/events/UpdateManager.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "data/hero/DataControl.h"
#include "data/map/MapControl.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/scene/MenuScreens.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/store/DataStore.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvents.h"
#include "support/WorldFixture.h"

namespace fb::test {

class MenuFixture : public WorldFixture {
protected:
    void SetUp() override {
        installGameArt();
        Preferences::resetGlobal();
        ASSERT_TRUE(openDataStore(dir.path()));
        Resources::setGlobalRoot(std::filesystem::path(FB_SOURCE_DIR) / "content");
        Clock::setGlobal(clock);
        CanvasMenu::isStartScene = false;
        Input::global().reset();
        UiEvents::global().reset();
        world = std::make_unique<World>();
        world->registerScene(kSceneMenu, [](World& w) {
            w.createObject("ManagerUpdate").addComponent<ManagerUpdate>();
            w.createObject("SoundManager").addComponent<SoundManager>();
            w.createObject("MapControl").addComponent<MapControl>();
            w.createObject("DataControl").addComponent<DataControl>();
            buildMenuScreens(w);
        });
        world->registerScene(kSceneGamePlay, [this](World&) { ++gamePlayLoads; });
    }
    void TearDown() override {
        world.reset();
        Clock::setGlobal(nullptr);
        Preferences::resetGlobal();
    }

    // Loads the menu scene and lets it start.
    void openMenu(int frames = 2) {
        world->loadSceneAsync(kSceneMenu);
        this->frames(frames);
    }
    World& stepped() override { return *world; }
    // Every frame's input reaches the widgets.
    void feed(Input& in) override { UiEvents::global().process(*world, in); }
    // Presses and releases at a canvas point, then lets the animated press finish.
    void tap(Vec2 at) {
        WorldFixture::tap(at);
        frames(8);
    }
    // Taps the centre of a button as the player would see it.
    void tap(Button& b) {
        ASSERT_TRUE(b.object().activeInHierarchy()) << b.object().name();
        tap(b.object().getComponent<RectTransform>()->screenBounds().centre());
    }
    // Presses and releases a key, then lets what it opened settle.
    void pressKey(Key k) {
        WorldFixture::pressKey(k);
        frames(4);
    }
    // Any object of the scene by name, shown or hidden (fails the test when absent).
    Object& find(std::string_view name) {
        Object* o = nullptr;
        for (Object* r : world->roots())
            if ((o = r->name() == name ? r : r->findDescendant(name))) break;
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    Button& button(std::string_view name) { return *find(name).getComponent<Button>(); }
    // Past the tutorial the map offers the starter pack on its first showing of a day:
    // declines it (LATER) as a player going elsewhere would.
    void declineStarterPack() {
        Object& offer = find("StarterPack");
        if (!offer.activeSelf()) return;
        tap(*offer.findDescendant("BtnNo")->getComponent<Button>());
        frames(20);
    }
    CanvasMenu& hub() { return *CanvasMenu::Ins(); }

    TempDir dir;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<World> world;
    int gamePlayLoads = 0;
};

}  // namespace fb::test
