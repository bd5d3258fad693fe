/*
 * Checks how a footballer is drawn from separate pieces and how its animators move it. The fixture
 * builds one avatar in a scene with the game data, and a plain footballer whose fields the tests
 * vary. Dress puts a footballer on that avatar and returns the drawn pieces by slot; Describe
 * turns them into a string, so that looks can be compared or gathered in a set. The animation
 * tests play states on the head, body and shoe animators and let engine time run.
 */
#include <map>
#include <set>

#include <fmt/core.h>

#include "core/UpdateManager.h"
#include "core/avatar/HeadView.h"
#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using Structs::ItemTypes;
using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;

class AvatarTest : public EngineTest {
protected:
    AvatarTest() {
        scene->Add<UpdateManager>();
        scene->Add<GameInfoManager>();
        avatar = AddAvatar<PlayerMenuAnimations>(*scene, "Avatar", kAvatarHeightOnPitch);
        animators = avatar->GetNode().Get<PlayerMenuAnimations>();
        plain.TeamId = "RMA";
        plain.Demarcation = Structs::PlayerDemarcation::del;
        plain.SkinColor = "Brown";
        plain.HairColor = plain.EyesColor = "Blue";
        plain.Head = plain.Eyes = plain.Nose = plain.Mouth = plain.Shoes = "001";
        plain.Hair = plain.Beard = "000";
    }

    /// What is drawn, by slot.
    std::map<std::string, Skeleton::Piece> Drawn() const {
        // A piece knows its slot by index, and the name comes from the rig of the head's skeleton.
        // Should two pieces share a slot, the later one is kept.
        const Rig& rig = *avatar->skeletonMechanimHead->GetSkeleton()->Data().rig;
        std::map<std::string, Skeleton::Piece> drawn;
        for (const Skeleton::Piece& piece : avatar->skeletonRenderer->Pose()) drawn[rig.slots[piece.slot].name] = piece;
        return drawn;
    }

    // Changes the shared avatar, so a result describes the latest call and not a footballer of its
    // own. Restarting the blink gives the same moment each time; otherwise two looks might differ
    // just by half-closed eyes.
    std::map<std::string, Skeleton::Piece> Dress(const PlayerInfo& player, int glasses = 0, int hat = 0) const {
        avatar->Setup(player, glasses, hat);
        animators->animatorHead->Play("Blink");  // From its start, with the eyes open.
        return Drawn();
    }

    // The map is sorted by slot name, so the text does not depend on the order of drawing. Sprite
    // and colour count, while the place of a piece is left out: two looks that differ in position
    // alone read the same.
    std::string Describe(const PlayerInfo& player, int glasses = 0, int hat = 0) const {
        std::string text;
        for (const auto& [slot, piece] : Dress(player, glasses, hat)) {
            text += fmt::format("{} {} {} {};", piece.sprite->name, piece.color.r, piece.color.g, piece.color.b);
        }
        return text;
    }

    // One animator that lags behind in another state is enough for false.
    bool AllPlay(std::string_view state) const {
        return animators->animatorHead->IsPlaying(state) && animators->animatorBody->IsPlaying(state) &&
               animators->animatorShoes->IsPlaying(state);
    }

    Handle<PlayerRender> avatar;
    Handle<PlayerMenuAnimations> animators;
    PlayerInfo plain;
};

TEST_F(AvatarTest, EveryFootballerOfTheRosterIsDrawnWhole) {
    // A copy, so that adding the free players leaves the roster itself as it was.
    std::vector<TeamInfo> teams = GameInfo().kolbrixData->teams;
    teams.push_back(GameInfo().kolbrixData->freePlayers);
    for (const TeamInfo& team : teams) {
        for (const PlayerInfo& player : team.Players) {
            SCOPED_TRACE(player.Name);
            const auto drawn = Dress(player);
            const bool keepsGoal = player.Demarcation == Structs::PlayerDemarcation::por;
            for (const char* slot : {"head", "eyes", "nose", "mouth", "torso", "sockFar", "bootFar", "bootNear"}) {
                // Ends the test at the first missing slot, because the at() calls below would
                // throw without it.
                ASSERT_THAT(drawn, Contains(Key(slot)));
            }
            // For the club "RMA" this expects "Kit/RMA", or "Kit/RMAKeeper" for the one who keeps
            // goal and who alone wears gloves.
            EXPECT_EQ(drawn.at("torso").sprite->name, "Kit/" + team.ID + (keepsGoal ? "Keeper" : ""));
            EXPECT_EQ(drawn.contains("gloveNear"), keepsGoal);
            // A star's head is drawn in plain white. Any other head must have the colour of the
            // thigh, or face and legs would show two skins.
            EXPECT_EQ(drawn.at("head").color, player.Star ? kWhite : drawn.at("thighNear").color);
        }
    }
}

TEST_F(AvatarTest, EveryVariantOfTheWardrobeLooksDifferent) {
    // Colours are stored by the name of their enum value and the other parts by a code, so the
    // variant number is turned into the text that the field expects.
    const auto colorName = [](ItemTypes kind, int variant) -> std::string {
        if (kind == ItemTypes::SkinColor) return std::string(NameOf(static_cast<Structs::SkinTypes>(variant)));
        if (kind == ItemTypes::HairColor) return std::string(NameOf(static_cast<Structs::HairColorTypes>(variant)));
        if (kind == ItemTypes::EyesColor) return std::string(NameOf(static_cast<Structs::EyesColorTypes>(variant)));
        return Structs::PartCode(variant);
    };
    for (const auto& [kind, text] : kLookFields) {
        PlayerInfo player = plain;
        // The look with "000" goes into the set first, so each variant must differ from it as well
        // as from the other variants.
        player.*text = "000";
        std::set<std::string> seen{Describe(player)};
        for (int variant = 0; variant < Structs::VariantCount(kind); ++variant) {
            player.*text = colorName(kind, variant);
            // insert gives false in `second` when the same description has been seen before.
            EXPECT_TRUE(seen.insert(Describe(player)).second) << NameOf(kind) << player.*text;
        }
    }
    std::set<std::string> seen{Describe(plain)};
    // Starts at 2, since 0 and 1 both draw nothing, and includes the count itself because
    // accessories are numbered and not indexed.
    for (int number = 2; number <= Structs::VariantCount(ItemTypes::Glasses); ++number) {
        EXPECT_TRUE(seen.insert(Describe(plain, number, 0)).second) << "Glasses" << number;
    }
    for (int number = 2; number <= Structs::VariantCount(ItemTypes::Hat); ++number) {
        EXPECT_TRUE(seen.insert(Describe(plain, 0, number)).second) << "Hat" << number;
    }
}

TEST_F(AvatarTest, NoAccessoriesBelowTwoOrOnAStarAndNothingIsLeftOfTheLastFootballer) {
    const std::string bare = Describe(plain);
    // Proves that 4 does put glasses on; without this the comparisons with the bare look might
    // pass for nothing.
    EXPECT_THAT(Dress(plain, 4, 2), Contains(Key("glasses")));
    EXPECT_EQ(Describe(plain, 1, 1), bare);
    const PlayerInfo& star = *GameInfo().kolbrixData->GetPlayer(1);
    EXPECT_EQ(Describe(star, 4, 2), Describe(star));
    // The same avatar has just worn accessories and shown a star, and the plain look must come
    // back exactly.
    EXPECT_EQ(Describe(plain), bare);

    // An unknown club costs the footballer the torso, but the rest is still drawn.
    plain.TeamId = "NoSuchClub";
    EXPECT_THAT(Dress(plain), testing::AllOf(Contains(Key("head")), Not(Contains(Key("torso")))));
}

TEST_F(AvatarTest, AHeadViewShowsTheHeadAloneAndMovesIt) {
    HeadView& view = scene->Instantiate<HeadView>("Head", 200.0F);
    view.Setup(plain, 0, 2);
    std::vector<std::string> names;
    for (const Skeleton::Piece& piece : view.Pose()) names.push_back(piece.sprite->name);
    EXPECT_THAT(names, testing::AllOf(Contains("Face/Hat002"), testing::Each(testing::StartsWith("Face/"))));

    const Vec2 atRest = view.Pose().front().transform.origin;
    // Nothing is set between the two readings, so the movement has to come from the updates alone.
    RunFor(0.25);
    EXPECT_NE(view.Pose().front().transform.origin, atRest);
}

TEST_F(AvatarTest, TheHeadSitsOnItsColliderAndTheBootsInterleaveWithTheLegs) {
    const Vec2 middleOfFace(-4, 89);
    // Read from right to left: a point in the head's own space goes through the piece's transform
    // and then through the placement of the skeleton. It must land within 0.03 of (0, 0.8).
    const Vec2 centre = avatar->skeletonRenderer->placement * Dress(plain).at("head").transform * middleOfFace;
    EXPECT_LT(glm::distance(centre, Vec2(0, 0.8F)), 0.03F);

    std::vector<std::string> legs;
    for (const Skeleton::Piece& piece : avatar->skeletonRenderer->Pose()) {
        const std::string& name = piece.sprite->name;
        if (name == "Kit/Sock" || name == "Boot/001") legs.push_back(name);
    }
    // Each sock is followed at once by its boot, so one leg is complete before the other begins.
    EXPECT_THAT(legs, ElementsAre("Kit/Sock", "Boot/001", "Kit/Sock", "Boot/001"));
}

TEST_F(AvatarTest, AShotEndsItsStrikeAfterAQuarterSecondAndGoesBackToRunning) {
    Dress(plain);
    std::vector<std::string> events;
    animators->animatorHead->onEvent.Add(avatar.Get(), [&](std::string_view name) { events.emplace_back(name); });
    struct Case {
        std::string shot, event;
        float speed;
        std::string after;
    };
    // The speed at the end of the shot decides what follows: 2 leads to running, 0 to standing and
    // -2 to running backwards.
    for (const Case& c : {Case{"FootShot", "EndFootHitBall", 2, "Run"}, Case{"FootShot", "EndFootHitBall", 0, "Idle"},
                          Case{"HeadShot", "EndHeadHitBall", -2, "RunBack"}}) {
        // The listener stays on through all cases, so each has to begin with an empty list.
        events.clear();
        animators->SetFloat("SpeedX", c.speed);
        animators->Play(c.shot);
        // At 30 frames a second seven frames make 0.233 s and eight make 0.267 s, so an event at
        // 0.25 s falls in the eighth.
        RunFrames(7);
        EXPECT_THAT(events, ElementsAre());
        RunFrames(1);
        EXPECT_THAT(events, ElementsAre(c.event));
        RunFor(0.3);
        EXPECT_TRUE(AllPlay(c.after)) << c.after;
    }
}

TEST_F(AvatarTest, EveryStateThatTheGameAsksForExistsAndKeepsTheColours) {
    const Color skin = Dress(plain).at("head").color;
    std::vector<std::string> states{"Wait", "Idle", "Jump", "PlayerRun", "Playerstandar_Idle"};
    for (int n = 1; n <= 6; ++n) states.push_back(fmt::format("Playerstandar_win0{}", n));
    for (int n = 1; n <= 3; ++n) states.push_back(fmt::format("Playerstandar_loser0{}", n));
    for (const std::string& state : states) {
        animators->Play(state);
        RunFor(0.2);
        EXPECT_TRUE(AllPlay(state)) << state;
        // Guards against a state whose animation overwrites the skin colour given by Setup.
        EXPECT_EQ(Drawn().at("head").color, skin);
    }
}

TEST_F(AvatarTest, InAMenuItFidgetsOnceEverySixSeconds) {
    Dress(plain);
    // The checks fall at 5.9 s, 6.2 s and 8.5 s after dressing: just before the fidget, during it,
    // and when it must be over.
    RunFor(5.9);
    EXPECT_TRUE(AllPlay("Playerstandar_Idle"));
    RunFor(0.3);
    EXPECT_FALSE(animators->animatorBody->IsPlaying("Playerstandar_Idle"));
    RunFor(2.3);
    EXPECT_TRUE(AllPlay("Playerstandar_Idle"));
}

}  // namespace
}  // namespace kolbrix
