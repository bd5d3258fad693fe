/*
 * Builds the match screen's nodes and fills the handles that the rest of PanelGame works with.
 * Build puts the alarm's vignette and the score board on the root, and the buttons inside the safe
 * area. The power-up slots are laid out for the full set at first; ResetData calls ArrangePowerUps
 * again with the number the user has chosen.
 */
#include "match/screens/ClubPlate.h"
#include "match/screens/PanelDebug.h"
#include "match/screens/PanelGame.h"
#include "progression/goals/GoalsChestButton.h"
#include "ui/kit/KeyBinding.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

constexpr float kButtonRow = 96;
constexpr float kButtonHeight = 152;
// A slot is 136 wide, so this leaves 16 between neighbours.
constexpr float kPowerUpPitch = 152;

// The name is a stem: "jump" gives the nodes "jumpButton" and "jumpIcon". The list of keys must
// not be empty, as its first entry is printed on the cap.
PushButton& ActionButton(Node& parent, std::string name, const Box& box, ButtonLook look, std::string_view icon,
                         std::vector<std::string> keys) {
    constexpr float kIconSide = 124;
    PushButton& button = kit::IconButton(parent, name + "Button", box, look, icon);
    button.hasSound = false;
    button.icon->GetNode().name = name + "Icon";
    button.icon->GetNode().size = Vec2(kIconSide);
    // The cap has to be made before the keys are moved away by the binding below.
    kit::KeyCap(button, at::TopRight(-16, -8, 48, 48), keys.front());
    kit::BindKeys(button, std::move(keys));
    return button;
}

}  // namespace

void PanelGame::Build() {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    Image& vignette = kit::Picture(root, "timeAlarm", at::Fill(), "Vignette", Color::Hex(0xFF2440));
    vignette.fit = Image::Fit::Stretch;
    timeAlarm = vignette.GetNode().Add<CanvasGroup>();
    // Unseen until the alarm drives it.
    timeAlarm->alpha = 0;

    BuildScoreBoard();
    Node& safe = kit::Safe(root);
    goalsChestButton =
        safe.Instantiate<GoalsChestButton>("goalsChestButton", at::TopLeft(181, -84, 290, 112), /*inMatch=*/true);
    pauseButton =
        kit::IconButton(safe, "pauseButton", at::TopRight(-88, -84, 108, 116), ButtonLook::Neutral, "IconPause");
    kit::KeyCap(*pauseButton, at::Bottom(0, -14, 76, 46), "Esc");
    kit::BindKeys(*pauseButton, {"Escape"});
    BuildButtons(safe);
    panelDebug = root.Instantiate<PanelDebug>("panelDebug");
}

void PanelGame::BuildScoreBoard() {
    Node& board = kit::Group(GetNode(), "scoreBoard", at::Top(0, -80, 1040, 160));
    scoreBoard = board.Add<CanvasGroup>();
    const ClubPlate& home = board.Instantiate<ClubPlate>("home", ClubPlate::Side::User);
    const ClubPlate& away = board.Instantiate<ClubPlate>("away", ClubPlate::Side::Rival);
    team1 = home.team;
    team2 = away.team;
    playerName1 = home.playerName;
    playerName2 = away.playerName;

    // A child of the board, so it fades along with it. It reaches down to -116 from the board's
    // centre while the board ends at -80, and for those last 36 units RevealBall tests the clock's
    // rectangle as well.
    clockPlate_ = kit::Picture(board, "clock", at::Center(0, -74, 160, 84), "ClockPlate");
    timeText =
        kit::Label(clockPlate_->GetNode(), "timeText", at::Center(0, -5, 130, 60), kit::Heading(46).In(palette::kGold));
    const ScoreParts score = BuildScorePlate(board);
    score1 = score.score1;
    score2 = score.score2;
}

void PanelGame::BuildButtons(Node& safe) {
    using enum ButtonLook;
    // Both helpers take the button's centre, measured from their own corner; hence the negative
    // places on the right.
    const auto left = [](float x) { return at::BottomLeft(x, kButtonRow, 196, kButtonHeight); };
    const auto right = [](float x) { return at::BottomRight(x, kButtonRow, 170, kButtonHeight); };
    moveLeftButton = ActionButton(safe, "moveLeft", left(139), Neutral, "IconArrowLeft", {"A", "Left"});
    moveRightButton = ActionButton(safe, "moveRight", left(353), Neutral, "IconArrowRight", {"D", "Right"});
    lowShotButton = ActionButton(safe, "lowShot", right(-494), Shoot, "IconLowShot", {"J", "Z"});
    highShotButton = ActionButton(safe, "highShot", right(-310), Shoot, "IconHighShot", {"K", "X"});
    jumpButton = ActionButton(safe, "jump", right(-126), Neutral, "IconJump", {"W", "Up", "Space"});
    moveLeftIcon = moveLeftButton->icon;
    moveRightIcon = moveRightButton->icon;
    lowShotIcon = lowShotButton->icon;
    highShotIcon = highShotButton->icon;
    jumpIcon = jumpButton->icon;

    // One button for each type of power-up, as many as could ever be in use.
    for (int slot = 0; slot < EnumCount<Structs::PowerUpTypes>(); ++slot)
        powerUps.emplace_back(safe.Instantiate<PowerUpButtonGame>("powerUps", std::to_string(slot + 1)));
    ArrangePowerUps(static_cast<int>(powerUps.size()));
}

void PanelGame::ArrangePowerUps(int slots) {
    // The shots take more of the row than the moves, so a long row of slots gives way to the left.
    constexpr float kFurthestRight = 230;
    const float halfRow = kPowerUpPitch * static_cast<float>(slots - 1) / 2;
    // Finds the first slot's centre from the place of the last. Three slots have a half row of 152
    // and stand at -152, 0 and 152. Five have 304, which is cut to 230, so they run from -378 to
    // 230.
    float x = std::min(halfRow, kFurthestRight) - 2 * halfRow;
    // Buttons beyond the given number are placed too, further along the row; hiding them is not
    // done here.
    for (const auto& button : powerUps) {
        at::Bottom(x, kButtonRow + 2, 136, 136).ApplyTo(button->GetNode());
        x += kPowerUpPitch;
    }
}

}  // namespace kolbrix
