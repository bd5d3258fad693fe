#pragma once

#include <vector>

#include "progression/events/EventWidgets.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class SelectableRival;
struct TeamInfo;

/// The choice of a rival for the present step of a king of the hill, whose view owns it.
class PanelSelectRival : public PanelTransitions {
public:
    void Build();
    void Setup(const EventData::KingOfTheHillData& data, const TeamInfo& localTeam, const PlayerInfo& localPlayer,
               int localLevel);
    /// With no rival chosen there is no page behind it, so this leaves the events screen.
    void OnClosePanel();
    /// The player's avatar and the rivals' cards.
    void SetAvatarsActive(bool active) const;

private:
    FootballerStand local;
    Handle<Text> matchesAmount;
    std::vector<Handle<SelectableRival>> selectableRivals;
    bool hasRival_ = false;
};

}  // namespace kolbrix
