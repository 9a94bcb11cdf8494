#pragma once

#include <string>
#include <vector>

#include "routes/GearRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What an automatic upgrade of a workshop raised, level by level.
class WorkShopAutoUpgardeViewLogic : public ViewBaseLogic {
public:
    explicit WorkShopAutoUpgardeViewLogic(const route::WorkShopAutoUpgarde&);

    /// One line for each headquarters and sub-workshop whose level rose.
    static std::vector<std::string> describeChanges();

private:
    void onOpen() override;

    /// Read at once: the earlier state lasts only while the screen opens.
    std::vector<std::string> changes_;
};

}  // namespace zorvy
