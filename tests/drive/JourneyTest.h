/*
 * Gives tests a rig that script text and direct calls can drive in turn, and fails a test that
 * leaves errors on it.
 */
#pragma once

#include <gmock/gmock.h>

#include "tools/drive/Commands.h"

namespace zorvy::drive {

/// Base of the journeys that mix a script's steps with code.
class JourneyTest : public testing::Test {
protected:
    // Must run in every test, before play, as TearDown reads the rig too.
    void start(const RigOptions& options = {}) { rig = std::move(*Rig::start(options)); }

    void TearDown() override { EXPECT_THAT(rig->takeErrors(), testing::IsEmpty()); }

    void play(std::string_view text) {
        const Result<Script> script = parseScript(text);
        for (const Step& step : script->steps) {
            const Failure failure = runStep(allCommands(), *rig, step);
            // A failed ASSERT ends only this call; the test goes on.
            ASSERT_FALSE(failure) << step.describe() << ": " << failure->message;
        }
    }

    std::unique_ptr<Rig> rig;
};

}  // namespace zorvy::drive
