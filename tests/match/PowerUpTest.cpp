/*
 * Fires power-ups for the user and the rival and checks what they change, for how long, and what
 * they cost. The fixture gives both sides all five kinds and switches the rival's brain off, so
 * power-ups start only when a test fires them. A test takes a snapshot of the normal state, fires,
 * and compares later snapshots with it or with the change expected of that kind. Each side fires a
 * kind once per kick-off, so a test that needs it again has to kick off again.
 */
#include "core/Lists.h"
#include "core/data/PowerUpManager.h"
#include "match/MatchFixture.h"
#include "match/pitch/Goal.h"
#include "match/powerups/PlayerPowerUps.h"

namespace kolbrix {
namespace {

using enum Structs::PowerUpTypes;
using Kind = Structs::PowerUpTypes;

const std::vector<Kind> kAllKinds{GoalWall, GiantBall, GiantPlayer, SmallRival, SuperShot};

class PowerUpTest : public MatchFixture {
protected:
    /// All that a power-up can change.
    struct Effects {
        // Own and other are relative to the side asked about, so the same expectations serve the
        // user and the rival.
        bool ownWall;
        bool otherWall;
        Vec2 ball;
        Vec2 own;
        Vec2 other;
        float shot;

        // Compares the floats exactly, so a size that comes back only nearly right counts as a
        // failure.
        friend bool operator==(const Effects&, const Effects&) = default;
    };

    /// Both sides carry all five, and the user has two cards of each.
    PowerUpTest() {
        LaunchHome([] {
            // Slot and kind share the same number here, which Fire relies on when it turns a kind
            // into a key.
            Profile().selectedPowerUps = {0, 1, 2, 3, 4};
            Profile().powerUpsSlots = 5;
            for (CardPowerUp& card : Profile().cardsManager->listPowerUpsCards) card.amount = 2;
        });
        Brain().SetEnabled(false);
        KickOffEvent(kAllKinds);
    }

    static const PowerUpManager::Template& Entry(Kind kind) {
        return At(GameInfo().powerUpManager->powerUps, ToInt(kind));
    }
    static int Stock(Kind kind) { return Profile().cardsManager->GetPowerUp(ToInt(kind))->amount; }

    static Effects SeenBy(bool isP1) {
        return {match::Scene().GoalOf(isP1)->IsWalled(),
                match::Scene().GoalOf(!isP1)->IsWalled(),
                Ball().GetNode().scale,
                Director().Player(isP1)->GetNode().scale,
                Director().Player(!isP1)->GetNode().scale,
                Director().Player(isP1)->shotMultiplier};
    }

    // Works on a copy and changes the one field that belongs to the kind. The other fields stay
    // normal, so a stray side effect also breaks the comparison.
    static Effects With(Kind kind, Effects effects) {
        if (kind == GoalWall) effects.ownWall = true;
        if (kind == GiantBall) effects.ball *= Entry(kind).sizeMultiplier;
        if (kind == GiantPlayer) effects.own *= Entry(kind).sizeMultiplier;
        if (kind == SmallRival) effects.other *= Entry(kind).sizeMultiplier;
        if (kind == SuperShot) effects.shot *= Entry(kind).shotMultiplier;
        return effects;
    }

    // The user goes through the number keys, where kind 0 is key 1, while the rival's power-up is
    // used directly because its brain is off.
    void Fire(Kind kind, bool isP1) {
        if (isP1) return Press(std::to_string(ToInt(kind) + 1));
        Rival().playerPowerUps->UsePowerUp(kind, false);
    }
};

class EitherSideTest : public PowerUpTest, public testing::WithParamInterface<bool> {};

TEST_P(EitherSideTest, EachWorksOnceForItsTimeAndOnlyTheUsersCostsACard) {
    const bool isP1 = GetParam();
    const Effects normal = SeenBy(isP1);
    User().PlaceAt({-2.5F, 0});
    Rival().PlaceAt({2.5F, 0});
    for (const Kind kind : kAllKinds) {
        SCOPED_TRACE(NameOf(kind));
        PutBall({0, 1.5F});
        Fire(kind, isP1);
        Film(NameOf(kind) + (isP1 ? "-user" : "-rival"), 4, 0.1);
        // The waits add up to 0.2 s less than totalTime and the filming takes time as well, so the
        // first check falls shortly before the end and the second shortly after it.
        Wait(Entry(kind).totalTime - 1.4);
        EXPECT_TRUE(SeenBy(isP1) == With(kind, normal));
        Shot(NameOf(kind) + (isP1 ? "-user" : "-rival") + "-late");
        Wait(1.2);
        EXPECT_TRUE(SeenBy(isP1) == normal);

        // A second use in the same match must do nothing. The user's stock therefore goes from 2
        // to 1 and not to 0, while the rival's use leaves it at 2.
        Fire(kind, isP1);
        Wait(0.3);
        EXPECT_TRUE(SeenBy(isP1) == normal);
        EXPECT_EQ(Stock(kind), isP1 ? 1 : 2);
    }
    // The user's button goes dead once all five are used, but not when the rival has used its own.
    EXPECT_EQ(CanTap("powerUps"), !isP1);
}

INSTANTIATE_TEST_SUITE_P(PowerUp, EitherSideTest, testing::Bool());

TEST_F(PowerUpTest, SizesReturnExactlyHoweverTheyOverlapOrAreCutShort) {
    const Effects normal = SeenBy(true);
    // Both sides fire everything at once, so one footballer is enlarged by its own power-up and
    // shrunk by the other side's at the same time. Undoing them in any order must still give the
    // exact size.
    const auto fireAll = [this] {
        for (const Kind kind : kAllKinds) {
            Fire(kind, true);
            Fire(kind, false);
        }
    };
    fireAll();
    Wait(15);
    EXPECT_TRUE(SeenBy(true) == normal);

    KickOffEvent(kAllKinds);
    fireAll();
    // Ends the match while the effects are running, so they have to be undone by the end of play
    // and not by their own timers.
    Director().SetTimeLeft(0);
    Wait(3);
    EXPECT_TRUE(SeenBy(true) == normal);
    EXPECT_EQ(User().GetNode().Find("playerSuperShotVFX"), nullptr);

    KickOffEvent();
    // The two rounds took one card of each kind apiece, so 2 - 1 - 1 leaves none.
    EXPECT_FALSE(CanTap("powerUps")) << "all cards are spent";
}

TEST_F(PowerUpTest, AWallStopsEvenASuperShotFromTheMomentItIsFired) {
    User().PlaceAt({-1, 0});
    Rival().PlaceAt({2, 0});
    Fire(SuperShot, true);
    Wait(0.3);
    // Moves the rival out of the line of the shot, so that only the wall can turn the ball back.
    Rival().PlaceAt({-3, 0});
    PutBall({-0.4F, 0.2F});
    Press("K");
    Film("supershot", 3, 0.07);
    // The wall goes up when the ball is already on its way, and it must hold from that moment.
    Fire(GoalWall, false);
    EXPECT_TRUE(game->WaitUntil([] { return Ball().Velocity().x < 0; }, 1));
    EXPECT_EQ(Director().score1(), 0);
}

}  // namespace
}  // namespace kolbrix
