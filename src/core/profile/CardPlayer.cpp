/*
 * Moves one footballer's card from locked to owned and then up through its levels. Cards and
 * videos both lead to AddCards, which unlocks at the threshold and passes the surplus to the
 * rarity's pool in CardsManager. UpgradeCard later draws on that pool and on the profile's gold.
 */
#include "core/profile/CardPlayer.h"

#include "core/EventsManager.h"
#include "core/audio/Sound.h"
#include "core/data/Field.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Report.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using Structs::CardRarity;

int UnlockThreshold(CardRarity rarity) {
    return GameInfo().economySettings->GetUpgradeCards(0, rarity);
}

bool Pay(const EconomySettings::EconomyUpgradeCard& price, CardRarity rarity) {
    PlayerManager& profile = Profile();
    // A price of no tokens is refused here, although CanUpgradeCard would accept it. Both checks
    // come before either deduction, so a refusal takes nothing.
    if (price.tokens <= 0 || profile.cardsManager->Tokens(rarity) < price.tokens) {
        ShowToast("Label_NotEnoughCards");
        return false;
    }
    if (profile.gold() < price.cost) {
        ShowToast("Label_NotEnoughGold");
        return false;
    }
    profile.cardsManager->AddTokens(rarity, -price.tokens);
    profile.SetGold(profile.gold() - price.cost);
    return true;
}

}  // namespace

int CardPlayer::AddCards(int amount, CardRarity rarity) {
    CardsManager& cards = *Profile().cardsManager;
    tokens += amount;
    // An owned card passes the whole amount on. With a threshold of 10, a locked card that holds 8
    // and receives 5 unlocks and passes on 3.
    int surplus = owned ? amount : 0;
    if (!owned && tokens >= UnlockThreshold(rarity)) {
        owned = true;
        ++level;
        // Counted after owned is set, so that the figure includes this card.
        SetAnalytics(INT_PARAMS::balance_card, cards.GetUnlockedCards());
        if (const PlayerInfo* player = GameInfo().kolbrixData->GetPlayer(idCard)) UpgradeCardAnalytics(*player, 0);
        surplus = tokens - UnlockThreshold(rarity);
    }
    if (surplus > 0) cards.AddTokens(rarity, surplus);
    EventsManager::CastRefreshPlayer(idCard);
    return surplus;
}

void CardPlayer::AddVideos(int /*amount*/, CardRarity rarity) {
    ++videos;
    if (owned || videos < GameInfo().economySettings->GetUnlockVideos(rarity)) return;
    // Adds exactly the cards still missing, so the unlock leaves no surplus: 4 held of 10 adds 6.
    AddCards(UnlockThreshold(rarity) - tokens, rarity);
}

bool CardPlayer::CanUpgradeCard(const PlayerInfo& playerInfo) const {
    const CardRarity rarity = playerInfo.Rarity();
    return owned &&
           Profile().cardsManager->Tokens(rarity) >= GameInfo().economySettings->GetUpgradeCard(level, rarity).tokens;
}

bool CardPlayer::UpgradeCard(const PlayerInfo& playerInfo,
                             const EconomySettings::EconomyUpgradeCard& economyUpgradeCard, bool forceUpgrade) {
    if (!forceUpgrade && !Pay(economyUpgradeCard, playerInfo.Rarity())) return false;
    // Raised before the save and the analytics, which both need the new level. A forced upgrade
    // reports a cost of 0, so no gold counts as spent.
    ++level;
    Profile().Save();
    UpgradeCardAnalytics(playerInfo, forceUpgrade ? 0 : economyUpgradeCard.cost);
    EventsManager::CastRefreshPlayer(idCard);
    PlaySfx(&SoundBank::upgradePlayer);
    return true;
}

void CardPlayer::UpgradeCardAnalytics(const PlayerInfo& playerInfo, int cost) const {
    SetAnalytics(STRING_PARAMS::player_id, playerInfo.TeamId + "_" + playerInfo.Name);
    SetAnalytics(INT_PARAMS::level, level);
    if (AnalyticsManager::instance) AnalyticsManager::instance->LevelUp();
    if (cost > 0) ReportSpent(Currency::Gold, cost, "UPGRADECARD_" + playerInfo.Name);
}

void CardPlayer::Fields(Record& record) {
    FIELD(idCard);
    FIELD(level);
    FIELD(tokens);
    FIELD(videos);
    FIELD(owned);
    FIELD(hasSeen);
}

}  // namespace kolbrix
