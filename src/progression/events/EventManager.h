#pragma once

#include <string>
#include <vector>

#include "core/data/EventData.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Countdown;
class Text;
struct PlayerInfo;

/// The player's run through the timed event of the moment, and their tickets; part of the profile.
class EventManager : public Component {
public:
    static constexpr int kNoRival = -1;

    int tickets = 0;
    DateTime nextTickets;
    /// The club supported in a challenge chain; empty while none is chosen.
    std::string eventSelectedTeam;
    /// The steps claimed, which is also the index of the present one.
    int eventProgress = 0;
    /// The present step is won and waits to be claimed.
    bool canClaimEventReward = false;
    /// Among the present step's rivals, in a king of the hill.
    int selectedRival = kNoRival;
    DateTime endEventDate;

    // The weekly event's present week, and the card ids of its three rivals.
    int reciclableStartYear = 0;
    int reciclableStartMonth = 0;
    int reciclableStartDay = 0;
    std::vector<int> eventRivals;

    /// The run has given way to a new one while the game was open.
    Event<> runStarted;

    /// The zero date before the first weekly run.
    DateTime WeekStart() const;
    /// Of the active event; 0 when none runs.
    static int StepCount();
    static bool IsWeeklyActive();
    bool HasStepsLeft() const { return eventProgress < StepCount(); }
    /// The index of the step to show, which stays on the last once all are claimed.
    int CurrentStep() const;
    /// "3/5" while the third of five is being played.
    std::string ProgressText() const;
    /// The footballer in one of a step's rival slots: the step's own, or in the weekly event the one drawn for it.
    const PlayerInfo& RivalInSlot(const EventData::KingOfTheHillMatchData& step, int slot) const;

    /// Starts a run through the active event. Does not save.
    void GenerateEvent();
    /// The same, and saves, when the run is over or a dated event has taken its place.
    void RefreshIfDue();
    void UpdateEventRivals();
    /// Marks the present step as won, and saves.
    void AddProgress();

    /// Does not save.
    void ReloadTickets();
    /// The same once midnight has passed, and saves.
    void ReloadTicketsIfDue();
    /// Negative to spend, without a bound. Saves.
    void UseTicket(int amount);
    /// To the maximum; negative above it.
    int MissingTickets() const;

    /// Shows the wait for the tickets, and refills them when it is over. `countdown` goes with the label.
    void UpdateTimeText(Text& timeLeftText, Countdown& countdown);
    void UpdateEventTimeText(Text& timeLeftText) const;

protected:
    void OnEnable() override;

private:
    /// Its end has passed, or lies further ahead than a clock that reads now could have put it.
    bool IsRunOver() const;
    void OnUpdate();
    void MoveToPresentWeek(DateTime firstWeek);
};

}  // namespace kolbrix
