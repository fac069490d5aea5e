/*
 * Keeps the product list and answers purchases from the process-wide outcome, without any payment.
 * Purchase looks the product up, refuses an owned one-time product, and only then lets the outcome
 * decide. A successful one-time purchase leaves a receipt in the preferences, which Owns reads and
 * Restore reports, so these three must agree on receiptKey and the value 1.
 */
#include "services/store/Store.h"

#include "core/save/PrefsKeys.h"
#include "platform/base/Log.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {
std::string receiptKey(std::string_view id) { return PrefsKeys::StoreReceipt(id); }

// Gem packs: price and title (the gems each pays are the shop's own values).
struct GemPack {
    int cents;
    const char* title;
};
constexpr GemPack kGemPacks[] = {{99, "Pouch of Gems"}, {499, "Bag of Gems"}, {999, "Chest of Gems"},
                                 {1999, "Vault of Gems"}, {4999, "Hoard of Gems"}};
}  // namespace

// The index is the pack's position in kGemPacks, so reordering that table would give existing ids
// other prices and titles.
std::string gemPackProductId(int index) { return "fiveblades.gems" + std::to_string(index); }
std::string packageProductId(std::string_view namePack) { return "fiveblades.pack." + std::string(namePack); }

// Whole dollars and remaining cents are split by 100, and single-digit cents get a leading zero:
// 499 gives "$4.99", 205 gives "$2.05". A negative price shows as "$0.00".
std::string formatPrice(int priceCents) {
    const int cents = priceCents < 0 ? 0 : priceCents;
    std::string c = std::to_string(cents % 100);
    return "$" + std::to_string(cents / 100) + "." + (c.size() < 2 ? "0" + c : c);
}

Store& Store::global() {
    static Store store;
    return store;
}

Store::Store() {
    for (int i = 0; i < static_cast<int>(std::size(kGemPacks)); ++i)
        products_.push_back({gemPackProductId(i), kGemPacks[i].title, kGemPacks[i].cents, true});
    products_.push_back({kProductStarterPack, "Starter Pack", 499, false});
    products_.push_back({kProductChristmas, "Christmas Pack", 999, false});
    products_.push_back({kProductInvestment, "Gem Investment", 299, false});
}

// The pointer leads into `products_`, so it must not be kept across AddProduct, which may move the
// elements.
const StoreProduct* Store::FindProduct(std::string_view id) const {
    for (const StoreProduct& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

std::string Store::PriceText(std::string_view id) const {
    const StoreProduct* p = FindProduct(id);
    return p ? formatPrice(p->priceCents) : "";
}

void Store::AddProduct(StoreProduct product) {
    // The first product with an id stays; adding it again changes neither its price nor its title.
    if (FindProduct(product.id)) return;
    products_.push_back(std::move(product));
}

// A missing receipt has to read as something other than 1, and consumables get no receipt from
// Purchase, so they do not count as owned.
bool Store::Owns(std::string_view id) const { return Preferences::global().getInt(receiptKey(id)) == 1; }

void Store::Purchase(std::string_view id, const std::function<void(PurchaseResult)>& onResult) {
    // Each path below ends in one call of this, which keeps the promise of a single answer and
    // allows an empty callback.
    auto answer = [&](PurchaseResult r) {
        if (onResult) onResult(r);
    };
    const StoreProduct* p = FindProduct(id);
    if (!p) {
        logLine("Store: purchase failed: unknown product " + std::string(id));
        return answer(PurchaseResult::failed);
    }
    // Consumables skip this test and can be bought again and again.
    if (!p->consumable && Owns(p->id)) {
        logLine("Store: purchase failed: " + p->id + " is already owned (restore it instead)");
        return answer(PurchaseResult::failed);
    }
    logLine("Store: purchase started: " + p->id + " (" + p->title + ", " + formatPrice(p->priceCents) + ")");
    // Reached only after the checks above, so an unknown or already owned product fails whatever
    // outcome is set.
    switch (outcome_) {
        case StoreOutcome::ok: {
            const std::string order = "GPA.house-" + std::to_string(++orders_);
            // Written before the callback runs, so code that grants the product already sees Owns
            // as true.
            if (!p->consumable) Preferences::global().setInt(receiptKey(p->id), 1);
            logLine("Store: purchase succeeded: " + p->id + ", order " + order);
            return answer(PurchaseResult::purchased);
        }
        case StoreOutcome::cancel:
            logLine("Store: purchase cancelled by the user: " + p->id);
            return answer(PurchaseResult::cancelled);
        case StoreOutcome::fail:
            logLine("Store: purchase failed: " + p->id + ", Code: 6, Message: The payment was declined.");
            return answer(PurchaseResult::failed);
        // No receipt is written here, so a one-time product stays unowned and can be bought again.
        case StoreOutcome::pending:
            logLine("Store: purchase pending: " + p->id + ", waiting for the payment to clear");
            return answer(PurchaseResult::pending);
    }
}

// Goes through the products known now, so a content package must have been added with AddProduct
// before its receipt can be reported. It changes no receipts, and a second call reports the same
// purchases again.
void Store::Restore(const std::function<void(const std::string& id)>& onRestored) {
    int n = 0;
    for (const StoreProduct& p : products_)
        if (!p.consumable && Owns(p.id)) {
            ++n;
            logLine("Store: restored " + p.id);
            if (onRestored) onRestored(p.id);
        }
    logLine("Store: restore finished, " + std::to_string(n) + " purchase(s)");
}

}  // namespace fb
