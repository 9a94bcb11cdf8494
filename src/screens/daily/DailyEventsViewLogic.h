#pragma once

#include "model/modes/LittleViewManage.h"
#include "routes/DailyRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The hub of the daily events: the raids for gold and for technology, in three levels each, and the way to the guard.
class DailyEventsViewLogic : public ViewBaseLogic {
public:
    explicit DailyEventsViewLogic(const route::DailyEvents& wanted);

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    bool showKind(LittleViewManage::Kind kind);
    void showLevel(int level);
    void attack(int level);

    LittleViewManage::Kind kind_;
};

}  // namespace zorvy
