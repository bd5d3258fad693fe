#pragma once

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class PanelGifts;
class PanelQuests;
class PushButton;

/// The screen of what each day brings: a tab of video gifts, on which it always opens, and a tab of quests.
class PanelRewards : public LazyPanel<PanelRewards> {
public:
    static constexpr const char* kName = "PanelRewards";
    static Node& Parent();
    void Build();

    void OpenGiftsPanel() { ShowTab(/*gifts=*/true); }
    void OpenQuestsPanel() { ShowTab(/*gifts=*/false); }

    Handle<PanelGifts> panelGifts;
    Handle<PanelQuests> panelQuests;

protected:
    void OnEnable() override { OpenGiftsPanel(); }
    void OnDisable() override;

private:
    void ShowTab(bool gifts);

    Handle<PushButton> giftsButton;
    Handle<PushButton> questsButton;
};

}  // namespace kolbrix
