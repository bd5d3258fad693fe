#include "services/purchases/PurchaseGrants.h"

#include <algorithm>

#include "engine/resources/Record.h"
#include "engine/storage/Preferences.h"

namespace kolbrix {
namespace {

constexpr const char* kGrantedKey = "GRANTEDPURCHASES";
/// A store hands back only the latest, unconfirmed purchase of each product, so old ids can go.
constexpr std::size_t kTransactionsRemembered = 200;

}  // namespace

PurchaseGrants::Outcome PurchaseGrants::GrantOnce(const PurchaseReceiptInfo& info) {
    Preferences& preferences = Preferences::Get();
    std::vector<std::string> granted;
    Record::Read(preferences.GetString(kGrantedKey), granted);
    if (std::ranges::count(granted, info.transactionId) > 0) return Outcome::GrantedBefore;
    if (!Has(info.productId)) return Outcome::NotYet;
    // WIRE: NotYet unless the profile is loaded and DataManager can save

    if (granted.size() >= kTransactionsRemembered) granted.erase(granted.begin());
    granted.push_back(info.transactionId);
    const bool stored = preferences.Transaction([&] {
        // Noted first: a grant that throws half way must not run a second time.
        const bool isFirstTry = credited_.insert(info.transactionId).second;
        if (isFirstTry && !grants_.at(info.productId)(info)) {
            credited_.erase(info.transactionId);
            return false;
        }
        // WIRE: DataManager::instance->SaveData();
        return preferences.SetString(kGrantedKey, Record::Write(granted));
    });
    return stored ? Outcome::Granted : Outcome::NotYet;
}

}  // namespace kolbrix
