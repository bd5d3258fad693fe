#include "services/purchases/PurchaseGrants.h"

#include <algorithm>

#include "core/profile/DataManager.h"
#include "core/profile/PlayerData.h"
#include "core/profile/PlayerManager.h"
#include "engine/Engine.h"
#include "engine/resources/Record.h"
#include "engine/storage/Preferences.h"

namespace kolbrix {
namespace {

constexpr const char* kGrantedKey = "GRANTEDPURCHASES";
/// A store hands back only the latest, unconfirmed purchase of each product, so old ids can go.
constexpr std::size_t kTransactionsRemembered = 200;

bool CanSaveProfile() {
    const auto& profile = PlayerManager::instance;
    return profile && profile->IsReady() && profile->dataManager->CanSave();
}

}  // namespace

PurchaseGrants::Outcome PurchaseGrants::GrantOnce(const PurchaseReceiptInfo& info) {
    Preferences& preferences = Preferences::Get();
    std::vector<std::string> granted;
    Record::Read(preferences.GetString(kGrantedKey), granted);
    if (std::ranges::count(granted, info.transactionId) > 0) return Outcome::GrantedBefore;
    if (!Has(info.productId) || !CanSaveProfile()) return Outcome::NotYet;

    if (granted.size() >= kTransactionsRemembered) granted.erase(granted.begin());
    granted.push_back(info.transactionId);

    DataManager& saves = *PlayerManager::instance->dataManager;
    PlayerData before = DataManager::PlayerManagerToPlayerData();
    bool mayHaveCredited = false;
    const auto grantAndSave = [&] {
        mayHaveCredited = true;  // Already, in case the grant throws half way.
        mayHaveCredited = grants_.at(info.productId)(info);
        return mayHaveCredited && preferences.SetString(kGrantedKey, Record::Write(granted)) && saves.SaveData();
    };
    bool stored = false;
    Engine::Survive([&] { stored = preferences.Transaction(grantAndSave); });
    // Left in memory, the goods would go into some later save and then be granted a second time.
    if (!stored && mayHaveCredited) saves.PlayerDataToPlayerManager(std::move(before));
    return stored ? Outcome::Granted : Outcome::NotYet;
}

}  // namespace kolbrix
