/*
 * Checks that MakeSideBySide hands results to the taker in index order whatever the number of
 * makers, lets few of them pile up, and passes an exception from either side to its caller. The
 * makers may run at the same time, so what they count is atomic; the taker's own lists and
 * counters are plain and rely on its calls coming one after another.
 */
#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/SideBySide.h"

namespace kolbrix {
namespace {

TEST(SideBySideTest, HandsBackEverythingInOrderWithFewWaiting) {
    for (const std::size_t makers : {1, 3, 8}) {
        std::atomic<int> made = 0;
        int taken = 0;
        int mostWaiting = 0;
        std::vector<std::size_t> order;
        MakeSideBySide(
            200, makers,
            [&](std::size_t i) {
                ++made;
                return i * i;
            },
            [&](std::size_t i, std::size_t square) {
                EXPECT_EQ(square, i * i);
                order.push_back(i);
                // The result in hand is counted as taken first, so the difference is what has been
                // made and still waits.
                mostWaiting = std::max(mostWaiting, made.load() - ++taken);
            });
        ASSERT_EQ(order.size(), 200U) << makers;
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);
        EXPECT_LE(mostWaiting, static_cast<int>(makers)) << makers;
    }
    int calls = 0;
    MakeSideBySide(
        0, 4, [](std::size_t) { return 0; }, [&](std::size_t, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(SideBySideTest, AFailureOnEitherSideStopsTheWorkAndReachesTheCaller) {
    std::vector<std::size_t> taken;
    const auto failAtTen = [](std::size_t i) {
        if (i == 10) throw std::runtime_error("damaged");
        return i;
    };
    EXPECT_THROW(MakeSideBySide(1000, 4, failAtTen, [&](std::size_t i, std::size_t) { taken.push_back(i); }),
                 std::runtime_error);
    // Results 0 to 9 came before the failure and are still delivered; nothing after it is.
    EXPECT_EQ(taken.size(), 10U);

    std::atomic<int> made = 0;
    const auto failTaking = [](std::size_t i, int) {
        if (i == 3) throw std::logic_error("refused");
    };
    EXPECT_THROW(MakeSideBySide(
                     1000, 4, [&](std::size_t) { return ++made; }, failTaking),
                 std::logic_error);
    // Three taken, one being refused and at most four waiting, out of 1000.
    EXPECT_LE(made.load(), 3 + 1 + 4);
}

}  // namespace
}  // namespace kolbrix
