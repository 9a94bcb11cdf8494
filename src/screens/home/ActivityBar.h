#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The main menu's row of the gifts and limited activities that are on offer now.
class ActivityBar : public ViewBaseLogic {
public:
    ActivityBar();

private:
    void initEventListener() override;
    void onOpen() override { refreshView(); }
    void onRefresh() override;
};

}  // namespace zorvy
