/*
 * Picks the event that runs now and finds the matches that belong to it. SetActiveEvent stores a
 * pointer to one calendar entry, and the getters for the end date and the matches start from that
 * pointer, so their answers are only as fresh as its last call. Calendar entries and match lists
 * are joined by event name alone. StepCount makes the same join for an entry that need not be
 * active.
 */
#include "core/data/EventData.h"

#include "core/Lists.h"
#include "core/data/Field.h"
#include "core/profile/PlayerManager.h"
#include "progression/events/EventManager.h"

namespace kolbrix {
namespace {

using Structs::EventNames;

const EventData::ChainChallengeData* FindChain(const EventData& data, EventNames name) {
    return FindBy(data.chainChallengeList, &EventData::ChainChallengeData::eventName, name);
}

// Dated events come first; the weekly event's matches live outside the list and are tried only
// when no dated entry has the name.
const EventData::KingOfTheHillData* FindHill(const EventData& data, EventNames name) {
    if (const auto* dated = FindBy(data.kingOfTheHillList, &EventData::KingOfTheHillData::eventName, name))
        return dated;
    return data.reciclableEvent.eventName == name ? &data.reciclableEvent : nullptr;
}

}  // namespace

// Worked out anew on each call. The callers below unwrap it with `value()`, which throws when the
// numbers form no date.
std::optional<DateTime> EventData::EventConfig::Start() const {
    return DateTime::From({.year = startYear, .month = startMonth, .day = startDay});
}

void EventData::SetActiveEvent() {
    const DateTime now = DateTime::Now();
    // Both ends count: an event that starts on the 10th and lasts 2 days still runs at midnight as
    // the 12th begins. The pointer leads into `eventConfigs`, so changing that list or moving this
    // object would leave it dangling.
    activeEvent = FindIf(eventConfigs, [now](const EventConfig& config) {
        const DateTime start = config.Start().value();
        return start <= now && now <= start.AddDays(config.eventLengthDays);
    });
    // The weekly event only fills gaps, and no end is tested because it repeats. Before its first
    // start the pointer stays null.
    if (!activeEvent && reciclableEventConfig.Start().value() <= now) activeEvent = &reciclableEventConfig;
}

DateTime EventData::GetEventEndDate() const {
    if (!activeEvent) return {};
    const bool weekly = activeEvent->eventName == EventNames::ReciclableEvent;
    // The weekly entry's own date marks only when the event first becomes available, so its end is
    // counted from the current week's start, which the profile's event manager supplies.
    const DateTime start = weekly ? Profile().eventManager->WeekStart() : activeEvent->Start().value();
    return start.AddDays(activeEvent->eventLengthDays);
}

const EventData::ChainChallengeData* EventData::GetChainChallengeEvent() const {
    return activeEvent ? FindChain(*this, activeEvent->eventName) : nullptr;
}

const EventData::KingOfTheHillData* EventData::GetKingOfTheHillEvent() const {
    return activeEvent ? FindHill(*this, activeEvent->eventName) : nullptr;
}

int EventData::StepCount(const EventConfig& config) const {
    // Generic because chains and hills are unrelated types that both have a `matchList`. An entry
    // without matches counts 0 steps.
    const auto steps = [](const auto* event) { return event ? Count(event->matchList) : 0; };
    if (config.eventType == Structs::EventTypes::ChainChallenge) return steps(FindChain(*this, config.eventName));
    return steps(FindHill(*this, config.eventName));
}

void EventData::ChainChallengeMatchData::Fields(Record& record) {
    FIELD(day);
    FIELD(playerConfiguration);
    FIELD(levelPlayer);
    // This method hides the base's, so the shared rival and reward fields need this explicit call.
    // They are read from the same record, not from a nested one.
    Challenge::Fields(record);
}

void EventData::RivalMatchData::Fields(Record& record) {
    // Written out because FIELD would make "teamRival.teamID" the key; the content keeps the bare
    // id under "teamRival".
    record("teamRival", teamRival.teamID);
    Challenge::Fields(record);
}

void EventData::EventConfig::Fields(Record& record) {
    FIELD(name);
    FIELD(eventName);
    FIELD(eventType);
    FIELD(order);
    FIELD(eventLengthDays);
    FIELD(startDay);
    FIELD(startMonth);
    FIELD(startYear);
}

void EventData::Challenge::Fields(Record& record) {
    FIELD(rivalConfiguration);
    FIELD(levelRival);
    FIELD(difficultyRival);
    FIELD(powerUpsRival);
    FIELD(rewardType);
    FIELD(rewardId);
    FIELD(rewardAmount);
}

void EventData::ChainChallengeData::Fields(Record& record) {
    FIELD(name);
    record("teamPlayer", teamPlayer.teamID);
    record("teamRival", teamRival.teamID);
    FIELD(eventName);
    FIELD(matchList);
}

void EventData::KingOfTheHillMatchData::Fields(Record& record) {
    FIELD(cost);
    FIELD(rivals);
}

void EventData::KingOfTheHillData::Fields(Record& record) {
    FIELD(name);
    FIELD(eventName);
    FIELD(matchList);
}

// `activeEvent` is left out on purpose: it is derived from the clock by SetActiveEvent.
void EventData::Fields(Record& record) {
    FIELD(reciclableEventConfig);
    FIELD(eventConfigs);
    FIELD(reciclableEvent);
    FIELD(chainChallengeList);
    FIELD(kingOfTheHillList);
}

}  // namespace kolbrix
