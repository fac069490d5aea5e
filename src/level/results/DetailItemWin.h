// One dropped item's details on the win panel, with the offer to sell it at once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace fb {

class Button;
class Text;
class UiImage;
class Win;
struct ItemInfo;

class DetailItemWin : public Component {
public:
    Ref<UiImage> imgSlot, imgIcon;
    Ref<Text> txtName, txtDamage, txtHp, txtHit, txtRate, txtCoin;
    Ref<Button> btnSell, btnClose;
    Ref<Win> win;
    std::vector<std::string> iconSlot = {"frame_normal", "frame_rare", "frame_legendary"};
    int64_t coin = 0;  // sell price
    int id = 0;        // slot index

    void SetData(const ItemInfo& itemInfo, int slot);
    void Sell();

    void onStart() override;
};

}  // namespace fb
