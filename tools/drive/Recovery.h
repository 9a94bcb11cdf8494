#pragma once

// Playing on where what scrambled messages left behind stands in a journey's way.

#include <vector>

#include "tools/drive/Commands.h"

namespace zorvy::drive {

/// Ends the client, starts it again on the same data and logs in.
Failure logInAfresh(Rig& rig);

/// Plays a journey's steps one by one. Once the server's messages have been scrambled, the models may hold wild
/// values for the rest of the journey, which hide what a later step taps, and a popup that they raised may stand over
/// it. A step that then misses what it is to tap or wait for is played again as a player would go about it: having
/// closed what stands over the screen and gone home, and, where that is not enough, having logged in afresh, each
/// time with the steps that led there from the last time the journey stood at home. Before any scrambling, a miss
/// fails the journey at once.
class StepPlayer {
public:
    StepPlayer(const Commands& commands, Rig& rig) : commands_(commands), rig_(rig) {}

    /// The step scrambles the server's messages, or sweeps them with wild values.
    static bool scrambles(const Step& step);

    /// Plays the step of that index, the steps before it having been played.
    Failure play(const std::vector<Step>& steps, std::size_t index);

private:
    /// Plays the steps again from the last time at home up to the step of that index, leaving out the sandbox's,
    /// which have kept their effect.
    Failure playAgain(const std::vector<Step>& steps, std::size_t index);

    const Commands& commands_;
    Rig& rig_;
    bool scrambled_ = false;
    /// The first step after the journey last stood at home.
    std::size_t sinceHome_ = 0;
};

}  // namespace zorvy::drive
