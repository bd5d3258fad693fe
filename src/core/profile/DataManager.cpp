/*
 * Moves the profile between the live managers and one flat PlayerData record, and stores that
 * record as JSON. The Link templates list the field pairs once, and the functor passed to them
 * decides the direction. SaveData gathers the record, writes it twice in one preferences
 * transaction and then uploads it. LoadData picks a source and hands the record to
 * PlayerDataToPlayerManager, which repairs it and copies plain fields first, cards next and
 * setter-backed values last. While that runs, applying_ makes CanSave refuse, so a listener cannot
 * store a half-filled profile.
 */
#include "core/profile/DataManager.h"

#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/profile/PlayerData.h"
#include "core/profile/SeasonRefund.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "match/tutorial/TutorialManager.h"
#include "services/account/Services.h"
#include "services/analytics/Report.h"

namespace kolbrix {
namespace {

// The argument types choose the overload: equal types are assigned, a DateTime becomes text, and
// an enum becomes an int. A field pair of any other kind does not compile until an overload is
// added here and in OutOfRecord.
struct IntoRecord {
    template <class T>
    void operator()(T& stored, const T& live) const {
        stored = live;
    }
    void operator()(PlayerData::DateText& stored, const DateTime& live) const {
        // SetDate parses with the same pattern, so a date comes back exact to the second.
        stored = live.Format(PlayerData::kDatePattern);
    }
    template <NamedEnum E>
    void operator()(int& stored, const E& live) const {
        stored = ToInt(live);
    }
};

// The mirror of IntoRecord. It keeps the parameter order, stored value first, so the Link
// functions serve both directions and only the const changes sides.
struct OutOfRecord {
    template <class T>
    void operator()(const T& stored, T& live) const {
        live = stored;
    }
    void operator()(const PlayerData::DateText& stored, DateTime& live) const { DataManager::SetDate(stored, live); }
    template <NamedEnum E>
    void operator()(const int& stored, E& live) const {
        // The cast checks no range. PlayerDataToPlayerManager therefore runs Repair first, which
        // brings numbers such as goalsChestState within their enum.
        live = static_cast<E>(stored);
    }
};

// The Link functions pair the record's fields with where they live, for both directions at once.
template <class Copy>
void LinkProfile(PlayerData& d, PlayerManager& profile, Copy copy) {
    copy(d.season, profile.season);
    copy(d.round, profile.round);
    copy(d.tutorialDone, profile.tutorialDone);
    copy(d.tutorialUpgradePlayer, profile.tutorialUpgradePlayer);
    copy(d.selectedTeam, profile.selectedTeam);
    copy(d.customPlayer, profile.customPlayer);
    copy(d.glassesIndex, profile.glassesIndex);
    copy(d.hatIndex, profile.hatIndex);
    copy(d.powerUpsSlots, profile.powerUpsSlots);
    copy(d.selectedPowerUps, profile.selectedPowerUps);
    copy(d.rateUsState, profile.rateUsState);
    copy(d.rateUsStadium, profile.rateUsStadium);
    copy(d.popUpTurn, profile.popUpTurn);
    // These two belong to the cards manager but are plain values; the lists of cards go through
    // MergeCards instead.
    copy(d.playerTokens, profile.cardsManager->playerTokens);
    copy(d.customPlayerCard, profile.cardsManager->customPlayerCard);
    copy(d.careerRewardsClaimed, profile.careerManager->careerRewardsClaimed);
}

template <class Copy>
void LinkShop(PlayerData& d, PlayerManager& profile, Copy copy) {
    copy(d.freeChestAmount, profile.freeChestAmount);
    copy(d.nextFreeChestReload, profile.nextFreeChestReload);
    // The record's name differs from the live one here and in the next two lines. The live name
    // may change freely, but the record's name is a key in old saves.
    copy(d.nextPowerUpChestReload, profile.nextPowerUpChest);
    copy(d.nextPlayersChestReload, profile.nextPlayersChest);
    copy(d.nextLegendaryChestReload, profile.nextLegendaryChest);
    copy(d.amountTeamChestVideos, profile.amountTeamChestVideos);
    copy(d.nextTeamChest, profile.nextTeamChest);
    copy(d.nextTeamChestReload, profile.nextTeamChestReload);
    copy(d.shopTeamChest, profile.shopTeamChest);

    copy(d.expressOfferPassed, profile.expressOfferPassed);
    copy(d.endExpressOffer, profile.endExpressOffer);
    copy(d.endWelcomeOffer, profile.endWelcomeOffer);
    copy(d.characterOfferBought, profile.characterOfferBought);
    copy(d.endCharacterOffer, profile.endCharacterOffer);
    copy(d.characterOfferIndex, profile.characterOfferIndex);
    copy(d.startWeekendOffer, profile.startWeekendOffer);
    copy(d.endWeekendOffer, profile.endWeekendOffer);
    copy(d.nextLegendaryOffer, profile.nextLegendaryOffer);
    copy(d.playerTeamOffer, profile.playerTeamOffer);
}

template <class Copy>
void LinkWardrobe(PlayerData& d, AccesoryManager& wardrobe, Copy copy) {
    copy(d.skins, wardrobe.skins);
    copy(d.hairColors, wardrobe.hairColors);
    copy(d.hairs, wardrobe.hairs);
    copy(d.heads, wardrobe.heads);
    copy(d.eyes, wardrobe.eyes);
    copy(d.noses, wardrobe.noses);
    copy(d.mouths, wardrobe.mouths);
    copy(d.beards, wardrobe.beards);
    // The record keeps the spelling that is stored, whatever the live field is called.
    copy(d.foots, wardrobe.feet);
    copy(d.glasses, wardrobe.glasses);
    copy(d.hats, wardrobe.hats);
    copy(d.playerAccesories, wardrobe.playerAccesories);
    copy(d.currentAccesories, wardrobe.currentAccesories);
    copy(d.nextAccesoriesRefresh, wardrobe.nextAccesoriesRefresh);
    copy(d.isFreeAccesoryAvailable, wardrobe.isFreeAccesoryAvailable);
}

template <class Copy>
void LinkDailyTasks(PlayerData& d, PlayerManager& profile, Copy copy) {
    copy(d.dailyVideoIndex, profile.giftsManager->dailyVideoIndex);
    copy(d.nextGiftsRefresh, profile.giftsManager->nextGiftsRefresh);

    QuestManager& quests = *profile.questsManager;
    copy(d.quests, quests.quests);
    copy(d.questBigReward, quests.questBigReward);
    copy(d.nextQuestsRefresh, quests.nextQuestsRefresh);
    copy(d.questMaskEasy, quests.questMaskEasy);
    copy(d.questMaskMedium, quests.questMaskMedium);
    copy(d.questMaskHard, quests.questMaskHard);

    GoalsChestManager& goalsChest = *profile.goalsChestManager;
    copy(d.isGoalsChestActive, goalsChest.isGoalsChestActive);
    copy(d.goals, goalsChest.goals);
    copy(d.goalsChestState, goalsChest.goalsChestState);
    copy(d.nextGoalsRefresh, goalsChest.nextGoalsRefresh);
}

template <class Copy>
void LinkEvent(PlayerData& d, EventManager& event, Copy copy) {
    copy(d.tickets, event.tickets);
    copy(d.nextTickets, event.nextTickets);
    copy(d.eventSelectedTeam, event.eventSelectedTeam);
    copy(d.eventProgress, event.eventProgress);
    copy(d.canClaimEventReward, event.canClaimEventReward);
    copy(d.selectedRival, event.selectedRival);
    copy(d.reciclableStartYear, event.reciclableStartYear);
    copy(d.reciclableStartMonth, event.reciclableStartMonth);
    copy(d.reciclableStartDay, event.reciclableStartDay);
    copy(d.eventRivals, event.eventRivals);
    copy(d.endEventDate, event.endEventDate);
}

// totalMatches is absent because it sits behind a setter: ApplyProperties writes it and
// PlayerManagerToPlayerData reads it.
template <class Copy>
void LinkStatistics(PlayerData& d, StatisticsManager& statistics, Copy copy) {
    copy(d.winMatches, statistics.winMatches);
    copy(d.loseMatches, statistics.loseMatches);
    copy(d.tieMatches, statistics.tieMatches);
    copy(d.winStreak, statistics.winStreak);
    copy(d.maxCups, statistics.maxCups);
    copy(d.totalGoalsPlayer, statistics.totalGoalsPlayer);
    copy(d.totalGoalsRival, statistics.totalGoalsRival);
    copy(d.powerUpsUsed, statistics.powerUpsUsed);
    copy(d.videosViewed, statistics.videosViewed);
    copy(d.firstAccess, statistics.firstAccess);
}

// Every field except those behind setters and the two lists of cards, which are merged rather than replaced.
template <class Copy>
void LinkPlainFields(PlayerData& d, PlayerManager& profile, Copy copy) {
    // A field added to the record must be paired in one of these functions, or else be handled in
    // both ApplyProperties and PlayerManagerToPlayerData. Otherwise it is saved at its default and
    // lost on loading.
    LinkProfile(d, profile, copy);
    LinkShop(d, profile, copy);
    LinkWardrobe(d, *profile.accesoryManager, copy);
    LinkDailyTasks(d, profile, copy);
    LinkEvent(d, *profile.eventManager, copy);
    LinkStatistics(d, *profile.statisticsManager, copy);
}

// The caller runs this whole function inside Engine::Survive, so an exception from one setter
// leaves the later ones uncalled.
void ApplyProperties(const PlayerData& d, PlayerManager& profile) {
    profile.SetPlayerTeam(d.playerTeam);
    profile.SetStadiumIndex(d.stadiumIndex);
    profile.SetDifficultyIA(d.difficultyIA);
    profile.SetPlayerLikeGame(d.playerLikeGame);
    profile.statisticsManager->SetTotalMatches(d.totalMatches);
    // These four tell the screens, which by now find the rest in place.
    profile.SetSelectedPlayer(d.selectedPlayer);
    profile.SetGold(d.gold);
    profile.SetGems(d.gems);
    profile.SetCups(d.cups);
}

// By id, so that a list with a card too few or too many cannot shift the others onto the wrong footballers.
void MergeCards(const PlayerData& d, CardsManager& cards) {
    // The live list decides which cards exist. With live ids 1, 2, 3 and saved ids 3, 1, 9, cards
    // 1 and 3 are overwritten, card 2 keeps its live state and the saved 9 is dropped.
    for (CardPlayer& card : cards.listPlayerCards) {
        if (const CardPlayer* saved = FindBy(d.listPlayerCards, &CardPlayer::idCard, card.idCard)) card = *saved;
    }
    // Power-up cards go by position, which works because RepairPowerUps has given each one the id
    // that belongs to its place. The copy does not grow the live list, so that must be at least as
    // long as the saved one; live cards past the saved ones stay as they are.
    std::ranges::copy(d.listPowerUpsCards, cards.listPowerUpsCards.begin());
    // Counted after the merge, so that the figure includes the cards just loaded.
    SetAnalytics(INT_PARAMS::balance_card, cards.GetUnlockedCards());
}

// Saves from before the numbered face parts name parts that are gone.
bool ResetOutdatedFace(PlayerData& d) {
    // The head alone decides: if its name still maps to a variant, the whole face is left alone.
    if (Structs::VariantOf(d.customPlayer.Head)) return false;
    const PlayerInfo standard = PlayerManager::DefaultCustomPlayer();
    // look.text is a pointer to a member, so this loop resets each listed text of the look without
    // naming it.
    for (const LookField& look : kLookFields) d.customPlayer.*look.text = standard.*look.text;
    d.glassesIndex = 0;
    d.hatIndex = 0;
    d.selectedPlayer = kCustomPlayerId;
    return true;
}

// Empty unless the player is signed in.
std::string_view ServerCopy() {
    // The view points into the service's own text, so callers use it at once and do not keep it.
    if (!Services::instance || !Services::instance->registrado) return {};
    return Services::instance->game_data;
}

}  // namespace

bool DataManager::CanSave() const {
    // The phases are compared by their order, so the phase of the match itself does not count yet,
    // only a later one.
    const bool pastFirstMatch = TutorialManager::CurrentPhase() > Structs::TutorialPhases::Play30SGame;
    return !applying_ && (Profile().tutorialDone || pastFirstMatch);
}

bool DataManager::SaveData() {
    if (!CanSave()) return false;
    // One text serves both keys and the upload, so the three copies are identical.
    std::string text = PlayerManagerToPlayerData().ToJson();
    // One transaction, so that the refund is stored exactly while the record has not received it.
    std::vector<Preferences::Change> changes{
        {kProfileKey, text}, {kLastGoodKey, text}, {kRefundKey, SeasonRefund::TextToStore()}};
    // LoadData could not store this text, so it travels with the save that overwrites the
    // original.
    if (!damagedText_.empty()) changes.push_back({kDamagedKey, damagedText_});
    // On failure nothing is uploaded and damagedText_ is kept, so the next save tries again with
    // both.
    if (!Preferences::Get().Apply(changes)) {
        Log("The profile could not be saved", LogLevel::Error);
        return false;
    }
    damagedText_.clear();
    // The transaction is over, so the text can be moved away. The upload's outcome does not affect
    // the answer.
    if (Services::instance) Services::instance->GuardaPartidaPost(std::move(text));
    return true;
}

bool DataManager::HasStoredProfile() const {
    // This can be true where LoadData answers false, for instance when the stored text is damaged
    // and there is no readable second copy.
    return Preferences::Get().HasKey(kProfileKey) || !ServerCopy().empty();
}

bool DataManager::LoadData() {
    // Read even when the server copy will win, because this call sets damaged local text aside
    // before a later save replaces it.
    std::optional<PlayerData> local = ReadLocalSave();
    std::optional<PlayerData> fromServer = PlayerData::Parse(ServerCopy());
    if (!fromServer && !local) {
        Log("NO HAY DATOS");
        return false;
    }
    Log("CARGA OK");
    // One record is taken whole. The two are neither merged nor compared by age: a readable server
    // copy wins even over a newer local save.
    PlayerDataToPlayerManager(std::move(fromServer ? *fromServer : *local));
    return true;
}

std::optional<PlayerData> DataManager::ReadLocalSave() {
    Preferences& preferences = Preferences::Get();
    // Without the key there is no local save at all, and the second copy is not consulted either.
    if (!preferences.HasKey(kProfileKey)) return std::nullopt;
    const std::string text = preferences.GetString(kProfileKey);
    if (std::optional<PlayerData> data = PlayerData::Parse(text)) return data;

    if (!text.empty()) {
        Log(std::string("The saved profile is damaged; it is kept under ") + kDamagedKey, LogLevel::Warning);
        // If the preferences refuse the text, it waits in memory for SaveData to store it.
        if (!preferences.SetString(kDamagedKey, text)) damagedText_ = text;
    }
    std::optional<PlayerData> lastGood = PlayerData::Parse(preferences.GetString(kLastGoodKey));
    if (lastGood) Log("The last good save takes its place", LogLevel::Warning);
    return lastGood;
}

PlayerData DataManager::PlayerManagerToPlayerData() {
    PlayerManager& profile = Profile();
    // Starts from the defaults; the links and the getters below then fill it in.
    PlayerData d;
    LinkPlainFields(d, profile, IntoRecord());
    d.gold = profile.gold();
    d.gems = profile.gems();
    d.cups = profile.cups();
    d.stadiumIndex = profile.stadiumIndex();
    d.difficultyIA = profile.difficultyIA();
    d.playerTeam = profile.playerTeam();
    d.selectedPlayer = profile.selectedPlayer();
    d.playerLikeGame = profile.playerLikeGame();
    d.totalMatches = profile.statisticsManager->totalMatches();
    // Saving takes the lists whole; merging matters only on the way back.
    d.listPlayerCards = profile.cardsManager->listPlayerCards;
    d.listPowerUpsCards = profile.cardsManager->listPowerUpsCards;
    return d;
}

void DataManager::PlayerDataToPlayerManager(PlayerData playerData) {
    PlayerManager& profile = Profile();
    // Must come before Repair, which may put a standard head in place of an unknown one. The
    // outdated face would then go unnoticed, and the glasses, hat and selected player would not be
    // reset.
    if (ResetOutdatedFace(playerData)) profile.hasChangeDatabase = true;
    playerData.Repair();

    const GameSettings::VersionSettings& version = GameInfo().gameSettings->versionSettings;
    // Either number differing is enough: a save from season 3, round 1 is old when the settings
    // say season 3, round 2.
    const bool newSeason = playerData.season != version.season || playerData.round != version.round;
    if (newSeason) {
        // Written into the record before it is copied, so that the profile carries the present
        // season and its next save is not taken for an old one again.
        playerData.season = version.season;
        playerData.round = version.round;
        playerData.selectedPlayer = kCustomPlayerId;
    }

    applying_ = true;
    LinkPlainFields(playerData, profile, OutOfRecord());
    MergeCards(playerData, *profile.cardsManager);
    // Waits until the links above have put the saved wardrobe in place.
    profile.accesoryManager->AddShopAccesories();
    SeasonRefund::Restore();
    // A listener that throws must not leave saving switched off.
    Engine::Survive([&] { ApplyProperties(playerData, profile); });
    applying_ = false;

    // An ordinary load ends here and writes nothing.
    if (!newSeason) return;
    SeasonRefund::OweFor(playerData.listPlayerCards);
    profile.eventManager->GenerateEvent();
    // No save of its own, because the one below stores the season, the refund, the event and the
    // offer together.
    profile.GenerateTeamOffer(/*withSave=*/false);
    // Works only because applying_ is false again. During the tutorial's match CanSave still
    // refuses, and the changes then wait for a later save.
    SaveData();
}

void DataManager::SetDate(std::string_view date, DateTime& outDate) {
    outDate = DateTime::Parse(date, PlayerData::kDatePattern).value_or(DateTime());
}

}  // namespace kolbrix
