/*
 * Runs a developer panel that changes the wallet, level progress and hero level through the game's
 * own data classes. The builder creates the buttons and stores them in fields, and onStart then
 * attaches one handler to each, so the fields must be filled before onStart runs. Map actions load
 * the progress file, change it in memory, save it, and refresh the level screen after a successful
 * save.
 */
#include "menu/dev/HackControl.h"

#include <string>

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/DataControl.h"
#include "data/map/DataListMap.h"
#include "data/map/MapControl.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/map/SelectLevel.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiImage.h"
#include "services/testads/TestAPI.h"

namespace fb {

namespace {

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

void wire(const Ref<Button>& b, HackControl& self, void (HackControl::*action)()) {
    if (!b) return;
    // The handler holds a Ref and tests it on each press, so a press after the panel is gone does
    // nothing.
    Ref<HackControl> ref(&self);
    b->onClick.add([ref, action] {
        if (HackControl* h = ref.get()) (h->*action)();
    });
}

// The map's pages and the hero card show what the files now hold.
void refreshLevelSelection() {
    // Does nothing when the level screen doesn't exist.
    if (SelectLevel* map = SelectLevel::Ins()) {
        map->LoadataMap();
        map->LoadDataHero();
    }
}

}  // namespace

void HackControl::onStart() {
    if (btnHAck) btnHAck->onClick.add([this] { show(popupHack, true); });
    if (btnClose) btnClose->onClick.add([this] { show(popupHack, false); });
    // Toggles the ads panel by its present state, so it works even if the panel was hidden by
    // other means.
    if (btnAds) btnAds->onClick.add([this] { show(testAds, !(testAds && testAds->activeSelf())); });
    wire(btnCoin, *this, &HackControl::AddCoin);
    wire(btnGem, *this, &HackControl::AddGem);
    wire(btnResetCoin, *this, &HackControl::ResetCoin);
    wire(btnResetGem, *this, &HackControl::ResetGem);
    wire(btnOpenMap, *this, &HackControl::OpenMap);
    wire(btnFullMap, *this, &HackControl::FullMap);
    wire(btnLvUp, *this, &HackControl::LevelUp);
}

void HackControl::AddCoin() {
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SaveDataCoin(kCoins);
}

void HackControl::AddGem() {
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SaveDataGem(kGems);
}

void HackControl::ResetCoin() {
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->ResetCoin();
}

void HackControl::ResetGem() {
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->ResetGem();
}

void HackControl::OpenMap() {
    DataListMap data;
    if (!loadDataMap(data)) return;
    const auto [map, level] = data.FindMissionLast2();
    logLine("OpenMap: first locked level " + std::to_string(map) + " " + std::to_string(level));
    // The indices may lie past the end when nothing is locked, so each is checked before it is
    // used, and the status confirms that the level really is locked.
    const bool anyLocked = map < static_cast<int>(data.listStage.size()) &&
                           level < static_cast<int>(data.listStage[map].listLevel.size()) &&
                           data.listStage[map].listLevel[level].status == 0;
    if (!anyLocked) return;
    // Opening a level is winning the one before it: on a map's first level, the last
    // level of the map before.
    if (level > 0) {
        // If level 3 of map 1 is the first locked one, level 2 of map 1 is passed as won.
        data.OpenNextMap(map, level - 1, true, 0);
    } else if (map > 0 && !data.listStage[map - 1].listLevel.empty()) {
        // If level 0 of map 2 is locked and map 1 has 10 levels, level 9 of map 1 is passed as
        // won.
        data.OpenNextMap(map - 1, static_cast<int>(data.listStage[map - 1].listLevel.size()) - 1, true, 0);
    } else {
        // No earlier level can be won here, so the status is set directly.
        data.listStage[map].listLevel[level].status = 1;
    }
    if (saveDataMap(data)) refreshLevelSelection();
}

void HackControl::FullMap() {
    DataListMap data;
    if (!loadDataMap(data)) return;
    data.OpenFullMap();
    if (saveDataMap(data)) refreshLevelSelection();
}

void HackControl::LevelUp() {
    DataControl* data = DataControl::Ins();
    // Picks the same hero as the briefing, with Player1 when there is no MapControl.
    HeroInfo* hero = data ? data->FindHero(MapControl::Ins() ? MapControl::Ins()->heroType : HeroType::Player1) : nullptr;
    if (!hero || !hero->LoadHeroInfo2()) return;
    if (hero->heroInfo2.currentLevel >= hero->maxLevel) return;
    // Raises the level by one and keeps the experience. A failed save returns here, so neither the
    // refresh nor the quest event follows.
    if (!hero->SaveDataHero(hero->heroInfo2.currentLevel + 1, hero->heroInfo2.exp)) return;
    refreshLevelSelection();
    EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::morePower1);
}

HackControl& buildHackControl(Object& parent) {
    Object& root = uiFill(parent, "HackControl");
    HackControl& hack = root.addComponent<HackControl>();
    hack.btnHAck = &uiButton(root, "BtnHack", {52, 700}, {84, 34}, "button_grey", "DEV", 20);

    UiImage& panel = uiImage(root, "PopupHack", {640, 380}, {520, 520}, "panel_steel");
    hack.popupHack = &panel.object();
    Object& p = panel.object();
    struct Entry {
        const char* name;
        const char* label;
        // A pointer to the HackControl field that receives the button, which lets one loop create
        // and store them all.
        Ref<Button> HackControl::*slot;
    };
    const Entry entries[] = {
        {"BtnCoin", "+1000 COINS", &HackControl::btnCoin},      {"BtnGem", "+1000 GEMS", &HackControl::btnGem},
        {"BtnResetCoin", "RESET COINS", &HackControl::btnResetCoin}, {"BtnResetGem", "RESET GEMS", &HackControl::btnResetGem},
        {"BtnOpenMap", "OPEN NEXT LEVEL", &HackControl::btnOpenMap}, {"BtnFullMap", "OPEN ALL LEVELS", &HackControl::btnFullMap},
        {"BtnLvUp", "HERO LEVEL UP", &HackControl::btnLvUp},     {"BtnAds", "ADS TEST PANEL", &HackControl::btnAds},
    };
    // The bound must match the number of entries; a new row needs both changed.
    for (int i = 0; i < 8; ++i) {
        // Two columns, filled row by row: entry 3 has column 1 and row 1, giving x 380 and y 160.
        // The fourth row ends at y 375, above the close button.
        const Vec2 at{140.0f + (i % 2) * 240.0f, 70.0f + (i / 2) * 90.0f};
        hack.*entries[i].slot = &uiButton(p, entries[i].name, at, {220, 70}, "button_blue", entries[i].label, 24);
    }
    hack.btnClose = &uiButton(p, "BtnClose", {260, 460}, {200, 64}, "button_red", "CLOSE", 28);
    panel.object().setActive(false);

    TestAPI& ads = TestAPI::build(root);
    hack.testAds = &ads.object();
    // Starts hidden, like the popup, until the ads button shows it.
    ads.object().setActive(false);
    return hack;
}

}  // namespace fb
