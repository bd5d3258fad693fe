#pragma once

#include <vector>

#include "core/data/EconomySettings.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class CardStatsView;
class HeadRender;
class Image;
class ParticleEffect;
class PlayerRender;
class PushButton;
class ScrollView;
class TeamItem;
class Text;
struct CardPlayer;
struct PlayerInfo;
struct TeamInfo;

/// The collection: each club's cards, and a stage on which the picked one is admired, upgraded, unlocked or sent to
/// play. Open it through `PanelMenu::OpenTeamPanel`. A footballer's index is a position in the shown club's squad, or
/// `kCustomPlayerId`.
class PanelTeam : public LazyPanel<PanelTeam> {
public:
    static constexpr const char* kName = "PanelTeam";
    static Node& Parent();
    void Build();

    /// Opens on the footballer in play.
    void Setup();
    void SelectTeam(std::string_view idTeam, bool moveScroll, int playerIndex);
    void MoveTeams(int step);
    /// Only looks at a card; `SelectPlayer` sends it to play.
    void PickPlayer(int index);
    void SelectPlayer();
    /// Forced, it costs nothing.
    void UpgradePlayer(bool forceUpgrade);
    void EditCustomPlayer();
    /// Comes back into view, if it was from here that the editor was opened.
    void OnEditorClosed();
    void OnClickVideoUnlock();
    void OnClickVideoUpgrade();

    void Hide() override;
    using PanelTransitions::Hide;

protected:
    void OnEnable() override;

private:
    void BuildStage(Node& showcase);
    void BuildNamePlate(Node& showcase);
    void BuildActions(Node& showcase);
    void BuildClubs(Node& album);
    void BuildCards(Node& album);
    void BuildUpgradePopUp();

    void LoadTeams();
    void LoadPlayers();
    void LoadCustomPlayer();
    Routine UpdateScrollPositions(bool moveScroll);
    void UpdateSelectedPlayer(int team, int player);
    void CheckTeamAlerts();
    void UpdatePickedPlayer();
    void ShowOnStage();
    void ShowSelectButton();
    void ShowStats();
    void ShowUpgradeOffer();
    void MarkAsSeen();
    void RefuseUpgrade();
    void OnVideoFinish(int idCard);

    const TeamInfo& ShownTeam() const;
    HeadRender& CardAt(int index) const;
    // Of the picked card. Looked up each time, since loading a profile replaces the records.
    const PlayerInfo& playerInfo() const;
    CardPlayer& cardPlayer() const;
    EconomySettings::EconomyUpgradeCard economyUpgradeCard() const;

    // The club and the card being looked at.
    int selectedTeam = 0;
    int selectedPlayer = 0;
    // Those of the footballer in play.
    int selectedTeamIndex = 0;
    int selectedPlayerIndex = 0;
    /// Transparent, but still catching taps, so it must not be left that way.
    bool behindEditor_ = false;

    Handle<ScrollView> teamsScroll;
    std::vector<Handle<TeamItem>> teams;
    Handle<ScrollView> playerScroll;
    /// Each card lies, scaled, in a cell of the grid; it is the cells that are sorted and hidden.
    std::vector<Handle<HeadRender>> players;
    Handle<HeadRender> customPlayer;
    Handle<Text> teamNameCollection;
    Handle<Text> playersAmountCollection;
    Handle<Image> collectionFill;
    Handle<Text> totalPlayersCollection;

    Handle<Image> glow;
    Handle<PlayerRender> playerRender;
    Handle<Node> lockIcon;
    Handle<Image> teamIcon;
    Handle<Text> teamName;
    Handle<Text> selectedPlayerName;
    Handle<Text> selectedPlayerLevel;
    Handle<CardStatsView> statsView;

    Handle<CanvasGroup> selectButton;
    Handle<Text> selectedText;
    Handle<PushButton> editPlayerButton;
    Handle<PushButton> upgradeButton;
    Handle<Node> maxLevel;
    Handle<CanvasGroup> backCosts;
    Handle<Text> upgradeGold;
    Handle<Text> upgradeTokens;
    Handle<Image> upgradeIconToken;
    Handle<PushButton> unlockButton;
    Handle<Text> unlockButtonText;
    Handle<PanelTransitions> panelUpgradePopUp;

    Handle<ParticleEffect> upgradePlayerVFX;
    Handle<ParticleEffect> levelVFX;
};

}  // namespace kolbrix
