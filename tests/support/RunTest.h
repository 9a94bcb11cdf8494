#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Run.h"
#include "base/Signal.h"
#include "tests/support/FakeHost.h"

namespace zorvy {

/// Base of nearly every test: a fresh Run with a fake device, a clock that stands still and seeded chance.
/// A programming error that the test did not take with `takeProgrammingErrors` fails it.
class RunTest : public testing::Test {
protected:
    /// Monday 2018-01-15, noon in UTC+8.
    static constexpr double kStartTime = 1515988800;
    static constexpr float kFrame = 1.f / 60;

    RunTest();
    ~RunTest() override;

    /// Lets time pass, frame by frame.
    void advance(double seconds);
    void nextFrame() { advance(kFrame); }
    std::vector<std::string> takeProgrammingErrors();

    ManualClock clock{kStartTime, 8 * 3600};
    FakeHost host;
    /// Every line that was logged, whatever its level.
    std::vector<std::string> logLines;

private:
    std::vector<std::string> programmingErrors_;
    Subscription logging_;

protected:
    zorvy::Run run;
};

}  // namespace zorvy
