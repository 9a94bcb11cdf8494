#pragma once

#include "components/effects/EffectView.h"

namespace zorvy {

/// The tutorial's pointer: rings on the spot to tap, and an arrow beside it.
class guideEffectView : public EffectView {
public:
    guideEffectView();

    /// The arrow stands above the spot (1), to its right (2), below it (3) or to its left (4).
    void playAni(int handIndex = 1);
};

}  // namespace zorvy
