#pragma once

#include <gmock/gmock.h>

#include "model/player/PlayerData.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Recorders.h"
#include "tests/support/RunTest.h"

namespace zorvy {

/// Base of a model's tests. They talk to the model as the game does: messages come in from `server`, and what goes out
/// is seen in `server`, `prompts`, `dots`, `Heard` and `Opened`. A fixture calls the `init` of the models that it
/// tests.
class ModelTest : public RunTest {
protected:
    /// Lets a long time pass without running its frames, as a stay in the background does.
    void skip(double seconds) {
        clock.advance(seconds);
        advance(0.1);
    }

    FakeServer server;
    FakePrompts& prompts = FakePrompts::install();
    RedDots dots;
    /// Set its fields as the test needs them.
    PlayerData& player = PlayerData::get();
};

}  // namespace zorvy
