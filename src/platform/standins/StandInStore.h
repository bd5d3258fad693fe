#pragma once

#include "platform/Store.h"
#include "platform/standins/Dispatcher.h"
#include "platform/standins/StateFile.h"

namespace kolbrix {

/// A store that charges nothing. Its ledger keeps unconfirmed purchases over a restart. The game's
/// StoreSheet view shows what is on offer and presses Buy or Cancel.
class StandInStore final : public Store {
public:
    explicit StandInStore(const std::string& folder);

    void Initialize(const std::vector<StoreListing>& listings, Listener listener) override;
    const StoreProduct* FindProduct(const std::string& storeId) const override;
    void InitiatePurchase(const std::string& storeId) override;
    void ConfirmPurchase(const std::string& orderId) override;
    void RestoreTransactions(std::function<void(bool)> onFinished) override;

    void Advance(float seconds) { dispatcher_.Advance(seconds); }

    /// The product that the sheet is asking about; null while it is closed.
    const StoreProduct* OnSheet() const { return FindProduct(onSheet_); }
    void Buy();
    void Cancel();

    const std::vector<StorePurchase>& Unconfirmed() const { return ledger_; }

    Conduct connecting;
    /// Fails: the payment is declined. Stalls: it is taken, but the game only hears of it at a restore.
    Conduct paying;
    /// Anything but Works loses the confirmation, as a kill at that moment would.
    Conduct confirming;

private:
    StoreProduct WithReceipt(const std::string& storeId) const;
    void Fail(const std::string& storeId, PurchaseFailureReason reason, float delay = 0);
    bool SaveLedger() const;

    StateFile file_;
    Dispatcher dispatcher_;
    Listener listener_;
    /// Mutable for the price texts, which are written as they are asked for.
    mutable std::vector<StoreProduct> products_;
    std::vector<StorePurchase> ledger_;
    std::string onSheet_;
};

}  // namespace kolbrix
