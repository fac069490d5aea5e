/*
 * Shows the achievements and the daily quests as rows and pays their claims. Both popups work
 * alike: the builder makes rows from the counter's table and stores only a type or id in each, and
 * Redraw looks the entry up again, reads its saved state and fills the widgets. A claim goes
 * through the data layer, then Redraw, and shows the reward popup only if something was paid. The
 * rows keep no progress of their own, so Redraw has to run after a change of state for them to
 * show it.
 */
#include "menu/rewards/QuestUI.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventDispatcher.h"
#include "core/lang/LanguageManager.h"
#include "core/save/PrefsKeys.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "data/hero/DataControl.h"
#include "data/rewards/QuestCounter.h"
#include "data/rewards/QuestTexts.h"
#include "data/rewards/Quests.h"
#include "menu/rewards/RewardPanel.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

// Gives a default-made table when no QuestCounter exists, so callers need no null check. It is
// static because a reference to it is returned.
const AchievementData& achievements() {
    static const AchievementData empty;
    return QuestCounter::Ins() ? QuestCounter::Ins()->achievements : empty;
}
const DailyQuestData& dailyQuests() {
    static const DailyQuestData empty;
    return QuestCounter::Ins() ? QuestCounter::Ins()->dailyQuests : empty;
}

// "text" with `mark` replaced by the coloured "count/ target".
std::string progressText(const std::string& text, char mark, int count, int target, bool reached) {
    // Red until the target is reached, then green. With mark '*', count 3 and target 10, "Win *
    // fights" shows a red 3 and a green 10 where the star was.
    const std::string colour = reached ? " <color=#00ff00ff>" : " <color=#ff0000ff>";
    const std::string progress =
        colour + std::to_string(count) + "</color>/ <color=#00ff00ff>" + std::to_string(target) + "</color>";
    std::string out = text;
    // Only the first mark is replaced; a text without one comes back unchanged.
    if (size_t at = out.find(mark); at != std::string::npos) out.replace(at, 1, progress);
    return out;
}

ItemClameInfo paidSlot(bool gem, int amount) {
    // Without DataControl the slot falls back to the plain frame, so a paid claim can still be
    // shown.
    const DataItem* items = DataControl::Ins() ? &DataControl::Ins()->dataItem : nullptr;
    const TypeDailyGift kind = gem ? TypeDailyGift::gem : TypeDailyGift::coin;
    return {items ? items->FindBoundItem(kind, TypeItemDetail::None) : "frame_normal", gem ? "gem" : "coin", amount};
}

}  // namespace

// ---- Achievements

void Quest::onActivated() {
    PopupBase::onActivated();
    Preferences& prefs = Preferences::global();
    // Runs on the first opening only: the stored key is set to 1 before the two quest events are
    // posted, so later openings skip them. Redraw follows the posts.
    if (prefs.getInt(PrefsKeys::FisrtPlayerHero) == 0) {
        prefs.setInt(PrefsKeys::FisrtPlayerHero, 1);
        EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::SohuuHero);
        EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::morePower1);
    }
    Redraw();
}

void Quest::Redraw() {
    const AchievementData& table = achievements();
    for (auto& r : rows) {
        QuestInfo* row = r.get();
        const Achievement* a = row ? table.GetAchievement(row->typeQuest) : nullptr;
        // A row whose type the table doesn't know keeps what it last showed, and so does one
        // without a current detail.
        if (!a) continue;
        const AchievementState s = readAchievement(*a);
        if (!s.detail) continue;
        // At least 1, so the division for the bar below can't be by zero.
        const int target = std::max(s.detail->max, 1);
        // Progress past the target is cut off: 7 of 5 reads 5 of 5 and fills the bar.
        const int count = std::min(s.current, target);
        if (Text* t = row->txtDes.get()) t->text = progressText(achievementDescription(*a), '*', count, target, count == target);
        if (Text* t = row->txtCost.get()) t->text = std::to_string(s.detail->cost);
        if (UiImage* i = row->imgValue.get()) i->sprite = s.detail->typeReward == TypeReward::Coin ? iconCoin : iconGem;
        const float fill = std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.0f, 1.0f);
        if (UiImage* bar = row->slider.get()) bar->fillAmount = fill;
        // Rounded to the nearest whole percent: 1 of 3 gives a fill of 0.333 and reads 33%.
        if (Text* t = row->txtRatio.get()) t->text = " <color=#00ff00ff>" + std::to_string(static_cast<int>(std::lround(fill * 100))) + "%</color>";
        if (Button* b = row->btnClame.get()) {
            // The button and the done mark share one spot, so exactly one of them is shown. An
            // unfinished achievement keeps its button, dimmed and not pressable.
            b->object().setActive(!s.completed);
            setPressable(*b, s.claimable && !s.completed);
        }
        if (Object* d = row->done.get()) d->setActive(s.completed);
    }
    // Counted over the table, not over the rows, so the badge doesn't depend on which rows were
    // drawn.
    EventDispatcher::Instance().PostEvent(EventID::notification, claimableAchievements(table) > 0 ? 30 : 31);
}

void Quest::Claim(TypeQuest type) {
    const Achievement* a = achievements().GetAchievement(type);
    if (!a) return;
    // Read before the claim, because the popup must show the reward of the step being claimed, not
    // of whatever is current afterwards.
    const AchievementState s = readAchievement(*a);
    // The check of detail comes first, so a paid claim also means detail can be read below.
    const bool paid = s.detail && claimAchievement(achievements(), type);
    Redraw();
    if (!paid) return;
    showPaid(world(), tr("quest.achievement"), {paidSlot(s.detail->typeReward == TypeReward::Gem, s.detail->cost)});
}

Quest& buildQuestUI(Object& parent) {
    RewardPanel panel = makeRewardPanel(parent, "QuestUI", "@quest.achievements", {1160, 640});
    Quest& ui = panel.root->addComponent<Quest>();
    ui.content = panel.content;
    Quest* self = &ui;
    const AchievementData& table = achievements();
    // Two columns of five, so at most ten rows are made. The eighth entry (i = 7) goes to column
    // 1, row 2, at x 860, y 322.
    for (size_t i = 0; i < table.listAchievement.size() && i < 10; ++i) {
        const Achievement& a = table.listAchievement[i];
        const Vec2 at{300.0f + 560.0f * static_cast<float>(i / 5), 110.0f + 106.0f * static_cast<float>(i % 5)};
        UiImage& bg = uiImage(*panel.content, "Achievement" + std::to_string(i + 1), at, {540, 96}, "panel_steel");
        QuestInfo& row = bg.object().addComponent<QuestInfo>();
        row.typeQuest = a.typeQuest;
        uiText(bg.object(), "TxtName", {150, 18}, {280, 30}, "@" + achievementNameKey(a), 26, MenuColors::gold, Align::Left);
        row.txtDes = &uiText(bg.object(), "TxtDes", {170, 50}, {320, 30}, "", 22, MenuColors::cream, Align::Left);
        UiImage& back = uiImage(bg.object(), "SliderBack", {150, 80}, {280, 14}, "", {0, 0, 0, 0.6f});
        back.cornerRadius = 7;
        // Two units shorter than its back at either end, which leaves a dark rim; Redraw sets
        // fillAmount from 0 to 1.
        UiImage& fill = uiImage(back.object(), "Slider", {140, 7}, {276, 10}, "", {0.35f, 0.9f, 0.35f, 1});
        fill.cornerRadius = 5;
        fill.fill = FillMethod::Horizontal;
        row.slider = &fill;
        row.txtRatio = &uiText(bg.object(), "TxtRatio", {326, 80}, {60, 26}, "", 20);
        row.imgValue = &uiImage(bg.object(), "ImgValue", {384, 34}, {44, 44}, "coin");
        row.txtCost = &uiText(bg.object(), "TxtCost", {384, 74}, {56, 26}, "", 22);
        Button& claim = uiButton(bg.object(), "BtnClame", {468, 48}, {120, 64}, "button_green", "@common.claim", 24);
        row.btnClame = &claim;
        row.done = &uiText(bg.object(), "Done", {468, 48}, {120, 50}, "@quest.done", 28, {0.6f, 1.0f, 0.6f, 1}).object();
        // Copied so that the handler holds the value itself and not a reference into the table.
        const TypeQuest type = a.typeQuest;
        claim.onClick.add([self, type] { self->Claim(type); });
        ui.rows.emplace_back(&row);
    }
    panel.close->onClick.add([self, b = panel.close] { Extension::AnimateBtn(*b, [self] { self->Close(); }); });
    return ui;
}

// ---- Daily quests

void DailyQuestUI::onActivated() {
    PopupBase::onActivated();
    Redraw();
}

void DailyQuestUI::onDeactivated() {
    PopupBase::onDeactivated();
    // Posts the badge again as the popup closes, from the stored state at that moment.
    EventDispatcher::Instance().PostEvent(EventID::notification, claimableDailyQuests(dailyQuests()) > 0 ? 40 : 41);
}

void DailyQuestUI::Redraw() {
    const DailyQuestData& table = dailyQuests();
    // The reset comes first, then the all-done quest, then the rows. Read in another order, the
    // rows or the all-done quest could still reflect the day before.
    checkDailyReset(table);
    refreshAllDoneQuest(table);
    for (auto& r : rows) {
        DailyQuestInfo* row = r.get();
        const DailyQuestDataInfo* q = row ? table.Find(row->id) : nullptr;
        if (!q) continue;
        const DailyQuestState s = readDailyQuest(*q);
        // Only the shown number is capped at maxValue; whether the quest is done comes from the
        // state, not from this count.
        const int shown = std::min(s.progress, q->maxValue);
        if (Text* t = row->txtDes.get())
            t->text = q->isShowDetail ? progressText(dailyQuestText(*q), '@', shown, q->maxValue, s.done) : dailyQuestText(*q);
        if (Text* t = row->txtReward.get()) t->text = std::to_string(q->reward);
        // Any kind other than gem shows the coin, so iconReward needs two names, coin first.
        if (UiImage* i = row->imgReward.get()) i->sprite = iconReward[q->typeQuest == TypeDailyGift::gem ? 1 : 0];
        if (Button* b = row->btnClame.get()) {
            // A claimed quest swaps its button for the claimed mark in the same place; an
            // unfinished one keeps the button but can't be pressed.
            b->object().setActive(!s.claimed);
            setPressable(*b, s.done && !s.claimed);
        }
        if (Object* m = row->rewarded.get()) m->setActive(s.claimed);
    }
    EventDispatcher::Instance().PostEvent(EventID::notification, claimableDailyQuests(table) > 0 ? 40 : 41);
}

void DailyQuestUI::Claim(int id) {
    const DailyQuestDataInfo* q = dailyQuests().Find(id);
    // An unknown id pays nothing, and paid can be true only when q was found, so q is read below
    // without another check.
    const bool paid = q && claimDailyQuest(dailyQuests(), id);
    Redraw();
    if (!paid) return;
    showPaid(world(), tr("quest.dailyQuest"), {paidSlot(q->typeQuest == TypeDailyGift::gem, q->reward)});
}

DailyQuestUI& buildDailyQuestUI(Object& parent) {
    RewardPanel panel = makeRewardPanel(parent, "DailyQuestUI", "@quest.dailyQuests", {980, 620});
    DailyQuestUI& ui = panel.root->addComponent<DailyQuestUI>();
    ui.content = panel.content;
    DailyQuestUI* self = &ui;
    const DailyQuestData& table = dailyQuests();
    // One column with room for five rows, the last (i = 4) at y 526; further table entries get no
    // row.
    for (size_t i = 0; i < table.listDaily.size() && i < 5; ++i) {
        const DailyQuestDataInfo& q = table.listDaily[i];
        UiImage& bg = uiImage(*panel.content, "DailyQuest" + std::to_string(i + 1), {490, 110.0f + 104.0f * static_cast<float>(i)},
                              {900, 94}, "panel_steel");
        DailyQuestInfo& row = bg.object().addComponent<DailyQuestInfo>();
        row.id = q.id;
        row.imgIcon = &uiImage(bg.object(), "ImgIcon", {56, 47}, {68, 68}, q.icon);
        row.txtDes = &uiText(bg.object(), "TxtDes", {340, 47}, {480, 40}, "", 26, MenuColors::cream, Align::Left);
        row.imgReward = &uiImage(bg.object(), "ImgReward", {630, 47}, {52, 52}, "coin");
        row.txtReward = &uiText(bg.object(), "TxtReward", {700, 47}, {80, 36}, "", 28);
        Button& claim = uiButton(bg.object(), "BtnClame", {820, 47}, {140, 68}, "button_green", "@common.claim", 26);
        row.btnClame = &claim;
        row.rewarded = &uiText(bg.object(), "Rewarded", {820, 47}, {140, 50}, "@gift.claimed", 26, {0.6f, 1.0f, 0.6f, 1}).object();
        // The handler looks the quest up by this id at each press, so it keeps no pointer to the
        // table entry.
        const int id = q.id;
        claim.onClick.add([self, id] { self->Claim(id); });
        ui.rows.emplace_back(&row);
    }
    panel.close->onClick.add([self, b = panel.close] { Extension::AnimateBtn(*b, [self] { self->Close(); }); });
    return ui;
}

}  // namespace fb
