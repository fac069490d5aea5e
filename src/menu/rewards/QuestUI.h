// The achievements popup (Quest, the hub's questUI) and the daily quests popup
// (DailyQuestUI). Both only show and claim: the counting is QuestCounter's, in every
// scene. A claim pays at once (one save step) and shows what it paid.
#pragma once
#include <vector>

#include "core/events/TypeQuest.h"
#include "menu/hub/PopupBase.h"

namespace fb {

class Button;
class Text;
class UiImage;

// One achievement row.
class QuestInfo : public Component {
public:
    TypeQuest typeQuest = TypeQuest::breaker1;
    Ref<Text> txtDes, txtCost, txtRatio;
    Ref<UiImage> imgValue;  // coin or gem
    Ref<UiImage> slider;    // the progress fill
    Ref<Button> btnClame;
    Ref<Object> done;
};

class Quest : public PopupBase {
public:
    std::vector<Ref<QuestInfo>> rows;  // one per achievement of the table
    std::string iconGem = "gem", iconCoin = "coin";

    void onActivated() override;
    // Redraws every row and posts the badge (30 something to claim, else 31).
    void Redraw();
    void Claim(TypeQuest type);
};

// One daily quest row.
class DailyQuestInfo : public Component {
public:
    int id = 0;
    Ref<Text> txtDes, txtReward;
    Ref<UiImage> imgIcon, imgReward;
    Ref<Button> btnClame;
    Ref<Object> rewarded;  // the claimed mark
};

class DailyQuestUI : public PopupBase {
public:
    std::vector<Ref<DailyQuestInfo>> rows;
    std::vector<std::string> iconReward = {"coin", "gem"};

    void onActivated() override;
    void onDeactivated() override;
    // The day's reset, the all-done quest, every row and the badge (40 / 41).
    void Redraw();
    void Claim(int id);
};

// The popups, hidden, under `parent` (their rows from the counter's tables).
Quest& buildQuestUI(Object& parent);
DailyQuestUI& buildDailyQuestUI(Object& parent);

}  // namespace fb
