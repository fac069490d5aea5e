// The shop: one popup with six tabs (heroes, three item lists, boosters, in-app offers),
// the shared purchase confirmation (`dialogBuy` with its pending `callbackBuy`) and the
// success notice. The hub holds it as `shopUI`; it always opens on tab 0, then on the
// hub's `shopTab` when a button asked for another.
#pragma once
#include <array>
#include <functional>

#include "data/hero/ShopRules.h"
#include "menu/hub/MenuPopup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class Button;
class CanvasGroup;
class CharacterShop;
class DialogBuyHero;
class InAppUI;
class IntroShop;
class ShopItemUI;
class ShopSkillUI;
class Text;
class UiImage;

struct TabShopInfo {
    int id = 0;  // the item list a tab 1..3 shows (0 weapons, 1 armour, 2 crystals)
    Ref<Button> btn;
};

class Shop : public Component, public MenuPopup {
public:
    static Shop* Ins() { return Slot::get(); }
    static constexpr int kTabs = 6;

    Ref<Button> btnClose;
    std::array<Ref<Object>, 4> parentGrid;  // heroes, items, boosters, in-app
    std::array<TabShopInfo, kTabs> tabShop;
    Ref<DialogBuyHero> dialogBuy;           // the confirmation; its callBack is callbackBuy
    Ref<CanvasGroup> successfull;           // the success notice
    Ref<Text> txtWarningSkill;              // the booster warning
    Ref<CharacterShop> characterShop;
    Ref<ShopItemUI> gridItem;
    Ref<ShopSkillUI> shopSkillUI;
    Ref<InAppUI> UIInApp;
    Ref<IntroShop> introShop;  // the shop tour, shown while "IntroStart" is 2
    int currentTab = 0;

    void onCreated() override;
    void onActivated() override;
    void onDeactivated() override;
    void OnClickTab(int i, bool isSound);
    // Asks "Are you sure?" and runs `action` on Yes (the pending purchase, replaced by the next).
    void Confirm(std::function<void()> action);
    // What a purchase's outcome shows: the success notice, the not-enough dialog for that
    // currency, the bag-full dialog. True when it was Done.
    bool Report(BuyOutcome outcome, Currency currency);
    void LogSuccessfull();
    void WarningSkill();
    void Close() override;

private:
    using Slot = SceneSlot<Shop, SlotRule::firstLive>;
};

// The shop, hidden, under `parent`; sets the hub's shopUI.
Shop& buildShop(Object& parent);

}  // namespace fb
