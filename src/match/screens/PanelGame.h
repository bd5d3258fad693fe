#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match/screens/PowerUpButtonGame.h"
#include "ui/kit/Countdown.h"

namespace kolbrix {

class CanvasGroup;
class GoalsChestButton;
class Image;
class PanelDebug;
class PushButton;
class Text;

/// The screen over the pitch: the score board, the clock and the user's buttons. It lies under the menu's canvas, and
/// the match director holds it and tells it of every change of score and time.
class PanelGame : public Component {
public:
    void Build();

    /// For a new match, once both footballers are set up.
    void ResetData();
    void UpdateTime(float time);
    void UpdateScoreP1(int score);
    void UpdateScoreP2(int score);

    void OnMoveLeft();
    void OnLeaveLeft();
    void OnMoveRight();
    void OnLeaveRight();
    /// For a kick-off: a footballer who is lined up lets go of both directions, though the user may not have.
    void RepeatDirection();
    void OnLowShow();
    void OnHighShot();
    void OnJump();

    /// Pauses, but only while a match is in play and never in the tutorial.
    void OnOpenSettings();
    void CloseSettings();

    Handle<GoalsChestButton> goalsChestButton;
    Handle<PushButton> moveLeftButton;
    Handle<PushButton> moveRightButton;
    Handle<PushButton> lowShotButton;
    Handle<PushButton> highShotButton;
    Handle<PushButton> jumpButton;
    Handle<PushButton> pauseButton;
    Handle<Image> moveLeftIcon;
    Handle<Image> moveRightIcon;
    Handle<Image> lowShotIcon;
    Handle<Image> highShotIcon;
    Handle<Image> jumpIcon;
    Handle<Text> timeText;
    Handle<Image> team1;
    Handle<Image> team2;
    Handle<Text> playerName1;
    Handle<Text> playerName2;
    Handle<Text> score1;
    Handle<Text> score2;
    Handle<CanvasGroup> scoreBoard;
    Handle<CanvasGroup> timeAlarm;
    bool alarm = false;
    /// One for each slot that a player can ever have.
    std::vector<Handle<PowerUpButtonGame>> powerUps;
    Handle<PanelDebug> panelDebug;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    enum class Direction { None, Left, Right };

    void BuildScoreBoard();
    void BuildButtons(Node& safe);
    /// Centres the slots in use. They then stay put, so that no button slips from under a thumb.
    void ArrangePowerUps(int slots);
    /// Without a time its plate goes too.
    void ShowClock(const std::string& time);
    /// On a wide screen a high ball passes behind the score board, which then lets it show through.
    void RevealBall();
    void Steer(Direction direction, bool down);
    Routine TimeAlarm();

    Task timeRoutine;
    Handle<Image> clockPlate_;
    Countdown clockThrob_;
    Direction steering_ = Direction::None;
};

}  // namespace kolbrix
