#pragma once

#include "engine/base/DateTime.h"

namespace kolbrix {

/// How far one renewal waits: a daily one until the next midnight, any other for its length from now.
struct RenewalPeriod {
    double seconds = 0;
    bool fromMidnight = false;

    static RenewalPeriod Daily();
    static RenewalPeriod Lasting(double seconds) { return {seconds, false}; }

    /// Where arming it now would put its date.
    DateTime ArmedNow() const;
};

/// Whether a stored renewal date lies further ahead than any clock that reads now could have put it: more than one
/// period past where arming it now would. Only a clock that went forward and then back leaves such a date, and
/// waiting for it would freeze the renewal for as long as the clock went forward. A clock set back by less than that
/// keeps its date, so that it grants nothing again.
bool IsBeyondReach(DateTime stored, RenewalPeriod period);

/// Arms such a date afresh from now. It is not made due at once: the trip ahead has already paid this renewal, and
/// each trip back would pay it again.
void RearmIfBeyondReach(DateTime& stored, RenewalPeriod period);

}  // namespace kolbrix
