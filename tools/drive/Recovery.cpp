/*
 * Runs one step and, where it misses after scrambling, tries twice more: first from home, then
 * from a fresh login. Both tries go through the same replay, whose outcome replaces the first
 * failure. Steps must come in order, since the replay's start moves only as they succeed.
 */
#include "tools/drive/Recovery.h"

#include "tools/drive/Monkey.h"

namespace zorvy::drive {

Failure logInAfresh(Rig& rig) {
    rig.relaunch();
    return runStep(allCommands(), rig, {.verb = "login"});
}

bool StepPlayer::scrambles(const Step& step) {
    return step.verb == "hostile" || step.verb == "garble" || step.verb == "extremes";
}

Failure StepPlayer::play(const std::vector<Step>& steps, std::size_t index) {
    scrambled_ = scrambled_ || scrambles(steps[index]);
    Failure failure = runStep(commands_, rig_, steps[index]);
    // A programming error is the game's fault, whatever follows.
    const auto mayRecover = [&] { return failure && failure->missed && scrambled_ && !rig_.hasErrors(); };
    if (mayRecover()) {
        fmt::print("{}: {}; the scrambled messages may have hidden it: going home\n", steps[index].describe(),
                   failure->message);
        if (Failure way = findWayHome(rig_)) {
            if (rig_.hasErrors()) return way;
        } else {
            failure = playAgain(steps, index);
        }
    }
    // Still true where no way home was found, which leaves the first miss standing, or where the
    // replay missed too.
    if (mayRecover()) {
        fmt::print("{}: {}; logging in afresh\n", steps[index].describe(), failure->message);
        if (Failure way = logInAfresh(rig_)) return way;
        failure = playAgain(steps, index);
    }
    // With home reached after step 4 this holds 5, so a miss at 7 replays 5, 6 and 7.
    if (!failure && isAtHome()) sinceHome_ = index + 1;
    return failure;
}

Failure StepPlayer::playAgain(const std::vector<Step>& steps, std::size_t index) {
    for (std::size_t again = sinceHome_; again <= index; ++again) {
        if (steps[again].verb == "sandbox") continue;
        if (Failure failure = runStep(commands_, rig_, steps[again])) {
            if (again == index) return failure;
            // Keeping `missed` lets an earlier step's miss still lead to the fresh login.
            return StepError{{fmt::format("{}: {}", steps[again].describe(), failure->message)}, failure->missed};
        }
    }
    return std::nullopt;
}

}  // namespace zorvy::drive
