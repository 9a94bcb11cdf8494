#pragma once

#include "tables/WorkshopTables.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The bonuses for having several workshops' headquarters at a level, reached or not.
class WorkShopAchievements : public ViewBaseLogic {
public:
    WorkShopAchievements();

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    Ref<TableViewLogic<const WorkshopAchievementTemplate*>> rows_;
};

}  // namespace zorvy
