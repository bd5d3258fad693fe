#include "progression/events/EventManager.h"

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/data/EconomySettings.h"
#include "core/data/EventData.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/PlayerManager.h"
#include "core/util/DueDates.h"
#include "core/util/PrefsHelper.h"
#include "core/util/VossbergUtils.h"
#include "engine/ui/Text.h"
#include "ui/kit/Countdown.h"

namespace kolbrix {
namespace {

constexpr double kWeekSeconds = 7 * 24 * 3600;
constexpr double kUrgentSeconds = 3600;

bool IsWeekly(const EventData::EventConfig& config) {
    return config.eventName == Structs::EventNames::ReciclableEvent;
}

/// The start of the weekly event's week that holds now.
DateTime PresentWeek(DateTime firstWeek) {
    const double weeks = std::max(0.0, std::floor((DateTime::Now() - firstWeek) / kWeekSeconds));
    return firstWeek.AddSeconds(weeks * kWeekSeconds);
}

/// The end of the run that the active event would give now.
DateTime EndOfPresentRun(const EventData& events) {
    const EventData::EventConfig& active = *events.activeEvent;
    if (!IsWeekly(active)) return events.GetEventEndDate();
    return PresentWeek(active.Start().value()).AddDays(active.eventLengthDays);
}

/// A run lasts its event's length, and a weekly one no more than its week.
RenewalPeriod RunLength(const EventData& events) {
    constexpr double kDaySeconds = 24 * 3600;
    const double days = events.activeEvent ? events.activeEvent->eventLengthDays : 0;
    return RenewalPeriod::Lasting(std::max(kWeekSeconds, days * kDaySeconds));
}

std::string LeftRunKey(DateTime end) {
    return "EVENT_PROGRESS_" + end.Format(kIsoDateTime);
}

}  // namespace

void EventManager::OnEnable() {
    Listen(EventsManager::OnWinMatchEvent, &EventManager::AddProgress);
    Listen(EventsManager::OnUpdate, &EventManager::OnUpdate);
}

bool EventManager::IsRunOver() const {
    return endEventDate < DateTime::Now() || IsBeyondReach(endEventDate, RunLength(*GameInfo().eventData));
}

void EventManager::OnUpdate() {
    if (!Profile().IsReady() || !IsRunOver()) return;
    // A dated event that has just ended must make way, or its run would start again on every frame.
    GameInfo().eventData->SetActiveEvent();
    RefreshIfDue();
}

DateTime EventManager::WeekStart() const {
    return DateTime::From({.year = reciclableStartYear, .month = reciclableStartMonth, .day = reciclableStartDay})
        .value_or(DateTime());
}

int EventManager::StepCount() {
    const EventData& events = *GameInfo().eventData;
    return events.activeEvent ? events.StepCount(*events.activeEvent) : 0;
}

bool EventManager::IsWeeklyActive() {
    const EventData::EventConfig* active = GameInfo().eventData->activeEvent;
    return active && IsWeekly(*active);
}

int EventManager::CurrentStep() const {
    return std::max(std::min(eventProgress, StepCount() - 1), 0);
}

std::string EventManager::ProgressText() const {
    return std::to_string(CurrentStep() + 1) + "/" + std::to_string(StepCount());
}

const PlayerInfo& EventManager::RivalInSlot(const EventData::KingOfTheHillMatchData& step, int slot) const {
    const int idCard = IsWeeklyActive() ? At(eventRivals, slot) : At(step.rivals, slot).rivalConfiguration.rivalID;
    return *GameInfo().kolbrixData->GetPlayer(idCard);
}

void EventManager::GenerateEvent() {
    const EventData& events = *GameInfo().eventData;
    if (!events.activeEvent) return;
    if (IsWeekly(*events.activeEvent)) {
        MoveToPresentWeek(events.activeEvent->Start().value());
        UpdateEventRivals();
    }
    eventSelectedTeam.clear();
    eventProgress = 0;
    // An unclaimed win carries over, and on a hill it is paid as the reward of some rival.
    const bool isHill = events.activeEvent->eventType == Structs::EventTypes::KingOfTheHill;
    if (isHill && canClaimEventReward && selectedRival == kNoRival) selectedRival = 0;
    endEventDate = events.GetEventEndDate();
    ReloadTickets();
}

void EventManager::MoveToPresentWeek(DateTime firstWeek) {
    const DateTime::Fields start = PresentWeek(firstWeek).Split();
    reciclableStartYear = start.year;
    reciclableStartMonth = start.month;
    reciclableStartDay = start.day;
}

void EventManager::RefreshIfDue() {
    const EventData& events = *GameInfo().eventData;
    if (!events.activeEvent) return;
    const bool displaced = !IsWeekly(*events.activeEvent) && endEventDate != events.GetEventEndDate();
    if (!displaced && !IsRunOver()) return;
    // A weekly run shorter than its week is over until the next week begins; starting it again would only refill
    // the tickets and save on every frame.
    if (endEventDate == EndOfPresentRun(events)) return;
    // A clock that jumps can bring a run back. It then goes on from where it was left, or its steps would pay again;
    // and when the clock came back from ahead, the run there had its tickets already.
    const bool cameBack = endEventDate >= DateTime::Now();
    const int ticketsLeft = tickets;
    if (eventProgress > 0) PrefsHelper::SetInt(LeftRunKey(endEventDate), eventProgress);
    GenerateEvent();
    eventProgress = std::clamp(PrefsHelper::GetInt(LeftRunKey(endEventDate)), 0, StepCount());
    if (cameBack && !displaced) tickets = ticketsLeft;
    Profile().Save();
    runStarted.Cast();
}

void EventManager::UpdateEventRivals() {
    eventRivals = GameInfo().kolbrixData->GetEventRivals();
}

void EventManager::AddProgress() {
    if (!GameInfo().eventData->activeEvent) return;
    if (HasStepsLeft()) canClaimEventReward = true;
    Profile().Save();
}

void EventManager::ReloadTickets() {
    tickets = GameInfo().economySettings->economyStat.maxTickets;
    nextTickets = DateTime::Now().NextMidnight();
}

void EventManager::ReloadTicketsIfDue() {
    if (nextTickets >= DateTime::Now()) return;
    ReloadTickets();
    Profile().Save();
}

void EventManager::UseTicket(int amount) {
    tickets += amount;
    Profile().Save();
}

int EventManager::MissingTickets() const {
    return GameInfo().economySettings->economyStat.maxTickets - tickets;
}

void EventManager::UpdateTimeText(Text& timeLeftText, Countdown& countdown) {
    ReloadTicketsIfDue();
    countdown.Show(timeLeftText, nextTickets - DateTime::Now(), kUrgentSeconds);
}

void EventManager::UpdateEventTimeText(Text& timeLeftText) const {
    timeLeftText.SetText(VossbergUtils::FormatTime(std::max(endEventDate - DateTime::Now(), 0.0)));
}

}  // namespace kolbrix
