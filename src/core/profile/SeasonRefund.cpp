#include "core/profile/SeasonRefund.h"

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

void Owe(Refund refund) {
    refund.tokens.resize(std::size(Structs::kRarities));
    Profile().previousSeasonTokens = refund.tokens;
    Profile().previousSeasonGold = refund.gold;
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
