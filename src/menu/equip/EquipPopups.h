// The equipment screen's popups: the item upgrade with its cost and stat preview, the
// item effect, the multi-select sale's confirmation, the single-item sale and the bag
// slot purchase. Each is a PopupBase (on the popup stack while shown).
#pragma once
#include <cstdint>
#include <string>

#include "data/item/Bag.h"
#include "menu/hub/PopupBase.h"

namespace fb {

class Button;
class EquipStatic;
class Text;
class UiImage;

// The four stat lines of an item at a level: damage, hp, crit damage, crit rate.
struct ItemStats {
    int damage = 0, hp = 0, critHit = 0, critRate = 0;
};
ItemStats itemStats(const DataItemInfo2& entry, int level);

class EquipUpgrade : public PopupBase {
public:
    Ref<EquipStatic> panel;
    Ref<Button> btnUprade, btnCancel;
    Ref<Text> txtName, txtLevel, txtDmg, txtHp, txtCritHit, txtCritRate, txtCost, txtMax;
    Ref<UiImage> imgIcon, imgClass;
    Ref<Object> effSuccess;  // the success burst
    int level = 0;

    void onActivated() override;
    // Fills the popup for the panel's selected item.
    void Init();
    void OnClickUpgrade();
};

class EquipAddEffect : public PopupBase {
public:
    Ref<EquipStatic> panel;
    Ref<Text> txtEffect;
    Ref<UiImage> imgIcon;
    void onActivated() override;
};

class SellItemPopup : public PopupBase {
public:
    Ref<EquipStatic> panel;
    Ref<Text> txtCoin;
    int64_t coinSell = 0;  // what the ticked items sell for, as shown
    void onActivated() override;
};

class SellItemUI : public PopupBase {
public:
    Ref<EquipStatic> panel;
    Ref<Text> txtName, txtLevel, txtDmg, txtHp, txtCritHit, txtCritRate, txtCost, txtGrade;
    Ref<UiImage> imgIcon;
    void onActivated() override;
};

class BuySlotITem : public PopupBase {
public:
    Ref<EquipStatic> panel;
    Ref<Text> txtBuy;
    void onActivated() override;
    void OnClickYes();
};

}  // namespace fb
