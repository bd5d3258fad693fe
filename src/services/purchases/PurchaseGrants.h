#pragma once

#include <functional>
#include <map>

#include "services/purchases/PendingPurchases.h"

namespace kolbrix {

/// What each product gives, and the record of which transactions have had it. An engine service.
///
/// Register one grant for every product on sale, when the app starts and not from a screen:
///
///     Service<PurchaseGrants>().Register("gems_1", [](const PurchaseReceiptInfo&) {
///         Profile().SetGems(Profile().gems() + 80);
///         return true;
///     });
///
/// A grant takes effect exactly once for each transaction, with or without a screen, also at the next start
/// when the game was killed after paying. It runs only once the profile is loaded and can be saved.
///  - It credits everything before it returns. What takes longer, such as chests still to be opened,
///    it notes in a preference of its own, to be worked off later.
///  - The profile is saved after it. That save, every preference that the grant writes and the note
///    that the transaction is granted are stored together or not at all. Only then is the purchase
///    confirmed to the store. When storing fails the profile is put back as it was and the grant is
///    run again later, so it must change nothing but the profile and the preferences.
///  - It may answer false, having changed nothing, to be asked again a little later.
///  - It shows and reports nothing. Bursts, sounds, analytics and the overlay belong to the listeners of
///    `PurchaseManager::OnPurchaseProduct`, which in turn must credit nothing.
class PurchaseGrants {
public:
    using Grant = std::function<bool(const PurchaseReceiptInfo&)>;

    enum class Outcome { Granted, GrantedBefore, NotYet };

    void Register(const std::string& productId, Grant grant) { grants_[productId] = std::move(grant); }
    bool Has(const std::string& productId) const { return grants_.contains(productId); }

    /// For PurchaseManager only.
    Outcome GrantOnce(const PurchaseReceiptInfo& info);

private:
    std::map<std::string, Grant> grants_;
};

}  // namespace kolbrix
