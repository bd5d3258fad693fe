// The profile's side of a match: choosing the rival before it, and paying the result after it.
#include "core/Lists.h"
#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/rival/IABehaviour.h"
#include "match/tutorial/TutorialManager.h"
#include "services/analytics/Report.h"

namespace kolbrix {
namespace {

using Structs::GAME_RESULT;

constexpr int kTieDivisor = 3;
constexpr int kCupsAfterTutorial = 20;

// Returns a card id, or 0 when no rarity has a candidate. The footballer in play is left out of
// each search, so players never meet their own card.
int DrawRival(const StadiumsSettings::StadiumIndex& stadium) {
    const auto candidatesOf = [](Structs::CardRarity rarity) {
        return GameInfo().kolbrixData->GetCardsIdsByRarity(rarity, "", /*excludeSelectedPlayer=*/true);
    };
    std::vector<int> candidates = candidatesOf(stadium.RivalRarity(Random::Game().Value()));
    // With nobody of that rarity, the humblest rarity that has somebody stands in.
    for (const Structs::CardRarity rarity : Structs::kRarities) {
        // Once a rarity has filled the list, the remaining passes do nothing, so the first one in
        // kRarities order wins.
        if (candidates.empty()) candidates = candidatesOf(rarity);
    }
    return candidates.empty() ? 0 : Random::Game().Pick(candidates);
}

// Gives 0 when the club is unknown, when its rival has no tutorial entry, or when the lessons are
// over.
int TutorialRival(std::string_view selectedTeam) {
    const TeamInfo* team = GameInfo().kolbrixData->GetTeam(selectedTeam);
    const auto* entry = team ? GameInfo().gameSettings->tutorialSettings.Find(team->Rival) : nullptr;
    const bool inLessons = TutorialManager::CurrentPhase() <= TutorialManager::kLastLesson;
    return entry && inLessons ? entry->player.playerID : 0;
}

// How many levels the rival stands above the player.
int DrawLevelOffset(float difficulty) {
    struct Band {
        float above;
        int lowest;
        int highest;
    };
    static constexpr Band kBands[] = {{0.9F, 1, 2}, {0.75F, 0, 1}, {0.25F, -1, 1}, {0, -2, 0}};
    // The first band that the difficulty strictly exceeds applies: 0.8 passes over 0.9 and takes
    // 0.75, so the offset is 0 or 1. Exactly 0.9 also falls to that band. The dereference below
    // relies on the floor kept by SetDifficultyIA.
    const Band* band = FindIf(kBands, [difficulty](const Band& entry) { return difficulty > entry.above; });
    // The upper bound is exclusive, hence the 1 added to reach the highest offset.
    return Random::Game().Range(band->lowest, band->highest + 1);
}

bool IsEventMatch() {
    return GameDirector::instance && GameDirector::instance->isEventMatch;
}

}  // namespace

int PlayerManager::PrepareMatch() {
    if (GameScene::instance) GameScene::instance->iaBehaviour->SetDifficulty(difficultyIA_);
    SetAnalytics(FLOAT_PARAMS::difficulty, difficultyIA_);

    const int idCard = tutorialDone ? DrawRival(Stadium()) : TutorialRival(selectedTeam);
    const KolbrixData& roster = *GameInfo().kolbrixData;
    const auto [teamIndex, playerIndex] = roster.GetTeamAndPlayerIndex(idCard);
    currentRival = roster.GetPlayer(teamIndex, playerIndex)->ID;

    const CardPlayer* ownCard = cardsManager->GetPlayerCard(selectedPlayer_);
    const int level = (ownCard ? ownCard->level : 1) + DrawLevelOffset(difficultyIA_);
    // Keeps the level within the card range: a level 1 card with an offset of -2 still meets a
    // level 1 rival.
    currentRivalLevel = std::clamp(level, 1, GameInfo().economySettings->economyStat.maxLevelCards);
    return idCard;
}

void PlayerManager::GenerateEndGameRewards(GAME_RESULT gameResult) {
    if (IsEventMatch()) {
        // CheckStadium is skipped for event matches, so a flag left by an earlier match has to be
        // cleared here.
        newStadium = false;
        Save();
        return;
    }
    // Taken before CheckStadium can move the index, so the match is paid at the rates of the
    // stadium it was played in.
    const StadiumsSettings::StadiumIndex& stadium = Stadium();
    const GameSettings::IASettings& rival = GameInfo().gameSettings->iaSettings;
    // A defeat costs cups and eases the difficulty, but leaves gold alone.
    if (gameResult == GAME_RESULT::WIN_P2) {
        SetDifficultyIA(difficultyIA_ - rival.loseDifficultyVariation);
        SetCups(cups_ - stadium.loseCups);
    } else {
        const bool won = gameResult == GAME_RESULT::WIN_P1;
        // A draw pays a third, rounded down: 100 gold for a win becomes 33. It leaves the
        // difficulty as it was, as does a win during the tutorial.
        const int divisor = won ? 1 : kTieDivisor;
        if (won && tutorialDone) SetDifficultyIA(difficultyIA_ + rival.winDifficultyVariation);
        SetGold(gold_ + stadium.winGold / divisor);
        SetCups(cups_ + stadium.winCups / divisor);
        EndMatchAnalytics(stadium.winGold / divisor);
    }
    // However the tutorial's match ends, it has to reach the career's first chest.
    const Structs::TutorialPhases phase = TutorialManager::CurrentPhase();
    if (phase > TutorialManager::kLastLesson && phase < Structs::TutorialPhases::ShowGoCareer)
        SetCups(kCupsAfterTutorial);
    // Runs after every cup change above, since it compares the final balance with the next unlock.
    CheckStadium();
    Save();
}

void PlayerManager::CheckStadium() {
    const auto& stadiums = GameInfo().stadiumsSettings->stadiums;
    const int next = stadiumIndex_ + 1;
    // The index check comes first because the last stadium has no next row. One match opens one
    // stadium at most, even if the cups would cover two, and losing cups never closes one.
    newStadium = HasIndex(stadiums, next) && cups_ >= At(stadiums, next).unlockCups;
    if (newStadium) SetStadiumIndex(next);
}

void PlayerManager::EndMatchAnalytics(int goldEarned) {
    ReportEarned(Currency::Gold, goldEarned, "ENDMATCH");
}

}  // namespace kolbrix
