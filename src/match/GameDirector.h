#pragma once

#include <vector>

#include "core/data/Structs.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace kolbrix {

class PanelGame;
class PlayerController;

/// Referees one match between the user (player 1, on the left) and the rival: lines them up, keeps the clock and the
/// score, and settles the result. It belongs to the menu scene; start and leave a match through `MenuDirector`.
class GameDirector : public Singleton<GameDirector> {
public:
    void Build();

    Templates::Builder playerPrefab;
    Templates::Builder iaPrefab;
    Handle<PanelGame> panelGame;
    Structs::GAME_RESULT gameResult{};
    Structs::GAME_STATE gameState{};
    /// Null between matches.
    Handle<PlayerController> player1;
    Handle<PlayerController> player2;
    bool hasGiveUp = false;

    // A timed event fills these, and the profile's difficulty, before it starts its match. Going home clears the flag,
    // and without it the rest mean nothing.
    bool isEventMatch = false;
    int idPlayerEvent = -1;
    int levelPlayerEvent = 1;
    int idRivalEvent = -1;
    int levelRivalEvent = 1;
    std::vector<Structs::PowerUpTypes> powerUpsRival;

    Task goalRoutine;
    float timeAmbience = 0;
    int accumPlayerGoals = 0;

    // The setters also show the value. A clock at 0 ends the match with the next frame.
    float timeLeft() const { return timeLeft_; }
    int score1() const { return score1_; }
    int score2() const { return score2_; }
    void SetTimeLeft(float seconds);
    void SetScore1(int goals);
    void SetScore2(int goals);

    /// Freezes the footballers and the ball on their marks. `firstTime` also picks who plays, and with what.
    void SetupGame(bool firstTime);
    void StartGame();
    /// Kicks off, towards the side whose goal the ball last entered.
    void ResumeGame(bool goalP1, bool goalP2);
    void GiveUp();
    void FinishGame();
    void ActivateGameOverPanel();
    void ResetGame();

    bool IsGameRunning() const { return gameState == Structs::GAME_STATE::PLAYING; }
    const Handle<PlayerController>& Player(bool isP1) const { return isP1 ? player1 : player2; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void DoUpdate();
    void PlayRandomAmbience();
    void OnGoal(bool isP1);
    Routine GoalRoutine(bool isP1, bool isP2);
    void PickSides();
    void SetFrozen(bool frozen);
    void AnnounceResult();

    float timeLeft_ = 0;
    int score1_ = 0;
    int score2_ = 0;
};

}  // namespace kolbrix
