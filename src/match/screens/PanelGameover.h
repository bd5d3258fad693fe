#pragma once

#include "core/data/Structs.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class CareerRoad;
class ClubPlate;
class Image;
class ParticleEffect;
class PushButton;
class Text;

/// The result of a match and what it paid, with the video that multiplies its gold and a look at the career's road.
/// Set it up after the payout, while the two footballers still exist.
class PanelGameover : public LazyPanel<PanelGameover> {
public:
    static constexpr const char* kName = "PanelGameover";
    /// Above the middle of the screen.
    static constexpr float kTitleHeight = 300;
    static Node& Parent();

    void Build();

    void Setup(int goals1, int goals2, Structs::GAME_RESULT gameResult);
    void OnMultiplyVideo();
    void PlayAgain();
    void GoHome();
    void ShowCareerProgression();

    Handle<Text> result;
    Handle<Text> score1;
    Handle<Text> score2;
    Handle<ParticleEffect> vfxVictory;
    Handle<Node> panelScores;
    Handle<Node> panelRewards;
    Handle<Node> panelCareer;
    Handle<Image> cupsBack;
    Handle<Text> cupsText;
    Handle<Image> goldBack;
    Handle<Text> goldText;
    Handle<Image> stadiumBack;
    Handle<PushButton> multiplyButton;
    Handle<Text> multiplyText;
    int multiplier = 0;
    Handle<PushButton> homeButton;
    Handle<PushButton> retryButton;
    Handle<PushButton> nextButton;
    Handle<PushButton> careerButton;
    Handle<CareerRoad> road;

protected:
    void OnDisable() override;

private:
    /// What the match brought.
    struct Payout {
        int cups = 0;
        int gold = 0;
    };

    void BuildScores(Node& parent);
    void BuildRewards(Node& parent);
    void BuildCareer(Node& parent);
    void BuildButtons(Node& parent);

    static Payout PayoutOf(Structs::GAME_RESULT gameResult);
    void ShowResult(int goals1, int goals2, Structs::GAME_RESULT gameResult);
    void ShowRewards(Structs::GAME_RESULT gameResult);
    void OnGetReward();
    Routine CompleteTutorialPhase();

    Payout paid_;
    Handle<Image> ribbon_;
    Handle<Image> rays_;
    Handle<ClubPlate> home_;
    Handle<ClubPlate> away_;
    Handle<Image> stadiumPicture_;
    Handle<ParticleEffect> goldBurst_;
};

}  // namespace kolbrix
