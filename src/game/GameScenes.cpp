/*
 * Tells the world which function builds each scene, keyed by the scene's index. Each builder fills
 * the world it is given with objects and their components; the gameplay scene's builder comes from
 * the level code.
 */
#include "game/GameScenes.h"

#include "core/events/UpdateManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/Splash.h"
#include "core/sound/SoundManager.h"
#include "data/hero/DataControl.h"
#include "level/scene/GamePlayScene.h"
#include "menu/scene/MenuScreens.h"
#include "services/ads/AdsServices.h"
#include "services/moregames/MoregameManager.h"
#include "data/map/MapControl.h"
#include "game/TitleViews.h"
#include "platform/scene/World.h"

namespace fb {

namespace {

// Splash and TitleView share one object; the view draws the background named here.
void buildSplash(World& w) {
    Object& o = w.createObject("Splash");
    o.addComponent<Splash>();
    o.addComponent<TitleView>().background = "bg_sky";
}

void buildMenu(World& w) {
    // Process-wide managers: the first instances survive, later copies remove themselves.
    w.createObject("ManagerUpdate").addComponent<ManagerUpdate>();
    w.createObject("DontDestroy").addComponent<DontDestroy>();
    w.createObject("SoundManager").addComponent<SoundManager>();
    w.createObject("MapControl").addComponent<MapControl>();
    w.createObject("DataControl").addComponent<DataControl>();
    createAdsServices(w);
    createMoregameManager(w);

    // Built last, so the manager objects above are already in the world when the screens are
    // created.
    buildMenuScreens(w);
}

}  // namespace

void registerGameScenes(World& world) {
    world.registerScene(kSceneSplash, buildSplash);
    world.registerScene(kSceneMenu, buildMenu);
    world.registerScene(kSceneGamePlay, buildGamePlayScene);
}

}  // namespace fb
