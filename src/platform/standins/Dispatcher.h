#pragma once

#include <functional>
#include <vector>

#include "platform/standins/Conduct.h"

namespace kolbrix {

/// Runs a stand-in's answers in a later frame, as a real service's would arrive. It counts unscaled
/// time, since the outside world does not pause with the game. Each stand-in has its own, so what
/// is queued may refer to the stand-in freely.
class Dispatcher {
public:
    void After(float seconds, std::function<void()> action);
    /// Queues `answer`, which is told whether the request worked, unless `conduct` says to stall.
    void Answer(Conduct conduct, std::function<void(bool worked)> answer);
    void Advance(float seconds);

private:
    struct Entry {
        float secondsLeft;
        std::function<void()> action;
    };

    std::vector<Entry> queue_;
};

}  // namespace kolbrix
