#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The bonuses that the run has gathered.
class ExpeditionBuffDetailView : public ViewBaseLogic {
public:
    ExpeditionBuffDetailView();

private:
    void onOpen() override;
};

}  // namespace zorvy
