// The game's periodic timers: when they fire, and that a loop blocking until the deadline a timer
// gives sees the same firings as a loop that never sleeps.
#include "game/periodic_timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "tests/support/script.h"

namespace zu {
namespace {

constexpr std::int32_t period = 430;
constexpr std::uint32_t runMs = 5000;

// Polls at every millisecond, and once more at once after a firing, as a loop that never sleeps.
std::vector<std::uint32_t> firingsPollingEveryMillisecond() {
    script::Session session;
    Console& console = session.console;
    PeriodicTimer timer(console);
    std::vector<std::uint32_t> firings;
    while (script::now() < runMs) {
        if (timer.due(period))
            firings.push_back(script::now());
        else
            console.waitMs(1);
    }
    return firings;
}

std::vector<std::uint32_t> firingsBlockingUntilTheDeadline(int& polls) {
    script::Session session;
    Console& console = session.console;
    PeriodicTimer timer(console);
    std::vector<std::uint32_t> firings;
    polls = 0;
    while (script::now() < runMs) {
        ++polls;
        if (timer.due(period))
            firings.push_back(script::now());
        else
            console.waitMs(timer.msUntilDue(period));
    }
    return firings;
}

TEST(PeriodicTimerTest, FiresAtTheFirstPollAfterMoreThanItsPeriodOnTheStopwatch) {
    std::vector<std::uint32_t> firings = firingsPollingEveryMillisecond();
    ASSERT_GE(firings.size(), 2u);
    // The stopwatch reads at least 25 ms, so a restarted timer already stands at 25.
    EXPECT_EQ(firings[0], std::uint32_t(period - 24));
    EXPECT_EQ(firings[1] - firings[0], std::uint32_t(period - 24));
}

TEST(PeriodicTimerTest, BlockingUntilTheDeadlineKeepsThePeriodOfAPollingLoop) {
    std::vector<std::uint32_t> polling = firingsPollingEveryMillisecond();
    int polls = 0;
    std::vector<std::uint32_t> blocking = firingsBlockingUntilTheDeadline(polls);
    EXPECT_EQ(blocking, polling);
    EXPECT_LE(polls, 3 * int(polling.size()) + 3);
}

TEST(PeriodicTimerTest, TimerThatDidNotFireLastFiresAtOnceAfterAPause) {
    script::Session session;
    Console& console = session.console;
    PeriodicTimer timer(console);
    EXPECT_FALSE(timer.due(period));
    console.waitMs(10'000);
    EXPECT_EQ(timer.msUntilDue(period), 0);
    EXPECT_TRUE(timer.due(period));
    EXPECT_FALSE(timer.due(period));
    EXPECT_EQ(timer.msUntilDue(period), period - 24);
}

}  // namespace
}  // namespace zu
