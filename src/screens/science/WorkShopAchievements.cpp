/*
 * Lists the workshop achievements by their sort number and marks which ones are reached. Opening
 * builds the list once and fills it through a refresh, and the achievement event asks for the same
 * refresh, so order and state are worked out afresh from WorkShopData.
 */
#include "screens/science/WorkShopAchievements.h"

#include "core/Lang.h"
#include "core/events/ResearchEvents.h"
#include "model/gear/WorkShopData.h"
#include "model/player/PropertyKey.h"

namespace zorvy {

WorkShopAchievements::WorkShopAchievements() : ViewBaseLogic("science/WorkShopAchievements", THIRD_LYAER) {}

void WorkShopAchievements::initEventListener() {
    registerEventListener<event::WorkShop_AchievementUpdate>([this] { refreshView(); });
}

void WorkShopAchievements::onOpen() {
    closeOnClick("btn_close");
    // Has to be built before the refresh below, because onRefresh() uses rows_ without a null
    // check.
    rows_ = make<TableViewLogic<const WorkshopAchievementTemplate*>>(
        *this, "list", std::string("science/WorkShopAchievementCell"),
        [](ViewBaseLogic& cell, const WorkshopAchievementTemplate* row, int) {
            const bool reached = WorkShopData::get().getAchievementDataByID(row->id);
            cell.image("img_icon").setPicture(row->icon);
            cell.node("img_icon").setOpacity(reached ? 255 : 120);
            cell.text("txt_name").setString(row->name);
            cell.text("txt_need").setString(getLang("%d座船坞的指挥部达到%d级", row->workshopmount, row->requirelevel));
            cell.text("txt_bonus").setString(PropertyKey::getTankBuffDesc(row->attributeType, row->attributeValue));
            cell.text("txt_state").setString(getLang(reached ? "已达成" : "未达成"));
            cell.text("txt_state").setColor(reached ? palette::good : palette::muted);
        });
    refreshView();
}

void WorkShopAchievements::onRefresh() {
    std::vector<const WorkshopAchievementTemplate*> rows;
    for (const WorkshopAchievementTemplate& row : WorkShopData::GetAchievementTempData()) rows.push_back(&row);
    // Stable, so rows with equal sort numbers keep the table's order: 2a, 1, 2b becomes 1, 2a, 2b.
    // The list holds addresses, so the table must outlive it.
    std::ranges::stable_sort(rows, {}, &WorkshopAchievementTemplate::sortid);
    rows_->reloadData(std::move(rows), true);
}

}  // namespace zorvy
