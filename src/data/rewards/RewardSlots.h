// Reward records and the slot widgets several reward screens share.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class ParticleSystem;
class Text;
class UiImage;
struct ItemInfo;

// One received reward as the reward list shows it.
struct ItemClameInfo {
    std::string bg;    // frame sprite
    std::string icon;  // icon sprite
    int value = 0;     // the amount shown; 0 hides it
    bool isSetNaveTive = false;  // size the icon from the sprite rather than natively
};

// One gift-code reward slot: a frame, an icon and "+value".
class ItemGiftCodeInfo : public Component {
public:
    Ref<UiImage> imgBg, imgItem;
    Ref<Text> txtValue;

    // The value text shows only for a value above 0.
    void Init(const std::string& icon, const std::string& bg, int value);
};

// One slot of the level-win reward row.
class ItemCollectInfo : public Component {
public:
    Ref<Object> effRare, effLeg;  // glows of a rare / legendary item
    Ref<Button> btn;
    Ref<UiImage> imgIcon, imgType;
    const ItemInfo* itemInfo = nullptr;  // the item shown, or none
    bool isNull = true;
    Ref<ParticleSystem> eff;

    void onActivated() override;
    // Shows an item: the rarity frame iconSlot[rarity - 1], its icon, its glow and the
    // collector quest events for rare and legendary items.
    void SetData(const ItemInfo& item, const std::vector<std::string>& iconSlot);
    void SetEmty();
};

}  // namespace fb
