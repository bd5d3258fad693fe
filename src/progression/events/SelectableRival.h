#pragma once

#include "progression/events/EventWidgets.h"

namespace kolbrix {

class HeadView;

/// The card of one of a step's rivals, with the prize for beating them. `PanelSelectRival` owns it.
class SelectableRival : public Component {
public:
    void Build(const Box& box);
    void Setup(int slot, const EventData::KingOfTheHillMatchData& currentMatch);
    void SelectRival();

private:
    void BuildPortrait(Node& parent);

    // Tinted by the footballer's rarity.
    Handle<Image> bigBackIcon;
    Handle<Image> backIcon;
    Handle<Image> beatIcon;
    Handle<Image> topIcon;
    Handle<Image> shineIcon;

    Handle<Image> cardIcon;
    Handle<Image> cardFrame;
    Handle<HeadView> skeletonAnimationHead;
    Handle<Image> playerTeamIcon;
    Handle<Text> playerName;
    Handle<Text> playerLevel;
    StepRewardCard reward;

    int index = 0;
};

}  // namespace kolbrix
