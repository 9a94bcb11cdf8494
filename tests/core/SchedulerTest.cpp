/*
 * Drives the scheduler by letting test time pass and checks repeats, timers changed from within
 * handlers, intervals of zero and the silence after a restart.
 */
#include "core/Scheduler.h"

#include <gmock/gmock.h>

#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;

using SchedulerTest = RunTest;

TEST_F(SchedulerTest, ARepeatCountsItsCallsAndHasEndedByTheLast) {
    Scheduler& scheduler = Scheduler::get();
    std::vector<int> calls;
    std::vector<bool> scheduledDuring;
    TimerId id;
    // The handler reads id through a reference, so id is declared first and assigned before time
    // advances to the first call.
    id = scheduler.scheduleForRepeat(
        [&](int call) {
            calls.push_back(call);
            scheduledDuring.push_back(scheduler.isScheduled(id));
        },
        .1, 3);
    advance(1);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
    // The timer already counts as ended while its third and last handler runs.
    EXPECT_THAT(scheduledDuring, ElementsAre(true, true, false));

    calls.clear();
    // A repeat count of 0 still gives one call.
    scheduler.scheduleForRepeat([&](int call) { calls.push_back(call); }, .1, 0);
    advance(1);
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(SchedulerTest, TimersMayStartAndStopTimersFromTheirHandlers) {
    Scheduler& scheduler = Scheduler::get();
    std::string calls;
    scheduler.scheduleOnce(
        [&] {
            calls += "a";
            scheduler.scheduleOnce([&] { calls += "b"; }, 0);
        },
        .1);
    TimerId self;
    self = scheduler.schedule(
        [&] {
            calls += "c";
            scheduler.unschedule(self);
        },
        .05);
    advance(1);
    // The c comes at .05 and stops its own timer, the a follows at .1, and the b it scheduled
    // comes after it.
    EXPECT_EQ(calls, "cab");
    EXPECT_FALSE(scheduler.isScheduled(self));
    // Stopping a timer that has already ended must do no harm.
    scheduler.unschedule(self);
}

TEST_F(SchedulerTest, AnIntervalOfNothingIsEachFrame) {
    int frames = 0;
    Scheduler::get().schedule([&] { ++frames; }, 0);
    for (int frame = 0; frame < 5; ++frame) nextFrame();
    EXPECT_EQ(frames, 5);
}

TEST_F(SchedulerTest, ARestartSilencesEveryTimerOldOrNew) {
    Scheduler& scheduler = Scheduler::get();
    int calls = 0;
    scheduler.schedule([&] { ++calls; }, .1);
    const TimerId once = scheduler.scheduleOnce([&] { ++calls; }, 5);
    scheduler.onRestart();
    scheduler.scheduleOnce([&] { ++calls; }, .1);
    advance(1);
    EXPECT_EQ(calls, 0);
    // The restart silences the timer but does not remove it, so its id still counts as scheduled.
    EXPECT_TRUE(scheduler.isScheduled(once));
}

}  // namespace
}  // namespace zorvy
