/*
 * Exercises the path of a profile between the running managers, its JSON record and the preference
 * store. The tests compare the record built from live state with the stored text, or put an
 * altered record in the store and restart to see what loading makes of it. They cover the format,
 * repair of bad values, refunds after a season, the server's copy, failed writes and a process
 * killed during a save. A test that changes the store has to restart or load before the profile
 * shows the change.
 */
#include <atomic>
#include <csignal>

#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/EventsManager.h"
#include "core/profile/PlayerData.h"
#include "driver/FullProfile.h"
#include "engine/storage/Preferences.h"
#include "match/tutorial/TutorialManager.h"
#include "services/ServiceManagers.h"
#include "services/account/Services.h"
#include "support/ProfileTest.h"

namespace kolbrix {
namespace {

using namespace Structs;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;

class SaveTest : public ProfileTest {
protected:
    // Starts every test with a stored record. The goals chest is refreshed first so that its state
    // is part of that record.
    SaveTest() {
        Profile().goalsChestManager->RefreshGoalsChest();
        Profile().Save();
    }

    // Builds the record from the running managers without touching the store, so it can differ
    // from the stored text until the next save.
    static Json Live() { return Json::parse(DataManager::PlayerManagerToPlayerData().ToJson()); }
    static std::string Stored(const char* key = DataManager::kProfileKey) { return Preferences::Get().GetString(key); }

    void RestartWith(const Json& record) {
        // Written straight to the store, since going through the profile's own save would replace
        // the altered values with the live ones.
        Preferences::Get().SetString(DataManager::kProfileKey, record.dump());
        Restart();
    }

    /// A save of last season: a level-3 epic and a locked card that have left the first division, and one that stays.
    static Json LastSeason() {
        Json record = Live();
        const auto& relegated = Roster().GetTeam("WIL")->Players;
        const int epic = FindBy(relegated, &PlayerInfo::Rarity, CardRarity::Epic)->ID;
        record.update({{"season", 2020}, {"selectedPlayer", 42}, {"eventProgress", 2}});
        // Replaces the whole list, so cards not named here are missing from the record. Id 9999
        // belongs to no footballer and has to disappear on loading.
        record["listPlayerCards"] = {{{"idCard", epic}, {"level", 3}, {"owned", true}},
                                     {{"idCard", relegated.front().ID}, {"tokens", 4}},
                                     {{"idCard", 9999}, {"level", 9}, {"owned", true}},
                                     {{"idCard", 42}, {"level", 5}, {"owned", true}}};
        return record;
    }
};

TEST_F(SaveTest, TheRecordKeepsItsFormat) {
    const Json record = Json::parse(Stored());
    // The ordered JSON type keeps keys as they were read, so equal text proves that the stored
    // form is compact and that parsing loses nothing.
    EXPECT_EQ(record.dump(), Stored());
    std::vector<std::string> keys;
    for (const auto& item : record.items()) keys.push_back(item.key());
    // Stops the test on a wrong count, because the places below index this list. They count from
    // 1, so place 94 is element 93.
    ASSERT_EQ(keys.size(), 94U);
    const std::pair<std::size_t, const char*> places[] = {
        {1, "gold"},          {27, "foots"},      {34, "nextPowerUpChestReload"}, {52, "canClaimEventReward"},
        {59, "customPlayer"}, {70, "playerTeam"}, {83, "endEventDate"},           {94, "firstAccess"}};
    for (const auto& [place, key] : places) EXPECT_EQ(keys[place - 1], key);

    EXPECT_EQ(record["nextGiftsRefresh"], "2027 - 03 - 05 00: 00:00");
    EXPECT_EQ(record["firstAccess"], "0001 - 01 - 01 00: 00:00");
    EXPECT_EQ(record["listPowerUpsCards"][0].dump(), R"({"idCard":0,"level":1,"amount":6})");
    EXPECT_EQ(record["customPlayerCard"].dump(),
              R"({"idCard":0,"level":1,"tokens":0,"videos":0,"owned":true,"hasSeen":true})");
    EXPECT_EQ(record["playerAccesories"][4].dump(), R"({"itemType":1,"index":3,"isNew":false})");
}

TEST_F(SaveTest, AFullProfileSurvivesARelaunchUnchanged) {
    FillProfile();
    // No field keeps its default or shares a neighbour's value, so one that is dropped or crossed shows.
    Json record = Live();
    int number = 0;
    // Each date within reach of the clock, which takes one further ahead as left by a clock that went back.
    const DateTime soon = DateTime::Now().AddHours(1);
    // Dates, flags and zeros each take their own branch, as the JSON library does not hold false
    // equal to 0. The shared counter gives each date its own second and each zero its own number;
    // values that are already set stay as they are.
    for (auto& [key, value] : record.items()) {
        if (value.is_string() && value.get<std::string>().find(" - ") != std::string::npos) {
            value = soon.AddSeconds(++number).Format(PlayerData::kDatePattern);
        } else if (value == false) {
            value = true;
        } else if (value == 0) {
            value = ++number;
        }
    }
    // These fields accept only certain values, so a running number could be mended on loading and
    // show up as a false difference. They get values that are valid but not the default.
    record.update({{"dailyVideoIndex", 3},
                   {"popUpTurn", 7},
                   {"playerTeamOffer", 108},
                   {"glassesIndex", -1},
                   {"hatIndex", 13},
                   {"goals", 8},
                   {"goalsChestState", 1},
                   {"rateUsState", 4},
                   {"rateUsStadium", 2},
                   {"eventProgress", 5},
                   {"selectedRival", 2},
                   {"eventSelectedTeam", "BET"},
                   {"freeChestAmount", 0},
                   {"isFreeAccesoryAvailable", false}});
    RestartWith(record);
    // The second restart then reads what the profile itself wrote, not the record made by hand, so
    // both loading and saving are covered.
    Profile().Save();
    Restart();
    EXPECT_EQ(Json::diff(record, Live()), Json::array());
}

TEST_F(SaveTest, NothingIsStoredUntilTheTutorialsMatchIsOver) {
    // Removes the record stored by the fixture, so that an empty string afterwards means nothing
    // has been saved.
    Preferences::Get().DeleteAll();
    Restart();
    TutorialManager& tutorial = scene->Add<TutorialManager>();
    tutorial.tutorialPhase = TutorialPhases::Play30SGame;
    Profile().Save();
    EXPECT_EQ(Stored(), "");
    tutorial.tutorialPhase = TutorialPhases::Show30SGameover;
    Profile().Save();
    EXPECT_NE(Stored(), "");
}

TEST_F(SaveTest, LoadingOverARunningProfileStoresNothingHalfWay) {
    Json other = Live();
    other.update({{"cups", 900}, {"winMatches", 77}});
    Preferences::Get().SetString(DataManager::kProfileKey, other.dump());
    Profile().dataManager->LoadData();
    EXPECT_EQ(Profile().cups(), 900);
    // A save set off while the fields are being copied would write a mix of both profiles. The
    // text must therefore still be exactly what was put there.
    EXPECT_EQ(Stored(), other.dump());
}

TEST_F(SaveTest, OldAndUnsoundValuesAreMendedAndTheRestIsKept) {
    // Gems and total matches get values of their own, so a load that resets the whole profile
    // instead of one field shows as extra differences.
    Profile().SetGems(321);
    Profile().statisticsManager->SetTotalMatches(12);
    const Json sound = Live();
    // Each row names one place in the record, a stored value and what loading should make of it.
    // Excess is capped, as with gold at 1000000000, and short lists are filled up, as {5} becomes
    // {5, 0, 0, 0}. In {4, 9, 4, -1} the repeat and the ids out of range go, and 0 and 1 fill the
    // free places. Some odd values are kept on purpose, such as the club XYZ.
    const struct {
        const char* field;
        Json stored;
        Json loaded;
    } cases[] = {
        {"/playerTeam", "FCB", "BAR"},
        {"/selectedTeam", "FCB", "BAR"},
        {"/shopTeamChest", "FCB", "BAR"},
        {"/customPlayer/TeamId", "FCB", "BAR"},
        {"/difficultyIA", 0.01, 0.05},
        {"/difficultyIA", 3, 1},
        {"/popUpTurn", 10, 2},
        {"/totalMatches", -3, 0},
        {"/nextTeamChest", "2021-07-15 09:05:30", "0001 - 01 - 01 00: 00:00"},
        {"/gold", "plenty", 0},
        {"/gold", 2147483647, 1000000000},
        {"/stadiumIndex", 99, 4},
        {"/playerTeam", "XYZ", "XYZ"},
        {"/playerTeam", "WIL", "WIL"},
        {"/selectedPlayer", 9999, -1},
        {"/playerTokens", {5}, {5, 0, 0, 0}},
        {"/selectedPowerUps", {4, 9, 4, -1}, {4, 0, 1}},
        {"/careerRewardsClaimed", {false}, sound["careerRewardsClaimed"]},
        {"/listPlayerCards/3/idCard", 9999, sound["listPlayerCards"][3]["idCard"]},
        {"/listPlayerCards/3/level", 50, 0},
        {"/listPowerUpsCards", Json::array(), sound["listPowerUpsCards"]},
        {"/customPlayer/Nose", "../../etc", "001"},
        {"/playerAccesories", {{{"itemType", 2}, {"index", 99}}}, sound["playerAccesories"]},
        {"/questMaskEasy", {-1}, sound["questMaskEasy"]},
        {"/selectedRival", 7, -1},
        {"/selectedTeam", "FRE", "RMA"},
        {"/tutorialDone", "yes", true},
        {"/reciclableStartMonth", 13, sound["reciclableStartMonth"]},
    };
    for (const auto& [field, stored, loaded] : cases) {
        // Both records start again from the sound one, so the damage of one row never reaches the
        // next.
        Json record = sound;
        Json expected = sound;
        record[Json::json_pointer(field)] = stored;
        expected[Json::json_pointer(field)] = loaded;
        RestartWith(record);
        EXPECT_EQ(Json::diff(expected, Live()), Json::array()) << field;
    }
}

TEST_F(SaveTest, AnyOneFieldMayBeMissingOrJunk) {
    Profile().SetGems(321);
    const Json sound = Live();
    for (const auto& item : sound.items()) {
        // The null entry stands for a missing field: it is erased again below. The others are a
        // negative number, a large one, a wrong type and a list with unfit elements.
        for (const Json& junk : {Json(), Json(-7), Json(1 << 30), Json("?"), Json::array({-7, "?", Json::object()})}) {
            Json record = sound;
            record[item.key()] = junk;
            if (junk.is_null()) record.erase(item.key());
            // Loads into the running profile, which avoids a restart for each combination. Asking
            // for the value also fails the test if a single bad field makes the parser refuse the
            // whole record.
            Profile().dataManager->PlayerDataToPlayerManager(PlayerData::Parse(record.dump()).value());
            ASSERT_TRUE(item.key() == "gems" || Profile().gems() == 321) << item.key();

            // These throw on an index that leads nowhere.
            Profile().questsManager->RefreshIfDue();
            // The lookup with at() also requires that three quests exist after every load.
            Profile().questsManager->ReplaceQuest(Profile().questsManager->quests.at(2).questId);
            Profile().PrepareMatch();
            Profile().goalsChestManager->GetCurrentTargetGoals();
            Cards().Tokens(CardRarity::Legendary);
        }
    }
}

TEST_F(SaveTest, AFaceFromBeforeTheNumberedPartsIsReset) {
    Json record = Live();
    record.update({{"selectedPlayer", 42}, {"hatIndex", 5}, {"isFreeAccesoryAvailable", false}});
    // One part in the old style is enough to reset the whole face: Hair goes back to 001 although
    // 009 is already numbered. The name is kept.
    record["customPlayer"].update({{"Head", "Head_3"}, {"Hair", "009"}, {"Name", "Zed"}});
    RestartWith(record);
    EXPECT_TRUE(Profile().hasChangeDatabase);
    EXPECT_EQ(Profile().selectedPlayer(), kCustomPlayerId);
    EXPECT_EQ(Profile().customPlayer.Hair, "001");
    EXPECT_EQ(Profile().customPlayer.Name, "Zed");
    EXPECT_EQ(Profile().hatIndex, 0);
    EXPECT_TRUE(Profile().accesoryManager->isFreeAccesoryAvailable);
}

TEST_F(SaveTest, ASeasonsRefundWaitsOverRestartsAndIsPaidOnce) {
    // The refund for a level-3 card covers the tokens of the unlock and of two upgrades, but the
    // gold of the two upgrades only. The 4 cards on the locked footballer add nothing to it.
    const auto price = [](int level) { return GameInfo().economySettings->GetUpgradeCard(level, CardRarity::Epic); };
    const int tokens = price(0).tokens + price(1).tokens + price(2).tokens;
    const int gold = price(1).cost + price(2).cost;

    const Json lastSeason = LastSeason();
    RestartWith(lastSeason);
    EXPECT_EQ(Cards().GetPlayerCard(42)->level, 5);
    EXPECT_EQ(Cards().GetUnlockedCards(), 1);
    // The selection falls back to the custom player even though footballer 42 has kept his card
    // and level.
    EXPECT_EQ(Profile().selectedPlayer(), kCustomPlayerId);
    EXPECT_EQ(Profile().eventManager->eventProgress, 0);
    EXPECT_EQ(Json::parse(Stored())["season"], GameInfo().gameSettings->versionSettings.season);

    RestartWith(lastSeason);  // As from a server that missed the upload.
    Restart();
    // The same old record has now been loaded twice, yet the amounts are those of a single refund.
    EXPECT_THAT(Profile().previousSeasonTokens, ElementsAre(0, 0, tokens, 0));
    EXPECT_EQ(Profile().previousSeasonGold, gold);

    Profile().CollectSeasonRefund();
    // A restart after collecting shows that the payment and the cleared refund were both saved.
    Restart();
    EXPECT_FALSE(Profile().HasSeasonRefund());
    EXPECT_EQ(Profile().gold(), gold);
    EXPECT_EQ(Cards().Tokens(CardRarity::Epic), tokens);
}

TEST_F(SaveTest, ADamagedStoredRefundIsNeitherNegativeNorOverflowsWhenTheNextSeasonAddsToIt) {
    // 2147483000 is only 647 below the largest 32-bit int, so adding a season's refund on top
    // could wrap to a negative number. The -40 has to become 0, while the sound 7 is kept.
    const Json damaged = {{"season", 0}, {"round", 0}, {"tokens", {-40, 0, 2'147'483'000, 7}}, {"gold", 2'147'483'000}};
    Preferences::Get().SetString(DataManager::kRefundKey, damaged.dump());
    RestartWith(LastSeason());
    const std::vector<int>& owed = Profile().previousSeasonTokens;
    EXPECT_EQ(owed.at(0), 0);
    EXPECT_GT(owed.at(2), 1'000'000'000);
    EXPECT_EQ(owed.at(3), 7);
    EXPECT_GT(Profile().previousSeasonGold, 1'000'000'000);
}

TEST_F(SaveTest, ASaveWithoutItsSeasonIsFromAnEarlierOne) {
    Json record = LastSeason();
    // Without season and round nothing tells the record's age, so it has to be treated like an old
    // one and refunded, and the next stored record carries the current round.
    record.erase("season");
    record.erase("round");
    RestartWith(record);
    EXPECT_EQ(Profile().selectedPlayer(), kCustomPlayerId);
    EXPECT_TRUE(Profile().HasSeasonRefund());
    EXPECT_EQ(Json::parse(Stored())["round"], GameInfo().gameSettings->versionSettings.round);
}

TEST_F(SaveTest, ADamagedSaveIsKeptAndTheLastGoodOneLoaded) {
    Profile().SetGold(777);
    Profile().Save();
    // The three cases are text cut off in the middle, valid JSON that is no object, and an object
    // without any fields. The list is built before the first pass, while the store still holds a
    // whole record.
    for (const std::string& damaged : {Stored().substr(0, 500), std::string("[1]"), std::string("{}")}) {
        Preferences::Get().SetString(DataManager::kProfileKey, damaged);
        Restart();
        EXPECT_EQ(Profile().gold(), 777);
        // This save puts a whole record back under the main key. The damaged text has to survive
        // it under its own key.
        Profile().Save();
        EXPECT_EQ(Stored(DataManager::kDamagedKey), damaged);
        EXPECT_TRUE(PlayerData::Parse(Stored()));
    }
}

TEST_F(SaveTest, ASignedInPlayerGetsTheServersCopyUnlessItIsNoRecord) {
    Profile().SetGold(777);
    Profile().Save();
    Json onServer = Live();
    onServer["gold"] = 5;
    // The first three copies are no usable record, so the local 777 stays. The valid copy comes
    // last, because once its 5 has been taken over the other rows could no longer expect 777.
    for (const auto& [copy, gold] :
         {std::pair<std::string, int>{"", 777}, {"{}", 777}, {"<html>", 777}, {onServer.dump(), 5}}) {
        Relaunch();
        // The service managers join the scene before launch, and the profile then isn't ready
        // until the sign-in is settled.
        AddServiceManagers(*scene);
        Launch();
        EXPECT_FALSE(Profile().IsReady());

        // The copy is set before the login flags, so the frame that notices the login finds it in
        // place.
        Services::instance->game_data = copy;
        Services::instance->registrado = Services::instance->loginOk = true;
        RunFrames(1);
        EXPECT_EQ(Profile().gold(), gold) << copy;
    }
}

TEST_F(SaveTest, AFailedSaveLeavesTheLastWholeAndTheNextMakesUpForIt) {
    const std::string before = Stored();
    Preferences::Get().FailWrites(true);
    Profile().SetGold(50);
    EXPECT_FALSE(Profile().dataManager->SaveData());
    Preferences::Get().FailWrites(false);
    EXPECT_EQ(Stored(), before);

    // The win sets off a save of its own, which also carries the 50 gold that the failed one could
    // not store.
    EventsManager::CastWinMatch();
    Restart();
    EXPECT_EQ(Profile().gold(), 50);
}

TEST_F(SaveTest, AProcessKilledWhileSavingLeavesTheOldRecordOrTheNew) {
    FillProfile();
    // Gold and gems are kept equal in every save, so a record made of two different saves would
    // show as a mismatch.
    Profile().SetGems(Profile().gold());
    Profile().Save();
    // Ordinary memory is copied by a fork, so the child's progress would be invisible here. A
    // shared mapping lets the parent read the last gold amount known to be saved.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& lastSaved = *new (shared) std::atomic<int>;
    Random moments(7);

    for (int kill = 0; kill < 25; ++kill) {
        // Cleared before each fork, or the wait below would end on the previous child's number.
        lastSaved = 0;
        engine.reset();  // A database connection must not cross a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(30);  // In case the test itself dies first.
            Restart();
            while (true) {
                Profile().SetGold(Profile().gold() + 1);
                Profile().SetGems(Profile().gold());
                if (Profile().dataManager->SaveData()) lastSaved = Profile().gold();
            }
        }
        while (lastSaved == 0) {
            // With WNOHANG a result of 0 means the child is still running, so a child that fails
            // early ends the test instead of leaving it waiting forever.
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the child ended before its first save";
            usleep(1000);
        }
        usleep(static_cast<useconds_t>(moments.Range(0, 20000)));
        ::kill(child, SIGKILL);
        // Waits until the killed child is really gone before the parent opens the same store.
        waitpid(child, nullptr, 0);

        Restart();
        // The child can be killed after the record is written but before it notes the number. If
        // it last noted 57, the store may hold 57 or 58, but nothing older or newer.
        EXPECT_THAT(Profile().gold() - lastSaved, testing::AnyOf(0, 1));
        EXPECT_EQ(Profile().gems(), Profile().gold());
        EXPECT_EQ(Stored(DataManager::kDamagedKey), "");
    }
    munmap(shared, sizeof lastSaved);
}

}  // namespace
}  // namespace kolbrix
