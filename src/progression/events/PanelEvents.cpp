#include "progression/events/PanelEvents.h"

#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "match/GameDirector.h"
#include "progression/events/EventChallengeChain.h"
#include "progression/events/EventKingOfTheHill.h"
#include "progression/events/EventManager.h"
#include "ui/bars/TopButtons.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

constexpr float kBarDelayOnClosing = 0.5F;

}  // namespace

Node& PanelEvents::Parent() {
    return MenuRoot();
}

void PanelEvents::OnEnable() {
    // What is on show belongs to the run that has just ended, and perhaps to another kind of event.
    Listen(Profile().eventManager->runStarted, [this] {
        if (isClosing_) return;
        // The ticket dialog may be open, and would leave the currency bar over whatever view comes next.
        MenuDirector::instance->panelMenu->topButtons->Hide(0);
        Setup(/*comeFromMatch=*/false);
    });
}

void PanelEvents::Show(float delay) {
    Open(delay);
    Setup(/*comeFromMatch=*/false);
}

void PanelEvents::Open(float delay) {
    isClosing_ = false;
    PanelTransitions::Show(delay);
    SetAvatarsActive(true);
}

void PanelEvents::Hide() {
    isClosing_ = true;
    PanelTransitions::Hide();
    SetAvatarsActive(false);
    if (GameDirector::instance->isEventMatch) return;
    MenuDirector::instance->panelMenu->topButtons->Show(kBarDelayOnClosing);
}

void PanelEvents::SetAvatarsActive(bool active) const {
    eventChallengeChainStandar->SetAvatarsActive(active);
    eventChallengeChainDerby->SetAvatarsActive(active);
    eventKingOfTheHill->SetAvatarsActive(active);
}

void PanelEvents::Setup(bool comeFromMatch) {
    if (comeFromMatch) {
        Open(0);
        panelFade->alpha = 1;
    }
    // A view that appears claims a won step, so each starts from hidden.
    eventChallengeChainStandar->SetActive(false);
    eventChallengeChainDerby->SetActive(false);
    eventKingOfTheHill->SetActive(false);
    closeButton->SetActive(true);

    const EventData& events = *GameInfo().eventData;
    if (!events.activeEvent) return;
    if (events.activeEvent->eventType == Structs::EventTypes::KingOfTheHill) {
        const bool firstTime = !Profile().eventManager->canClaimEventReward && !comeFromMatch;
        eventKingOfTheHill->Setup(*events.GetKingOfTheHillEvent(), firstTime);
        return;
    }
    const EventData::ChainChallengeData& chain = *events.GetChainChallengeEvent();
    if (chain.eventName == Structs::EventNames::GrandDerby) {
        eventChallengeChainDerby->Setup(chain, events.activeEvent->order, /*firstTime=*/!comeFromMatch);
    } else {
        eventChallengeChainStandar->Setup(chain, events.activeEvent->order, /*firstTime=*/true);
    }
}

}  // namespace kolbrix
