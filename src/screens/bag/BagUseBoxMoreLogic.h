#pragma once

#include "routes/BagRoutes.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The rewards of ten or fifty boxes, five to a row.
class BagUseBoxMoreLogic : public ViewBaseLogic {
public:
    explicit BagUseBoxMoreLogic(route::BagUseBoxMore result);

private:
    void onOpen() override;
    void UpdateList();
    void openAgain();

    route::BagUseBoxMore result_;
    Ref<TableViewLogic<std::vector<Reward>>> rows_;
};

}  // namespace zorvy
