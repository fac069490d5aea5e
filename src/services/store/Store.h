// The in-app store: no payment service can be reached from this game, so a stand-in
// answers every purchase with the outcome in force (StoreOutcome) and logs what a real
// store would. Products, their prices, purchases and the restore of one-time products.
//
//   Store::global().Purchase(kProductStarterPack, [self](PurchaseResult r) {
//       if (r == PurchaseResult::purchased) self->BuySucess();
//   });
//
// A purchase calls back exactly once, in the same call: `purchased` only when the payment
// was confirmed. One-time products keep a receipt (the store's own record, in the
// preferences, PrefsKeys::StoreReceipt), which Restore reports again.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/store/StoreOutcome.h"

namespace fb {

struct StoreProduct {
    std::string id;
    std::string title;
    int priceCents = 0;      // what the player pays, in US cents
    bool consumable = true;  // false: bought once, restorable
};

// Product ids of the game.
inline constexpr const char* kProductStarterPack = "fiveblades.starterpack";
inline constexpr const char* kProductChristmas = "fiveblades.christmas";
inline constexpr const char* kProductInvestment = "fiveblades.investment";
// The gem packs: "fiveblades.gems" + index; the packages: "fiveblades.pack." + name.
std::string gemPackProductId(int index);
std::string packageProductId(std::string_view namePack);

enum class PurchaseResult {
    purchased,  // confirmed: grant the product now
    cancelled,  // the player backed out; nothing charged
    failed,     // refused, unknown product or already owned; nothing charged
    pending,    // waiting for payment approval; nothing granted yet
};

class Store {
public:
    static Store& global();

    // The process-wide outcome (default ok).
    static StoreOutcome outcome() { return outcome_; }
    static void setOutcome(StoreOutcome outcome) { outcome_ = outcome; }

    const std::vector<StoreProduct>& products() const { return products_; }
    // The product with that id; null when the store does not sell it.
    const StoreProduct* FindProduct(std::string_view id) const;
    // Its price as the store shows it ("$4.99"); "" for an unknown product.
    std::string PriceText(std::string_view id) const;
    // A package's product appears once the game names it (packages come from content).
    void AddProduct(StoreProduct product);

    // Buys one; `onResult` runs exactly once, before this returns.
    void Purchase(std::string_view id, const std::function<void(PurchaseResult)>& onResult);
    // Reports every one-time product the player owns, one call each.
    void Restore(const std::function<void(const std::string& id)>& onRestored);
    // The player owns this one-time product.
    bool Owns(std::string_view id) const;

private:
    Store();
    static inline StoreOutcome outcome_ = StoreOutcome::ok;
    std::vector<StoreProduct> products_;
    int orders_ = 0;  // order numbers of this run
};

// "$4.99".
std::string formatPrice(int priceCents);

}  // namespace fb
