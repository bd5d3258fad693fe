/*
 * Drives the roster tools through their screens and checks the roster in memory afterwards, then
 * checks the legacy tables without launching a game. Several tool tests first reshape the live
 * roster after the launch, so that their taps start from a known state. Steppers wrap around,
 * which is why one step back can reach the last entry.
 */
#include <set>

#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "engine/resources/Record.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "support/GameTest.h"
#include "tools/KolbrixDictionaries.h"

namespace kolbrix {
namespace {

class RosterToolsTest : public GameTest {
protected:
    // The options are filled in before `Launch`; a test that needs another scene or locale changes
    // them and launches again.
    RosterToolsTest() {
        options.scene = "RosterTools";
        Launch();
    }
    // Runs after each test of this fixture, so a tool that stores this key fails the test that
    // used it.
    ~RosterToolsTest() override { EXPECT_FALSE(Preferences::Get().HasKey("PLAYERDATA_JSON")); }

    static KolbrixData& Roster() { return *GameInfo().kolbrixData; }

    // The text is added to what the field already holds: the edit test types " II" and expects the
    // old name with that ending.
    void TypeName(const std::string& name) {
        Tap("form/playerName");
        game->Type(name);
    }

    /// Gives the lowest unused id to a free player, and answers the next unused one.
    static int HideAnIdAmongTheFreePlayers() {
        const auto unused = [] {
            int id = 1;
            while (Roster().GetPlayerExists(id)) ++id;
            return id;
        };
        // With ids 1 to 5 taken, the free player gets 6 and the answer is 7. A tool that looked
        // only at the clubs would hand out 6 again.
        Roster().freePlayers.Players.emplace_back(PlayerInfo{.ID = unused()});
        return unused();
    }
};

TEST_F(RosterToolsTest, ANewFootballerJoinsTheChosenClubWithThePickedFace) {
    const int freeId = HideAnIdAmongTheFreePlayers();
    Shot("tools-menu");
    Tap("createPlayer");
    // One step back from the first club wraps to the last, hence `teams.back()` below.
    Tap("teamStepper/previous");
    Tap("demarcationStepper/previous");
    Tap("buttonItems/itemButton", 2);
    Tap("itemHeaders/itemButton", 7);  // the beards; the open tab is not tappable
    Tap("buttonItems/itemButton", 10);
    TypeName("Zed Q. Élan");
    Shot("tools-create");
    Tap("createPlayerButton");

    const PlayerInfo& made = Roster().teams.back().Players.back();
    // The `AdminID` is the name in lower case, without accent or full stop and with underscores
    // for spaces.
    EXPECT_EQ(std::tie(made.ID, made.AdminID, made.Name, made.TeamId, made.SkinColor, made.Beard, made.Star),
              std::tuple(freeId, "zed_q_elan", "Zed Q. Élan", Roster().teams.back().ID, "Brown", "000", false));
    EXPECT_EQ(made.Demarcation, Structs::PlayerDemarcation::del);
    // Covers the features that were not picked as well, which must still hold valid values.
    for (const LookField& field : kLookFields) EXPECT_TRUE(field.IsValidIn(made));
    EXPECT_FALSE(IsShown("PanelCreateGenericPlayer"));
}

TEST_F(RosterToolsTest, ANewStarAvoidsTheFreePlayersIdsAndIsDrawnWithoutAHead) {
    const int freeId = HideAnIdAmongTheFreePlayers();
    Tap("createStar");
    // The space at the end must not reach `Head`, which is the name in capitals, without its
    // accent but with its full stop.
    TypeName("Zed Q. Élan ");
    Shot("tools-star");
    Tap("createPlayerButton");
    const PlayerInfo& star = Roster().teams.front().Players.back();
    EXPECT_EQ(std::tie(star.ID, star.Head, star.SkinColor, star.Star),
              std::tuple(freeId, "ZED Q. ELAN", "White", true));

    Tap("transferPlayer");
    // The new star is the last of the first club, so one step back from the first footballer wraps
    // to it.
    Tap("playerStepper/previous");
    EXPECT_EQ(TextOf("PanelTransferPlayer/playerName"), star.Name);
    game->Shot(dataFolder.Path() + "/headless.png");
}

TEST_F(RosterToolsTest, AnEditReachesTheRosterOnlyWhenSavedAndKeepsTheKeys) {
    std::vector<PlayerInfo>& squad = Roster().teams[0].Players;
    squad.resize(4);
    // The club copied from must have at least four footballers.
    for (std::size_t i = 0; i < squad.size(); ++i) squad[i] = Roster().teams[10].Players[i];
    squad[0].Star = true;
    PlayerInfo expected = squad[2];
    Tap("editPlayer");
    Tap("dropdownPlayers");
    Shot("tools-edit-list");
    Tap("Dropdown List", 1);
    // Saving without a change must leave the whole record as it was.
    Tap("saveButton");
    EXPECT_EQ(Record::Write(squad[2]), Record::Write(expected));

    Tap("itemHeaders/itemButton", 1);
    Tap("buttonItems/itemButton", 4);
    TypeName(" II");
    Shot("tools-edit");
    EXPECT_EQ(Record::Write(squad[2]), Record::Write(expected));
    Tap("saveButton");
    expected.Hair = "005";
    // `expected` was copied before the edit, so the ids and `AdminID` must survive the new name.
    expected.Name += " II";
    EXPECT_EQ(Record::Write(squad[2]), Record::Write(expected));

    // On an empty club the controls must still take a tap, but there is nothing to save.
    Roster().teams[1].Players.clear();
    for (const char* control : {"teamStepper/next", "playerStepper/next", "buttonItems/itemButton"}) Tap(control);
    EXPECT_FALSE(CanTap("saveButton"));
}

TEST_F(RosterToolsTest, FootballersMoveFromTheEndOfAListUntilItIsEmpty) {
    std::vector<PlayerInfo>& free = Roster().freePlayers.Players;
    free.resize(2);
    // Kept as a number, since this footballer is about to leave the list.
    const int lastId = free.back().ID;
    Tap("transferPlayer");
    // The source steps from teams[0] to teams[1], where the destination stood, so the destination
    // moves on to teams[2].
    Tap("teamStepper/next");
    EXPECT_EQ(TextOf("destinyTeam"), Roster().teams[2].Name) << "pushed on by the source";
    Shot("tools-transfer");
    // Two steps back lead past teams[0] to the free players, and one step back from the first of
    // the two wraps to the last.
    for (const char* control : {"teamStepper/previous", "teamStepper/previous", "playerStepper/previous", "saveButton"})
        Tap(control);
    // A reference into the club's list, so it is checked before the second save can make that list
    // grow and move.
    const PlayerInfo& moved = Roster().teams[2].Players.back();
    EXPECT_EQ(std::tie(moved.ID, moved.TeamId), std::tie(lastId, Roster().teams[2].ID));
    EXPECT_EQ(TextOf("PanelTransferPlayer/playerName"), free.front().Name);
    Tap("saveButton");
    EXPECT_TRUE(free.empty());
    EXPECT_FALSE(CanTap("saveButton"));
}

TEST_F(RosterToolsTest, AClubChangesDivisionAndAnEmptyDivisionOffersNothing) {
    // With every club in division 0, the next division is empty and has no club to step to.
    for (TeamInfo& club : Roster().teams) club.Division = 0;
    Tap("transferTeam");
    Tap("divisionStepper/next");
    Tap("teamStepper/next");
    EXPECT_FALSE(CanTap("saveButton"));
    // Another step wraps back to division 0, where the club after teams[0] is teams[1].
    for (const char* control : {"divisionStepper/next", "destinyDivisionStepper/next", "teamStepper/next"})
        Tap(control);
    Shot("tools-division");
    Tap("saveButton");
    EXPECT_EQ(Roster().teams[1].Division, 1);
    EXPECT_EQ(Roster().FirstDivision().size(), Roster().teams.size() - 1);
    EXPECT_FALSE(IsShown("PanelTransferTeam"));
}

TEST_F(RosterToolsTest, TheTestViewDrawsEveryClubsFootballers) {
    options.scene = "TestPlayers";
    Launch();
    std::size_t count = 0;
    for (const TeamInfo& club : Roster().teams) count += club.Players.size();
    const auto isAvatar = [](const Node* node) { return node->Get<PlayerRender>() != nullptr; };
    // The footballers are siblings of the stadium node, not its children. Free players are not in
    // the count.
    EXPECT_EQ(std::ranges::count_if(Service<Scenes>().Root().Find("stadium")->Parent()->Children(), isAvatar), count);
    Shot("tools-test-view");
}

TEST_F(RosterToolsTest, TheToolsSpeakTheRememberedLanguageElseTheDevicesAndRememberNone) {
    options.engine.locale = "fr-FR";
    Launch();
    Shot("tools-menu-device-language");
    EXPECT_EQ(TextOf("PanelSelectTool/title"), "OUTILS D’EFFECTIF");
    EXPECT_FALSE(Localization::IsRemembered());

    // The device still says fr-FR, so Portuguese after the next launch shows that the remembered
    // language wins.
    Localization::Get().SetLanguage("pt-PT");
    Launch();
    EXPECT_EQ(TextOf("PanelSelectTool/title"), "FERRAMENTAS DE PLANTEL");
}

TEST(LegacyTablesTest, AnOldPlayerIdLeadsToAName) {
    const KolbrixDictionaries& tables = KolbrixDictionaries::Get();
    std::set<std::string> positions;
    std::set<std::string> names;
    for (const auto& [id, position] : tables.PlayerIDLegacyDictionary) {
        // The first three characters of an old id are its club's code.
        EXPECT_TRUE(tables.TeamsLegacyDictionary.contains(id.substr(0, 3))) << id;
        positions.insert(position);
        names.insert(tables.PlayerIDToNameDictionary.at(position));
    }
    // The table has 609 rows, so no two ids share a position, while 609 - 571 = 38 rows repeat a
    // name already met.
    EXPECT_EQ(positions.size(), 609);
    EXPECT_EQ(names.size(), 571);
    EXPECT_EQ(tables.HairLegacyDictionary.at("Rasta"), "Hair_8");
    EXPECT_FALSE(tables.PlayerIDLegacyDictionary.contains("ZVQ_001"));
}

TEST(LegacyTablesTest, EveryTableHasAllItsRows) {
    const KolbrixDictionaries& t = KolbrixDictionaries::Get();
    const std::pair<const KolbrixDictionaries::Table*, std::size_t> sizes[] = {
        {&t.HeadColorDictionary, 4},
        {&t.BeardsLegacyDictionary, 2},
        {&t.EyesLegacyDictionary, 6},
        {&t.HairLegacyDictionary, 11},
        {&t.MouthLegacyDictionary, 6},
        {&t.NoseLegacyDictionary, 6},
        {&t.SkinsLegacyDictionary, 2},
        {&t.HeadLongCodeLegacyDictionary, 5},
        {&t.TeamsLegacyDictionary, 28},
        {&t.PlayerIDLegacyDictionary, 609},
        {&t.PlayerIDToNameDictionary, 609},
        {&t.HeadShortCodeLegacyDictionary, 5},
        {&t.HairLegacyDictionaryVariation, 6},
        {&t.StateLegacyDictionary, 3},
        {&t.MouthLegacyDictionaryVariation, 1},
        {&t.SkinColorLegacyDictionary, 4},
        {&t.ClothesLegacyDictionary, 4},
        {&t.EmblemsLegacyDictionary, 2},
        {&t.CategoryLegacyDictionary, 4},
        {&t.EmblemCategoryLegacyDictionary, 1},
        {&t.StadiumCategoryLegacyDictionary, 1},
        {&t.PlayerCategoriesDictionary, 18},
    };
    // The index tells which table failed: 8 is `TeamsLegacyDictionary`, for example.
    for (std::size_t i = 0; i < std::size(sizes); ++i) EXPECT_EQ(sizes[i].first->size(), sizes[i].second) << i;
    EXPECT_EQ(t.SkinColorLegacyDictionary.at("M"), "Brown");
    EXPECT_EQ(t.CategoryLegacyDictionary.at("Shoulder_Left"), "ShoulderLeft");
}

}  // namespace
}  // namespace kolbrix
