#pragma once

#include <optional>

#include "core/profile/Managers.h"

namespace kolbrix {

/// The whole profile as it is stored and uploaded. The keys, their order and their spelling are a format that old saves
/// and the server hold, so none may change. A field's default is what a record without it is read as.
struct PlayerData {
    using DateText = std::string;
    static constexpr std::string_view kDatePattern = "yyyy - MM - dd HH: mm:ss";

    // The wallet and the road.
    int gold = 0;
    int gems = 0;
    int cups = 0;
    int stadiumIndex = 0;
    float difficultyIA = 0;
    std::vector<bool> careerRewardsClaimed;

    // Cards.
    std::vector<int> playerTokens;
    CardPlayer customPlayerCard;
    std::vector<CardPlayer> listPlayerCards;
    std::vector<CardPowerUp> listPowerUpsCards;

    // Gifts and quests.
    int dailyVideoIndex = 0;
    DateText nextGiftsRefresh;
    std::vector<QuestManager::QuestProgression> quests;
    QuestManager::QuestProgression questBigReward;
    DateText nextQuestsRefresh;
    std::vector<int> questMaskEasy;
    std::vector<int> questMaskMedium;
    std::vector<int> questMaskHard;

    // The wardrobe by kind.
    std::vector<int> skins;
    std::vector<int> hairColors;
    std::vector<int> hairs;
    std::vector<int> heads;
    std::vector<int> eyes;
    std::vector<int> noses;
    std::vector<int> mouths;
    std::vector<int> beards;
    std::vector<int> foots;
    std::vector<int> glasses;
    std::vector<int> hats;

    // Power-ups and the shop's chests.
    int powerUpsSlots = 0;
    std::vector<int> selectedPowerUps;
    DateText nextFreeChestReload;
    int freeChestAmount = 1;
    DateText nextPowerUpChestReload;
    DateText nextPlayersChestReload;
    DateText nextLegendaryChestReload;
    int amountTeamChestVideos = PlayerManager::kTeamChestVideos;
    DateText nextTeamChest;
    DateText nextTeamChestReload;
    std::string shopTeamChest;

    // Offers.
    bool expressOfferPassed = false;
    DateText endExpressOffer;
    DateText endWelcomeOffer;
    bool characterOfferBought = false;
    DateText endCharacterOffer;
    int characterOfferIndex = 0;
    DateText startWeekendOffer;
    DateText endWeekendOffer;
    DateText nextLegendaryOffer;
    int playerTeamOffer = 0;
    int popUpTurn = 0;

    // Who plays, and in what.
    bool canClaimEventReward = false;
    bool tutorialDone = false;
    int tutorialUpgradePlayer = 0;
    std::string selectedTeam;
    int selectedPlayer = kCustomPlayerId;
    int season = 0;
    int round = 0;
    PlayerInfo customPlayer = PlayerManager::DefaultCustomPlayer();
    int glassesIndex = 0;
    int hatIndex = 0;
    std::vector<AccesoryManager::AccesoryItem> playerAccesories;
    std::vector<AccesoryManager::AccesoryItem> currentAccesories;
    DateText nextAccesoriesRefresh;
    bool isFreeAccesoryAvailable = true;

    // The goals chest.
    bool isGoalsChestActive = false;
    int goals = 0;
    int goalsChestState = 0;
    DateText nextGoalsRefresh;

    // Likes.
    std::string playerTeam = std::string(PlayerManager::kDefaultTeam);
    int rateUsState = 0;
    int rateUsStadium = 0;
    bool playerLikeGame = false;

    // The timed event.
    int tickets = 0;
    DateText nextTickets;
    std::string eventSelectedTeam;
    int eventProgress = 0;
    int selectedRival = EventManager::kNoRival;
    int reciclableStartYear = 0;
    int reciclableStartMonth = 0;
    int reciclableStartDay = 0;
    std::vector<int> eventRivals;
    DateText endEventDate;

    // Statistics.
    int totalMatches = 0;
    int winMatches = 0;
    int loseMatches = 0;
    int tieMatches = 0;
    int winStreak = 0;
    int maxCups = 0;
    int totalGoalsPlayer = 0;
    int totalGoalsRival = 0;
    int powerUpsUsed = 0;
    int videosViewed = 0;
    DateText firstAccess;

    /// None for a text that is no record: not JSON, no object, or without any of these keys.
    static std::optional<PlayerData> Parse(std::string_view text);
    std::string ToJson() const;
    /// Gives every value that the game could not run with a sound one, and keeps the rest.
    void Repair();
    void Fields(Record& record);
};

}  // namespace kolbrix
