/*
 * Keeps a queue of purchase receipts in memory and mirrors it in one text preference, rewritten
 * whole after a change. Reading must come before the first addition, since an addition saves just
 * what is in memory and would overwrite the stored queue.
 */
#include "services/purchases/PendingPurchases.h"

#include <algorithm>

#include "engine/resources/Record.h"
#include "engine/storage/Preferences.h"

namespace kolbrix {
namespace {

constexpr const char* kQueueKey = "PENDINGPURCHASES";

}  // namespace

void PurchaseReceiptInfo::Fields(Record& record) {
    record("productId", productId);
    record("bundleId", bundleId);
    record("transactionId", transactionId);
    record("token", token);
}

void PendingPurchases::Fields(Record& record) {
    record("listPendings", listPendings);
}

void PendingPurchases::ReadPendingPurchases() {
    listPendings.clear();
    Record::Read(Preferences::Get().GetString(kQueueKey), *this);
    // A record without a transaction id would look like the empty one that GetPendingPurchase
    // returns for "none", so IsPurchasePending could not see it.
    std::erase_if(listPendings, [](const PurchaseReceiptInfo& info) { return info.transactionId.empty(); });
}

void PendingPurchases::AddPendingProduct(const PurchaseReceiptInfo& info) {
    listPendings.push_back(info);
    SavePendingProducts();
}

void PendingPurchases::RemovePendingProduct(const PurchaseReceiptInfo& info) {
    // The id is copied because info may refer into listPendings itself, whose elements erase_if
    // moves while it compares.
    const auto isSame = [id = info.transactionId](const auto& queued) { return queued.transactionId == id; };
    if (std::erase_if(listPendings, isSame) > 0) SavePendingProducts();
}

bool PendingPurchases::IsPurchasePending(std::string_view productId) const {
    return !GetPendingPurchase(productId).transactionId.empty();
}

PurchaseReceiptInfo PendingPurchases::GetPendingPurchase(std::string_view productId) const {
    const auto first = std::ranges::find(listPendings, productId, &PurchaseReceiptInfo::productId);
    return first == listPendings.end() ? PurchaseReceiptInfo() : *first;
}

// A write that fails loses nothing: the store hands an unconfirmed purchase back.
void PendingPurchases::SavePendingProducts() const {
    Preferences::Get().SetString(kQueueKey, Record::Write(*this));
}

}  // namespace kolbrix
