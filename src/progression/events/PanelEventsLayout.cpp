/*
 * Builds the events screen with its three views, of which PanelEvents::Setup shows the one that
 * fits the active event. The two chain views are the same class, told apart by the last argument.
 */
#include "progression/events/EventChallengeChain.h"
#include "progression/events/EventKingOfTheHill.h"
#include "progression/events/PanelEvents.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void PanelEvents::Build() {
    kit::FadingPanel(*this);
    // Hiding destroys the screen, so handles into it must not be kept past that.
    DestroyWhenHide = true;
    Node& root = GetNode();
    kit::Backdrop(root);
    eventChallengeChainStandar = root.Instantiate<EventChallengeChain>("eventChallengeChainStandar", "Cup");
    eventChallengeChainDerby = root.Instantiate<EventChallengeChain>("eventChallengeChainDerby", "Derby");
    eventKingOfTheHill = root.Instantiate<EventKingOfTheHill>("eventKingOfTheHill");
    closeButton =
        kit::CloseButton(kit::Safe(root), at::TopRight(-80, -58, 92, 96)).OnClick(this, [this] { Hide(); }).GetNode();
    SetActive(false);
}

}  // namespace kolbrix
