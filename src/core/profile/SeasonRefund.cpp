#include "core/profile/SeasonRefund.h"

#include <algorithm>
#include <set>

#include "core/data/Field.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardPlayer.h"
#include "core/profile/DataManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/storage/Preferences.h"

namespace kolbrix::SeasonRefund {
namespace {

struct Refund {
    // The version of the record that it was stored beside.
    int season = 0;
    int round = 0;
    std::vector<int> tokens;
    int gold = 0;

    void Fields(Record& record) {
        FIELD(season);
        FIELD(round);
        FIELD(tokens);
        FIELD(gold);
    }
};

Refund Stored() {
    Refund refund;
    Record::Read(Preferences::Get().GetString(DataManager::kRefundKey), refund);
    return refund;
}

/// Far beyond what a season of upgrades owes, and far enough below the largest number that this season's refund can
/// still be added to a stored one.
constexpr int kMostOwed = 1'000'000'000;

void Owe(Refund refund) {
    refund.tokens.resize(std::size(Structs::kRarities));
    // The stored amounts come back from disk, where they may have been damaged: none is negative or overflows.
    for (int& tokens : refund.tokens) tokens = std::clamp(tokens, 0, kMostOwed);
    Profile().previousSeasonTokens = refund.tokens;
    Profile().previousSeasonGold = std::clamp(refund.gold, 0, kMostOwed);
}

}  // namespace

void Restore() {
    Owe(Stored());
}

void OweFor(const std::vector<CardPlayer>& lastSeasonCards) {
    PlayerManager& profile = Profile();
    // A server that missed the upload sends last season's record again, and its refund is not owed twice.
    const Refund stored = Stored();
    Owe(stored.season == profile.season && stored.round == profile.round ? Refund() : stored);

    const KolbrixData& roster = *GameInfo().kolbrixData;
    std::set<int> refunded;
    for (const CardPlayer& card : lastSeasonCards) {
        const PlayerInfo* player = roster.GetPlayerExists(card.idCard);
        if (!card.owned || !player || roster.GetPlayer(card.idCard) || !refunded.insert(card.idCard).second) continue;
        for (int level = 0; level < card.level; ++level) {
            const auto price = GameInfo().economySettings->GetUpgradeCard(level, player->Rarity());
            profile.previousSeasonTokens[ToIndex(player->Rarity())] += price.tokens;
            // Unlocking costs no gold.
            if (level > 0) profile.previousSeasonGold += price.cost;
        }
    }
}

std::optional<std::string> TextToStore() {
    const PlayerManager& profile = Profile();
    if (!profile.HasSeasonRefund()) return std::nullopt;
    return Record::Write(
        Refund{profile.season, profile.round, profile.previousSeasonTokens, profile.previousSeasonGold});
}

}  // namespace kolbrix::SeasonRefund
