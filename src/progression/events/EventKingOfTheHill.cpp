/*
 * Runs the king of the hill view on top of the run kept in the profile's EventManager. Setup shows
 * either the intro or the match page, and choosing a rival, buying tickets or claiming a step with
 * more to come leads back to it through ShowWorkingPage, so the page is redrawn from the run's
 * state rather than patched. PrepareStep turns that state into the two sides of the match, for
 * display, for starting the match and for paying out a win. Setup must have supplied the data
 * before any of this is called.
 */
#include "progression/events/EventKingOfTheHill.h"

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/PlayerManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/events/EventManager.h"
#include "progression/events/PanelBuyTickets.h"
#include "progression/events/PanelEvents.h"
#include "progression/events/PanelSelectRival.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/OwnAvatar.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

constexpr int kWinterStadium = 4;
constexpr int kGrandStadium = 5;

// The intro's title, hill and details come in one after the other.
constexpr float kSlideSeconds = 0.5F;
constexpr float kTitleRestY = -120;

EventManager& Run() {
    return *Profile().eventManager;
}

}  // namespace

void EventKingOfTheHill::OnEnable() {
    EventView::OnEnable();
    Listen(EventsManager::OnUpdate, &EventKingOfTheHill::OnUpdate);
}

// Refreshes the strips of both pages, whichever is open. Setup also calls it directly, so the
// labels are right without waiting for the next update.
void EventKingOfTheHill::OnUpdate() {
    Run().UpdateEventTimeText(*timeLeftEventIntro);
    ticketsIntro.Refresh();
    ticketsMatches.Refresh();
}

void EventKingOfTheHill::SetAvatarsActive(bool active) {
    EventView::SetAvatarsActive(active);
    panelSelectRival->SetAvatarsActive(active);
}

// CurrentStep is clamped, so with 5 steps all claimed (progress 5) this still gives the last one,
// at index 4.
const EventData::KingOfTheHillMatchData& EventKingOfTheHill::Step() const {
    return At(kingOfTheHillData->matchList, Run().CurrentStep());
}

void EventKingOfTheHill::Setup(const EventData::KingOfTheHillData& data, bool firstTime) {
    kingOfTheHillData = &data;
    SetActive(true);
    PanelEvents::instance->closeButton->SetActive(firstTime);
    panelIntro->SetActive(firstTime);
    panelPlayMatches->SetActive(false);
    // Both panels are hidden before the page is chosen, because ShowMatches may open the rival
    // choice again when no rival is selected.
    panelSelectRival->Hide(/*obligue=*/true, 0);
    if (panelBuyTickets->IsActive()) panelBuyTickets->ClosePanel();
    panelBuyTickets->Hide(/*obligue=*/true, 0);
    ShowActionButton();
    ShowTheme();
    OnUpdate();
    if (firstTime) {
        ShowIntro();
    } else {
        ShowMatches();
    }
}

void EventKingOfTheHill::ShowTheme() const {
    const bool isWinter = kingOfTheHillData->eventName == Structs::EventNames::SpecialDecember;
    backdrop->sprite = ResourcesDirector::LoadStadium(isWinter ? kWinterStadium : kGrandStadium);
    emblem->SetSprite("Event" + NameOf(kingOfTheHillData->eventName));
}

void EventKingOfTheHill::ShowIntro() {
    eventTitle->SetKey("Event_" + kingOfTheHillData->name);
    subtitle->SetKey("Event_KingOfTheHillDescription_" + kingOfTheHillData->name);
    matchesAmountIntro->SetText(Run().ProgressText());
    SlideIntroIn();
}

// The parts follow each other by their delays: the title moves from 0.5 to 1 second, the hill
// fades in from 1 to 1.5, and the details move from 1.5 to 2. Tweens of an earlier call are killed
// first, or they would pull at the same positions as the new ones.
void EventKingOfTheHill::SlideIntroIn() {
    for (const Tween& running : slideIn_) running.Kill();
    // The start lies at twice the part's own size: a title 180 high starts at 360 and comes down
    // to -120.
    panelTop->position.y = 2 * panelTop->size.y;
    panelRight->position.x = 2 * panelRight->size.x;
    playerIntro->alpha = 0;
    // Its buttons would slip from under a finger.
    CanvasGroup& details = panelRight->GetOrAdd<CanvasGroup>();
    details.interactable = false;
    slideIn_ = {
        tween::MoveY(panelTop, kTitleRestY, kSlideSeconds).SetEase(Ease::OutBack).SetDelay(kSlideSeconds),
        tween::Fade(*playerIntro, 1, kSlideSeconds).SetDelay(2 * kSlideSeconds),
        tween::MoveX(panelRight, 0, kSlideSeconds)
            .SetEase(Ease::OutBack)
            .SetDelay(3 * kSlideSeconds)
            .OnComplete(&details, [&details] { details.interactable = true; }),
    };
}

// Fills the local and away fields and returns the challenge that holds the reward. The footballer
// is read from the profile on each call, so one newly picked on the team screen shows up here.
const EventData::Challenge& EventKingOfTheHill::PrepareStep() {
    localPlayer = GameInfo().kolbrixData->GetPlayer(Profile().selectedPlayer());
    localTeam = localPlayer->TeamId;
    localLevel = OwnLevel(*localPlayer);

    // A win can outlast the event, and the rival, that it was earned against. It then counts as one over the first.
    const int slot = HasIndex(Step().rivals, Run().selectedRival) ? Run().selectedRival : 0;
    // Level, difficulty and reward come from the step's slot, while the footballer comes from
    // RivalInSlot. In the weekly event a drawn card is therefore played with the values of the
    // slot it stands in.
    const EventData::RivalMatchData& rival = At(Step().rivals, slot);
    SetRival(Run().RivalInSlot(Step(), slot), rival.levelRival, rival);
    return rival;
}

void EventKingOfTheHill::ShowMatches() {
    const EventData::Challenge& rival = PrepareStep();
    matchesAmount->SetText(Run().ProgressText());
    ticketsCost->SetText("-" + std::to_string(Step().cost));
    local.Describe(*localPlayer, localLevel);
    local.teamIcon->sprite = ResourcesDirector::LoadTeamCrest(localTeam);
    ShowOwnAvatar(*local.player, *localPlayer);

    const bool hasRival = HasIndex(Step().rivals, Run().selectedRival);
    panelPlayMatches->SetActive(hasRival);
    // With kNoRival (-1) the match page stays hidden and the rival choice opens instead.
    // PrepareStep has already run, and the choice needs the localTeam, localPlayer and localLevel
    // that it set.
    if (!hasRival) return OnCLickRightPlayer();
    away.Describe(*awayPlayer, awayLevel);
    away.teamIcon->sprite = ResourcesDirector::LoadTeamCrest(awayTeam);
    away.player->Setup(*awayPlayer, 0, 0);
    reward.Show(rival);
}

void EventKingOfTheHill::OnSelectRival(int index) {
    Run().selectedRival = index;
    Profile().Save();
    ShowWorkingPage();
}

void EventKingOfTheHill::OnBuyTickets() {
    // Closing the dialog takes the currency bar away with it.
    ShowWorkingPage();
}

void EventKingOfTheHill::OnClickLeftPlayer() {
    MenuDirector::instance->panelMenu->OpenTeamPanel();
}

void EventKingOfTheHill::OnCLickRightPlayer() {
    panelSelectRival->Setup(*kingOfTheHillData, *GameInfo().kolbrixData->GetTeam(localTeam), *localPlayer, localLevel);
}

// Opens the dialog only below the maximum; at or above it MissingTickets is zero or negative and
// the tap does nothing.
void EventKingOfTheHill::OnClickTickets() {
    if (Run().MissingTickets() > 0) panelBuyTickets->Setup();
}

void EventKingOfTheHill::OnPlayMatch() {
    if (!CheckStepsLeft()) return;
    if (Run().tickets < Step().cost) return panelBuyTickets->Setup();
    // The cost is negated because UseTicket adds its amount: 3 tickets at a cost of 2 leave 1. It
    // also saves, so the tickets are already spent when the match begins.
    Run().UseTicket(-Step().cost);
    StartMatch(Run().selectedRival);
}

// Called after the progress has moved on. Clearing the choice makes the next ShowMatches ask for a
// rival of the new step, since the old slot number says nothing about it.
void EventKingOfTheHill::OnStepClaimed() {
    if (EventManager::IsWeeklyActive()) Run().UpdateEventRivals();
    Run().selectedRival = EventManager::kNoRival;
}

}  // namespace kolbrix
