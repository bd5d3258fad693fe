/*
 * Builds the player's profile on one scene node and keeps its balances, choices and season refund.
 * Build attaches the sub-managers; Init then waits for the login, lays down defaults and either
 * loads the stored profile over them or creates a new one. Only after that is the ready flag set,
 * which the daily renewal checks before it touches a date. The balance setters clamp, broadcast
 * and report but do not store, so a caller ends a run of changes with Save, which hands over to
 * the data manager.
 */
#include "core/profile/PlayerManager.h"

#include <numeric>

#include <fmt/core.h>

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/data/Content.h"
#include "core/profile/ChestManager.h"
#include "core/profile/Managers.h"
#include "core/profile/SaveKeeper.h"
#include "core/util/DueDates.h"
#include "engine/base/Log.h"
#include "services/account/Services.h"
#include "services/analytics/Report.h"
#include "ui/popups/PanelUpdateVersion.h"

namespace kolbrix {

void AddProfile(Node& scene) {
    scene.Instantiate("Profile", [](Node& node) {
        node.Add<GameInfoManager>();
        // Build is called by hand here because neither Awake nor Start adds the sub-managers,
        // whose handles Init uses without a check.
        node.Add<PlayerManager>().Build();
        node.Add<ChestManager>();
        node.Add<SaveKeeper>();
    });
}

void PlayerManager::Build() {
    Node& node = GetNode();
    cardsManager = node.Add<CardsManager>();
    careerManager = node.Add<CareerManager>();
    giftsManager = node.Add<GiftsManager>();
    questsManager = node.Add<QuestManager>();
    accesoryManager = node.Add<AccesoryManager>();
    goalsChestManager = node.Add<GoalsChestManager>();
    eventManager = node.Add<EventManager>();
    statisticsManager = node.Add<StatisticsManager>();
    dataManager = node.Add<DataManager>();
}

void PlayerManager::Awake() {
    KeepFirst();
}

void PlayerManager::OnEnable() {
    Listen(EventsManager::OnUpdate, &PlayerManager::RenewDailyItems);
}

// At midnight, whatever is on screen: what is done after it counts for the new day, and what shows these sees it.
void PlayerManager::RenewDailyItems() {
    // The event can come while Init is still waiting for the login, when the dates are not loaded
    // yet.
    if (!IsReady()) return;
    // Dates are put right before the refreshes that depend on them. Accessories and event tickets
    // are only rearmed in this pass; they are refreshed on loading.
    RearmWhatLiesBeyondReach();
    giftsManager->RefreshIfDue();
    questsManager->RefreshIfDue();
    goalsChestManager->RefreshIfDue();
}

void PlayerManager::RearmWhatLiesBeyondReach() {
    const RenewalPeriod daily = RenewalPeriod::Daily();
    RearmIfBeyondReach(giftsManager->nextGiftsRefresh, daily);
    RearmIfBeyondReach(questsManager->nextQuestsRefresh, daily);
    RearmIfBeyondReach(accesoryManager->nextAccesoriesRefresh, daily);
    RearmIfBeyondReach(eventManager->nextTickets, daily);
    // An open track keeps its date far out of the way on purpose.
    if (!goalsChestManager->isGoalsChestActive) RearmIfBeyondReach(goalsChestManager->nextGoalsRefresh, daily);
    RearmTimersBeyondReach();
}

void PlayerManager::Start() {
    DoStart();
}

void PlayerManager::DoStart() {
    StartRoutine(Init());
}

Routine PlayerManager::Init() {
    while (Services::instance && !Services::instance->loginOk) co_await EndOfFrame();
    // Needed on both paths: CreateProfile sets neither the power-ups nor the custom player itself,
    // and a load that reads nothing leaves the player with these values.
    SetDefaultData();
    if (dataManager->HasStoredProfile()) {
        LoadStoredProfile();
    } else {
        CreateProfile();
    }
    ready_ = true;
}

void PlayerManager::LoadStoredProfile() {
    Log("LOAD DATA");
    // With nothing readable the player starts afresh, and is owed a new player's offers.
    if (!dataManager->LoadData()) GenerateDateData();
    accesoryManager->AddShopAccesories();
    giftsManager->RefreshIfDue();
    questsManager->RefreshIfDue();
    // Has to come before the refresh below: emptying the date is what makes the accessories due at
    // once after a face reset.
    if (hasChangeDatabase) accesoryManager->nextAccesoriesRefresh = {};
    accesoryManager->RefreshIfDue();
    goalsChestManager->RefreshIfDue();
    eventManager->RefreshIfDue();
    eventManager->ReloadTicketsIfDue();
}

void PlayerManager::CreateProfile() {
    Log("CREATE_DATA");
    giftsManager->GenerateGifts();
    questsManager->GenerateQuests();
    accesoryManager->AddShopAccesories();
    accesoryManager->GenerateAccesories();
    eventManager->GenerateEvent();
    GenerateDateData();
    // Saved last, so that the first record takes in everything generated above, offer dates
    // included.
    Save();
}

void PlayerManager::SetDefaultData() {
    season = GameInfo().gameSettings->versionSettings.season;
    round = GameInfo().gameSettings->versionSettings.round;
    cardsManager->SetDefaultData();
    selectedPowerUps.resize(static_cast<std::size_t>(powerUpsSlots));
    // Equips power-ups numbered from 0, one for each slot: 3 slots give 0, 1, 2.
    std::iota(selectedPowerUps.begin(), selectedPowerUps.end(), 0);
    // Assigning replaces old flags as well, so the list has one unclaimed entry for each career
    // phase even when DoStart runs again.
    careerManager->careerRewardsClaimed.assign(GameInfo().careerData->careerPhases.size(), false);
    accesoryManager->SetDefaultData();
    customPlayer = DefaultCustomPlayer();
    glassesIndex = 0;
    hatIndex = 0;
    GameInfo().eventData->SetActiveEvent();
}

PlayerInfo PlayerManager::DefaultCustomPlayer() {
    constexpr int kStat = 35;
    PlayerInfo player{
        .ID = kCustomPlayerId,
        .Name = "Player",
        .Demarcation = Structs::PlayerDemarcation::del,
        .SkinColor = NameOf(Structs::SkinTypes::White),
        .HairColor = NameOf(Structs::HairColorTypes::Black),
        .EyesColor = NameOf(Structs::EyesColorTypes::Black),
        .Head = "001",
        .Hair = "001",
        .Eyes = "005",
        .Nose = "001",
        .Mouth = "002",
        .Beard = "000",
        .Shoes = "005",
    };
    player.playerCard->stats = {kStat, kStat, kStat, kStat, kStat};
    return player;
}

void PlayerManager::Save() {
    dataManager->SaveData();
}

void PlayerManager::SetGold(int value) {
    // Spending more than is owned ends at 0: with 50 gold, SetGold(50 - 80) stores 0. Listeners
    // and analytics get the clamped figure, not the argument.
    gold_ = std::max(value, 0);
    EventsManager::CastChangeGold(gold_);
    SetAnalytics(INT_PARAMS::balance_gold, gold_);
}

void PlayerManager::SetGems(int value) {
    gems_ = std::max(value, 0);
    EventsManager::CastChangeGems(gems_);
    SetAnalytics(INT_PARAMS::balance_gem, gems_);
}

void PlayerManager::SetCups(int value) {
    cups_ = std::max(value, 0);
    EventsManager::CastChangeCups(cups_);
    SetAnalytics(INT_PARAMS::balance_cup, cups_);
}

void PlayerManager::SetStadiumIndex(int value) {
    stadiumIndex_ = value;
    // Analytics counts stadiums from 1 with two digits, so index 0 is reported as Stadium01 and
    // index 9 as Stadium10.
    SetAnalytics(STRING_PARAMS::stadium_id, fmt::format("Stadium{:02}", value + 1));
}

const StadiumsSettings::StadiumIndex& PlayerManager::Stadium() const {
    return At(GameInfo().stadiumsSettings->stadiums, stadiumIndex_);
}

void PlayerManager::SetDifficultyIA(float value) {
    // The floor lies above 0 because DrawLevelOffset looks for a band strictly below the
    // difficulty and would find none at 0.
    difficultyIA_ = std::clamp(value, kLowestDifficulty, 1.0F);
}

void PlayerManager::SetPlayerTeam(std::string teamId) {
    playerTeam_ = std::move(teamId);
    SetAnalytics(STRING_PARAMS::player_team, playerTeam_);
}

void PlayerManager::SetSelectedPlayer(int idCard) {
    selectedPlayer_ = idCard;
    EventsManager::CastChangeSelectedPlayer();
}

void PlayerManager::SetPlayerLikeGame(bool likes) {
    playerLikeGame_ = likes;
    SetAnalytics(STRING_PARAMS::like_game, likes ? "LIKE" : "DISLIKE");
}

void PlayerManager::ChangePowerUp(int powerUpOrigin, int powerUpDestiny) {
    // Only the first match is swapped, in place, so the other slots keep their order. If the
    // power-up is not equipped, nothing changes and nothing is saved.
    const auto slot = std::ranges::find(selectedPowerUps, powerUpOrigin);
    if (slot == selectedPowerUps.end()) return;
    *slot = powerUpDestiny;
    Save();
}

void PlayerManager::EquipPowerUp(int powerUp) {
    selectedPowerUps.push_back(powerUp);
    Save();
}

bool PlayerManager::HasSeasonRefund() const {
    // A list of zeros owes nothing: {0, 0, 0} without gold is no refund, while {0, 2, 0} is one.
    return previousSeasonGold > 0 || std::ranges::any_of(previousSeasonTokens, [](int tokens) { return tokens > 0; });
}

void PlayerManager::CheckRewardsUpdateVersion() {
    if (HasSeasonRefund()) PanelUpdateVersion::instance->Setup(previousSeasonTokens, previousSeasonGold);
}

void PlayerManager::CollectSeasonRefund() {
    // The debt is emptied as it is read, so a second call finds no tokens and no gold to credit.
    // The position in the list is the rarity: {3, 0, 1} gives 3 tokens of rarity 0 and 1 of rarity
    // 2.
    const std::vector<int> tokens = std::exchange(previousSeasonTokens, {});
    for (int rarity = 0; rarity < Count(tokens); ++rarity) {
        cardsManager->AddTokens(static_cast<Structs::CardRarity>(rarity), At(tokens, rarity));
    }
    SetGold(gold_ + std::exchange(previousSeasonGold, 0));
    Save();
}

bool PlayerManager::HasTeamDescend() const {
    const TeamInfo* team = GameInfo().kolbrixData->GetTeam(playerTeam_);
    // An unknown club id yields a null team, which counts as descended.
    return !team || !team->IsFirstDivision();
}

}  // namespace kolbrix
