/*
 * Runs whole matches with a scripted player and tallies what happens in them. The constructor
 * enters the home screen and subscribes to physics steps, goals and results; from then on the
 * counts come in through those callbacks while Play, or a caller of NextMove, advances the game
 * frame by frame. KickOff has to run before each match, as it sets up both sides and clears what
 * CountGoal remembers. The tally is not cleared and adds up over the matches.
 */
#include "Arena.h"

#include "core/EventsManager.h"
#include "core/profile/Managers.h"
#include "driver/ReturningPlayer.h"
#include "match/Match.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/pitch/Pitch.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using match::Ball;
using match::Director;

/// A ball that keeps within this of one point counts as still.
constexpr float kSpot = 0.25F;

LaunchOptions OptionsFor(const TemporaryFolder& dataFolder, std::uint64_t seed) {
    LaunchOptions options;
    options.engine = {
        .dataFolder = dataFolder.Path(), .locale = "en-US", .seed = seed, .wallClock = DateTime(2027, 3, 4)};
    return options;
}

void Impose(const std::optional<CardPlayerStats>& stats, PlayerController& footballer) {
    if (!stats) return;
    footballer.speed = stats->speed;
    footballer.jump = stats->jump;
    footballer.lowShot = stats->lowShot;
    footballer.highShot = stats->highShot;
    footballer.size = stats->size;
    footballer.CalculateStats();
}

bool IsFinite(const Body& body) {
    // One NaN or infinity spoils the whole sum; opposite infinities add up to NaN.
    return std::isfinite(body.Position().x + body.Position().y + body.velocity.x + body.velocity.y);
}

}  // namespace

Arena::Arena(std::uint64_t seed) : game_(OptionsFor(dataFolder_, seed)), player_(seed) {
    EnterHome(game_);
    game_.engine.physicsStep.Add(this, &Arena::WatchStep);
    EventsManager::OnGoal.Add(this, &Arena::CountGoal);
    EventsManager::OnEndGame.Add(this, &Arena::CountResult);
}

void Arena::KickOff(const Fixture& fixture) {
    PlayerManager& profile = Profile();
    const int card = Random::Game().Pick(profile.cardsManager->listPlayerCards).idCard;
    profile.cardsManager->GetPlayerCard(card)->level = fixture.userLevel;
    profile.SetSelectedPlayer(card);
    profile.SetDifficultyIA(fixture.difficulty);
    profile.PrepareMatch();
    // Set after PrepareMatch, so that these values stand when the match starts.
    profile.currentRival = card;
    profile.currentRivalLevel = fixture.rivalLevel;

    MenuDirector::instance->StartMatch(0, /*isEvent=*/false, -1, -1);
    Impose(fixture.userStats, *Director().player1);
    Impose(fixture.rivalStats, *Director().player2);
    // Were the 1 of a match that ended 1-0 kept, the first goal of the next would look like a
    // repeat to CountGoal.
    scored_ = 0;
    lastShotWasHigh_.reset();
    game_.WaitUntil([] { return Director().IsGameRunning(); });
}

bool Arena::NextMove() {
    player_.Think();
    return Director().gameState != Structs::GAME_STATE::FINISH;
}

void Arena::Play(const Fixture& fixture) {
    KickOff(fixture);
    while (NextMove()) game_.Wait(Driver::kFrame);
}

void Arena::WatchStep() {
    if (!Director().player1) return;
    const Vec2 ball = Ball().Position();
    const Rect inPlay{{-pitch::kHalfWidth, 0}, {pitch::kHalfWidth, pitch::kCeiling}};
    if (!inPlay.Contains(ball)) ++tally_.escapes;
    if (!IsFinite(*Ball().body) || !IsFinite(*Director().player1->body) || !IsFinite(*Director().player2->body)) {
        ++tally_.nonNumbers;
    }
    for (const bool isP1 : {true, false}) {
        if (Ball().WasJustShotBy(isP1)) lastShotWasHigh_ = Director().Player(isP1)->isHighShot;
    }

    const bool still = Director().IsGameRunning() && glm::distance(ball, stillAt_) < kSpot;
    // The anchor stays put while the ball is still, so slow creeping ends the stillness too. At
    // 0.1 a step the ball counts as still at 0.1 and 0.2 from the anchor; at 0.3 the anchor moves
    // and the time restarts.
    if (!still) stillAt_ = ball;
    stillFor_ = still ? stillFor_ + Time::kFixedStep : 0;
    tally_.longestStill = std::max(tally_.longestStill, stillFor_);
}

void Arena::CountGoal(bool /*isP1*/) {
    const int score = Director().score1() + Director().score2();
    // A call that finds the total unchanged is ignored, so one goal is not counted twice.
    if (std::exchange(scored_, score) == score) return;
    ++tally_.goals;
    // With no shot since the kick-off or the last goal, the goal goes into neither column.
    if (lastShotWasHigh_) ++(*lastShotWasHigh_ ? tally_.highShotGoals : tally_.lowShotGoals);
    lastShotWasHigh_.reset();
}

void Arena::CountResult() {
    ++tally_.matches;
    if (Director().gameResult == Structs::GAME_RESULT::WIN_P1) ++tally_.wins;
    if (Director().gameResult == Structs::GAME_RESULT::WIN_P2) ++tally_.losses;
}

}  // namespace kolbrix
