/*
 * Fills the equipment screen's popups and carries out the item upgrade and the slot purchase. Each
 * popup reads its subject from the panel when it is shown, so the selection, the ticks or the tab
 * must be in place before activation. The upgrade and single-sale popups return early, keeping
 * their earlier texts, when the item or its catalogue entry is missing. A completed upgrade or
 * purchase updates the hub's coin text and refreshes the panel, while the sale popups only display
 * figures.
 */
#include "menu/equip/EquipPopups.h"

#include <algorithm>

#include "core/art/GameArt.h"
#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "data/hero/Armory.h"
#include "data/hero/DataControl.h"
#include "data/item/BagSpace.h"
#include "data/item/DataTexts.h"
#include "data/wallet/Wallet.h"
#include "menu/equip/EquipStatic.h"
#include "menu/equip/GridSlotUI.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/Dialogs.h"
#include "menu/hub/UiParticles.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void play(TypeClip clip) {
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayClip(clip);
}
// Hands the hub's dialog the currency that ran short: the item upgrade passes 0, the slot
// purchase, priced in gems, passes 1. Without a hub or a dialog nothing happens.
void notEnough(int currency) {
    if (CanvasMenu* hub = CanvasMenu::Ins(); hub && hub->dialogBuyCoin) hub->dialogBuyCoin->SetText(currency);
}
// Null when there is no DataControl or the catalogue has no such item; callers test for it before
// they read the item.
const ItemInfo* catalogueItem(const BagItem& s) {
    DataControl* data = DataControl::Ins();
    return data ? data->dataItem.FindItem(s.id2, s.typeItem, s.typeItemDetail) : nullptr;
}
// The item's icon, tinted by rarity, and its frame (the icon's parent) in the rarity's frame.
void setIcon(const Ref<UiImage>& img, const BagItem& s) {
    const ItemInfo* item = catalogueItem(s);
    if (!img || !item) return;
    static const char* kFrames[] = {"frame_normal", "frame_rare", "frame_legendary"};
    // The rarity is clamped to 1..3 before it becomes an index, so 3 picks frame_legendary at
    // index 2, and a value outside the range takes the nearest frame instead of reading past the
    // array.
    if (Object* parent = img->object().parent())
        if (UiImage* frame = parent->getComponent<UiImage>())
            frame->sprite = kFrames[std::clamp(static_cast<int>(s.typeItemDetail), 1, 3) - 1];
    img->sprite = item->icon;
    img->color = rarityTint(s.typeItemDetail == TypeItemDetail::Legendary ? Rarity::Legendary
                            : s.typeItemDetail == TypeItemDetail::Rare    ? Rarity::Rare
                                                                          : Rarity::Normal);
}
std::string green(const std::string& s) { return "<color=#00FF34FF>" + s + "</color>"; }
// With now 10, next 12 and unit "%", the label is followed by "10% =>  12%", the current value in
// green and the next in red.
std::string preview(const std::string& label, int now, int next, const char* unit = "") {
    return label + green(std::to_string(now) + unit) + " =>  <color=#DE0307FF>" + std::to_string(next) + unit +
           "</color>";
}

}  // namespace

// An item the catalogue does not know gives four zeros. The level comes from the argument, not
// from entry.level, which lets the upgrade popup ask for the next level with the same entry.
ItemStats itemStats(const DataItemInfo2& entry, int level) {
    ItemStats s;
    DataControl* data = DataControl::Ins();
    const ItemInfo* item = data ? data->dataItem.FindItem(entry.id2, entry.typeItem, entry.typeItemDetail) : nullptr;
    if (!item) return s;
    // The bonus the hero gets in a level (the tables' element L is level L).
    const int at = level;
    s.damage = data->GetDamageUpgrade(entry.typeItem, *item, at);
    s.hp = data->GetHpUpgrade(entry.typeItem, *item, at);
    s.critHit = data->GetHitUpgrade(entry.typeItem, *item, at);
    s.critRate = data->GetRateUpgrade(entry.typeItem, *item, at);
    return s;
}

// ---- EquipUpgrade

void EquipUpgrade::onActivated() {
    PopupBase::onActivated();
    Init();
}

// Runs on opening and again after a paid upgrade, so everything is read afresh from the selected
// slot.
void EquipUpgrade::Init() {
    EquipStatic* p = panel.get();
    BagItem* s = p ? p->selected() : nullptr;
    DataControl* data = DataControl::Ins();
    const ItemInfo* item = s ? catalogueItem(*s) : nullptr;
    if (!s || !data || !item) return;
    level = s->level;
    const int max = maxItemLevel(data->dataItemUpgrade, s->typeItem, s->typeItemDetail);
    const bool below = level < max;
    setText(txtName, itemName(*item));
    setText(txtLevel, "+" + std::to_string(level));
    setIcon(imgIcon, *s);
    DataItemInfo2 entry(s->id, s->id2, s->typeItem, s->typeItemDetail, level);
    // At the maximum the next stats are taken at the current level, so both sides of each preview
    // show the same number and no level above the maximum is asked for.
    ItemStats now = itemStats(entry, level), next = itemStats(entry, below ? level + 1 : level);
    setText(txtDmg, preview(tr("stat.damage") + " : ", now.damage, next.damage));
    setText(txtHp, preview(tr("stat.hp") + " : ", now.hp, next.hp));
    setText(txtCritHit, preview(tr("stat.critDamage") + ":  ", now.critHit, next.critHit));
    setText(txtCritRate, preview(tr("stat.critRate") + ":  ", now.critRate, next.critRate, "%"));
    const std::string price = freeUpgradeAvailable()
                                  ? "Free"
                                  : formatCounter(itemUpgradeCost(data->dataItemUpgrade, s->typeItem, s->typeItemDetail, level));
    setText(txtCost, " <color=#F6BB14FF>" + price + "</color>");
    // The price is hidden through its parent object, so txtCost must have one. Below the maximum
    // the price and the button show; at the maximum txtMax takes their place.
    if (txtCost) txtCost->object().parent()->setActive(below);
    if (txtMax) txtMax->object().setActive(!below);
    if (btnUprade) {
        btnUprade->interactable = below;
        btnUprade->object().setActive(below);
    }
}

void EquipUpgrade::OnClickUpgrade() {
    EquipStatic* p = panel.get();
    BagItem* s = p ? p->selected() : nullptr;
    DataControl* data = DataControl::Ins();
    if (!s || !data) return;
    play(TypeClip::click);
    // Read before the upgrade, which may use up the free one; the answer is needed afterwards to
    // decide whether to close.
    const bool wasFree = freeUpgradeAvailable();
    // Every outcome but Done leaves the popup open and skips the success clip, the burst and the
    // refresh.
    switch (upgradeItem(s->id, data->dataItemUpgrade)) {
        case UpgradeOutcome::Done: break;
        case UpgradeOutcome::Short: notEnough(0); return;
        default: return;
    }
    play(TypeClip::upgradeSuccess);
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SetTextCoin();
    if (UiParticles* fx = effSuccess ? effSuccess->getComponent<UiParticles>() : nullptr) fx->burst(40);
    // The panel refreshes before Init, because Init takes the level from the grid slot and Refresh
    // is what has the grid redrawn.
    p->Refresh();
    if (wasFree) {
        Close();
        return;
    }
    Init();
}

// ---- EquipAddEffect

void EquipAddEffect::onActivated() {
    PopupBase::onActivated();
    EquipStatic* p = panel.get();
    BagItem* s = p ? p->selected() : nullptr;
    DataControl* data = DataControl::Ins();
    if (!s || !data) return;
    setIcon(imgIcon, *s);
    const ItemInfo* item = catalogueItem(*s);
    // A legendary weapon shows its catalogue effect; for other items, or one without a catalogue
    // entry, the text says there is none.
    const bool legendaryWeapon = item && isWeapon(s->typeItem) && s->typeItemDetail == TypeItemDetail::Legendary;
    setText(txtEffect, tr("equip.effectLine") + "  " + green(legendaryWeapon ? effectText(item->idEffect) : tr("equip.noEffect")));
}

// ---- SellItemPopup

void SellItemPopup::onActivated() {
    PopupBase::onActivated();
    // Summed once from the slots ticked at this moment; without a panel it is 0.
    coinSell = panel ? panel->CountCoinSell() : 0;
    setText(txtCoin, "+" + formatCounter(coinSell));
}

// ---- SellItemUI

void SellItemUI::onActivated() {
    PopupBase::onActivated();
    EquipStatic* p = panel.get();
    BagItem* s = p ? p->selected() : nullptr;
    DataControl* data = DataControl::Ins();
    const ItemInfo* item = s ? catalogueItem(*s) : nullptr;
    if (!s || !data || !item) return;
    setText(txtName, itemName(*item));
    setText(txtLevel, "+" + std::to_string(s->level));
    setIcon(imgIcon, *s);
    DataItemInfo2 entry(s->id, s->id2, s->typeItem, s->typeItemDetail, s->level);
    ItemStats st = itemStats(entry, s->level);
    setText(txtDmg, tr("stat.damage") + ":  " + green(std::to_string(st.damage)));
    setText(txtHp, tr("stat.hp") + ":  " + green(std::to_string(st.hp)));
    setText(txtCritHit, tr("stat.critDamage") + ":  " + green(std::to_string(st.critHit)));
    setText(txtCritRate, tr("stat.critRate") + ":  " + green(std::to_string(st.critRate)));
    setText(txtGrade, tr("equip.classLine") + "  " + green(rarityText(s->typeItemDetail)));
    // salePrice takes a list of ids, so a single item is priced by the same function as a
    // multi-select sale.
    setText(txtCost, " <color=#F6BB14FF>" + formatCounter(salePrice({s->id}, *data)) + "</color>");
}

// ---- BuySlotITem

void BuySlotITem::onActivated() {
    PopupBase::onActivated();
    setText(txtBuy, trf("equip.unlockSlots", {std::to_string(kBagSlotsPerPurchase), std::to_string(kBagSlotGemPrice)}));
}

// Closes on every outcome, before a shortage reaches the hub's dialog. The coin text and the grid
// are updated only after a completed purchase.
void BuySlotITem::OnClickYes() {
    const int tab = panel ? panel->currTab : 0;
    const UpgradeOutcome r = buyBagSlots(tab);
    Close();
    if (r == UpgradeOutcome::Short) notEnough(1);
    if (r != UpgradeOutcome::Done) return;
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SetTextCoin();
    if (panel) panel->Refresh();
}

}  // namespace fb
