#pragma once

#include <string>

#include "components/frame/GuidedViewLogic.h"
#include "routes/FleetRoutes.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The parts that fit one slot of a ship, free ones first. It closes once one is fitted.
class PartsChooseViewLogic : public GuidedViewLogic {
public:
    explicit PartsChooseViewLogic(const route::PartsChoose& slot);

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;
    std::vector<Target> guideTargets() override;

    route::PartsChoose slot_;
    Ref<TableViewLogic<std::string>> list_;
    Weak<Node> firstButton_;
};

}  // namespace zorvy
