#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// The menu of the scene "RosterTools", which shows one of the five tools at a time. No game screen leads here.
class PanelSelectTool : public Component {
public:
    void Build();

    void ResetPanels();
    void OpenPanelCreateGenericPlayer() { Open(*panelCreateGenericPlayer); }
    void OpenPanelEditGenericPlayer() { Open(*panelEditGenericPlayer); }
    void OpenPanelCreateStarPlayer() { Open(*panelCreateStarPlayer); }
    void OpenPanelTransferPlayer() { Open(*panelTransferPlayer); }
    void OpenPanelTransferTeam() { Open(*panelTransferTeam); }

    Handle<Component> panelCreateGenericPlayer;
    Handle<Component> panelEditGenericPlayer;
    Handle<Component> panelCreateStarPlayer;
    Handle<Component> panelTransferPlayer;
    Handle<Component> panelTransferTeam;

protected:
    void Awake() override { ResetPanels(); }

private:
    void Open(Component& panel);
};

/// The scene "TestPlayers": draws every footballer of the roster, so that missing art is reported. The squads stand
/// in one another, each from the left.
class TestPlayers : public Component {
public:
    float displacement = 1;

    void Build();

protected:
    void Start() override;
};

}  // namespace kolbrix
