// A popup that presents rewards already credited (a payout, a gift): a glowing row of
// reward slots and Claim, which closes it.
#pragma once
#include <vector>

#include "data/rewards/RewardSlots.h"
#include "menu/hub/PopupBase.h"

namespace fb {

class Text;
class World;

class RewardPopup : public PopupBase {
public:
    Ref<Text> txtTitle;
    Ref<Object> row;  // parent of the slots

    // Shows the rewards under a title.
    void Show(const std::string& title, const std::vector<ItemClameInfo>& rewards);
};

// The popup, hidden, under `parent`.
RewardPopup& buildRewardPopup(Object& parent);
// The scene's popup, shown or hidden (World::find sees only shown objects); null without one.
RewardPopup* findRewardPopup(World& world);

}  // namespace fb
