// The level selection's layout: the top bar, the map page with its road of ten level
// buttons, the page arrows and dots, the hero panel and the survival entry.
#include <array>

#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "data/map/MapControl.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/UiParticles.h"
#include "menu/map/MapArt.h"
#include "menu/map/MapInfo.h"
#include "menu/map/SelectLevel.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

// Where the ten level buttons of every page sit (the road winds up from the bottom left).
constexpr std::array<Vec2, 10> kLevelSpots = {{{170, 560},
                                               {320, 495},
                                               {470, 560},
                                               {620, 490},
                                               {780, 545},
                                               {940, 470},
                                               {1080, 370},
                                               {930, 285},
                                               {770, 235},
                                               {580, 220}}};
// Sets the length of the tint table and the number of pages and backgrounds built below. Raising
// it without adding tints leaves the extra entries default-constructed. The ten levels on a page
// are a separate number that happens to be equal.
constexpr int kPages = 10;

// Page colourings, one per stage.
constexpr std::array<Color, kPages> kPageTints = {{{1, 1, 1, 1},
                                                   {0.86f, 1, 0.86f, 1},
                                                   {1, 0.9f, 0.78f, 1},
                                                   {0.84f, 0.92f, 1, 1},
                                                   {1, 0.82f, 0.82f, 1},
                                                   {0.9f, 0.85f, 1, 1},
                                                   {0.8f, 0.95f, 0.95f, 1},
                                                   {1, 0.95f, 0.7f, 1},
                                                   {0.85f, 0.85f, 0.85f, 1},
                                                   {1, 0.78f, 0.6f, 1}}};

// Builds one level button with its label, lock and stars, in a neutral state.
// SelectLevel::LoadataMap later calls Init on it with the stored progress. The index must be 0 to
// 9, since it picks the spot from kLevelSpots.
MapInfo& levelButton(Object& pageObj, int index) {
    bool boss = index == 9;
    Vec2 size = boss ? Vec2{124, 124} : Vec2{96, 96};
    Button& b = uiButton(pageObj, "Level" + std::to_string(index + 1), kLevelSpots[index], size,
                         boss ? "button_red" : index == 4 ? "button_orange" : "button_blue", "");
    // showPage fades the button in through this group and skips buttons that lack one.
    b.object().addComponent<CanvasGroup>();
    MapInfo& info = b.object().addComponent<MapInfo>();
    info.isBoss = boss;
    // Init replaces the face with skinOpen whenever the level is open, so the special colour has
    // to be stored here as well as given to the button above.
    if (boss) info.skinOpen = "button_red";
    else if (index == 4) info.skinOpen = "button_orange";
    info.txtlevel = &uiText(b.object(), "TxtLevel", size * 0.5f, {size.x - 14, size.y * 0.5f}, "", boss ? 38 : 32);
    info.imgLock = &uiImage(b.object(), "Lock", size * 0.5f, size * 0.55f, "lock");
    for (int s = 0; s < 3; ++s) {
        // On a 96-wide button the stars stand at x = 18, 48 and 78. Their y is 110, with the
        // middle one at 104, slightly higher because y grows downwards.
        float x = size.x * 0.5f + (s - 1) * 30.0f;
        float y = size.y + 14 - (s == 1 ? 6.0f : 0.0f);
        info.imgStar.push_back(&uiImage(b.object(), "Star" + std::to_string(s), {x, y}, {34, 34}, "star_empty"));
    }
    MapInfo* self = &info;
    // The level is chosen in the callback handed to AnimateBtn. The captures refer to components
    // owned by the scene, not to locals of this function, so they remain usable after it returns.
    b.onClick.add([self, &b] { Extension::AnimateBtn(b, [self] { self->OnClickBtn(); }); });
    return info;
}

void counters(Object& bar, CanvasMenu* hub) {
    // Positions are centres: 105 with a width of 210 puts the left edge at 0, the bar's origin.
    // The gem box then covers 235 to 425, leaving a gap of 25.
    UiImage& coinBox = uiImage(bar, "CoinBox", {105, 0}, {210, 58}, "", {0, 0, 0, 0.45f});
    coinBox.cornerRadius = 29;
    uiImage(coinBox.object(), "Icon", {28, 29}, {56, 56}, "coin");
    Text& coins = uiText(coinBox.object(), "TxtCoin", {122, 29}, {140, 44}, "0", 32, MenuColors::cream);
    UiImage& gemBox = uiImage(bar, "GemBox", {330, 0}, {190, 58}, "", {0, 0, 0, 0.45f});
    gemBox.cornerRadius = 29;
    uiImage(gemBox.object(), "Icon", {28, 29}, {56, 56}, "gem");
    Text& gems = uiText(gemBox.object(), "TxtGem", {112, 29}, {120, 44}, "0", 32, MenuColors::cream);
    if (hub) {
        // Entries are appended, not replaced, because each page with a wallet adds its own pair of
        // texts. Without a hub the counters are still built but stay at "0".
        hub->txtCoin.emplace_back(&coins);
        hub->txtGem.emplace_back(&gems);
    }
}

}  // namespace

void buildWalletBar(Object& parent, Vec2 at) {
    // The bar has no size of its own, so its children are placed from `at` itself. At {850, 48}
    // the coin box begins at x = 850 and the gem box ends at 1275.
    Object& bar = uiNode(parent, "WalletBar", at, {0, 0});
    counters(bar, CanvasMenu::Ins());
}

// The returned button has no click handler yet; the caller adds the one that leaves its page.
Button& buildPageTop(Object& root, const char* backName, const char* title) {
    UiImage& top = uiImage(root, "TopBar", {640, 48}, {1280, 96}, "", {0.1f, 0.05f, 0.02f, 0.55f});
    top.raycastTarget = false;
    Button& back = uiButton(root, backName, {70, 48}, {110, 74}, "button_orange", "<", 44);
    uiImage(root, "Ribbon", {500, 52}, {420, 96}, "ribbon_title");
    uiText(root, "Title", {500, 44}, {320, 54}, title, 38, MenuColors::gold);
    buildWalletBar(root, {850, 48});
    return back;
}

// Assembles the whole screen and fills in the references SelectLevel works with. The order of
// creation matters, as later siblings lie over earlier ones: background, swipe layer, road, pages,
// bars and buttons, then the briefing. Progress, hero data and the current page are left to
// SelectLevel.
SelectLevel& buildSelectLevel(Object& parent) {
    Object& root = uiFill(parent, "SelectLevel");
    // Switched off before anything is attached, so the screen is put together while hidden and
    // appears when something activates it.
    root.setActive(false);
    SelectLevel& ui = root.addComponent<SelectLevel>();

    // The page background, tagged so that swipes over it turn pages.
    UiImage& bg = root.addComponent<UiImage>();
    bg.sprite = "bg_map_page";
    bg.object().setTag("UI");
    ui.imgBgSelect = &bg;
    for (int i = 0; i < kPages; ++i) {
        // Every page uses the same picture and differs by tint alone. Both lists are indexed by
        // page in showPage, so they grow together.
        ui.bgSelect.push_back("bg_map_page");
        ui.bgTint.push_back(kPageTints[i]);
    }

    // A clear layer over the background that swipes start on (over buttons too).
    UiImage& swipeArea = uiFill(root, "SwipeArea").addComponent<UiImage>();
    swipeArea.color = {1, 1, 1, 0};
    // SelectLevel::onUpdate looks for exactly this tag; with another one a press here would not
    // start a swipe.
    swipeArea.object().setTag("UI");

    // The road: faint dots through every spot, gold connectors over the open part.
    Object& roadBase = uiFill(root, "BgLine");
    RoadDots& base = roadBase.addComponent<RoadDots>();
    base.points.assign(kLevelSpots.begin(), kLevelSpots.end());
    base.color = {0.45f, 0.3f, 0.15f, 0.45f};
    ui.bgLine = &base;
    // Ten spots give nine connectors. Their order in listLine is what drawTrail counts on: line i
    // joins levels i and i + 1.
    for (int i = 0; i + 1 < 10; ++i) {
        RoadDots& line = uiFill(root, "Line" + std::to_string(i)).addComponent<RoadDots>();
        line.points = {kLevelSpots[i], kLevelSpots[i + 1]};
        line.color = {1.0f, 0.8f, 0.25f, 1};
        line.dotRadius = 6.0f;
        ui.listLine.emplace_back(&line);
    }
    // Starts on the first level's spot; runTrail then moves it along the open levels, and
    // drawTrail hides it while fewer than two are open.
    Object& orb = uiNode(root, "EffLine", kLevelSpots[0], {24, 24});
    UiParticles& orbFx = orb.addComponent<UiParticles>();
    orbFx.rate = 45.0f;
    orbFx.speedMin = 5;
    orbFx.speedMax = 25;
    orbFx.gravity = {0, 0};
    orbFx.lifeMin = 0.5f;
    orbFx.lifeMax = 0.9f;
    ui.effLine = &orb;
    ui.effLineParticles = &orbFx;
    // A child of the orb, so it travels along. The particles stand still and live 0.15 s, which at
    // 40 per second keeps about six alive and makes a compact glowing head.
    UiParticles& head = uiNode(orb, "Head", {12, 12}, {24, 24}).addComponent<UiParticles>();
    head.sparkle = false;
    head.rate = 40.0f;
    head.speedMin = head.speedMax = 0;
    head.sizeMin = 18;
    head.sizeMax = 24;
    head.lifeMin = head.lifeMax = 0.15f;
    head.gravity = {};

    // The pages.
    Object& pages = uiFill(root, "ListStage");
    ui.listStage = &pages;
    for (int p = 0; p < kPages; ++p) {
        Object& pageObj = uiFill(pages, "Stage" + std::to_string(p + 1));
        StageInfo& info = pageObj.addComponent<StageInfo>();
        // The position in listLevel is the level index used to match the stored levels, so the
        // buttons must be added in order.
        for (int l = 0; l < 10; ++l) info.listLevel.emplace_back(&levelButton(pageObj, l));
    }
    // Parked under the root only until LoadataMap moves it onto the current level's button.
    ui.curTransformSelect = &uiNode(root, "Marker", {0, 0}, {96, 96}).addComponent<MapMarker>();

    // The top bar.
    UiImage& top = uiImage(root, "TopBar", {640, 48}, {1280, 96}, "", {0.1f, 0.05f, 0.02f, 0.55f});
    top.raycastTarget = false;
    ui.btnBack = &uiButton(root, "BtnBack", {70, 48}, {110, 74}, "button_orange", "<", 44);
    uiImage(root, "Ribbon", {640, 52}, {420, 96}, "ribbon_title");
    // The text here is a starting value; updateArrowsAndDots rewrites it with the number of the
    // page shown.
    ui.txtStage = &uiText(root, "TxtStage", {640, 44}, {300, 54}, "@map.stage1", 40, MenuColors::gold);
    buildWalletBar(root, {850, 48});

    // Page arrows and dots.
    ui.btnPre = &uiButton(root, "BtnPre", {52, 390}, {76, 110}, "button_blue", "<", 50);
    ui.btnNext = &uiButton(root, "BtnNext", {1228, 390}, {76, 110}, "button_blue", ">", 50);
    Object& dots = uiNode(root, "ParentDot", {640 - 150 + 14, 690}, {300, 24});
    ui.parentDot = &dots;

    // The hero panel.
    UiImage& heroPanel = uiImage(root, "HeroPanel", {200, 170}, {330, 120}, "panel_steel");
    UiImage& portraitFrame = uiImage(heroPanel.object(), "Frame", {62, 60}, {100, 100}, "frame_legendary");
    // A starting portrait, replaced by LoadDataHero once the selected hero is found.
    ui.imgHero = &uiImage(portraitFrame.object(), "ImgHero", {50, 50}, {84, 84}, "portrait_Player1");
    ui.txtNameHero = &uiText(heroPanel.object(), "TxtNameHero", {215, 30}, {200, 40}, "", 32, MenuColors::gold, Align::Left);
    ui.txtLevelHero = &uiText(heroPanel.object(), "TxtLevelHero", {215, 66}, {200, 32}, "@map.level1", 26, MenuColors::cream,
                              Align::Left);
    UiImage& expBack = uiImage(heroPanel.object(), "ExpBack", {215, 96}, {200, 16}, "", {0, 0, 0, 0.6f});
    expBack.cornerRadius = 8;
    // 196 by 12, centred in the 200 by 16 back, leaves a border of 2 on every side.
    UiImage& exp = uiImage(expBack.object(), "ImgExp", {100, 8}, {196, 12}, "", {0.35f, 0.9f, 0.35f, 1});
    exp.cornerRadius = 6;
    // LoadDataHero drives the bar through fillAmount, from 0 to 1, and this mode makes it grow
    // sideways.
    exp.fill = FillMethod::Horizontal;
    ui.imgExp = &exp;

    // The settings.
    Button& setting = uiButton(root, "BtnSetting", {1228, 150}, {76, 76}, "button_blue", "");
    uiImage(setting.object(), "Icon", {38, 38}, {54, 54}, "icon_settings").raycastTarget = false;
    ui.btnSetting = &setting;

    // Survival.
    Button& survival = uiButton(root, "BtnSurvivalMode", {1120, 640}, {250, 92}, "button_red", "@map.survival", 34);
    ui.btnSurvivalMode = &survival;

    // The equipment, with its new-items badge.
    Button& equip = uiButton(root, "BtnEquipment", {130, 640}, {220, 84}, "button_green", "@common.equip", 34);
    ui.btnEquipment = &equip;
    UiImage& badge = uiImage(equip.object(), "NotiEquip", {206, 12}, {36, 36}, "", {0.9f, 0.15f, 0.1f, 1});
    badge.cornerRadius = 18;
    badge.raycastTarget = false;
    uiText(badge.object(), "Mark", {18, 18}, {30, 30}, "!", 26);
    ui.notiEquip = &badge.object();
    // Off until onActivated reads the stored mark or a notification for the equipment arrives.
    badge.object().setActive(false);
    // The menu tour's last step points here: the first upgrade waits in the equipment.
    ui.introUpgradeShop = &uiText(root, "IntroUpgradeShop", {272, 640}, {56, 60}, "\u25C0", 48, MenuColors::gold).object();
    // onActivated hides this arrow too, so whoever wants it seen has to switch it on after the
    // screen has been activated.
    ui.introUpgradeShop->setActive(false);

    // The shop and the offers.
    ui.btnShop = &uiButton(root, "BtnShop", {115, 290}, {190, 72}, "button_orange", "@shop.title", 32);
    ui.btnAddGem.emplace_back(&uiButton(root, "BtnAddGem", {1252, 48}, {40, 40}, "button_green", "+", 30));
    ui.btnStarterPack = &uiButton(root, "BtnStarterPack", {1140, 488}, {190, 62}, "button_green", "@map.starter", 26);
    ui.btnChristmas = &uiButton(root, "BtnChristmas", {1140, 556}, {190, 62}, "button_red", "@map.christmas", 24);
    // Adds a click that plays the button's animation and hands it an action on the hub. The hub is
    // looked up at the click, not now, so it may appear or change after the screen is built. The
    // action is copied into both closures because the parameter is gone by then.
    auto opens = [](Button& b, std::function<void(CanvasMenu&)> action) {
        b.onClick.add([&b, action] {
            Extension::AnimateBtn(b, [action] {
                if (CanvasMenu* hub = CanvasMenu::Ins()) action(*hub);
            });
        });
    };
    auto openShop = [](int tab) {
        return [tab](CanvasMenu& hub) {
            if (!hub.shopUI) return;
            // The tab is stored before the shop is activated, so it is already in place when the
            // shop comes up.
            hub.shopTab = tab;
            hub.shopUI->setActive(true);
        };
    };
    opens(*ui.btnShop, openShop(0));
    // The same shop as the button above, opened on tab 5 instead of tab 0.
    opens(*ui.btnAddGem[0], openShop(5));
    opens(*ui.btnStarterPack, [](CanvasMenu& hub) {
        if (hub.starterPackUI) hub.starterPackUI->setActive(true);
    });
    opens(*ui.btnChristmas, [](CanvasMenu& hub) {
        if (hub.christmasUI) hub.christmasUI->setActive(true);
    });

    // The briefing over everything.
    ui.missionTargetUI = &buildBriefing(root);

    SelectLevel* self = &ui;
    ui.btnBack->onClick.add([self] {
        Extension::AnimateBtn(*self->btnBack, [self] {
            // Home is shown before this screen goes away. Without a hub or a home the screen still
            // closes.
            if (CanvasMenu* hub = CanvasMenu::Ins(); hub && hub->home) hub->home->setActive(true);
            self->object().setActive(false);
        });
    });
    // No range test is needed here, as PreStage and NextStage check the limits themselves.
    ui.btnPre->onClick.add([self] { Extension::AnimateBtn(*self->btnPre, [self] { self->PreStage(); }); });
    ui.btnNext->onClick.add([self] { Extension::AnimateBtn(*self->btnNext, [self] { self->NextStage(); }); });
    equip.onClick.add([&equip] {
        Extension::AnimateBtn(equip, [] {
            // Unlike the back button, this leaves the level selection active underneath, and the
            // settings button does the same.
            if (CanvasMenu* hub = CanvasMenu::Ins(); hub && hub->equip) hub->equip->setActive(true);
        });
    });
    setting.onClick.add([&setting] {
        Extension::AnimateBtn(setting, [] {
            if (CanvasMenu* hub = CanvasMenu::Ins(); hub && hub->settingUI) hub->settingUI->setActive(true);
        });
    });
    survival.onClick.add([self, &survival] {
        Extension::AnimateBtn(survival, [self] {
            // The mode is set before the briefing opens, as it shows MapControl's current choice.
            // Stage and level are left alone; clicking a level button later sets the mode back to
            // campaign.
            if (MapControl* map = MapControl::Ins()) map->modeGame = ModeGame::Servival;
            self->ShowBriefing();
        });
    });
    return ui;
}

}  // namespace fb
