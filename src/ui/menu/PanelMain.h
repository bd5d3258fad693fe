#pragma once

#include <vector>

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class GoalsChestButton;
class HomeStatsCard;
class Image;
class PanelMenu;
class ParticleEffect;
class PlayerRender;
class PushButton;
class Text;

/// The home screen: the footballer in play, the way to a match, and the entries to the other screens with a badge
/// wherever something is waiting. The menu root owns it.
class PanelMain : public PanelTransitions {
public:
    /// The career's place in `leftButtons`, at which the tutorial points.
    static constexpr int kCareerButton = 4;

    void Build(PanelMenu& menu);

    /// Call it after changing the looks, the name or the level of the footballer in play.
    void SetupPlayer();
    void StartMatch();
    /// Nothing until the tutorial is done.
    void OpenTeamPanel();
    void OpenSettingsPanel();
    void OpenCorvanaAppsPanel();
    /// Opens the league's apps if the fan account has asked for that, once.
    void AbrirPanelQuarn();
    /// The hand that points at the play button.
    void ActivateHand(bool state);
    void OnUpdate();

    // For developers; their buttons are in `panelDebug`.
    void TestChest();
    void TestResources();
    void TestCups();
    void TestCards();

    Handle<Node> panelLeft;
    Handle<PlayerRender> playerRender;
    Handle<Text> selectedPlayerName;
    Handle<Text> selectedPlayerLevel;
    Handle<Image> selectedTeamIcon;
    Handle<Text> selectedTeamName;
    Handle<HomeStatsCard> statsCard;
    Handle<Node> settingsButton;
    Handle<Node> corvanaButton;
    Handle<Node> panelDebug;
    Handle<ParticleEffect> playVFX;
    Handle<GoalsChestButton> goalsChestButton;
    Handle<PushButton> eventsButton;
    Handle<PushButton> buttonMatch;
    Handle<Node> matchHand;
    Handle<Node> giftsAlert;
    Handle<Image> shopBack;
    Handle<Node> shopAlert;
    Handle<Node> customPlayerAlert;
    Handle<Node> teamsAlert;
    Handle<Image> careerBack;
    /// Shop, offers, team, rewards and career.
    std::vector<Handle<PushButton>> leftButtons;
    Tween handTweener;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void BuildStage(Node& parent, PanelMenu& menu);
    Node& BuildNamePlate(Node& stage);
    void BuildTopBar(Node& safe);
    void BuildLeftColumn(Node& safe, PanelMenu& menu);
    void BuildRightColumn(Node& safe, PanelMenu& menu);
    void BuildPlayButton(Node& column);
    void BuildDebugArea(Node& safe);
    void RefreshShopHighlight();
};

}  // namespace kolbrix
