#pragma once

#include "engine/widgets/ProgressBar.h"

namespace zorvy {

/// The sparks that ride on the edge of a progress bar's fill.
class EffectProgress : public Node {
public:
    EffectProgress();

    /// Fills the bar to `now` of `total`, with the sparks at the edge, and returns that percentage. With nothing to do
    /// the bar is full.
    static double showProgress(ProgressBar& bar, std::size_t now, std::size_t total);
};

}  // namespace zorvy
