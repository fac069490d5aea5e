// The gift box calendar (Gift): fifteen days with the rewards set here (coins, gems, an
// item drawn at the claim), over the daily gift's day state, so a day claimed in either
// calendar is claimed in both. Its claim pays at once and reveals what it paid; Get only
// closes the reveal.
#pragma once
#include <vector>

#include "data/rewards/GiftBox.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;
class UiImage;

// One day cell.
class GiftInfo : public Component {
public:
    Ref<UiImage> imgValue;
    Ref<Text> txtValue, txtDay;
    Ref<Object> imgTick;      // claimed
    Ref<Object> currentPath;  // the available day's highlight
    GiftBoxDay day;

    // State 0, 1 or 2 for day number `index` (1-based).
    void SetData(int statusClame, int index, const std::vector<std::string>& iconReward);
};

class Gift : public Component {
public:
    std::vector<Ref<GiftInfo>> giftInfo;  // the days in order
    std::vector<std::string> iconReward = {"coin", "gem", "frame_legendary"};  // [0] coin, [1] gem, [2] item
    Ref<Button> btnClame;
    Ref<Object> popupClame;  // the reveal
    Ref<UiImage> imgItem;
    Ref<Text> txtValue2;
    Ref<Button> btnGet;

    void onActivated() override;
    // Redraws every day and the claim button; posts the gift badge.
    void LoadData();
    void Claim();
};

// The calendar under `parent` (a tab page), with the days' rewards.
Gift& buildGiftBox(Object& parent);

}  // namespace fb
