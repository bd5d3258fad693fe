// The tutorial from an empty data folder, by taps and keys alone.
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/data/KolbrixData.h"
#include "core/profile/Managers.h"
#include "driver/ScriptedPlayer.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "match/Match.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/tutorial/PanelTeamSelector.h"
#include "match/tutorial/PanelTutorial.h"
#include "match/tutorial/TeamItem.h"
#include "match/tutorial/TutorialManager.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/analytics/Vocabulary.h"
#include "support/HomeTest.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using match::Phase;

// Phases are compared with less-than and greater-than throughout these tests, so the enumerators
// have to stay in the order in which they are played.
Phase Now() {
    return TutorialManager::CurrentPhase();
}

/// The phases that pass within the call that began them, so that no frame ever ends in one.
const std::set kFleeting{Phase::StartMatch, Phase::Start30SGame, Phase::Show30SGameover, Phase::Wait30SGoHome};

// Holds two ways of getting through the tutorial: a patient player who answers each phase with the
// one thing it asks for, and a masher who presses at random. Both work on the phase that the
// running game reports, and both throw when they get stuck instead of hanging.
class FirstRunTest : public GameTest {
protected:
    /// Does what the coach asks, some moments after he asks it.
    void PlayPatientlyUntil(Phase goal) {
        // Each round answers the current phase and gives it up to eight seconds to pass. If it
        // does not, the next round sees the same phase and answers again, which is how a missed
        // shot gets retried. The goal itself is not answered, so a test stops at its beginning.
        for (int step = 0; Now() < goal; ++step) {
            if (step == kMostSteps) throw std::runtime_error("stuck in " + NameOf(Now()));
            const Phase phase = Now();
            Follow(phase);
            game->WaitUntil([phase] { return Now() != phase; }, 8);
        }
    }

    /// Hammers every key and taps all over the screen.
    void MashUntil(Phase goal, std::uint64_t seed) {
        // D is listed twice to make running to the right twice as likely as any other key.
        static const std::vector<std::string> kKeys{"D", "D", "A", "W", "J", "K", "1", "2", "Escape"};
        Random whim(seed);
        for (const double start = Time::RealNow(); Now() < goal;) {
            if (Time::RealNow() - start > 900) throw std::runtime_error("stuck in " + NameOf(Now()));
            // Chance alone would take for ever to cross the pitch.
            const bool runs = Now() == Phase::ShowMovementRight && whim.Value() < 0.2F;
            const std::string key = runs ? "D" : whim.Pick(kKeys);
            // The key stays down during the taps, so that keys and taps also overlap.
            game->Key(key, true);
            Wait(runs ? 1 : whim.Range(0.0F, 0.2F));
            TapAnything(whim);
            game->Key(key, false);
        }
    }

    void ExpectFinished() {
        EXPECT_EQ(Now(), Phase::Finish);
        EXPECT_TRUE(Profile().tutorialDone);
        EXPECT_EQ(TutorialManager::checkPoint(), Phase::Finish);
        EXPECT_EQ(Profile().cups(), 20);
        EXPECT_TRUE(Profile().careerManager->careerRewardsClaimed.front());
        EXPECT_TRUE(Profile().cardsManager->GetPlayerCard(Profile().selectedPlayer())->owned);
        // The chest's thousand once, and at most one match's pay.
        EXPECT_THAT(Profile().gold(),
                    testing::AllOf(testing::Ge(1000), testing::Le(1000 + Profile().Stadium().winGold)));
        // The tutorial may slow or stop time for its lessons; a scale other than 1 here would
        // carry on into the game.
        EXPECT_EQ(Time::Scale(), 1);
    }

    void LaunchToMenu() {
        Launch();
        // Waits for the tutorial to settle on a phase, because right after the launch it may still
        // be in Init, which says nothing about where it resumes.
        ASSERT_TRUE(game->WaitUntil([] { return Now() != Phase::Init; }));
    }

    /// Comes back to the checkpoint that follows the first match. The profile is lost unless `adjust` saves it.
    void ResumeAfterTheMatch(const Action& adjust = {}) {
        // The first launch is only there to provide the managers that are written to; the second
        // one starts from the checkpoint. The live phase is set along with the checkpoint so that
        // the two agree until then.
        LaunchToMenu();
        TutorialManager::SetCheckPoint(Phase::ShowGoCareer);
        TutorialManager::instance->tutorialPhase = Phase::ShowGoCareer;
        if (adjust) adjust();
        LaunchToMenu();
    }

    // The counters can exist while moved out past the screen's zero edge, so the position is
    // checked as well as the presence.
    bool AreCountersInView() {
        const std::vector<Driver::UiNode> gold = game->FindAll("TopButtons/gold");
        return !gold.empty() && gold.front().rect.Center().y > 0;
    }

    /// Its place among the crests.
    int club = 0;
    bool takesPictures = false;

private:
    static constexpr int kMostSteps = 60;

    // Phases that fall to the default need no input and pass by themselves while
    // PlayPatientlyUntil waits. A phase that waits for a tap or a key needs a case here, or the
    // patient player gets stuck in it.
    void Follow(Phase phase) {
        switch (phase) {
            case Phase::SelectTeam: return ChooseClub();
            case Phase::ShowMovementRight: return Run("Right");
            case Phase::ShowMovementLeft: return Run("Left");
            case Phase::ShowHighShot: return Press("highShotButton", 2);
            case Phase::ShowLowShot: ExpectArrowInView(); return Press("lowShotButton", 1);
            case Phase::Play30SGame: return PlayMatch();
            case Phase::PushBringCard: return OpenChest();
            case Phase::MatchMaking:
                // Checked while the panel is up, before the pause in which the match may already
                // begin.
                EXPECT_FALSE(IsShown("PanelPrepareMatch/closeButton")) << "the first match cannot be called off";
                return Look(3);
            case Phase::UseGoalWall: return Look(1);
            case Phase::StopGoalWall:
            case Phase::Show30SGoHome:
            case Phase::ShowGoCareer:
            case Phase::ShowOpenChest:
            case Phase::FinishOpenChest:
            case Phase::ShowCloseCareer: return Press("buttonMask", 1.2);
            default: return;
        }
    }

    void Look(double seconds, const std::string& suffix = {}) {
        Wait(seconds);
        // The number is that of the phase, in two digits so that the pictures sort in playing
        // order. A suffix keeps a second picture of the same phase from replacing the first.
        if (takesPictures) Shot(fmt::format("tutorial-{:02}{}", ToInt(Now()), suffix));
    }

    void Press(const std::string& button, double afterSeconds) {
        Look(afterSeconds);
        Tap(button);
    }

    void ChooseClub() {
        // A failed assertion leaves only this method, not the test; PlayPatientlyUntil then comes
        // back to the same phase until its rounds run out.
        ASSERT_TRUE(game->WaitUntil([this] { return CanTap("teams/teamButton"); }));
        Look(1);
        EXPECT_EQ(TextOf("greeting"), Tr("TeamSelector_Welcome"));
        // Nothing can be confirmed until a crest has been tapped.
        EXPECT_FALSE(CanTap("selectButton"));
        Tap("teams/teamButton", club);
        Look(0.8, "-picked");
        Tap("selectButton");
    }

    void ExpectArrowInView() {
        ASSERT_TRUE(WaitFor("PanelTutorial/arrow"));
        const Rect arrow = game->FindAll("PanelTutorial/arrow").front().rect;
        const Rect screen{{0, 0}, Screen::Get().Size()};
        // Testing two opposite corners is enough to know that the whole rectangle is on the
        // screen.
        EXPECT_TRUE(screen.Contains(arrow.min) && screen.Contains(arrow.max)) << NameOf(Now());
    }

    void Run(const std::string& key) {
        const Phase phase = Now();
        ExpectArrowInView();
        Look(0.6);
        // The key is held until the phase changes, however far the footballer has to run. The wait
        // is an expectation and not an assertion, so the key is let go even when the wait fails.
        game->Key(key, true);
        EXPECT_TRUE(game->WaitUntil([phase] { return Now() != phase; }));
        game->Key(key, false);
    }

    void PlayMatch() {
        ScriptedPlayer player(1);
        Look(0.5);
        const auto isOver = [&player] {
            // The scripted player acts from inside the condition, so it gets its turn each time
            // the wait checks whether the match is over.
            player.Think();
            return Now() != Phase::Play30SGame;
        };
        EXPECT_TRUE(game->WaitUntil(isOver, 31));
        // Ends the player's input, so that nothing it was holding reaches the phases after the
        // match.
        player.LetGo();
    }

    void OpenChest() {
        Look(0.5);
        // Taps the middle of the screen until the phase passes, waiting up to two seconds after
        // each tap. After twenty taps it gives up and leaves the decision to the caller.
        for (int taps = 0; Now() == Phase::PushBringCard && taps < 20; ++taps) {
            game->Tap(Screen::Get().Size() / 2.0F);
            game->WaitUntil([] { return Now() != Phase::PushBringCard; }, 2);
            if (taps == 1) Look(0, "-card");
        }
    }

    void TapAnything(Random& whim) {
        game->Tap(Screen::Get().Size() * Vec2(whim.Value(), whim.Value()));
        // Past the first random tap, controls are aimed at only outside the match. During the
        // match the keys and that one tap are enough, and once the tutorial is finished further
        // taps would change the state that the test is about to check.
        if (Now() >= Phase::Finish || (Now() > Phase::MatchMaking && Now() < Phase::Show30SGameover)) return;
        std::vector<Driver::UiNode> nodes = game->Ui();
        std::erase_if(nodes, [](const Driver::UiNode& node) { return !node.tappable; });
        if (nodes.empty()) return;
        const Vec2 point = whim.Pick(nodes).rect.Center();
        game->Tap(point);
        // Taps the same spot twice in a row, to try buttons that are hit again before they have
        // reacted, unless the first tap has just finished the tutorial.
        if (Now() < Phase::Finish) game->Tap(point);
    }
};

// Returns the step numbers in the order in which they were written, one JSON object to a line. The
// number is stored as text; a landmark without one makes stoi throw, and the test fails instead of
// skipping it.
std::vector<int> FunnelSteps() {
    std::vector<int> steps;
    std::ifstream file(Platform::Get().standIns.gameEvents.Path());
    for (std::string line; std::getline(file, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "ftue_landmark") steps.push_back(std::stoi(event["params"].value("step_number", "")));
    }
    return steps;
}

TEST_F(FirstRunTest, LeadsAPatientPlayerThroughEveryPhaseToTheFirstChest) {
    takesPictures = true;
    club = 3;
    Launch();
    std::vector<Phase> seen;
    const Object watcher;
    // Looks at the phase with every drawn frame and notes it when it differs from the last one
    // noted. Going back to an earlier lesson therefore shows up as a list that is not sorted.
    game->engine.draw.Add(&watcher, [&seen] {
        if (seen.empty() || seen.back() != Now()) seen.push_back(Now());
    });
    PlayPatientlyUntil(Phase::Finish);
    ExpectFinished();
    EXPECT_EQ(Profile().playerTeam(), "SEV");
    EXPECT_EQ(GameInfo().kolbrixData->GetPlayer(Profile().selectedPlayer())->TeamId, "SEV");

    // No lesson had to be taken twice, and no phase was skipped.
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    for (int phase = 0; phase <= ToInt(Phase::Finish); ++phase) {
        // The fleeting phases are left out because no frame is drawn in them, so the watcher
        // cannot see them.
        if (!kFleeting.contains(Phase{phase})) {
            EXPECT_THAT(seen, testing::Contains(Phase{phase}));
        }
    }
    const std::vector<int> steps = FunnelSteps();
    // The count has to equal the number of the last step, which a single step left out or sent
    // twice would upset.
    EXPECT_EQ(std::ssize(steps), ToInt(FTUE_STEP_NAME::CloseCareer));
    EXPECT_TRUE(std::ranges::is_sorted(steps));

    Wait(4);
    Shot("tutorial-27");
    EXPECT_FALSE(AreCountersInView());
    Tap("PanelEvents/closeButton");
    Wait(2);
    Shot("tutorial-28-home");
    EXPECT_TRUE(AreCountersInView());
    EXPECT_TRUE(CanTap("buttonMatch"));
    // Launched again to show that the finished state was saved and that the tutorial does not
    // return.
    LaunchToMenu();
    ExpectFinished();

    // The day's second start: the league's apps, the invitation and the rotation's offer, each on its own.
    for (const char* popUp : {"PanelCorvanaApps", "panelRegistro", "PanelOffers"}) {
        ASSERT_TRUE(WaitFor(popUp, 5));
        Wait(2);
        Shot(fmt::format("first-home-{}", popUp));
        // Adds up three truths, so 1 means that this pop-up is alone, neither covered by the next
        // one nor covering it.
        EXPECT_EQ(IsShown("PanelCorvanaApps") + IsShown("panelRegistro") + IsShown("PanelOffers"), 1) << popUp;
        Tap(std::string(popUp) + "/closeButton");
    }
}

TEST_F(FirstRunTest, TheCoachsGreetingLeavesTheVersusSignAndTheNamesInSightOnEveryShape) {
    for (const auto& [width, height, notch] : {std::tuple(1024, 768, 0), {1280, 720, 0}, {2520, 1080, 80}}) {
        const std::string shape = fmt::format("{}x{}", width, height);
        options.engine.width = width;
        options.engine.height = height;
        options.engine.notch = notch;
        // The options are set first, so that the launch after it takes the new shape.
        StartAfresh();
        LaunchToMenu();
        // Stops as soon as the phase begins, which leaves the greeting on the screen to be
        // measured.
        PlayPatientlyUntil(Phase::MatchMaking);
        // Both footballers and their names are in, and the coach is still talking.
        Wait(3);
        Shot("greeting-" + shape);
        const Rect screen{{0, 0}, Screen::Get().Size()};
        const Rect sign = game->FindAll("PanelPrepareMatch/emblem").front().rect;
        for (const char* part : {"backMessage/bubble", "backMessage/coach"}) {
            const Rect shown = game->FindAll(part).front().rect;
            EXPECT_FALSE(shown.Overlaps(sign)) << part << " at " << shape;
            for (const char* names : {"playerNameTransform/plate", "rivalNameTransform/plate"}) {
                EXPECT_FALSE(shown.Overlaps(game->FindAll(names).front().rect)) << part << " at " << shape;
            }
            EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max)) << part << " at " << shape;
        }
        EXPECT_GE(game->FindAll("backMessage/messageText").front().textSize, 14) << shape;
    }
}

TEST_F(FirstRunTest, EveryClubsFootballerPassesTheLessons) {
    // The fixture's own member is the counter, because ChooseClub reads it to know which crest to
    // tap. A new launch is enough between clubs: until the first match is over, the tutorial
    // starts again at the choice of club.
    for (club = 0; club < 20; ++club) {
        SCOPED_TRACE(club);
        LaunchToMenu();
        PlayPatientlyUntil(Phase::Play30SGame);
        // The match must begin at two to nil, with the goals of the lessons counted and none
        // conceded.
        EXPECT_EQ(match::Director().score1(), 2);
        EXPECT_EQ(match::Director().score2(), 0);
    }
}

TEST_F(FirstRunTest, AMissedShotIsSetUpAgain) {
    // The narrowest screen, where the arrows are nearest to its edges.
    options.engine.width = 1024;
    options.engine.height = 768;
    LaunchToMenu();
    for (const Phase lesson : {Phase::ShowHighShot, Phase::ShowLowShot, Phase::IAHighShot}) {
        SCOPED_TRACE(NameOf(lesson));
        PlayPatientlyUntil(lesson);
        match::Ball().ResetBall();
        // Puts the ball where the lesson's shot will not work. For the high shot that is three
        // units to the left, for the others the middle, just above the ground.
        match::Ball().PlaceAt({lesson == Phase::ShowHighShot ? -3 : 0, 0.2F});
        if (lesson == Phase::ShowLowShot) Tap("lowShotButton");
        Wait(3);
        // The ball is still low after three seconds.
        EXPECT_LT(match::Ball().Position().y, 0.3F);
        // The low shot has to get two phases further and the others one, since its button has
        // already been tapped above and the very next phase would prove too little.
        PlayPatientlyUntil(Phase{ToInt(lesson) + (lesson == Phase::ShowLowShot ? 2 : 1)});
    }
    EXPECT_EQ(Now(), Phase::StopGoalWall);
}

TEST_F(FirstRunTest, ACheckpointThatOutlivedItsProfileStillLeadsToTheChestAndAMatch) {
    // Nothing is saved between the two launches, so the checkpoint is kept while the profile
    // starts empty. That is why the gold at the end is exactly the chest's 1000, without any pay
    // for a match.
    ResumeAfterTheMatch();
    ASSERT_EQ(Now(), Phase::ShowGoCareer);
    EXPECT_FALSE(IsShown("PanelCorvanaApps")) << "the day's second start must not cover the spotlight";
    PlayPatientlyUntil(Phase::Finish);
    EXPECT_EQ(Profile().gold(), 1000);
    Tap("PanelEvents/closeButton");
    Tap("buttonMatch");
    EXPECT_TRUE(WaitFor("highShotButton"));
}

TEST_F(FirstRunTest, EndsAtHomeWithItsCountersWhenNoEventRuns) {
    // A date on which no event runs, so the tutorial has no events screen to end on and must bring
    // the counters back itself.
    options.engine.wallClock = DateTime(2019, 3, 4, 10);
    ResumeAfterTheMatch();
    PlayPatientlyUntil(Phase::Finish);
    Wait(1.3);
    EXPECT_FALSE(IsShown("PanelEvents"));
    EXPECT_TRUE(AreCountersInView());
}

TEST_F(FirstRunTest, KeepsItsPlaceWhenTheClubWentDownMeanwhile) {
    ResumeAfterTheMatch([] {
        Profile().SetPlayerTeam("WIL");
        // Saved explicitly, or the second launch would find a new profile without the club that
        // went down.
        Profile().Save();
    });
    Tap("teams/teamButton", 1);
    Tap("selectButton");
    // Choosing a new club must not send the player back to the lessons: the checkpoint still
    // holds.
    ASSERT_EQ(Now(), Phase::ShowGoCareer);
    PlayPatientlyUntil(Phase::Finish);
    EXPECT_EQ(Profile().playerTeam(), "BAR");
}

class MasherTest : public FirstRunTest, public testing::WithParamInterface<int> {};

TEST_P(MasherTest, GetsThrough) {
    // One number seeds both the game and the masher, so that a failing run can be repeated from
    // the test's parameter.
    options.engine.seed = static_cast<std::uint64_t>(GetParam());
    Launch();
    MashUntil(Phase::Finish, options.engine.seed);
    ExpectFinished();
}

// The end of the range is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(FirstRun, MasherTest, testing::Range(1, 5));

// Kills the game once in each phase that lasts, and expects it to resume from the nearest
// checkpoint behind it.
class KilledTest : public FirstRunTest, public testing::WithParamInterface<Phase> {};

TEST_P(KilledTest, ResumesWhereItCanAndFinishes) {
    Launch();
    PlayPatientlyUntil(GetParam());
    ASSERT_EQ(Now(), GetParam());
    LaunchToMenu();
    // Both comparisons are strict, because a phase that was only begun earns nothing. Killed
    // during Play30SGame the player chooses a club again; killed in ShowOpenChest he comes back to
    // ShowGoCareer; any later phase counts as finished.
    const bool hadChest = GetParam() > Phase::ShowOpenChest;
    const bool hadMatch = GetParam() > Phase::Play30SGame;
    EXPECT_EQ(Now(), hadChest ? Phase::Finish : hadMatch ? Phase::ShowGoCareer : Phase::SelectTeam);
    PlayPatientlyUntil(Phase::Finish);
    ExpectFinished();
}

// Goes through the phases by number, which relies on their values running from 0 to Finish without
// gaps. Fleeting ones are left out, since the game cannot be stopped in them and the test's check
// of the phase would fail.
std::vector<Phase> LastingPhases() {
    std::vector<Phase> phases;
    for (int phase = 0; phase <= ToInt(Phase::Finish); ++phase) {
        if (!kFleeting.contains(Phase{phase})) phases.push_back(Phase{phase});
    }
    return phases;
}

INSTANTIATE_TEST_SUITE_P(FirstRun, KilledTest, testing::ValuesIn(LastingPhases()),
                         [](const auto& test) { return NameOf(test.param); });

using RelegationTest = HomeTest;

TEST_F(RelegationTest, AsksForAnotherClubAndLeavesTheTutorialFinished) {
    LaunchHome([] { Profile().SetPlayerTeam("WIL"); });
    // A plain launch, because the choice of club now stands before the home screen.
    Launch();
    ASSERT_TRUE(WaitFor("greeting"));
    Wait(1.5);
    Shot("relegated");
    EXPECT_EQ(TextOf("greeting"), Tr("TeamSelector_Relegated"));
    Tap("teams/teamButton", 1);
    Tap("selectButton");
    Wait(1);
    EXPECT_FALSE(IsShown("panelTeamSelector"));
    // The match preparation must stay away: only the club is asked for, and the tutorial does not
    // start over.
    EXPECT_FALSE(IsShown("PanelPrepareMatch"));
    LaunchHome();
    EXPECT_EQ(Profile().playerTeam(), "BAR");
    EXPECT_EQ(Profile().selectedPlayer(), kCustomPlayerId);
}

TEST_F(RelegationTest, OffersTheFirstDivisionOnlyAndConfirmsOnlyACrestThatWasTapped) {
    LaunchHome([] { Profile().SetPlayerTeam("WIL"); });
    Launch();
    ASSERT_TRUE(WaitFor("greeting"));
    Wait(1.5);
    const PanelTeamSelector& chooser = *MenuDirector::instance->panelTutorial->panelTeamSelector;
    const std::vector<TeamInfo>& clubs = GameInfo().kolbrixData->teams;
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        // Crests and clubs are matched by index, so the two lists must be in the same order. Clubs
        // outside the first division keep their place in the list and are only hidden.
        EXPECT_EQ(chooser.teams[i]->IsActive(), clubs[i].IsFirstDivision()) << clubs[i].ID;
    }
    EXPECT_FALSE(CanTap("selectButton"));

    // A chosen crest takes no tap, so crests are tapped where they are rather than by the taps they take.
    const auto pick = [this](int club) { game->Tap(game->FindAll("teams/teamButton").at(club).rect.Center()); };
    const auto chosen = [&chooser](int club) { return chooser.teams[club]->selectedTeamIcon->IsActive(); };
    const auto dimmed = [&chooser](int club) { return chooser.teams[club]->locker->color.a > 0; };
    pick(0);
    EXPECT_TRUE(CanTap("selectButton"));
    const int sevrin = 3;
    // Guards the fixed index: if the list of clubs changes, the test stops here instead of failing
    // on a wrong crest further down.
    ASSERT_EQ(clubs[sevrin].Name, "Sevrin Rovers");
    pick(sevrin);
    EXPECT_FALSE(chosen(0));
    EXPECT_TRUE(dimmed(0));
    EXPECT_TRUE(chosen(sevrin));
    EXPECT_FALSE(dimmed(sevrin));
    EXPECT_FALSE(chooser.teams[sevrin]->teamButton->interactable);

    Tap("selectButton");
    Wait(1);
    // The chosen club is kept in three places, the team, the selected team and the player's own
    // footballer, and all must change together.
    EXPECT_EQ(Profile().playerTeam(), clubs[sevrin].ID);
    EXPECT_EQ(Profile().selectedTeam, clubs[sevrin].ID);
    EXPECT_EQ(Profile().customPlayer.TeamId, clubs[sevrin].ID);
    // The club's name is reported without its space.
    EXPECT_EQ(PersistentDataObject::instance->GetString(STRING_PARAMS::action), "SevrinRovers");
    EXPECT_EQ(PersistentDataObject::instance->GetString(STRING_PARAMS::screen_name), "Escudos");
}

}  // namespace
}  // namespace kolbrix
