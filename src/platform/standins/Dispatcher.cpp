#include "platform/standins/Dispatcher.h"

#include <algorithm>

namespace kolbrix {

void Dispatcher::After(float seconds, std::function<void()> action) {
    queue_.push_back({seconds, std::move(action)});
}

void Dispatcher::Answer(Conduct conduct, std::function<void(bool)> answer) {
    if (conduct.outcome == Conduct::Stalls) return;
    After(conduct.delay, std::bind_front(std::move(answer), conduct.outcome == Conduct::Works));
}

void Dispatcher::Advance(float seconds) {
    for (Entry& entry : queue_) entry.secondsLeft -= seconds;
    // Actions queue further ones, which belong to a later frame: only those due now are run.
    const auto isDue = [](const Entry& entry) { return entry.secondsLeft <= 0; };
    for (auto due = std::ranges::count_if(queue_, isDue); due > 0; --due) {
        const auto next = std::ranges::find_if(queue_, isDue);
        const auto action = std::move(next->action);
        queue_.erase(next);
        action();
    }
}

}  // namespace kolbrix
