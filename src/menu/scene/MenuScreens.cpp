/*
 * Assembles the menu's canvas in one pass and stores each screen where it will be needed: most on
 * the hub, some on the map's neighbours such as the equip screen, the shop and home. The order
 * matters where one screen is handed a part of another, so those must exist first.
 */
#include "menu/scene/MenuScreens.h"

#include "core/flow/LoadingUI.h"
#include "core/util/MenuWidgets.h"
#include "menu/equip/EquipUI.h"
#include "menu/home/HomeUI.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/Dialogs.h"
#include "menu/hub/MenuBackKey.h"
#include "menu/hub/RewardPopup.h"
#if FB_DEVELOPER
#include "menu/dev/HackControl.h"
#endif
#include "menu/intro/IntroStory.h"
#include "menu/intro/IntroUI.h"
#include "menu/map/SelectLevel.h"
#include "menu/moregames/MoregamesUI.h"
#include "menu/rewards/RewardScreens.h"
#include "menu/settings/QuitGame.h"
#include "menu/settings/SettingUI.h"
#include "menu/shop/OfferPopups.h"
#include "menu/shop/Shop.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fb {

void buildMenuScreens(World& world) {
    Object& canvasObj = world.createObject("CanvasMenu");
    canvasObj.addComponent<Canvas>();
    canvasObj.addComponent<RectTransform>();
    CanvasMenu& hub = canvasObj.addComponent<CanvasMenu>();
    canvasObj.addComponent<MenuBackKey>();

    Object& screens = uiFill(canvasObj, "Screens");
    hub.screens = &screens;

    HomeUI& home = buildHome(screens);
    hub.home = &home.object();
    buildWalletBar(home.object(), {850, 48});
    hub.txtVer = &uiText(home.object(), "TxtVer", {1200, 700}, {140, 30}, "", 22, {1, 1, 1, 0.6f}, Align::Right);

    SelectLevel& map = buildSelectLevel(screens);
    hub.selectLevel = &map.object();
    EquipUI& equip = buildEquip(screens);
    // The equip screen borrows the briefing made by the level selection, so the map has to be
    // built before this line.
    equip.briefing = map.missionTargetUI;
    hub.equip = &equip.object();
    Shop& shop = buildShop(screens);
    buildStarterPack(screens);
    buildChristmas(screens);

    hub.dialogSlot = &buildDialogSlot(screens);
    hub.dialogBuyCoin = &buildDialogBuyCoin(screens);
    shop.dialogBuy = &buildDialogBuyHero(screens);
    hub.dialogVideo = &buildDialogWatchVideo(screens).object();
    // Needs both the hub and the map, since it sets references on the one and adds buttons to the
    // other.
    buildRewardScreens(screens, hub, map);
    // No reference is kept: showPaid looks the popup up in the world when a claim has paid.
    buildRewardPopup(screens);
    hub.settingUI = &buildSettingUI(screens).object();
    hub.moregameUI = &buildMoregamesUI(screens).object();
    hub.exit = &buildQuitGame(screens).object();
    home.story = &buildIntroStory(screens).object();
    hub.goIntro = &buildIntroUI(screens).object();
#if FB_DEVELOPER
    buildHackControl(canvasObj);  // over every screen
#endif

    // Made after the screens and beside them on the canvas, not inside them, and hidden until a
    // load needs it.
    Object& loading = uiFill(canvasObj, "Loading");
    loading.addComponent<LoadingUI>();
    loading.setActive(false);
    hub.loading = &loading;
}

}  // namespace fb
