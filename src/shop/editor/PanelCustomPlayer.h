#pragma once

#include "shop/editor/Look.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class LookPicker;
class PanelEditName;
class ParticleEffect;
class PlayerRender;
class PushButton;
class Text;

/// The editor of the player's own footballer, over the wardrobe that they own. Every choice is saved at once.
class PanelCustomPlayer : public LazyPanel<PanelCustomPlayer> {
public:
    static constexpr const char* kName = "PanelCustomPlayer";
    static Node& Parent();

    void Build();
    using PanelTransitions::Hide;
    void Hide() override;

    /// With `load`, first takes the footballer from the profile.
    void Setup(bool load);
    /// Writes the editor's choices into the profile's record, and draws it.
    void UpdatePlayer();
    void CheckAlerts();
    void LoadItemsList(Structs::ItemTypes kind);
    void MoveHeader(int step);
    void ChangeItem(int position);
    void SavePlayer();
    void SelectPlayer();
    void OpenTeamPanel();

    Handle<PushButton> closeButton;
    Handle<PushButton> editNameButton;
    Handle<PanelEditName> panelName;
    Handle<Text> playerName;
    Handle<PlayerRender> playerRender;
    Handle<CanvasGroup> selectButton;
    Handle<Text> selectedText;
    Handle<ParticleEffect> changePlayerVFX;
    Handle<ParticleEffect> savePlayerVFX;
    Handle<LookPicker> picker;

protected:
    void OnEnable() override;

private:
    void BuildStage(Node& stage);
    void BuildPicker(Node& parent);
    void DoUpdate();

    Look look_;
    Structs::ItemTypes headerIndex{};
};

}  // namespace kolbrix
