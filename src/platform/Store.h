#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"

namespace kolbrix {

KOLBRIX_ENUM(PurchaseFailureReason, StoreUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
             UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

/// A consumable that the game puts on sale.
struct StoreListing {
    std::string id;
    float listPrice = 0;  ///< In euros. The store works out the local price from it.
};

/// A payment that the store holds until the game confirms it.
struct StorePurchase {
    std::string storeId;
    std::string orderId;
    std::string token;
};

struct StoreProduct {
    std::string id;
    float localizedPrice = 0;
    std::string localizedPriceString = {};
    std::vector<StorePurchase> receipt = {};  ///< Its unconfirmed purchases.
};

/// The platform's store. Only PurchaseManager talks to it. A purchase stays with the store, and is
/// handed back after every restore, until it is confirmed.
class Store {
public:
    /// Called on the main thread, never from inside the call that caused the answer.
    struct Listener {
        std::function<void()> onInitialized;
        std::function<void(const std::string& reason)> onInitializeFailed;
        std::function<void(const StoreProduct&)> onPurchased;
        std::function<void(const StoreProduct&, PurchaseFailureReason)> onPurchaseFailed;
    };

    virtual ~Store() = default;

    virtual void Initialize(const std::vector<StoreListing>& listings, Listener listener) = 0;
    /// Null for an id that is not on sale. Valid until the next Initialize.
    virtual const StoreProduct* FindProduct(const std::string& storeId) const = 0;
    virtual void InitiatePurchase(const std::string& storeId) = 0;
    virtual void ConfirmPurchase(const std::string& orderId) = 0;
    virtual void RestoreTransactions(std::function<void(bool succeeded)> onFinished) = 0;
};

}  // namespace kolbrix
