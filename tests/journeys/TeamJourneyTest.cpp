/*
 * Drives the team screen in the running game with taps, drags and text read off the screen, and
 * compares the outcome with the profile behind it. Footballers are chosen by rarity, and the same
 * choice leads both to a name in the grid and to the card in the profile. A test usually seeds the
 * profile in the callback given to LaunchHome, opens the screen and acts on it. A later bare
 * LaunchHome starts the game again, so that what was saved can be checked.
 */
#include <fmt/format.h>

#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "engine/text/Localization.h"
#include "support/ShopTest.h"

namespace kolbrix {
namespace {

using Structs::CardRarity;

class TeamJourney : public ShopTest {
protected:
    /// A footballer of the player's club, other than the one in play.
    static const PlayerInfo& Footballer(CardRarity rarity, int skip = 0) {
        // `skip` is counted down by the lambda, and && reaches it only for a footballer who
        // already fits. With skip = 1 the first fit compares 1 with 0 and leaves 0, so the second
        // fit is returned. The result is dereferenced at once: the club must have more than `skip`
        // such footballers.
        return *FindIf(GameInfo().kolbrixData->GetTeam("RMA")->Players, [&](const PlayerInfo& player) {
            return player.Rarity() == rarity && player.ID != kStar && skip-- == 0;
        });
    }
    static CardPlayer& Card(CardRarity rarity, int skip = 0) {
        return *Profile().cardsManager->GetPlayerCard(Footballer(rarity, skip).ID);
    }
    static void Own(CardPlayer& card, int level = 1) {
        card.owned = true;
        card.level = level;
    }
    // One count for each rarity, not for each card. The reference reaches into the live profile,
    // so a test can also change it while the screen is open.
    static int& Tokens(CardRarity rarity) { return Profile().cardsManager->playerTokens.at(ToIndex(rarity)); }

    void OpenTeam() {
        Tap("PanelMain/teamButton");
        Wait(1.2);
    }
    /// Taps the footballer's name, scrolling down to it if need be.
    void Pick(const PlayerInfo& player) {
        const Rect grid = game->FindAll("playerScroll").front().rect;
        // Names are looked up afresh on each pass because a drag moves them, while the grid's own
        // rectangle is read once. A name whose centre lies outside the grid is scrolled out of
        // reach, and a tap there would land on something else. The drags go one way, so a name
        // above the current position is not found.
        for (int drag = 0; drag < 8; ++drag) {
            for (const Driver::UiNode& name : game->FindAll("players/playerName")) {
                if (name.text != player.Name || !grid.Contains(name.rect.Center())) continue;
                game->Tap(name.rect.Center());
                return Wait(0.4);
            }
            game->Drag(grid.At({0.5F, 0.6F}), grid.At({0.5F, 0.35F}), 0.8);
            Wait(1);
        }
        // FAIL returns from this helper alone; the calling test carries on with whichever card was
        // picked before.
        FAIL() << player.Name << " is not in the grid";
    }
};

TEST_F(TeamJourney, ACardIsUnlockedByVideosSentToPlayAndUpgraded) {
    // Enough for the one upgrade below, which takes 20 of the 25 tokens and leaves 5.
    LaunchHome([] { Tokens(CardRarity::Common) = 25; });
    OpenTeam();
    Pick(Footballer(CardRarity::Common));
    Shot("team-locked");
    Tap("selectButton");
    EXPECT_EQ(Toast(), Tr("Label_OpenMoreChests"));
    EXPECT_EQ(Profile().selectedPlayer(), kStar);

    Tap("unlockButton");
    Tap("AdCard/close");
    Wait(4);
    EXPECT_EQ(TextOf("unlockButtonText"), "0/2") << "a video left early";
    Watch("unlockButton");
    Pick(Footballer(CardRarity::Common));
    EXPECT_EQ(TextOf("unlockButtonText"), "1/2");
    Watch("unlockButton");
    EXPECT_TRUE(IsShown("teams/alertIcon"));

    // Unlocking raises the alert and picking the new card clears it. From here selectButton puts
    // the card in play, where before it answered with a toast.
    Pick(Footballer(CardRarity::Common));
    EXPECT_FALSE(IsShown("teams/alertIcon"));
    Tap("selectButton");
    Tap("PanelTeam/upgradeButton");
    Wait(0.3);
    Shot("team-upgraded");
    EXPECT_EQ(game->FindAll("players/frameIcon/tick").size(), 1U) << "the card in play keeps its frame";
    Tap("PanelTeam/closeButton");
    Wait(1.5);
    EXPECT_EQ(Counter("gold"), 900);
    EXPECT_THAT(TextOf("PanelMain/selectedPlayerLevel"), testing::HasSubstr("2"));

    LaunchHome();
    EXPECT_EQ(Profile().selectedPlayer(), Footballer(CardRarity::Common).ID);
    EXPECT_EQ(Card(CardRarity::Common).level, 2);
    EXPECT_EQ(Tokens(CardRarity::Common), 5);
}

TEST_F(TeamJourney, AnUpgradeThatCannotBePaidSaysWhyOrOffersAVideo) {
    // Neither card has tokens, yet they are answered differently: the rare one at level 5 gets a
    // toast, the common one at level 1 the pop-up with a video.
    LaunchHome([] {
        Own(Card(CardRarity::Common));
        Own(Card(CardRarity::Rare), 5);
        Tokens(CardRarity::Common) = 0;
        Tokens(CardRarity::Rare) = 0;
    });
    OpenTeam();
    Pick(Footballer(CardRarity::Rare));
    Tap("PanelTeam/upgradeButton");
    EXPECT_EQ(Toast(), Tr("Label_NotEnoughTokens"));
    // Tokens are checked before gold, so the lack of gold shows once there are tokens enough. The
    // card stays at level 5 after both refusals.
    Tokens(CardRarity::Rare) = 500;
    Tap("PanelTeam/upgradeButton");
    EXPECT_EQ(Toast(), Tr("Label_NotEnoughGold"));
    EXPECT_EQ(Card(CardRarity::Rare).level, 5);

    Pick(Footballer(CardRarity::Common));
    Tap("PanelTeam/upgradeButton");
    Wait(0.5);
    Shot("team-free-upgrade");
    Watch("panelUpgradePopUp/videoButton");
    EXPECT_FALSE(IsShown("panelUpgradePopUp"));
    EXPECT_EQ(Card(CardRarity::Common).level, 2);
    EXPECT_EQ(Profile().gold(), 1000);
}

TEST_F(TeamJourney, ThePickedCardIsShownAgainAMomentAfterTheScreenOpens) {
    LaunchHome();
    // Tapped directly because OpenTeam waits 1.2 seconds, by which time the moment under test
    // would be over. The level changes after the tap, so the text must be read from the card a
    // second time.
    Tap("PanelMain/teamButton");
    // As a reward credited in the frame that opened the screen would.
    Profile().cardsManager->GetPlayerCard(kStar)->level = 4;
    Wait(0.2);
    EXPECT_THAT(TextOf("PanelTeam/selectedPlayerLevel"), testing::EndsWith(" 4"));
}

TEST_F(TeamJourney, OwnedCardsLeadTheGridAndOnlyLockedOnesOfferAVideo) {
    LaunchHome([] {
        // Puts the custom player in the club whose grid is shown, where he is expected first.
        Profile().customPlayer.TeamId = "RMA";
        Own(Card(CardRarity::Common), 10);
        Own(Card(CardRarity::Common, 1), 3);
        Own(Card(CardRarity::Rare), 6);
        Own(Card(CardRarity::Rare, 1), 2);
    });
    OpenTeam();
    Shot("team");
    // The second row's names lie under the lower edge of the grid on a phone until it is pulled up a little.
    const Rect grid = game->FindAll("playerScroll").front().rect;
    game->Drag(grid.At({0.5F, 0.6F}), grid.At({0.5F, 0.45F}), 0.8);
    Wait(1);
    const auto names = game->FindAll("playerScroll/playerName");
    // Level does not decide the order: after the custom player come commons at levels 3 and 10,
    // then rares at 6 and 2.
    const PlayerInfo* expected[] = {&Profile().customPlayer, &Footballer(CardRarity::Common, 1),
                                    &Footballer(CardRarity::Common), &Footballer(CardRarity::Rare),
                                    &Footballer(CardRarity::Rare, 1)};
    for (int i = 0; i < Count(expected); ++i) EXPECT_EQ(At(names, i).text, expected[i]->Name);
    Tap("infoButton");
    Wait(0.2);
    Shot("team-list");
    EXPECT_TRUE(IsShown("speed"));

    Pick(Footballer(CardRarity::Common));
    Shot("team-top-level");
    // At level 10 the card is owned and has nothing left to gain, so all three parts must be gone.
    for (const char* part : {"speedUpgrade", "PanelTeam/upgradeButton", "unlockButton"}) EXPECT_FALSE(IsShown(part));

    Tap("customPlayer/headRenderButton");
    EXPECT_FALSE(IsShown("unlockButton"));
    Tap("selectButton");
    EXPECT_EQ(Profile().selectedPlayer(), kCustomPlayerId);
    Tap("PanelTeam/closeButton");
    OpenTeam();
    EXPECT_TRUE(IsShown("customPlayer/frameIcon"));
    EXPECT_TRUE(IsShown("PanelTeam/playerRender"));

    Tap("editPlayerButton");
    Wait(0.5);
    Tap("PanelCustomPlayer/closeButton");
    Wait(0.5);
    EXPECT_TRUE(IsShown("PanelTeam/playerRender")) << "closing the editor leads back here";
}

TEST_F(TeamJourney, TheArrowsStopAtTheFirstClubAndWrapAfterTheLast) {
    LaunchHome();
    OpenTeam();
    const auto clubs = GameInfo().kolbrixData->FirstDivision();
    // Must stay on the first club. Wrapping here would start the walk below at the last one.
    Tap("previousTeam");
    // Each name is read before the tap, so the final tap leaves the last club and the check after
    // the loop sees the wrap.
    for (const TeamInfo* club : clubs) {
        EXPECT_EQ(TextOf("teamName"), club->Name);
        Tap("nextTeam");
    }
    EXPECT_EQ(TextOf("teamName"), clubs.front()->Name);
    Wait(0.2);
    Tap("teams/teamButton", 1);
    EXPECT_EQ(TextOf("teamName"), clubs[2]->Name);
    // Browsing changes the club on view, not the one in the profile.
    EXPECT_EQ(Profile().selectedTeam, "RMA");
}

TEST_F(TeamJourney, TheClubsNameAndTheCollectionsCountersNeverCoverEachOther) {
    // From Rio Marena to Bethany Forge: the division's two longest names, and the three that a notch once cut.
    constexpr int kClubs = 5;
    const std::pair<int, int> kShapes[] = {{1024, 768}, {1280, 720}, {2520, 1080}};
    for (const auto& [width, height] : kShapes) {
        for (const char* locale : {"en-US", "es-ES", "fr-FR", "pt-PT"}) {
            // The size, notch and locale are set before the launch, so each of the 12 combinations
            // needs a fresh start of the game.
            options.engine.width = width;
            options.engine.height = height;
            options.engine.notch = 80;
            options.engine.locale = locale;
            StartAfresh();
            LaunchHome();
            OpenTeam();
            const std::string shape = fmt::format("{}x{} {}", width, height, locale);
            for (int club = 0; club < kClubs; ++club) {
                const Rect name = game->FindAll("teamNameCollection").front().rect;
                const Rect page = game->FindAll("album/page").front().rect;
                // Both rectangles are upright, so holding two opposite corners means holding the
                // whole name.
                EXPECT_TRUE(page.Contains(name.min) && page.Contains(name.max)) << shape;
                for (const char* counter : {"album/page/pill", "album/page/totalPlayersCollection"}) {
                    EXPECT_FALSE(name.Overlaps(game->FindAll(counter).front().rect))
                        << TextOf("teamNameCollection") << " and " << counter << " at " << shape;
                }
                Tap("nextTeam");
                Wait(0.3);
            }
        }
    }
}

}  // namespace
}  // namespace kolbrix
