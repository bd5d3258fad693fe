#pragma once

#include <string>
#include <vector>

#include "core/data/PlayerInfo.h"
#include "core/data/StadiumsSettings.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class AccesoryManager;
class CardsManager;
class CareerManager;
class DataManager;
class EventManager;
class GiftsManager;
class GoalsChestManager;
class QuestManager;
class StatisticsManager;

/// The player's profile: the wallet, the choices and the timers, and the way to the managers that hold the rest. Made
/// by `AddProfile`, it loads or creates the profile once the fan account has answered. No setter saves: call `Save`
/// after a change that matters.
class PlayerManager : public Singleton<PlayerManager> {
public:
    static constexpr float kLowestDifficulty = 0.05F;
    static constexpr int kStartingPowerUpSlots = 3;
    static constexpr int kTeamChestVideos = 5;
    static constexpr double kFreeChestHours = 4;
    static constexpr double kTeamChestHours = 12;
    static constexpr std::string_view kDefaultTeam = "RMA";

    /// Adds the sub-managers to this node.
    void Build();

    Handle<CardsManager> cardsManager;
    Handle<CareerManager> careerManager;
    Handle<GiftsManager> giftsManager;
    Handle<QuestManager> questsManager;
    Handle<AccesoryManager> accesoryManager;
    Handle<GoalsChestManager> goalsChestManager;
    Handle<EventManager> eventManager;
    Handle<StatisticsManager> statisticsManager;
    Handle<DataManager> dataManager;

    // The wallet. The setters stop at 0 and tell the counters.
    int gold() const { return gold_; }
    int gems() const { return gems_; }
    int cups() const { return cups_; }
    void SetGold(int value);
    void SetGems(int value);
    void SetCups(int value);

    /// The highest stadium reached, and its row of the tour.
    int stadiumIndex() const { return stadiumIndex_; }
    void SetStadiumIndex(int value);
    const StadiumsSettings::StadiumIndex& Stadium() const;
    float difficultyIA() const { return difficultyIA_; }
    void SetDifficultyIA(float value);
    /// The favourite club.
    const std::string& playerTeam() const { return playerTeam_; }
    void SetPlayerTeam(std::string teamId);
    /// The card id of the footballer in play; 0 until the tutorial has picked one.
    int selectedPlayer() const { return selectedPlayer_; }
    void SetSelectedPlayer(int idCard);
    bool playerLikeGame() const { return playerLikeGame_; }
    void SetPlayerLikeGame(bool likes);

    PlayerInfo customPlayer;
    // Variants of the wardrobe, -1 for none. The avatar takes them plus one.
    int glassesIndex = 0;
    int hatIndex = 0;

    /// The club of the footballer in play.
    std::string selectedTeam;
    int powerUpsSlots = kStartingPowerUpSlots;
    std::vector<int> selectedPowerUps;

    // The shop's chests.
    DateTime nextFreeChestReload;
    int freeChestAmount = 1;
    DateTime nextPowerUpChest;
    DateTime nextPlayersChest;
    DateTime nextLegendaryChest;
    int amountTeamChestVideos = kTeamChestVideos;
    DateTime nextTeamChest;
    DateTime nextTeamChestReload;
    std::string shopTeamChest;

    // The offers.
    bool expressOfferPassed = false;
    DateTime endExpressOffer;
    DateTime endWelcomeOffer;
    bool characterOfferBought = false;
    DateTime endCharacterOffer;
    int characterOfferIndex = 0;
    DateTime startWeekendOffer;
    DateTime endWeekendOffer;
    DateTime nextLegendaryOffer;
    int playerTeamOffer = 0;  ///< A card id; 0 for none.
    Structs::PopUpTurn popUpTurn{};

    bool tutorialDone = false;
    int tutorialUpgradePlayer = 0;  ///< A position in the club's squad.
    int season = 2021;
    int round = 1;
    int rateUsState = 0;  ///< A `Structs::RateUsStates`.
    int rateUsStadium = 0;

    // These are not in the saved record.
    int currentRival = 0;
    int currentRivalLevel = 0;
    bool newStadium = false;         ///< The last match opened the next stadium.
    bool hasChangeDatabase = false;  ///< The custom footballer's face had to be reset.
    /// What a new season owes for the cards that it took away: tokens by rarity, and gold.
    std::vector<int> previousSeasonTokens;
    int previousSeasonGold = 0;

    /// False until the profile is loaded or created. Nothing in it means anything before.
    bool IsReady() const { return ready_; }
    /// Short for `dataManager->SaveData()`.
    void Save();

    Routine Init();
    /// Builds the profile again from what is stored.
    void DoStart();
    void SetDefaultData();
    static PlayerInfo DefaultCustomPlayer();

    /// Chooses the rival and their level. Answers the card id drawn, which is 0 once the tutorial's lessons are over.
    int PrepareMatch();
    /// Pays the result, adapts the difficulty, and saves.
    void GenerateEndGameRewards(Structs::GAME_RESULT gameResult);
    void CheckStadium();
    void EndMatchAnalytics(int goldEarned);

    // These two save.
    void ChangePowerUp(int powerUpOrigin, int powerUpDestiny);
    void EquipPowerUp(int powerUp);

    // The timers of the shop and the offers. Each but the first saves what it changes.
    void GenerateDateData();
    void ActivateFreeChestTimer();
    void RefreshFreeChest();
    void GenerateShopTeamChest(bool firstTime);
    void GenerateWelcomeOffer();
    void GenerateCharacterOffer(bool firstTime);
    void GenerateTeamOffer(bool withSave);

    /// For the shop's highlight: true when the free chest is back, false when it was taken.
    Event<bool> freeChestChanged;
    /// For the offers screen: the offers on sale have changed.
    Event<> offersChanged;

    bool HasSeasonRefund() const;
    /// Shows the refund, if one is owed. It stays owed, from run to run, until `CollectSeasonRefund`.
    void CheckRewardsUpdateVersion();
    /// Credits the refund and saves that, in one step, so that it can be neither lost nor paid twice.
    void CollectSeasonRefund();
    /// Whether the favourite club has left the first division, or is none that the league knows.
    bool HasTeamDescend() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void LoadStoredProfile();
    void CreateProfile();
    /// The daily gifts, quests and goals chests, once midnight has passed.
    void RenewDailyItems();
    /// Arms afresh from now every renewal whose date a clock set forward and back again has left out of reach.
    void RearmWhatLiesBeyondReach();
    /// The same for the shop's chests and the offers.
    void RearmTimersBeyondReach();

    int gold_ = 0;
    int gems_ = 0;
    int cups_ = 0;
    int stadiumIndex_ = 0;
    float difficultyIA_ = kLowestDifficulty;
    std::string playerTeam_{kDefaultTeam};
    int selectedPlayer_ = 0;
    bool playerLikeGame_ = false;
    bool ready_ = false;
};

/// Adds the content, the profile and the chest generator to the first scene. They survive scene changes.
void AddProfile(Node& scene);

/// Short for `*PlayerManager::instance`.
inline PlayerManager& Profile() {
    return *PlayerManager::instance;
}

}  // namespace kolbrix
