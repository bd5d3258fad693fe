/*
 * Converts the record to JSON text and back through a single list of fields, which Record walks
 * for reading as well as writing. Parse reads into a derived struct that also notes whether any
 * known key was present, so unrelated text yields no record instead of one full of defaults.
 * Values are not judged here; that is left to Repair, which the loading code calls afterwards.
 */
#include "core/profile/PlayerData.h"

#include "core/data/Field.h"
#include "engine/base/Log.h"

namespace kolbrix {
namespace {

// Its Fields hides the base's, so reading through this type visits the same fields and then asks
// one more question.
struct IncomingData : PlayerData {
    bool hasAnyField = false;

    void Fields(Record& record) {
        PlayerData::Fields(record);
        // Asked last, since the answer depends on the fields already visited.
        hasAnyField = record.HasAnyField();
    }
};

}  // namespace

std::optional<PlayerData> PlayerData::Parse(std::string_view text) {
    IncomingData data;
    const ReadResult result = Record::Read(text, data);
    // One key is enough: {"gold": 5} gives a record with 5 gold and defaults elsewhere, while {}
    // gives none.
    if (!data.hasAnyField) return std::nullopt;
    // Faults do not reject the record; only the first is logged.
    if (!result.faults.empty())
        Log("Part of the saved profile is unreadable: " + result.faults.front(), LogLevel::Warning);
    // The cast leaves the extra flag behind and moves just the PlayerData part into the result.
    return std::move(static_cast<PlayerData&>(data));
}

std::string PlayerData::ToJson() const {
    return Record::Write(*this);
}

// A member without a line here is neither written nor read, and comes back as its default after
// each load. Lines are not to be renamed or reordered, as they make up the stored format.
void PlayerData::Fields(Record& record) {
    FIELD(gold);
    FIELD(gems);
    FIELD(cups);
    FIELD(stadiumIndex);
    FIELD(difficultyIA);
    FIELD(careerRewardsClaimed);
    FIELD(playerTokens);
    FIELD(customPlayerCard);
    FIELD(listPlayerCards);
    FIELD(listPowerUpsCards);
    FIELD(dailyVideoIndex);
    FIELD(nextGiftsRefresh);
    FIELD(quests);
    FIELD(questBigReward);
    FIELD(nextQuestsRefresh);
    FIELD(questMaskEasy);
    FIELD(questMaskMedium);
    FIELD(questMaskHard);
    FIELD(skins);
    FIELD(hairColors);
    FIELD(hairs);
    FIELD(heads);
    FIELD(eyes);
    FIELD(noses);
    FIELD(mouths);
    FIELD(beards);
    FIELD(foots);
    FIELD(glasses);
    FIELD(hats);
    FIELD(powerUpsSlots);
    FIELD(selectedPowerUps);
    FIELD(nextFreeChestReload);
    FIELD(freeChestAmount);
    FIELD(nextPowerUpChestReload);
    FIELD(nextPlayersChestReload);
    FIELD(nextLegendaryChestReload);
    FIELD(amountTeamChestVideos);
    FIELD(nextTeamChest);
    FIELD(nextTeamChestReload);
    FIELD(shopTeamChest);
    FIELD(expressOfferPassed);
    FIELD(endExpressOffer);
    FIELD(endWelcomeOffer);
    FIELD(characterOfferBought);
    FIELD(endCharacterOffer);
    FIELD(characterOfferIndex);
    FIELD(startWeekendOffer);
    FIELD(endWeekendOffer);
    FIELD(nextLegendaryOffer);
    FIELD(playerTeamOffer);
    FIELD(popUpTurn);
    FIELD(canClaimEventReward);
    FIELD(tutorialDone);
    FIELD(tutorialUpgradePlayer);
    FIELD(selectedTeam);
    FIELD(selectedPlayer);
    FIELD(season);
    FIELD(round);
    FIELD(customPlayer);
    FIELD(glassesIndex);
    FIELD(hatIndex);
    FIELD(playerAccesories);
    FIELD(currentAccesories);
    FIELD(nextAccesoriesRefresh);
    FIELD(isFreeAccesoryAvailable);
    FIELD(isGoalsChestActive);
    FIELD(goals);
    FIELD(goalsChestState);
    FIELD(nextGoalsRefresh);
    FIELD(playerTeam);
    FIELD(rateUsState);
    FIELD(rateUsStadium);
    FIELD(playerLikeGame);
    FIELD(tickets);
    FIELD(nextTickets);
    FIELD(eventSelectedTeam);
    FIELD(eventProgress);
    FIELD(selectedRival);
    FIELD(reciclableStartYear);
    FIELD(reciclableStartMonth);
    FIELD(reciclableStartDay);
    FIELD(eventRivals);
    FIELD(endEventDate);
    FIELD(totalMatches);
    FIELD(winMatches);
    FIELD(loseMatches);
    FIELD(tieMatches);
    FIELD(winStreak);
    FIELD(maxCups);
    FIELD(totalGoalsPlayer);
    FIELD(totalGoalsRival);
    FIELD(powerUpsUsed);
    FIELD(videosViewed);
    FIELD(firstAccess);
}

}  // namespace kolbrix
