#pragma once

#include <string_view>

#include "engine/animation/Tween.h"

namespace kolbrix {

class CanvasGroup;
class PanelTeamSelector;
class ParticleEffect;
class PushButton;
class Text;

/// What the tutorial lays over every screen: the coach's message, the hand, the arrow, the spotlight, and the club
/// chooser. The menu director holds it. Positions are world points of the interface, and all of it moves in a pause.
class PanelTutorial : public Component {
public:
    void Build();

    /// Puts everything away but the chooser.
    void ResetHelpers();
    void ShowTeamSelector();
    /// `position` is the message's offset from the middle of the screen.
    void ShowNotification(std::string_view message, Vec2 position, float scale = 1);
    /// The same over a screen whose middle and foot are taken: above `keepClear` where there is room, else smaller,
    /// beside it in the upper left corner.
    void ShowNotificationClearOf(std::string_view message, NodeRef keepClear);
    /// With its fingertip there, coming from whichever of above and below has more room.
    void ActivateHand(Vec2 position, bool mirror);
    /// The same near the edge of a control, leaving its face to be seen.
    void PointAt(NodeRef target, bool mirror = false);
    void ActivateArrow(Vec2 position);

    /// Stops every tap, unseen.
    void BlockScreen();
    /// Stops every tap and closes in on `target`. Once there, it runs `onArrival`, and a tap on it does the phase's
    /// action; the target itself is never reached.
    void Spotlight(NodeRef target, bool mirrorHand = false, Action onArrival = {});
    void ActionPanelMaskButton();

    void CompletePhase();
    Routine WaitForCompletePhase();

    Handle<PanelTeamSelector> panelTeamSelector;
    Handle<Node> hand;
    Handle<Node> handIcon;
    Handle<Node> arrow;
    Handle<Node> backMessage;
    Handle<CanvasGroup> messageCanvas;
    Handle<Text> messageText;
    Handle<ParticleEffect> backVFX;
    Handle<Node> panelMask;
    Handle<PushButton> buttonMask;
    Tween handTweener;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void BuildSpotlight();
    void BuildMessage();
    void BuildPointers();
    void FadeMessage(float alpha);
    /// Every frame, since the target may still be sliding or growing into its place.
    void FollowTarget();

    Handle<Node> light_;
    Handle<Node> target_;
    /// What the bubble and the coach cover around the message's position, at its own scale.
    Rect messageExtent_;
    /// From 0, wider than the screen, to 1, around the target.
    float focus_ = 0;
    Tween focusing_;
};

}  // namespace kolbrix
