#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The spending supplies: a gift that the server hands out on each day whose spending reaches the threshold.
class LA_CostSuppliesViewLogic : public ViewBaseLogic {
public:
    LA_CostSuppliesViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void refresh();

    std::string expenseFormat_;
};

}  // namespace zorvy
