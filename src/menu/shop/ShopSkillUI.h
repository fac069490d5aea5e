// The shop's booster tab: one row per booster with its stock, its free video (once per
// kind), its gem price and the tick that picks it for the next level (three at most).
#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;
class UiImage;

struct ShopSkillInfo {
    Ref<Text> txtName, txtDescript, txtCost, txtCount;
    Ref<UiImage> imgIcon, iconTick;
    Ref<Button> btnGem, btnVideo, btnTick;
    int id = 0;
    int cost = 0;
};

class ShopSkillUI : public Component {
public:
    std::vector<ShopSkillInfo> listSkill;

    void onActivated() override;
    void onDeactivated() override;
    // Redraws row i from the catalogue and the stock.
    void UpdateDataBuy(int i);
    void OnClickGem(int i);
    void OnClickVideo(int i);
    void OnClickTick(int i);
    int FindTicked() const;
};

}  // namespace fb
