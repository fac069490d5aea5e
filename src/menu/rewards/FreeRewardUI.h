// The free rewards list: one row per entry of "DataFreeReward", each claimed by watching
// a rewarded video; every row after the first waits its own delay once the previous one
// was claimed. The countdowns read the stored stamps every frame, so closing the list or
// killing the game never restarts a wait.
#pragma once
#include <vector>

#include "data/rewards/RewardTables.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;

class FreeRewardRowUI : public Component {
public:
    int id = 0;
    Ref<Button> btnFree;
    Ref<Text> txtTitle;
    Ref<Object> timerPanel;
    Ref<Text> txtTime;
    Ref<Object> claimedMark;
};

class FreeRewardUI : public Component {
public:
    FreeRewardData data;  // read when the list is built
    std::vector<Ref<FreeRewardRowUI>> rows;

    void onActivated() override;
    void onUpdate() override;
    // Redraws every row from the stored state.
    void Refresh();
    // Row i's button: a rewarded video, and the row paid only when it completes.
    void OnClickFree(int i);
    // Pays row i (the video completed); true when it paid.
    bool Claim(int i);
};

// The list under `parent` (a tab page), its rows built from the table.
FreeRewardUI& buildFreeRewardList(Object& parent);

}  // namespace fb
