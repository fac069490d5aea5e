// The level selection: the paged campaign map with stars, page dots, swipes and the
// progress trail, the hero panel, the notification marks, the way into survival, and the
// briefing that starts a level.
#pragma once
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSlot.h"
#include "platform/scene/Tween.h"

namespace fb {

class Button;
class MapMarker;
class MissionTargetUI;
class RoadDots;
class StageInfo;
class Text;
class UiImage;
class UiParticles;

class SelectLevel : public Component {
public:
    // The screen of the running menu scene (empty without one).
    static SelectLevel* Ins() { return Slot::get(); }

    Ref<MissionTargetUI> missionTargetUI;
    Ref<Button> btnBack, btnSurvivalMode, btnNext, btnPre;
    // Buttons of screens still to come: shown only while their screen exists.
    Ref<Button> btnEquipment, btnShop, btnGift, btnAchievment, btnSetting;
    std::vector<Ref<Button>> btnAddGem;          // to the shop's in-app tab
    Ref<Button> btnStarterPack, btnChristmas;    // the one-time offers, disabled once taken
    int stageSelected = 0, levelSelected = 0;  // the stored current position
    int currStage = 0;                          // the page shown
    int countStage = 0;                         // pages
    Ref<MapMarker> curTransformSelect;
    Ref<Object> listStage;  // the pages, each with a StageInfo
    // Hero panel.
    Ref<Text> txtNameHero, txtLevelHero;
    Ref<UiImage> imgHero, imgExp;
    // Notification marks (empty until their buttons exist).
    Ref<Object> notiEquip, notiGift, notiAchie, notiDailyQuest;
    std::vector<std::string> bgSelect;  // one page background per page
    std::vector<Color> bgTint;          // its colouring
    Ref<UiImage> imgBgSelect;
    Ref<Object> parentDot;
    std::vector<Color> iconDot = {{1, 1, 1, 0.35f}, {1.0f, 0.85f, 0.3f, 1}};  // [0] other page, [1] current
    std::vector<std::string> iconSelect = {"marker", "marker_boss", "marker_boss"};
    std::vector<Ref<RoadDots>> listLine;  // connectors between level buttons
    Ref<Text> txtStage;
    // The progress trail.
    Ref<RoadDots> bgLine;
    Ref<Object> effLine;
    Ref<UiParticles> effLineParticles;
    Ref<Object> introUpgradeShop;

    void onCreated() override;
    void onStart() override;
    void onActivated() override;
    void onUpdate() override;

    // Rebuilds the map from "DataMap.json".
    void LoadataMap();
    void LoadDataHero();
    void NextStage();
    void PreStage();
    // Shows the briefing for MapControl's current choice.
    void ShowBriefing();
    // Pays the investment offer's daily gems; true when it paid.
    bool PayInvestment();
    // The offer buttons: shown while their popup exists, disabled once taken.
    void RefreshOffers();
    // Opens the starter pack when it is due (first visit, first defeat, once a day);
    // true when it opened.
    bool OfferStarterPack();
    float trailDuration() const { return trailDuration_; }

private:
    using Slot = SceneSlot<SelectLevel, SlotRule::firstLive>;
    StageInfo* page(int i) const;
    void showPage(int i);
    void drawTrail(int i);
    void runTrail(std::vector<Vec2> path, float duration, bool first);
    void updateArrowsAndDots();
    void onNotification(int code);

    TweenHandle trailTween_;
    float trailDuration_ = 0.0f;
    bool swipeArmed_ = false;  // the press began over the map
    bool swiped_ = false;      // this press already turned a page
    Vec2 pressAt_;
};

// The level-selection screen under `parent`, with its briefing; hidden.
SelectLevel& buildSelectLevel(Object& parent);
// The coin and gem counters (registered with the hub), their left edge at `at`.
void buildWalletBar(Object& parent, Vec2 at);
// The top of a full-screen menu page on `root`: a dark bar, the back button `backName`
// ("<"), the ribbon with `title` and the wallet. Returns the back button.
Button& buildPageTop(Object& root, const char* backName, const char* title);

}  // namespace fb
