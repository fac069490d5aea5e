// The daily gift popup (the hub's giftUI): tab 0 the free rewards list, tab 1 the 15-day
// calendar, tab 2 the gift box calendar over the same days. The calendar rolls its day when the menu loads (once per menu scene) and
// pays a claim at once, showing it in the reward popup.
#pragma once
#include <array>
#include <vector>

#include "data/item/ItemCatalogue.h"
#include "data/rewards/DailyGift.h"
#include "data/rewards/RewardTables.h"
#include "menu/hub/PopupBase.h"

namespace fb {

class Button;
class FreeRewardUI;
class Gift;
class Text;
class UiImage;

// One day cell of the calendar.
class DailyGiftItemUI : public Component {
public:
    Ref<UiImage> imgBG;
    std::vector<Ref<UiImage>> icons;  // one per reward slot
    std::vector<Ref<Text>> amounts;
    Ref<Text> txtDay;
    Ref<Object> tick;  // claimed
    Ref<Object> eff;   // available glow
    int idDay = 0;

    // Day index `day` in state 0, 1 or 2 with that day's rewards.
    void SetData(int day, int statusClame, const std::vector<DataDailyGiftInfo>& rewards, const DataItem& catalogue);
};

// The calendar (tab 1).
class DailyGiftContent : public Component {
public:
    std::vector<Ref<DailyGiftItemUI>> cells;  // in day order
    Ref<Button> btnClame;
    DataDailyGift table;  // "DataDailyGift", read at the first load
    bool isInIt = false;

    // Once per calendar: the first-load keys, the day roll, the display and the badge.
    void LoadData();
    // Redraws every day and the claim button; posts the badge (20 some day waits, else 21).
    void Display();
    // Pays the current day once (the claim button).
    void Claim();
};

class DailyGiftUI : public PopupBase {
public:
    static constexpr int kTabs = 3;
    std::array<Ref<Button>, kTabs> tabButtons;
    std::array<Ref<Object>, kTabs> tabs;  // [0] free rewards, [1] the calendar, [2] the gift box
    Ref<DailyGiftContent> calendar;
    Ref<FreeRewardUI> freeRewards;
    Ref<Gift> giftBox;
    int startTab = 1;  // the tab shown when it opens (then back to 1)

    // Loads the calendar (the menu calls it when it loads).
    void LoadDataGift();
    void ShowTab(int tab);
    void onActivated() override;
};

// The popup, hidden, under `parent`.
DailyGiftUI& buildDailyGiftUI(Object& parent);

}  // namespace fb
