/*
 * Builds the gift box page and runs it: buildGiftBox makes a cell per day and a hidden reveal, and
 * Gift fills the cells from the stored day state when it is activated. Claim gathers the cells'
 * rewards, lets claimGiftBox decide and pay, redraws through LoadData and only then opens the
 * reveal. Each cell holds its own GiftBoxDay, so what it shows and what a claim is offered come
 * from one place. The order of giftInfo is the order of the days.
 */
#include "menu/rewards/GiftUI.h"

#include "core/events/EventDispatcher.h"
#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "data/hero/DataControl.h"
#include "data/rewards/DailyGift.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/Dialogs.h"
#include "menu/rewards/RewardPanel.h"
#include "platform/scene/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// The days' rewards: coins rising, gems every fifth day, a weapon, an armour and a
// crystal drawn on days 7, 12 and 14.
std::vector<GiftBoxDay> giftBoxDays() {
    std::vector<GiftBoxDay> days;
    for (int d = 0; d < kGiftTotalDays; ++d) {
        GiftBoxDay day;
        // Coins run 100, 150, 200 and so on from day 1. The lines below replace the whole entry,
        // so the last one that matches a day decides its reward.
        day.value = 100 + 50 * d;
        // Days 5, 10 and 15 give 10, 20 and 30 gems: for d = 9, 10 * 10 / 5 = 20.
        if ((d + 1) % 5 == 0) day = {TypeDailyGift::gem, 10 * (d + 1) / 5};
        if (d == 6) day = {TypeDailyGift::item, 1, TypeItem::WeaponSwood, 70, 25};
        if (d == 11) day = {TypeDailyGift::item, 1, TypeItem::Skin, 60, 30};
        if (d == 13) day = {TypeDailyGift::item, 1, TypeItem::Crytal, 50, 35};
        days.push_back(day);
    }
    return days;
}

}  // namespace

void GiftInfo::SetData(int statusClame, int index, const std::vector<std::string>& iconReward) {
    // A kind that is neither gem nor item falls back to the coin icon. The index is not checked,
    // so iconReward must hold at least three names.
    const int icon = day.typeDailyGift == TypeDailyGift::gem ? 1 : day.typeDailyGift == TypeDailyGift::item ? 2 : 0;
    if (UiImage* i = imgValue.get()) i->sprite = iconReward[icon];
    if (Text* t = txtDay.get()) t->text = trf("gift.boxDay", {std::to_string(index)});
    if (Text* t = txtValue.get()) t->text = day.typeDailyGift == TypeDailyGift::item ? "?" : std::to_string(day.value);
    // State 2 shows the tick, state 1 the highlight, and state 0 neither.
    show(imgTick, statusClame == 2);
    show(currentPath, statusClame == 1);
}

void Gift::onActivated() {
    // The stored state is prepared and rolled before LoadData reads it; drawn earlier, the cells
    // would show the state from before the roll.
    prepareDailyGift();
    rollDailyGift();
    LoadData();
}

void Gift::LoadData() {
    // Asks for as many days as there are cells, because status is indexed by cell number below.
    const DailyGiftState state = readDailyGift(static_cast<int>(giftInfo.size()));
    for (size_t d = 0; d < giftInfo.size(); ++d)
        if (GiftInfo* cell = giftInfo[d].get()) cell->SetData(state.status[d], static_cast<int>(d) + 1, iconReward);
    EventDispatcher::Instance().PostEvent(EventID::notification, state.anyAvailable() ? 20 : 21);
    if (Button* b = btnClame.get()) setPressable(*b, state.waiting);
}

void Gift::Claim() {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    std::vector<GiftBoxDay> days;
    for (auto& c : giftInfo)
        if (GiftInfo* cell = c.get()) days.push_back(cell->day);
    // Stands in for the item table when there is no DataControl, so the claim still gets a valid
    // reference.
    static const DataItem empty;
    const GiftBoxClaim claim = claimGiftBox(days, DataControl::Ins() ? DataControl::Ins()->dataItem : empty);
    // Redraws even when nothing was paid, so the cells and the button match the stored state
    // either way.
    LoadData();
    if (!claim.paid) return;
    if (CanvasMenu* hub = CanvasMenu::Ins()) {
        hub->SetTextCoin();
        if (claim.bagFull && hub->dialogSlot) {
            hub->dialogSlot->isPlay = false;
            hub->dialogSlot->object().setActive(true);
        }
    }
    if (UiImage* i = imgItem.get()) i->sprite = claim.shown.icon;
    if (Text* t = txtValue2.get()) t->text = "+" + std::to_string(claim.shown.value);
    show(popupClame, true);
}

Gift& buildGiftBox(Object& page) {
    Gift& gift = page.addComponent<Gift>();
    const std::vector<GiftBoxDay> days = giftBoxDays();
    for (int d = 0; d < kGiftTotalDays; ++d) {
        // Five cells to a row: day 8 (d = 7) lands in column 2, row 1, at x 530, y 200.
        const Vec2 at{130.0f + 200.0f * static_cast<float>(d % 5), 70.0f + 130.0f * static_cast<float>(d / 5)};
        UiImage& bg = uiImage(page, "Box" + std::to_string(d + 1), at, {124, 124}, "panel_steel");
        GiftInfo& cell = bg.object().addComponent<GiftInfo>();
        cell.day = days[d];
        UiImage& glow = uiImage(bg.object(), "CurrentPath", {62, 62}, {140, 140}, "", {1.0f, 0.85f, 0.25f, 0.4f});
        glow.cornerRadius = 22;
        glow.raycastTarget = false;
        cell.currentPath = &glow.object();
        cell.txtDay = &uiText(bg.object(), "TxtDay", {62, 20}, {112, 28}, "@gift.boxDayCaption", 22, MenuColors::gold);
        cell.imgValue = &uiImage(bg.object(), "ImgValue", {62, 62}, {50, 50}, "coin");
        cell.txtValue = &uiText(bg.object(), "TxtValue", {62, 100}, {100, 26}, "", 22);
        UiImage& tick = uiImage(bg.object(), "ImgTick", {62, 62}, {124, 124}, "", {0.05f, 0.3f, 0.05f, 0.65f});
        tick.cornerRadius = 18;
        tick.raycastTarget = false;
        uiText(tick.object(), "Mark", {62, 62}, {112, 40}, "@gift.claimed", 24, {0.6f, 1.0f, 0.6f, 1});
        cell.imgTick = &tick.object();
        gift.giftInfo.emplace_back(&cell);
    }
    Button& claim = uiButton(page, "BtnClameBox", {530, 445}, {260, 76}, "button_green", "@gift.open", 34);
    gift.btnClame = &claim;

    // The reveal over the calendar.
    UiImage& reveal = uiImage(page, "PopupClame", {530, 240}, {1060, 480}, "", {0, 0, 0, 0.7f});
    reveal.cornerRadius = 20;
    gift.popupClame = &reveal.object();
    UiImage& frame = uiImage(reveal.object(), "Frame", {530, 190}, {180, 180}, "frame_legendary");
    gift.imgItem = &uiImage(frame.object(), "ImgItem", {90, 90}, {120, 120}, "coin");
    gift.txtValue2 = &uiText(reveal.object(), "TxtValue2", {530, 320}, {240, 50}, "", 40, MenuColors::gold);
    Button& get = uiButton(reveal.object(), "BtnGet", {530, 410}, {220, 76}, "button_green", "@gift.get", 34);
    gift.btnGet = &get;
    // Hidden until a paid claim opens it; Get hides it again after the button's animation.
    reveal.object().setActive(false);

    Gift* self = &gift;
    claim.onClick.add([self] { self->Claim(); });
    get.onClick.add([self, &get] { Extension::AnimateBtn(get, [self] { show(self->popupClame, false); }); });
    return gift;
}

}  // namespace fb
