#pragma once

#include "screens/expedition/ExpeditionStep.h"

namespace zorvy {

/// The radar's sweep for a stage's opponents, which ends in the choice among them.
class ExpeditionAimView : public ExpeditionStep {
public:
    ExpeditionAimView();

private:
    void onOpen() override;
};

}  // namespace zorvy
