#pragma once

#include "routes/FleetRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A medal's picture, bonuses and history.
class MedalDetailView : public ViewBaseLogic {
public:
    explicit MedalDetailView(const route::MedalDetail& medal);

private:
    void onOpen() override;

    route::MedalDetail medal_;
};

}  // namespace zorvy
