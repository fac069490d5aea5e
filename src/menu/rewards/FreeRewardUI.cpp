/*
 * Shows the free reward rows and pays a row after its rewarded video completes.
 * buildFreeRewardList creates the rows from the table, and Refresh sets each row's timer, mark and
 * button from readFreeRow. A tap goes through OnClickFree to the ad service, whose callback leads
 * to Claim. The rows hold only an id and widget refs, so the stored state can be redrawn at any
 * moment.
 */
#include "menu/rewards/FreeRewardUI.h"

#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/DataControl.h"
#include "data/rewards/FreeRewards.h"
#include "menu/rewards/RewardPanel.h"
#include "platform/scene/World.h"
#include "platform/store/Resources.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/API.h"

namespace fb {

namespace {

// The static fallback keeps the returned reference valid while there is no DataControl.
const DataItem& catalogue() {
    static const DataItem empty;
    return DataControl::Ins() ? DataControl::Ins()->dataItem : empty;
}

// The rows' titles: "1ST" ... "5TH".
constexpr const char* kRowTitles[] = {"@free.row1", "@free.row2", "@free.row3", "@free.row4", "@free.row5"};

}  // namespace

void FreeRewardUI::onActivated() {
    // The reset check runs first so that the rows are drawn from the state it leaves.
    checkFreeRewardReset(static_cast<int>(data.listData.size()));
    Refresh();
}

void FreeRewardUI::onUpdate() { Refresh(); }

void FreeRewardUI::Refresh() {
    for (auto& r : rows) {
        FreeRewardRowUI* row = r.get();
        if (!row) continue;
        // The row's own id selects the table entry, not its position in rows.
        const FreeRow state = readFreeRow(data, row->id);
        const bool counting = state.state == FreeRowState::Counting;
        if (Object* t = row->timerPanel.get()) t->setActive(counting);
        if (Text* t = row->txtTime.get(); t && counting) t->text = countdownText(state.secondsLeft);
        if (Object* m = row->claimedMark.get()) m->setActive(state.state == FreeRowState::Claimed);
        if (Button* b = row->btnFree.get()) {
            // Exactly one of timer, claimed mark and button is visible. A row that is neither
            // counting, claimed nor available keeps its button in view, but it cannot be pressed.
            b->object().setActive(!counting && state.state != FreeRowState::Claimed);
            setPressable(*b, state.state == FreeRowState::Available);
        }
    }
}

void FreeRewardUI::OnClickFree(int i) {
    // The state is read again at the tap, so a row that is not available never starts a video.
    if (readFreeRow(data, i).state != FreeRowState::Available) return;
    API* api = API::Instance();
    if (!api) return;
    // The video may outlast the list, so the callback goes through a Ref and checks it before
    // claiming. An unfinished video pays nothing.
    Ref<FreeRewardUI> self(this);
    api->ShowReward(Ref<Component>(this), [self, i](bool completed) {
        if (FreeRewardUI* ui = self.get(); ui && completed) ui->Claim(i);
    });
}

bool FreeRewardUI::Claim(int i) {
    const std::vector<ItemClameInfo> shown = claimFreeRow(data, i, catalogue());
    // Refresh runs before the empty check, so the row is brought up to date even when nothing was
    // paid and no popup follows.
    Refresh();
    if (shown.empty()) return false;
    showPaid(world(), tr("free.title"), shown);
    return true;
}

FreeRewardUI& buildFreeRewardList(Object& parent) {
    FreeRewardUI& ui = parent.addComponent<FreeRewardUI>();
    ui.data = loadRewardTable<FreeRewardData>(Resources::global(), RewardTablePaths::DataFreeReward);
    FreeRewardUI* self = &ui;
    // The limit of five matches kRowTitles; a sixth entry would read past that array. Rows are 96
    // apart and 86 high, so the last one is centred at y = 40 + 96 * 4 = 424.
    for (size_t i = 0; i < ui.data.listData.size() && i < 5; ++i) {
        const float y = 40.0f + 96.0f * static_cast<float>(i);
        UiImage& bg = uiImage(parent, "Row" + std::to_string(i + 1), {530, y}, {1000, 86}, "panel_steel");
        FreeRewardRowUI& row = bg.object().addComponent<FreeRewardRowUI>();
        row.id = static_cast<int>(i);
        row.txtTitle = &uiText(bg.object(), "TxtTitle", {80, 43}, {130, 60}, kRowTitles[i], 38, MenuColors::gold);
        const auto& rewards = ui.data.listData[i].listData;
        // At most five rewards fit a row, centred from x = 240 to 240 + 130 * 4 = 760.
        for (size_t c = 0; c < rewards.size() && c < 5; ++c) {
            const RewardInfo& r = rewards[c];
            const float x = 240.0f + 130.0f * static_cast<float>(c);
            UiImage& cell = uiImage(bg.object(), "Cell" + std::to_string(c), {x, 43}, {76, 76},
                                    catalogue().FindBoundItem(r.typeReward, TypeItemDetail::None));
            uiImage(cell.object(), "Icon", {38, 36}, {56, 56}, r.icon);
            // Rewards of type bosster show their icon without an amount.
            if (r.typeReward != TypeDailyGift::bosster)
                uiText(bg.object(), "Amount" + std::to_string(c), {x + 62, 43}, {70, 34}, "x" + std::to_string(r.reward),
                       26);
        }
        // The button, timer and claimed text share the centre (880, 43), which works because
        // Refresh shows only one of them.
        Button& free = uiButton(bg.object(), "BtnFree", {880, 43}, {190, 68}, "button_green", "@free.watch", 30);
        row.btnFree = &free;
        UiImage& timer = uiImage(bg.object(), "Timer", {880, 43}, {190, 68}, "", {0, 0, 0, 0.55f});
        timer.cornerRadius = 20;
        row.timerPanel = &timer.object();
        row.txtTime = &uiText(timer.object(), "TxtTime", {95, 34}, {170, 54}, "00:00", 34, MenuColors::cream);
        Text& done = uiText(bg.object(), "Claimed", {880, 43}, {190, 60}, "@gift.claimed", 30, {0.6f, 1.0f, 0.6f, 1});
        row.claimedMark = &done.object();
        // The id is copied into the handler by value, since the loop's locals are gone when the
        // button is tapped.
        const int id = row.id;
        free.onClick.add([self, id] {
            if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
            self->OnClickFree(id);
        });
        ui.rows.emplace_back(&row);
    }
    return ui;
}

}  // namespace fb
