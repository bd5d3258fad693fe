#pragma once

#include <string>
#include <vector>

namespace kolbrix {

class Record;

/// One paid purchase.
struct PurchaseReceiptInfo {
    std::string productId;  ///< The catalogue's id.
    std::string bundleId;   ///< The store's id.
    std::string transactionId;
    std::string token;

    void Fields(Record& record);
};

/// The paid purchases that are not yet confirmed to the store, oldest first. PurchaseManager owns
/// it. Every change is stored at once.
class PendingPurchases {
public:
    /// Replaces the queue with the stored one; a missing or damaged one is empty.
    void ReadPendingPurchases();
    void AddPendingProduct(const PurchaseReceiptInfo& info);
    /// Removes every record of that transaction.
    void RemovePendingProduct(const PurchaseReceiptInfo& info);

    bool hasPendingPurchases() const { return !listPendings.empty(); }
    bool IsPurchasePending(std::string_view productId) const;
    /// The oldest record of the product, or an empty one.
    PurchaseReceiptInfo GetPendingPurchase(std::string_view productId) const;
    const std::vector<PurchaseReceiptInfo>& List() const { return listPendings; }

    void Fields(Record& record);

private:
    void SavePendingProducts() const;

    std::vector<PurchaseReceiptInfo> listPendings;
};

}  // namespace kolbrix
