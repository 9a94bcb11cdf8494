#pragma once

#include <functional>

#include "model/modes/TournamentSchedule.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What the knockout's main screen shows of one part of the day, inside its own panel.
class KnockoutPanel : public ViewBaseLogic {
public:
    using ViewBaseLogic::ViewBaseLogic;

    /// Every second, with the step and the seconds left in it.
    virtual void updateState(TournamentStep step, int secondsLeft) = 0;

    /// Whether the main screen's duel stands over the panel, which draws the answer of a round at the duel's end.
    std::function<bool()> duelShown = [] { return false; };
};

/// Opens the reward preview, unless the step is about to end.
void openRewardPreview(bool checkStepEnd);

}  // namespace zorvy
