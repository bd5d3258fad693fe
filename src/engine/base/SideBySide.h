// Work that is shared out to a few threads and handed back in order.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kolbrix {

/// Makes `count` things on `makers` threads beside this one, and gives each to `take` on this thread, in order, as soon
/// as it is made. Makers stay at most `makers` things ahead of `take`, which bounds what waits in memory. `make(i)`
/// must touch nothing that `take` touches. An exception from either stops the makers and reaches the caller; one from
/// `make` does so when its thing's turn comes.
template <class Make, class Take>
void MakeSideBySide(std::size_t count, std::size_t makers, const Make& make, const Take& take) {
    using Made = decltype(make(std::size_t()));
    struct Slot {
        std::optional<Made> made;
        std::exception_ptr failure;
        bool done = false;
    };
    const std::size_t ahead = std::max<std::size_t>(makers, 1);
    std::vector<Slot> slots(count);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;
    std::size_t taken = 0;
    bool stopping = false;

    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || next >= count || next < taken + ahead; });
            if (stopping || next >= count) return;
            const std::size_t i = next++;
            lock.unlock();
            Slot result;
            try {
                result.made.emplace(make(i));
            } catch (...) {
                result.failure = std::current_exception();
            }
            lock.lock();
            result.done = true;
            slots[i] = std::move(result);
            changed.notify_all();
        }
    };

    std::vector<std::jthread> threads;
    // Declared after the threads, so that it runs first and lets them end before they are joined.
    struct Stop {
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& stopping;
        ~Stop() {
            const std::scoped_lock lock(mutex);
            stopping = true;
            changed.notify_all();
        }
    };
    const Stop stop{mutex, changed, stopping};
    for (std::size_t i = 0; i < std::min(count, ahead); ++i) threads.emplace_back(work);

    for (std::size_t i = 0; i < count; ++i) {
        Slot slot;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return slots[i].done; });
            slot = std::move(slots[i]);
            taken = i + 1;
            changed.notify_all();
        }
        if (slot.failure) std::rethrow_exception(slot.failure);
        take(i, std::move(*slot.made));
    }
}

}  // namespace kolbrix
