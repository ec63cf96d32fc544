// The stopwatch on the script device's virtual clock: accumulation, readings while running, and
// the 25 ms floor.
#include "practice/stopwatch.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "tests/support/script.h"

namespace zu {
namespace {

// Lets a virtual clock pass with waitMs and compares what the stopwatch reads in milliseconds. The
// stopwatch is built on the session's console, so the members must be declared in the order
// session, console, watch. Tests that want a bare count set the elapsed time to 0 before starting.
class StopwatchTest : public ::testing::Test {
protected:
    script::Session session;
    Console& console = session.console;
    Stopwatch watch{console};
};

TEST_F(StopwatchTest, NewStopwatchReadsTheFloorAndKeepsIt) {
    EXPECT_EQ(watch.readMs(), 25u);
    watch.start();
    console.waitMs(10);
    watch.stop();
    // The 10 ms come on top of the initial 25: that first value is part of the sum, not just a
    // lower limit.
    EXPECT_EQ(watch.readMs(), 35u);
}

TEST_F(StopwatchTest, RunningPeriodsAddUp) {
    watch.setElapsed(0);
    watch.start();
    console.waitMs(1500);
    watch.stop();
    EXPECT_EQ(watch.readMs(), 1500u);
    // These 700 ms pass while the watch is stopped, so the sum stays 1500 + 500.
    console.waitMs(700);
    watch.start();
    console.waitMs(500);
    watch.stop();
    EXPECT_EQ(watch.readMs(), 2000u);
}

TEST_F(StopwatchTest, ReadingARunningStopwatchCountsNoIntervalTwice) {
    watch.setElapsed(0);
    watch.start();
    console.waitMs(300);
    std::uint32_t first = watch.readMs();
    console.waitMs(100);
    std::uint32_t second = watch.readMs();
    EXPECT_EQ(first, 300u);
    EXPECT_EQ(second - first, 100u);
    EXPECT_TRUE(watch.running());
}

TEST_F(StopwatchTest, ShortRunReadsTheFloor) {
    watch.setElapsed(0);
    watch.start();
    console.waitMs(10);
    watch.stop();
    EXPECT_EQ(watch.readMs(), 25u);
}

TEST_F(StopwatchTest, SetElapsedStartsANewMeasurementFromThatValue) {
    watch.start();
    console.waitMs(4000);
    watch.stop();
    watch.setElapsed(0);
    watch.start();
    console.waitMs(200);
    watch.stop();
    EXPECT_EQ(watch.readMs(), 200u);
}

}  // namespace
}  // namespace zu
