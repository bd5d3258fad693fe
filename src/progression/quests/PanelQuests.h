#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kolbrix {

class QuestItem;
class QuestItemBig;

/// The quests tab of the rewards screen: a row for each of the day's quests, and the prize for them all.
class PanelQuests : public Component {
public:
    void Build();
    void Setup();

protected:
    void OnEnable() override;

private:
    std::vector<Handle<QuestItem>> questItems;
    Handle<QuestItemBig> questBigReward;
};

/// Draws the rows again, on whichever screen has them.
void RefreshQuestRows();

}  // namespace kolbrix
