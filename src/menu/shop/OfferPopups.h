// The one-time offers' screens: the starter pack and Christmas popups (opened from the
// map), the investment and the package list (the in-app tab's offers). Each offer's buy
// button carries an InAppInfo row bought through the store; its grant runs in BuySucess
// and pays the contents and sets the flag together, then shows what was paid.
#pragma once
#include <vector>

#include "data/hero/Offers.h"
#include "menu/hub/PopupBase.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class InAppInfo;
class Text;

// The starter pack's offer popup.
class StarterPackUI : public PopupBase {
public:
    Ref<Button> btnClose;
    Ref<InAppInfo> row;
};

// The Christmas pack's offer popup.
class ChristmasUI : public PopupBase {
public:
    Ref<Button> btnClose;
    Ref<InAppInfo> row;
};

class IAPInvestmentUI : public Component {
public:
    Ref<Text> txtDay, txtInstant, txtEachDay, txtTotal;
    Ref<Object> chestOpen, chestClosed;  // the chest, open once taken, closed again when over
    Ref<InAppInfo> row;
    int instant = kInvestmentInstant, eachDay = kInvestmentEachDay, total = kInvestmentTotal;

    void onActivated() override;
    bool CheckBuy() const;
    // Shows the taken state.
    void SetBuy();
};

// One package of the list.
class IAPPackages : public Component {
public:
    Ref<Text> txtNamePack, txtContents;
    Ref<InAppInfo> row;
    IAPPackageDataInfo data;

    void SetData(const IAPPackageDataInfo& pack);
    void SetCallbackBuy();
    // Writes the contents again, in the language shown now.
    void onActivated() override;
};

class IAPPackageUI : public Component {
public:
    std::vector<Ref<IAPPackages>> content;  // one per package, in data order
    IAPPackageData packages;
    bool loaded = false;  // the package table was read

    void onStart() override;
};

// The two map offers' popups, hidden, under `parent`; they set the hub's slots.
StarterPackUI& buildStarterPack(Object& parent);
ChristmasUI& buildChristmas(Object& parent);

// The grants of the two map offers (contents, flag, the map's button, the result shown).
void grantStarterPackOffer();
void grantChristmasOffer();
// The text of a package's contents, one line each ("+500 coins", "Double Exp" ...).
std::string packageLines(const IAPPackageDataInfo& pack);

}  // namespace fb
