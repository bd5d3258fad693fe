/*
 * Launches the game and loads chest, club and card art and the chest data through
 * ResourcesDirector, where each path must lead to something and just the big card of an unknown
 * name may come back empty.
 */
#include "core/ResourcesDirector.h"
#include "core/data/ChestData.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "engine/resources/Record.h"
#include "support/GameTest.h"

namespace kolbrix {
namespace {

using ResourcesDirectorTest = GameTest;

TEST_F(ResourcesDirectorTest, ThePathsLeadToTheShippedContentAndOptionalArtMayBeMissing) {
    Launch();
    for (int id = 0; id < EnumCount<Structs::ChestType>(); ++id) {
        const auto kind = static_cast<Structs::ChestType>(id);
        EXPECT_TRUE(ResourcesDirector::LoadChestBase(kind) && ResourcesDirector::LoadChestTop(kind)) << id;
    }
    for (const TeamInfo& club : GameInfo().kolbrixData->teams) {
        ASSERT_TRUE(ResourcesDirector::LoadTeam(club.ID) && ResourcesDirector::LoadTeamCrest(club.ID)) << club.ID;
        // Were both paths to lead to one picture, the line above would still pass.
        EXPECT_NE(ResourcesDirector::LoadTeam(club.ID)->name, ResourcesDirector::LoadTeamCrest(club.ID)->name);
    }
    EXPECT_FALSE(ResourcesDirector::LoadBigCard("Nobody"));
    // Compares the two as written text, which covers whatever Record writes.
    EXPECT_EQ(Record::Write(ResourcesDirector::LoadChestData()), Record::Write(*GameInfo().chestData));
}

}  // namespace
}  // namespace kolbrix
