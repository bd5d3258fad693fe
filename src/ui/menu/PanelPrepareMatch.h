#pragma once

#include <vector>

#include "ui/menu/MenuDirector.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class ParticleEffect;
class PlayerMenuAnimations;
class PlayerRender;
class Text;

/// The versus screen. Showing it is all it takes: the player's footballer runs in, a rival is drawn and runs in, and
/// the match starts.
class PanelPrepareMatch : public LazyPanel<PanelPrepareMatch> {
public:
    static constexpr const char* kName = "PanelPrepareMatch";
    static Node& Parent() { return MenuRoot(); }
    /// How much the versus sign grows as the match is about to start.
    static constexpr float kVsPulseScale = 1.5F;

    void Build();

    /// Begins the sequence, in place of one that is under way.
    void Setup();
    void StartMatchmaking();
    void PrepareRival();
    void StartMatch();
    /// Also calls off a sequence that is under way.
    void Hide() override;
    using PanelTransitions::Hide;
    void ResetParents() {}

    Handle<Node> backgroundFront;
    Handle<Node> background;
    Handle<Node> vs;
    Handle<Node> panelMatch;
    Handle<Node> closeButton;
    Handle<Node> playerTransform;
    Handle<Node> playerNameTransform;
    Handle<Node> rivalTransform;
    Handle<Node> rivalNameTransform;
    Handle<ParticleEffect> playVFX;

    Handle<Text> teamName;
    Handle<Text> selectedPlayerName;
    Handle<Text> selectedPlayerLevel;
    Handle<Image> teamIcon;
    Handle<PlayerRender> playerRender;
    Handle<PlayerMenuAnimations> playerMenuAnimations;

    Handle<Text> rivalTeamName;
    Handle<Text> selectedRivalName;
    Handle<Text> selectedRivalLevel;
    Handle<Image> rivalTeamIcon;
    Handle<PlayerRender> rivalRender;
    Handle<PlayerMenuAnimations> rivalMenuAnimations;

    /// Stands in the rival's place until they are drawn.
    Handle<CanvasGroup> searching;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Where a part that slides is at the start.
    struct Mark {
        Handle<Node> node;
        Vec2 position;
    };

    void BuildCurtain();
    void StopSlides();
    void RunIn(Node& avatar, Node& nameBlock, float x, void (PanelPrepareMatch::*next)());
    void Cancel();

    std::vector<Mark> marks_;
    std::vector<Tween> slides_;
};

}  // namespace kolbrix
