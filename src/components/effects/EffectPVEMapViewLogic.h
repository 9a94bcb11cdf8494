#pragma once

#include "components/effects/EffectView.h"

namespace zorvy {

/// A marker of turning rings for the campaign map. It opens hidden.
class EffectPVEMapViewLogic : public EffectView {
public:
    EffectPVEMapViewLogic();

    /// Shows it and has it close in a moment later, or hides it.
    void show(bool playAnim);

private:
    void onOpen() override;

    bool startPending_ = false;
};

}  // namespace zorvy
