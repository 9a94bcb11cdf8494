#pragma once

#include <vector>

#include "model/gear/MedalManager.h"
#include "routes/GearRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Exploring for medals: the scene reached, its price, the batches that the VIP level opens, and what was found.
class MedalExploreViewLogic : public ViewBaseLogic {
public:
    explicit MedalExploreViewLogic(const route::MedalExplore&);

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    void explore(MedalExploration kind);
    void showFound(const std::vector<int>& medalids);
};

}  // namespace zorvy
