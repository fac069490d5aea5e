// The shop's in-app tab: gem packs bought through the store, coin packs bought with gems,
// free rewarded-video rows, and the offers (investment and packages). Every offer row is
// an InAppInfo; what it grants once obtained is its BuySucess.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;
class UiImage;

enum class TypeInApp : int32_t { gem = 0, coin = 1, energy = 2, starterPack = 3, package = 4, invertment = 5, christmas = 6 };

// A row's pack: price (negative: a free video offer) and the amount it pays.
struct InAppData {
    float cost = 0;
    int value = 0;
};

class InAppInfo : public Component {
public:
    TypeInApp typeInApp = TypeInApp::gem;
    std::string productId;  // the store product (gem packs and the one-time offers)
    Ref<UiImage> icon;
    Ref<Button> btnBuy;
    Ref<Text> txtCost, txtDes;
    int cost = 0;
    int value = 0;
    std::function<void()> callbackBuy;  // the grant of a package or the investment

    void SetData(const std::string& sprite, float cost, int value);
    // The row's button: a free video, a confirmation (coins for gems) or the store.
    void OnClickBuy();
    // The grant once the offer is obtained; runs only on a confirmed purchase.
    void BuySucess();
    bool purchasing() const { return purchasing_; }

private:
    bool purchasing_ = false;  // a store purchase of this row is in flight
};

// The game's store purchase of a row: BuySucess runs once, only when the store confirms.
void purchaseOffer(InAppInfo& row);
// Asks the store for the one-time products the player owns and grants each whose offer
// under `roots` was not granted yet (a reinstalled game); the grants check their flags.
// Returns the products restored.
int restorePurchases(const std::vector<Object*>& roots);

struct TabInfo {
    Ref<Button> btnTab;
    Ref<Object> content;
};

class InAppUI : public Component {
public:
    // The packs as shipped; the rows show value × the running multiplier.
    std::vector<InAppData> dataGem = {{0.99f, 100}, {4.99f, 550}, {9.99f, 1200}, {19.99f, 2500}, {49.99f, 6500}};
    std::vector<InAppData> dataCoin = {{20, 1000}, {90, 5000}, {160, 10000}, {700, 50000}, {-1, 200}};
    std::vector<Ref<InAppInfo>> listGem, listCoin;
    std::vector<TabInfo> tabInfo;  // [0] gems, [1] coins, [2] offers
    int gemMultiplier = 1;   // UpdateGem: ×4 of the shipped values
    int coinMultiplier = 1;  // UpdateCoin: ×20

    void onStart() override;
    void OnClickTab(int i);
    // Gem packs pay four times their shipped value (from the base values: calling it
    // again changes nothing); coin packs twenty times.
    void UpdateGem();
    void UpdateCoin();
    void FillRows();
};

}  // namespace fb
