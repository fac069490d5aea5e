/*
 * Runs the daily gift popup: three tab pages, with the day calendar on the middle one. LoadData
 * reads the reward table and rolls the day once, then Display redraws the cells from the stored
 * state whenever something may have changed. Claim pays through claimDailyGift, redraws, and only
 * then shows the reward. The cells hold no progress of their own, so readDailyGift remains the
 * source for ticks, glows, the claim button and the notification badge.
 */
#include "menu/rewards/DailyGiftUI.h"

#include "core/events/EventDispatcher.h"
#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "data/hero/DataControl.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/Dialogs.h"
#include "menu/rewards/FreeRewardUI.h"
#include "menu/rewards/GiftUI.h"
#include "menu/rewards/RewardPanel.h"
#include "platform/scene/World.h"
#include "platform/store/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

// Returns a reference, so the fallback has to be static: it must outlive the call when DataControl
// does not exist yet.
const DataItem& catalogue() {
    static const DataItem empty;
    return DataControl::Ins() ? DataControl::Ins()->dataItem : empty;
}

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// ---- A day

void DailyGiftItemUI::SetData(int day, int statusClame, const std::vector<DataDailyGiftInfo>& rewards,
                              const DataItem& items) {
    // The index counts from 0 and the caption from 1, so day 0 reads as day 1.
    idDay = day;
    if (Text* t = txtDay.get()) t->text = trf("gift.day", {std::to_string(day + 1)});
    // Only a single reward lends its background to the cell. With none or several, the sprite
    // already there is kept.
    if (UiImage* bg = imgBG.get(); bg && rewards.size() == 1) bg->sprite = giftSlot(rewards[0], items).bg;
    // One reward sits in the middle, two side by side.
    const float step = 56.0f, mid = rewards.size() >= 2 ? 62.0f - step * 0.5f : 62.0f;
    // Slots are limited by icons, not by rewards, so rewards beyond the last slot are not drawn.
    // amounts is read with the same index and must be at least as long as icons. With two rewards
    // the slots sit at x = 34 and 90, around the cell's middle at 62; a single one sits at 62 and
    // the spare slot is hidden.
    for (size_t i = 0; i < icons.size(); ++i) {
        const bool used = i < rewards.size();
        const float x = mid + step * static_cast<float>(i);
        if (UiImage* icon = icons[i].get()) {
            icon->object().setActive(used);
            icon->rectTransform()->anchoredPosition.x = x;
            if (used) icon->sprite = giftSlot(rewards[i], items).icon;
        }
        if (Text* amount = amounts[i].get()) {
            amount->object().setActive(used);
            amount->rectTransform()->anchoredPosition.x = x;
            if (used) amount->text = "x" + std::to_string(rewards[i].reward);
        }
    }
    // State 2 shows the claimed tick and state 1 the glow; any other state shows neither.
    show(tick, statusClame == 2);
    show(eff, statusClame == 1);
}

// ---- The calendar

void DailyGiftContent::LoadData() {
    // The flag makes repeated calls harmless: the menu and each opening of the popup may both call
    // this, but the table is read and the day rolled only the first time.
    if (isInIt) return;
    isInIt = true;
    table = loadRewardTable<DataDailyGift>(Resources::global(), RewardTablePaths::DataDailyGift);
    // The preparation comes before the roll, and both come before Display, so the first drawing
    // already shows the rolled day.
    prepareDailyGift();
    if (rollDailyGift()) EventDispatcher::Instance().PostEvent(EventID::notification, 20);
    Display();
}

void DailyGiftContent::Display() {
    // The number of cells is passed as the number of days, and status is then indexed by cell, so
    // it needs an entry for each one.
    const DailyGiftState state = readDailyGift(static_cast<int>(cells.size()));
    static const std::vector<DataDailyGiftInfo> none;
    // Cells past the end of the table are still drawn, with an empty reward list.
    for (size_t d = 0; d < cells.size(); ++d)
        if (DailyGiftItemUI* cell = cells[d].get())
            cell->SetData(static_cast<int>(d), state.status[d], d < table.days.size() ? table.days[d].list : none,
                          catalogue());
    // state.day counts from 1 while status counts from 0: day 3 looks at status[2]. The range
    // tests must stay ahead of that lookup, because day 0 would otherwise read index -1.
    if (Button* b = btnClame.get()) setPressable(*b, state.waiting && state.day >= 1 &&
                                                          state.day <= static_cast<int>(state.status.size()) &&
                                                          state.status[state.day - 1] == 1);
    EventDispatcher::Instance().PostEvent(EventID::notification, state.anyAvailable() ? 20 : 21);
}

void DailyGiftContent::Claim() {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    const GiftClaim claim = claimDailyGift(table, catalogue());
    // The redraw happens whether or not anything was paid, so the button and badge match the
    // stored state even after a refused claim.
    Display();
    if (!claim.paid) return;
    showPaid(world(), tr("gift.dailyGift"), claim.shown);
    if (CanvasMenu* hub = CanvasMenu::Ins(); hub && claim.bagFull && hub->dialogSlot) {
        // isPlay is cleared before the dialog is activated, so the value is already in place when
        // the dialog opens. This happens only after a paid claim that reports a full bag.
        hub->dialogSlot->isPlay = false;
        hub->dialogSlot->object().setActive(true);
    }
}

// ---- The popup

void DailyGiftUI::LoadDataGift() {
    if (DailyGiftContent* c = calendar.get()) c->LoadData();
}

void DailyGiftUI::ShowTab(int tab) {
    if (DailyGiftContent* c = calendar.get(); c && tab == 1) c->Display();  // the gift box may have taken the day
    // Exactly one page is active for a tab from 0 to 2; any other number would hide them all and
    // leave all the buttons grey.
    for (int i = 0; i < kTabs; ++i) {
        show(tabs[i], i == tab);
        if (Button* b = tabButtons[i].get())
            if (auto* img = b->object().getComponent<UiImage>()) img->sprite = i == tab ? "button_orange" : "button_grey";
    }
}

void DailyGiftUI::onActivated() {
    PopupBase::onActivated();
    LoadDataGift();
    // LoadData does nothing after its first run, so this explicit redraw is what brings a reopened
    // popup up to date.
    if (DailyGiftContent* c = calendar.get()) c->Display();
    ShowTab(startTab);
    // startTab is good for one opening. A caller that wants another tab has to set it before
    // activating the popup each time.
    startTab = 1;
}

DailyGiftUI& buildDailyGiftUI(Object& parent) {
    RewardPanel panel = makeRewardPanel(parent, "DailyGiftUI", "@gift.title", {1100, 620});
    DailyGiftUI& ui = panel.root->addComponent<DailyGiftUI>();
    ui.content = panel.content;
    Object& content = *panel.content;
    const char* names[DailyGiftUI::kTabs] = {"@gift.tabFree", "@gift.dailyGift", "@gift.tabBox"};
    // The tab buttons are centred at x = 220, 550 and 880. The button and page with the same index
    // belong together, and ShowTab relies on that pairing.
    for (int i = 0; i < DailyGiftUI::kTabs; ++i) {
        ui.tabButtons[i] = &uiButton(content, std::string("Tab") + std::to_string(i), {220.0f + 330.0f * i, 78}, {280, 64},
                                     "button_grey", names[i], 30);
        ui.tabs[i] = &uiNode(content, std::string("TabPage") + std::to_string(i), {550, 350}, {1060, 480});
    }

    // Tab 1: fifteen days in three rows.
    Object& page = *ui.tabs[1];
    DailyGiftContent& cal = page.addComponent<DailyGiftContent>();
    ui.calendar = &cal;
    for (int d = 0; d < kGiftTotalDays; ++d) {
        // Five days to a row: d = 7 gives column 2, row 1 and so (530, 200); the last, d = 14,
        // gives (930, 330).
        const Vec2 at{130.0f + 200.0f * static_cast<float>(d % 5), 70.0f + 130.0f * static_cast<float>(d / 5)};
        UiImage& bg = uiImage(page, "Day" + std::to_string(d + 1), at, {124, 124}, "frame_normal");
        DailyGiftItemUI& cell = bg.object().addComponent<DailyGiftItemUI>();
        cell.imgBG = &bg;
        UiImage& glow = uiImage(bg.object(), "Eff", {62, 62}, {140, 140}, "", {1.0f, 0.85f, 0.25f, 0.4f});
        glow.cornerRadius = 22;
        // The glow and the tick cover the cell but take no raycasts.
        glow.raycastTarget = false;
        cell.eff = &glow.object();
        cell.txtDay = &uiText(bg.object(), "TxtDay", {62, 20}, {112, 28}, "@gift.dayCaption", 22, MenuColors::gold);
        // Two slots per cell, at x = 34 and 90. Icon and amount are added in pairs, which keeps
        // the two vectors the same length for SetData.
        for (int s = 0; s < 2; ++s) {
            const float x = 34.0f + 56.0f * static_cast<float>(s);
            cell.icons.emplace_back(&uiImage(bg.object(), "Icon" + std::to_string(s), {x, 62}, {46, 46}, "coin"));
            cell.amounts.emplace_back(&uiText(bg.object(), "Amount" + std::to_string(s), {x, 100}, {54, 26}, "", 20));
        }
        UiImage& tick = uiImage(bg.object(), "Tick", {62, 62}, {124, 124}, "", {0.05f, 0.3f, 0.05f, 0.65f});
        tick.cornerRadius = 18;
        tick.raycastTarget = false;
        uiText(tick.object(), "Mark", {62, 62}, {112, 40}, "@gift.claimed", 24, {0.6f, 1.0f, 0.6f, 1});
        cell.tick = &tick.object();
        // Cells are appended in day order because Display uses the position in this vector as the
        // day index.
        cal.cells.emplace_back(&cell);
    }
    Button& claim = uiButton(page, "BtnClame", {530, 445}, {260, 76}, "button_green", "@common.claim", 34);
    cal.btnClame = &claim;

    // Tab 0: the free rewards.
    ui.freeRewards = &buildFreeRewardList(*ui.tabs[0]);
    // Tab 2: the gift box.
    ui.giftBox = &buildGiftBox(*ui.tabs[2]);

    // The click handlers keep raw pointers to these components, so they must not run after the
    // popup is destroyed.
    DailyGiftUI* self = &ui;
    DailyGiftContent* calendar = &cal;
    claim.onClick.add([calendar] { calendar->Claim(); });
    for (int i = 0; i < DailyGiftUI::kTabs; ++i)
        ui.tabButtons[i]->onClick.add([self, i] {
            if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
            self->ShowTab(i);
        });
    panel.close->onClick.add([self, b = panel.close] { Extension::AnimateBtn(*b, [self] { self->Close(); }); });
    return ui;
}

}  // namespace fb
