/*
 * Works out when a renewal falls due and pulls back stored dates that lie too far ahead.
 */
#include "core/util/DueDates.h"

namespace kolbrix {

RenewalPeriod RenewalPeriod::Daily() {
    constexpr double kDaySeconds = 24 * 3600;
    return {kDaySeconds, true};
}

DateTime RenewalPeriod::ArmedNow() const {
    const DateTime now = DateTime::Now();
    return fromMidnight ? now.NextMidnight() : now.AddSeconds(seconds);
}

bool IsBeyondReach(DateTime stored, RenewalPeriod period) {
    // At 15:00 a daily renewal arms 9 hours ahead, so stored dates up to 33 hours ahead are kept.
    return stored > period.ArmedNow().AddSeconds(period.seconds);
}

void RearmIfBeyondReach(DateTime& stored, RenewalPeriod period) {
    if (IsBeyondReach(stored, period)) stored = period.ArmedNow();
}

}  // namespace kolbrix
