/*
 * Joins the reward popups to the menu: builds them, hands their references to MenuRewards, the hub
 * and the map, and adds the map's button strip. Badges are never stored here; ShowBadges works
 * them out from the saved gift and quest state, at the menu's start and whenever the map is
 * activated. The popups are built once and stay hidden, and a button only sets them active.
 */
#include "menu/rewards/RewardScreens.h"

#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "data/item/Bag.h"
#include "data/item/BagSpace.h"
#include "data/rewards/DailyGift.h"
#include "data/rewards/QuestCounter.h"
#include "data/rewards/Quests.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/Dialogs.h"
#include "menu/map/SelectLevel.h"
#include "menu/rewards/DailyGiftUI.h"
#include "menu/rewards/GiftCodeManager.h"
#include "menu/rewards/QuestUI.h"
#include "platform/scene/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Shows the map's badges whenever the map is shown.
class RewardBadges : public Component {
public:
    Ref<MenuRewards> rewards;
    void onActivated() override {
        if (MenuRewards* r = rewards.get()) r->ShowBadges();
    }
};

// Sits on the button's top right corner: for a width of 92 its centre is at x 84, y 8. It takes no
// presses, so a tap on it still reaches the button, and it stays hidden until ShowBadges.
Object& badge(Button& button, Vec2 size) {
    UiImage& b = uiImage(button.object(), "Noti", {size.x - 8, 8}, {32, 32}, "", {0.9f, 0.15f, 0.1f, 1});
    b.cornerRadius = 16;
    b.raycastTarget = false;
    uiText(b.object(), "Mark", {16, 16}, {26, 26}, "!", 24);
    b.object().setActive(false);
    return b.object();
}

}  // namespace

void MenuRewards::onStart() {
    // The gift state and the daily reset are brought up to date before ShowBadges, which would
    // otherwise count from old state.
    if (DailyGiftUI* g = giftUI.get()) g->LoadDataGift();
    if (QuestCounter* c = QuestCounter::Ins()) checkDailyReset(c->dailyQuests);
    ShowBadges();
}

void MenuRewards::ShowBadges() {
    SelectLevel* map = selectLevel.get();
    if (!map) return;
    show(map->notiGift, readDailyGift().anyAvailable());
    // Without a counter the two quest badges are left as they are; the gift badge doesn't need
    // one.
    if (QuestCounter* c = QuestCounter::Ins()) {
        show(map->notiAchie, claimableAchievements(c->achievements) > 0);
        show(map->notiDailyQuest, claimableDailyQuests(c->dailyQuests) > 0);
    }
}

void buildRewardScreens(Object& screens, CanvasMenu& hub, SelectLevel& map) {
    // Must come before the quest builders, which make their rows from the counter's tables.
    ensureQuestCounter(screens.world());
    MenuRewards& rewards = screens.addComponent<MenuRewards>();
    rewards.selectLevel = &map;
    DailyGiftUI& gift = buildDailyGiftUI(screens);
    Quest& quests = buildQuestUI(screens);
    DailyQuestUI& daily = buildDailyQuestUI(screens);
    GiftCodeManager& code = buildGiftCodeManager(screens);
    rewards.giftUI = &gift;
    rewards.questUI = &quests;
    rewards.dailyQuestUI = &daily;
    rewards.giftCode = &code;
    hub.giftUI = &gift.object();
    hub.questUI = &quests.object();
    map.object().addComponent<RewardBadges>().rewards = &rewards;

    // A strip of buttons under the map's top bar, on the right.
    Object& root = map.object();
    const Vec2 size{92, 72};
    auto add = [&](const char* name, const char* label, int slot) -> Button& {
        // Slots are 100 apart and the buttons 92 wide, leaving gaps of 8: slot 2 is at x 960.
        return uiButton(root, name, {760.0f + 100.0f * static_cast<float>(slot), 140}, size, "button_orange", label, 22);
    };
    Button& btnGift = add("BtnGift", "@reward.stripGift", 0);
    Button& btnFree = add("BtnFreeReward", "@reward.stripFree", 1);
    Button& btnAchie = add("BtnAchievment", "@reward.stripQuests", 2);
    Button& btnDaily = add("BtnDailyQuest", "@reward.stripDaily", 3);
    Button& btnCode = add("BtnGiftCode", "@reward.stripCode", 4);
    map.btnGift = &btnGift;
    map.btnAchievment = &btnAchie;
    map.notiGift = &badge(btnGift, size);
    map.notiAchie = &badge(btnAchie, size);
    map.notiDailyQuest = &badge(btnDaily, size);

    DailyGiftUI* g = &gift;
    auto openGift = [g](int tab) {
        // The tab is set before the popup is activated, so it is already in place when the
        // activation runs. GIFT opens tab 1, FREE tab 0.
        g->startTab = tab;
        g->object().setActive(true);
    };
    // btnGift is itself a reference, so the capture stays bound to the button after this function
    // returns. openGift is a local and has to be copied.
    btnGift.onClick.add([&btnGift, openGift] { Extension::AnimateBtn(btnGift, [openGift] { openGift(1); }); });
    btnFree.onClick.add([&btnFree, openGift] { Extension::AnimateBtn(btnFree, [openGift] { openGift(0); }); });
    Quest* q = &quests;
    btnAchie.onClick.add([&btnAchie, q] { Extension::AnimateBtn(btnAchie, [q] { q->object().setActive(true); }); });
    DailyQuestUI* d = &daily;
    btnDaily.onClick.add([&btnDaily, d] { Extension::AnimateBtn(btnDaily, [d] { d->object().setActive(true); }); });
    GiftCodeManager* c = &code;
    btnCode.onClick.add([&btnCode, c] {
        Extension::AnimateBtn(btnCode, [c] {
            DataItem2 bag;
            CanvasMenu* menu = CanvasMenu::Ins();
            // A bag that can't be loaded counts as not full here. The full bag dialog is only a
            // notice: the code panel opens in either case.
            if (menu && menu->dialogSlot && loadBag(bag) && isBagFull(bag)) {
                menu->dialogSlot->isPlay = false;
                menu->dialogSlot->object().setActive(true);
            }
            c->object().setActive(true);
        });
    });
}

}  // namespace fb
