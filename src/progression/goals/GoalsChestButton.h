#pragma once

#include "ui/kit/Countdown.h"

namespace kolbrix {

class Image;
class ParticleEffect;
class PushButton;
struct Box;

/// Shows how full the goals chest is. The home screen has one, which opens the chest, and the match screen a smaller
/// one: `parent.Instantiate<GoalsChestButton>(name, box, isGame)`. The owner calls `Setup` whenever it appears.
class GoalsChestButton : public Component {
public:
    /// The box is about 500 by 200 at home, and 290 by 112 in a match.
    void Build(const Box& box, bool inMatch);

    /// `withReset` also starts the effects afresh.
    void Setup(bool withReset);
    /// Sends a ball from the pitch to the counter. The manager does the counting.
    void AddGoal();
    void OnClickGoalsChest();
    void OpenInfoPanel();

    bool isGame = false;
    Handle<Node> goalChestHand;
    Handle<Text> fillAmountText;

protected:
    void OnEnable() override;

private:
    void BuildEffects(Node& chest);

    void OnUpdate();
    void ShowProgress();
    void ShowFilled();
    void ShowHand();

    Handle<PushButton> back;
    Handle<PushButton> buttonInfo;
    Handle<Image> chestBaseIcon;
    Handle<Image> chestTopIcon;
    Handle<ParticleEffect> goalParticles;
    Handle<Node> greenParticles;
    Handle<Node> blueParticles;
    Handle<Node> pinkParticles;
    Handle<Node> goldParticles;
    Handle<Image> fillAmount;
    /// What to do next, in words.
    Handle<Text> hint;
    Handle<Node> reloadBack;
    Handle<Image> reloadFill;
    Handle<Text> reloadTime;
    Handle<Node> locker;
    Handle<Node> shinyUIMaterial;

    Tween scaleTween;
    Tween handTweener;
    Countdown countdown_;
};

}  // namespace kolbrix
