#pragma once

#include "match/Match.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/rival/IABehaviour.h"
#include "support/HomeTest.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {

/// The whole game, for tests of what happens on the pitch.
class MatchFixture : public HomeTest {
protected:
    using State = Structs::GAME_STATE;
    static constexpr int kOtherStar = 42;

    static GameDirector& Director() { return match::Director(); }
    static BallController& Ball() { return match::Ball(); }
    static PlayerController& User() { return *Director().player1; }
    static PlayerController& Rival() { return *Director().player2; }
    static IABehaviour& Brain() { return *match::Scene().iaBehaviour; }

    /// From the home screen or a result, up to the opening toss.
    void KickOff() {
        Profile().PrepareMatch();
        MenuDirector::instance->StartMatch(0, /*isEvent=*/false, -1, -1);
        ASSERT_TRUE(WaitForState(State::PLAYING));
    }

    /// The same for an event in which the user plays the star's card.
    void KickOffEvent(const std::vector<Structs::PowerUpTypes>& rivalsPowerUps = {}) {
        Director().isEventMatch = true;
        Director().idPlayerEvent = kStar;
        Director().idRivalEvent = kOtherStar;
        Director().powerUpsRival = rivalsPowerUps;
        MenuDirector::instance->StartMatch(0, /*isEvent=*/true, 0, -1);
        ASSERT_TRUE(WaitForState(State::PLAYING));
    }

    /// Launches the game and kicks off against a rival who stands still.
    void StartQuietMatch(const Action& adjust = {}) {
        LaunchHome(adjust);
        Brain().SetEnabled(false);
        KickOff();
    }

    [[nodiscard]] bool WaitForState(State state, double seconds = 10) {
        return game->WaitUntil([state] { return Director().gameState == state; }, seconds);
    }

    static void PutBall(Vec2 position, Vec2 velocity = {0, 0}) {
        Ball().ResetBall();
        Ball().PlaceAt(position);
        Ball().body->velocity = velocity;
    }

    /// Waits, and when pictures are asked for takes `frames` of them on the way.
    void Film(const std::string& name, int frames, double secondsApart = 0.1) {
        for (int frame = 0; frame < frames; ++frame) {
            Shot(name + "-" + std::to_string(frame));
            Wait(secondsApart);
        }
    }

    void Press(const std::string& key) {
        game->Key(key, true);
        game->Key(key, false);
    }
};

}  // namespace kolbrix
