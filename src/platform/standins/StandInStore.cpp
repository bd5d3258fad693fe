/*
 * Takes a purchase from InitiatePurchase, which opens the sheet, through Buy or Cancel to the
 * listener, and ends it with ConfirmPurchase. The ledger holds what was bought and not yet
 * confirmed. It is written to disk before the game hears of a purchase, so that
 * RestoreTransactions can report it again after a restart. Results reach the listener through the
 * dispatcher, so Initialize must come first to set it.
 */
#include "platform/standins/StandInStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/net/Crypto.h"
#include "engine/text/Localization.h"

namespace kolbrix {

StandInStore::StandInStore(const std::string& folder) : file_(folder + "/store.json") {
    for (const JsonView& entry : file_.Read().Items()) {
        ledger_.push_back({entry["storeId"].Text(), entry["orderId"].Text(), entry["token"].Text()});
    }
}

void StandInStore::Initialize(const std::vector<StoreListing>& listings, Listener listener) {
    listener_ = std::move(listener);
    products_.clear();
    for (const StoreListing& listing : listings) {
        products_.push_back({listing.id, listing.listPrice});
    }
    // products_ is already filled, so FindProduct works before this answer comes, and also when it
    // is a failure.
    dispatcher_.Answer(connecting, [this](bool worked) {
        if (worked) {
            listener_.onInitialized();
        } else {
            listener_.onInitializeFailed("The store is unavailable");
        }
    });
}

// The pointer leads into products_, so the next Initialize invalidates it.
const StoreProduct* StandInStore::FindProduct(const std::string& storeId) const {
    const auto product = std::ranges::find(products_, storeId, &StoreProduct::id);
    if (product == products_.end()) return nullptr;
    // A device's store writes its prices in the device's language; this one follows the game's, even after a change.
    product->localizedPriceString = EuroPrice(product->localizedPrice);
    return &*product;
}

void StandInStore::InitiatePurchase(const std::string& storeId) {
    // A non-empty receipt means an unconfirmed purchase of the same product. Asking again for the
    // product already on the sheet is no failure and leaves the sheet as it is.
    if (!FindProduct(storeId)) {
        Fail(storeId, PurchaseFailureReason::ProductUnavailable);
    } else if (!WithReceipt(storeId).receipt.empty()) {
        Fail(storeId, PurchaseFailureReason::DuplicateTransaction);
    } else if (OnSheet() && onSheet_ != storeId) {
        Fail(storeId, PurchaseFailureReason::ExistingPurchasePending);
    } else {
        onSheet_ = storeId;
    }
}

void StandInStore::Buy() {
    if (!OnSheet()) return;
    // Cleared first, so the sheet is closed whatever the outcome.
    const std::string storeId = std::exchange(onSheet_, "");
    if (paying.outcome == Conduct::Fails) {
        Fail(storeId, PurchaseFailureReason::PaymentDeclined, paying.delay);
        return;
    }
    ledger_.push_back({storeId, "TEST." + crypto::NewGuid(), crypto::NewGuid()});
    // If the write fails, the entry is taken back, so a later restore cannot hand out a purchase
    // that was reported as failed.
    if (!SaveLedger()) {
        ledger_.pop_back();
        Fail(storeId, PurchaseFailureReason::StoreUnavailable);
        return;
    }
    // With Stalls nothing is queued here, yet the ledger entry stays for a restore to find. Fails
    // was dealt with above, so the flag is ignored.
    dispatcher_.Answer(paying, [this, storeId](bool) { listener_.onPurchased(WithReceipt(storeId)); });
}

void StandInStore::Cancel() {
    if (OnSheet()) Fail(std::exchange(onSheet_, ""), PurchaseFailureReason::UserCancelled);
}

void StandInStore::ConfirmPurchase(const std::string& orderId) {
    // The entry stays in the ledger, so a restore reports the purchase again.
    if (confirming.outcome != Conduct::Works) return;
    std::erase_if(ledger_, [&](const StorePurchase& purchase) { return purchase.orderId == orderId; });
    SaveLedger();
}

void StandInStore::RestoreTransactions(std::function<void(bool)> onFinished) {
    dispatcher_.After(0, [this, onFinished = std::move(onFinished)] {
        // The loop runs over a copy, since onPurchased could call Initialize and clear products_.
        // Ledger entries for products that are not listed are passed over.
        for (const StoreProduct& listed : std::vector(products_)) {
            const StoreProduct product = WithReceipt(listed.id);
            if (!product.receipt.empty()) listener_.onPurchased(product);
        }
        onFinished(true);
    });
}

StoreProduct StandInStore::WithReceipt(const std::string& storeId) const {
    const StoreProduct* listed = FindProduct(storeId);
    // An unlisted product still gets an object with its id, which lets Fail report
    // ProductUnavailable for it.
    StoreProduct product = listed ? *listed : StoreProduct{storeId};
    std::ranges::copy_if(ledger_, std::back_inserter(product.receipt),
                         [&](const StorePurchase& purchase) { return purchase.storeId == storeId; });
    return product;
}

void StandInStore::Fail(const std::string& storeId, PurchaseFailureReason reason, float delay) {
    dispatcher_.After(delay, [this, storeId, reason] { listener_.onPurchaseFailed(WithReceipt(storeId), reason); });
}

bool StandInStore::SaveLedger() const {
    auto entries = nlohmann::ordered_json::array();
    for (const StorePurchase& purchase : ledger_) {
        entries.push_back({{"storeId", purchase.storeId}, {"orderId", purchase.orderId}, {"token", purchase.token}});
    }
    return file_.Write(entries);
}

}  // namespace kolbrix
