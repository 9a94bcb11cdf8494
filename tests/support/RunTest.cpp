/*
 * Gives each test its clock, fake device, seed and log listener, and moves the clock and the
 * Director in step when a test lets time pass.
 */
#include "tests/support/RunTest.h"

#include <cmath>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/scene/Director.h"

namespace zorvy {

RunTest::RunTest() {
    run.provide<Clock>(clock);
    host.install(run);
    Random::get().seed(1);
    logging_ = Log::get().lines.connect([this](LogLevel level, std::string_view line) {
        logLines.emplace_back(line);
        if (level == LogLevel::ProgrammingError) programmingErrors_.emplace_back(line);
    });
}

RunTest::~RunTest() {
    for (const std::string& error : programmingErrors_) ADD_FAILURE() << "programming error: " << error;
}

void RunTest::advance(double seconds) {
    // The time is split evenly, so no remainder is lost: 0.1 s gives 6 frames of 1/60 s, and 0.001
    // s gives one frame of 0.001 s.
    const long frames = std::max(1L, std::lround(seconds / kFrame));
    for (long frame = 0; frame < frames; ++frame) {
        clock.advance(seconds / static_cast<double>(frames));
        Director::get().update(static_cast<float>(seconds / static_cast<double>(frames)));
    }
}

std::vector<std::string> RunTest::takeProgrammingErrors() {
    return std::exchange(programmingErrors_, {});
}

}  // namespace zorvy
