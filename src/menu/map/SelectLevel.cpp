/*
 * Runs the level selection. onStart wires the one-time parts (hub buttons, offers, hero panel,
 * notification listener, daily payout), and onActivated reloads the map from MapControl.
 * LoadataMap settles countStage and currStage, then showPage and updateArrowsAndDots paint that
 * page; arrows and swipes change currStage and go through the same pair, so the two calls belong
 * together. showPage also restarts the progress trail, whose tween starts itself again after each
 * lap until drawTrail kills it.
 */
#include "menu/map/SelectLevel.h"

#include <algorithm>
#include <any>

#include "core/lang/LanguageManager.h"
#include "core/events/EventDispatcher.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/TimeStamp.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroTexts.h"
#include "data/hero/Offers.h"
#include "data/map/MapControl.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/RewardPopup.h"
#include "menu/map/MapArt.h"
#include "menu/map/MapInfo.h"
#include "menu/hub/UiParticles.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/input/Swipe.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace fb {

namespace {
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
void showButton(const Ref<Button>& b, bool on) {
    if (b) b->object().setActive(on);
}
}  // namespace

void SelectLevel::onCreated() { Slot::claim(*this); }

// Null when the page list, the child or its StageInfo is absent, so callers test the result before
// using it.
StageInfo* SelectLevel::page(int i) const {
    Object* pages = listStage.get();
    Object* p = pages ? pages->child(static_cast<size_t>(i)) : nullptr;
    return p ? p->getComponent<StageInfo>() : nullptr;
}

// ---- Start and visibility

void SelectLevel::onStart() {
    CanvasMenu* hub = CanvasMenu::Ins();
    if (hub) {
        // A button is shown only while the hub holds the screen it opens. Without a hub the
        // buttons keep the state they were built with.
        showButton(btnEquipment, static_cast<bool>(hub->equip));
        showButton(btnShop, static_cast<bool>(hub->shopUI));
        showButton(btnGift, static_cast<bool>(hub->giftUI));
        showButton(btnAchievment, static_cast<bool>(hub->questUI));
        showButton(btnSetting, static_cast<bool>(hub->settingUI));
        for (auto& b : btnAddGem) showButton(b, static_cast<bool>(hub->shopUI));
    }
    OfferStarterPack();
    RefreshOffers();
    countStage = listStage ? static_cast<int>(listStage->childCount()) : 0;
    LoadDataHero();
    EventDispatcher::Instance().RegisterListener(
        EventID::notification,
        [this](const std::any& v) {
            // The pointer form of any_cast gives null for another payload type, so an event that
            // carries no int is ignored instead of throwing.
            if (const int* code = std::any_cast<int>(&v)) onNotification(*code);
        },
        this);
    PayInvestment();
    MapControl* map = MapControl::Ins();
    if (map && map->isNextMap) {
        // Cleared before the briefing opens, so one request for the next map opens it once and a
        // later start of this screen does not repeat it.
        map->isNextMap = false;
        map->modeGame = ModeGame::Campaign;
        ShowBriefing();
    }
}

void SelectLevel::onActivated() {
    LoadataMap();
    Preferences& prefs = Preferences::global();
    // The stored value is the last code received for the group: 10 means the mark is on, 11 that
    // it is off. The same holds for 30 and 31.
    show(notiEquip, prefs.getInt(PrefsKeys::Noti(10), PrefsKeys::kDefaultNoti10) == 10);
    show(notiAchie, prefs.getInt(PrefsKeys::Noti(30), PrefsKeys::kDefaultNoti30) == 30);
    show(introUpgradeShop, false);
    RefreshOffers();
}

void SelectLevel::onNotification(int code) {
    int group = code / 10 * 10;
    // Tens name the badge and the last digit its state. Code 21 gives group 20 and is stored with
    // the gift mark hidden; 20 shows it. Code 25 is 5 above its group and is dropped, as is
    // anything outside groups 10 to 40.
    if (group < 10 || group > 40 || code - group > 1) return;
    Preferences::global().setInt(PrefsKeys::Noti(group), code);
    const Ref<Object>* badge = group == 10 ? &notiEquip : group == 20 ? &notiGift : group == 30 ? &notiAchie : &notiDailyQuest;
    show(*badge, code == group);
}

// ---- The map

void SelectLevel::LoadataMap() {
    // Counted again here because activation may come before onStart has set it, and the dots and
    // loops below depend on it.
    countStage = listStage ? static_cast<int>(listStage->childCount()) : 0;
    if (Object* dots = parentDot.get())
        while (static_cast<int>(dots->childCount()) < countStage) {
            // Dots are added only up to the number of pages, so loading the map again creates no
            // duplicates.
            Object& dot = createUiObject(world(), "Dot", dots);
            auto* rt = dot.getComponent<RectTransform>();
            rt->setAnchor({0, 0.5f});
            rt->sizeDelta = {18, 18};
            // childCount already includes the new dot, hence the minus 1: the first dot sits at
            // 14, the second at 44, the third at 74.
            rt->anchoredPosition = {14.0f + 30.0f * static_cast<float>(dots->childCount() - 1), 0};
            UiImage& img = dot.addComponent<UiImage>();
            img.cornerRadius = 9;
            img.color = iconDot[0];
            img.raycastTarget = false;
        }
    MapControl* map = MapControl::Ins();
    // Without map data the method ends here: the dots exist, but buttons, marker and page keep
    // their former state.
    if (!map || !map->LoadDataMap()) return;
    const DataListMap& data = map->dataMap;
    // The scene's pages and the stored stages may differ in number, so both limits are checked;
    // the levels below get the same treatment.
    for (int s = 0; s < countStage && s < static_cast<int>(data.listStage.size()); ++s) {
        StageInfo* info = page(s);
        if (!info) continue;
        const auto& levels = data.listStage[s].listLevel;
        for (size_t l = 0; l < info->listLevel.size() && l < levels.size(); ++l) {
            MapInfo* button = info->listLevel[l].get();
            if (!button) continue;
            bool open = levels[l].status > 0;
            if (Button* b = button->button()) b->interactable = open;
            button->Init(s, static_cast<int>(l), open, levels[l].star);
        }
    }
    stageSelected = data.currentStage;
    levelSelected = data.currentMapPlaying;
    if (MapMarker* marker = curTransformSelect.get()) {
        StageInfo* info = page(stageSelected);
        if (info && levelSelected >= 0 && levelSelected < static_cast<int>(info->listLevel.size()) &&
            info->listLevel[levelSelected]) {
            Object& button = info->listLevel[levelSelected]->object();
            // As a child of the level button the marker follows its position and disappears with
            // its page. The centred anchor and zero offset below put it in the middle of the
            // button.
            marker->object().setParent(&button, false);
            auto* rt = marker->rectTransform();
            rt->setAnchor({0.5f, 0.5f});
            rt->anchoredPosition = {};
            bool odd = stageSelected % 2 == 1;
            // On even stage indexes, levels 4 and 9 take icon 1; on odd ones only level 9 is
            // special and takes icon 2. Stage 0, level 4 gives "marker_boss", while stage 1, level
            // 4 gives "marker".
            int icon = odd ? (levelSelected == 9 ? 2 : 0) : (levelSelected == 4 || levelSelected == 9 ? 1 : 0);
            marker->sprite = iconSelect[icon];
        }
    }
    // A stored stage outside the pages is ignored, and the page shown before stays current.
    if (stageSelected >= 0 && stageSelected < countStage) currStage = stageSelected;
    showPage(currStage);
    updateArrowsAndDots();
}

void SelectLevel::showPage(int i) {
    drawTrail(i);
    for (int s = 0; s < countStage; ++s) {
        StageInfo* info = page(s);
        if (!info) continue;
        info->object().setActive(s == i);
        if (s != i) continue;
        for (size_t l = 0; l < info->listLevel.size(); ++l) {
            MapInfo* button = info->listLevel[l].get();
            CanvasGroup* group = button ? button->object().getComponent<CanvasGroup>() : nullptr;
            if (!group) continue;
            // A fade left from an earlier visit would go on writing the same alpha, so it is
            // stopped before the value is reset.
            world().tweens().kill(&group->alpha);
            group->alpha = 0.0f;
            // The buttons appear one after another: the first at once, the tenth 0.18 s later,
            // each taking one second.
            fadeTo(*group, 1.0f, 1.0f).setDelay(0.02f * static_cast<float>(l)).setEase(Ease::Linear);
        }
    }
    if (UiImage* bg = imgBgSelect.get()) {
        // The two lists are checked separately, so a page without its own entry keeps the sprite
        // or colour of the page before.
        if (i >= 0 && i < static_cast<int>(bgSelect.size())) bg->sprite = bgSelect[i];
        if (i >= 0 && i < static_cast<int>(bgTint.size())) bg->color = bgTint[i];
    }
}

void SelectLevel::updateArrowsAndDots() {
    showButton(btnPre, currStage > 0 || countStage <= 1);
    showButton(btnNext, currStage < countStage - 1);
    if (Object* dots = parentDot.get())
        for (size_t d = 0; d < dots->childCount(); ++d)
            if (auto* img = dots->child(d)->getComponent<UiImage>()) {
                bool current = static_cast<int>(d) == currStage;
                img->color = iconDot[current ? 1 : 0];
                dots->child(d)->transform().setLocalScale(current ? Vec2{1.3f, 1.3f} : Vec2{1, 1});
            }
    if (Text* t = txtStage.get()) t->text = trf("map.stage", {std::to_string(currStage + 1)});
}

void SelectLevel::NextStage() {
    // Paging stops at the last page and does not wrap round. The swipe handler relies on this
    // check, since it calls here without testing the range.
    if (currStage + 1 >= countStage) return;
    ++currStage;
    showPage(currStage);
    updateArrowsAndDots();
}

void SelectLevel::PreStage() {
    if (currStage <= 0) return;
    --currStage;
    showPage(currStage);
    updateArrowsAndDots();
}

// ---- The progress trail

void SelectLevel::drawTrail(int i) {
    // The old trail goes first: its tween moves the same orb and would start another lap along the
    // previous page's path.
    trailTween_.kill();
    if (UiParticles* fx = effLineParticles.get()) {
        fx->emission = false;
        fx->clear();
    }
    int n = 0;
    MapControl* map = MapControl::Ins();
    if (map && i >= 0 && i < static_cast<int>(map->dataMap.listStage.size()))
        for (const DataLevel& l : map->dataMap.listStage[i].listLevel)
            if (l.status != 0) ++n;
    // Positions are read from the first page whatever page is shown, which works because every
    // page places its level buttons on the same spots.
    StageInfo* first = page(0);
    std::vector<Vec2> path;
    if (first)
        for (int l = 0; l < n && l < static_cast<int>(first->listLevel.size()); ++l)
            if (MapInfo* b = first->listLevel[l].get()) path.push_back(b->object().getComponent<RectTransform>()->anchoredPosition);
    // Connector c joins levels c and c + 1, so four open levels light connectors 0 to 2.
    for (size_t c = 0; c < listLine.size(); ++c)
        if (listLine[c]) listLine[c]->object().setActive(static_cast<int>(c) < n - 1);
    // The time grows with the number of legs to keep the pace even from page to page: four open
    // levels make three legs, about 4.3 s.
    trailDuration_ = n > 1 ? static_cast<float>(n - 1) / 0.7f : 0.0f;
    show(effLine, n > 1);
    if (n > 1) runTrail(std::move(path), trailDuration_, true);
}

void SelectLevel::runTrail(std::vector<Vec2> path, float duration, bool first) {
    Object* orb = effLine.get();
    if (!orb || path.size() < 2) return;
    // These particles are emitted during the first lap only. The completion handler turns them off
    // and later laps pass first = false.
    if (UiParticles* fx = effLineParticles.get(); fx && first) fx->emission = true;
    auto* rt = orb->getComponent<RectTransform>();
    rt->anchoredPosition = path.front();
    // Equal time per leg along the buttons' positions.
    trailTween_ = world()
                      .tweens()
                      .value(*orb, 0.0f, 1.0f, duration,
                             [rt, path](float t) {
                                 float legs = static_cast<float>(path.size() - 1);
                                 float x = std::clamp(t, 0.0f, 1.0f) * legs;
                                 // With four points, t = 0.5 gives x = 1.5 and k = 1, halfway
                                 // between points 1 and 2. At t = 1, x is 3, and the cap holds k
                                 // at 2 so that path[k + 1] stays inside the list.
                                 size_t k = std::min(static_cast<size_t>(x), path.size() - 2);
                                 rt->anchoredPosition = lerp(path[k], path[k + 1], x - static_cast<float>(k));
                             })
                      .setEase(Ease::Linear)
                      .onComplete([this, path, duration] {
                          if (UiParticles* fx = effLineParticles.get()) fx->emission = false;
                          // The next lap stores its own handle in trailTween_, so drawTrail can
                          // stop the trail whichever lap is running.
                          runTrail(path, duration, false);
                      });
}

// ---- Swipes

void SelectLevel::onUpdate() {
    Input& in = Input::global();
    if (in.pointerDown()) {
        auto hits = raycastUi(world(), in.pointerPosition());
        // With two or more hits the second one decides, so a press that lands on a button can
        // still begin a swipe if the layer under it is tagged "UI".
        const RaycastHit* h = hits.size() >= 2 ? &hits[1] : hits.empty() ? nullptr : &hits[0];
        swipeArmed_ = h && h->tag() == "UI";
        swiped_ = false;
        pressAt_ = in.pointerPosition();
    }
    // swiped_ stays set until the next press, so one long drag turns a single page.
    if (!swipeArmed_ || swiped_ || !in.pointerHeld()) return;
    SwipeDirection d = classifySwipe(in.pointerPosition() - pressAt_);
    if (d == SwipeDirection::Right) {
        swiped_ = true;
        PreStage();
    } else if (d == SwipeDirection::Left) {
        swiped_ = true;
        NextStage();
    }
}

// ---- Hero, briefing, payouts and the bag

void SelectLevel::LoadDataHero() {
    DataControl* data = DataControl::Ins();
    HeroType type = MapControl::Ins() ? MapControl::Ins()->heroType : HeroType::Player1;
    HeroInfo* hero = data ? data->FindHero(type) : nullptr;
    if (!hero) return;
    // Loaded before the reads below, which take level and experience from heroInfo2.
    hero->LoadHeroInfo2();
    if (txtNameHero) txtNameHero->text = heroName(*hero);
    if (txtLevelHero) txtLevelHero->text = trf("map.level", {std::to_string(hero->heroInfo2.currentLevel)});
    if (imgHero) imgHero->sprite = hero->iconHero;
    if (imgExp) {
        float next = data->GetNextExp(hero->heroInfo2.currentLevel);
        // 30 experience with 120 needed fills a quarter of the bar. A need of zero or less leaves
        // it empty and avoids the division.
        imgExp->fillAmount = next > 0 ? std::clamp(hero->heroInfo2.exp / next, 0.0f, 1.0f) : 0.0f;
    }
}

// Callers set the mode, and for a campaign level the stage and level, in MapControl before calling
// this.
void SelectLevel::ShowBriefing() {
    if (MissionTargetUI* briefing = missionTargetUI.get()) briefing->object().setActive(true);
}

void SelectLevel::RefreshOffers() {
    CanvasMenu* hub = CanvasMenu::Ins();
    auto offer = [](const Ref<Button>& b, const Ref<Object>& popup, bool taken) {
        if (!b) return;
        showIfSet(b->object(), popup);
        b->interactable = !taken;
        if (Text* label = buttonLabel(*b)) label->color.a = taken ? 0.5f : 1.0f;
    };
    // Without a hub an empty reference stands for the popup, so both buttons are handled as if
    // their popup did not exist.
    offer(btnStarterPack, hub ? hub->starterPackUI : Ref<Object>(), starterPackBought());
    offer(btnChristmas, hub ? hub->christmasUI : Ref<Object>(), christmasBought());
}

bool SelectLevel::OfferStarterPack() {
    CanvasMenu* hub = CanvasMenu::Ins();
    Preferences& prefs = Preferences::global();
    // These checks come before any preference is written. While the pack cannot be offered, the
    // first visit, the first defeat and the day's turn are not used up.
    if (!hub || !hub->starterPackUI || starterPackBought() || prefs.getInt(PrefsKeys::IntroStart) <= 2) return false;
    bool due = false;
    if (prefs.getInt(PrefsKeys::PlayFirstTime) == 0) {
        prefs.setInt(PrefsKeys::PlayFirstTime, 1);
        due = true;
    }
    // 1 marks a defeat that has not been answered yet; 2 records that the offer was made for it,
    // so it does not trigger again.
    if (prefs.getInt(PrefsKeys::PlayFirstLose) == 1) {
        prefs.setInt(PrefsKeys::PlayFirstLose, 2);
        due = true;
    }
    const std::string key = PrefsKeys::CurrentDayData(PrefsKeys::TagStarterPack);
    const std::string today = formatShortDate(Clock::global().localNow());
    // The dates are compared for difference, not order. The three triggers are not exclusive
    // either: when several are due at once, all are marked and the pack opens once.
    if (prefs.getString(key) != today) {
        prefs.setString(key, today);
        due = true;
    }
    if (due) hub->starterPackUI->setActive(true);
    return due;
}

bool SelectLevel::PayInvestment() {
    const int gems = payInvestmentDays();
    if (gems <= 0) return false;
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SetTextCoin();
    // The popup is optional: without one the method still returns true, because the result reports
    // the payment and not the message.
    if (RewardPopup* popup = findRewardPopup(world())) popup->Show(tr("offer.investment"), {{"frame_legendary", "gem", gems}});
    return true;
}

}  // namespace fb
