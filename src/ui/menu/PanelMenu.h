#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class Canvas;
class PanelMain;
class TopButtons;
class TopButtonsTokens;

/// The root of the menu: the home screen, the two top bars, and the way into every other screen. Reached as
/// `MenuDirector::instance->panelMenu`, and inactive during a match.
class PanelMenu : public Component {
public:
    void Build(Canvas& canvas);

    /// Closes the other screens, and after `unfadeDelay` seconds lets one pop-up show.
    void OpenPanelMain(float unfadeDelay);
    Routine WaitForShowPopUp(float unfadeDelay);

    void OpenCustomPlayerPanel();
    void OpenTeamPanel();
    void OpenShopPanel();
    void OpenCareerPanel();
    void OpenRewardsPanel();
    void OpenPrepareMatch();
    void OpenPowerUpsPanel();
    void OpenOfferPanel();
    /// A toast instead, once the event's matches are all won.
    void OpenEventsPanel();

    Handle<Canvas> canvasScaler;
    Handle<PanelMain> panelMain;
    Handle<TopButtons> topButtons;
    Handle<TopButtonsTokens> topButtonsTokens;

protected:
    void Awake() override;
};

/// Hides a screen that is made on first use, without making it.
template <class Panel>
void HideIfMade() {
    if (Panel::IsIntantiate()) Panel::instance->Hide();
}

}  // namespace kolbrix
