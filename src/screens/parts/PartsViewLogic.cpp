/*
 * Lists the owned parts under a row of kind tabs and opens the details of the one tapped. The
 * tabs, the part events and the opening of the screen all end in showParts(), which reads the
 * selected tab, asks for the matching parts and refills the list.
 */
#include "screens/parts/PartsViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/gear/PartsData.h"
#include "routes/BagRoutes.h"
#include "routes/FleetRoutes.h"
#include "routes/Router.h"
#include "screens/parts/PartLook.h"

namespace zorvy {

PartsViewLogic::PartsViewLogic() : ViewBaseLogic("parts/PartsView", BASE_II_LYAER) {}

void PartsViewLogic::initEventListener() {
    // Both events may come while the player is scrolling, so they reload with the position held,
    // which a change of tab does not.
    registerEventListener<event::PartsUpdate>([this] { showParts(true); });
    registerEventListener<event::changeBattlePart>([this] { showParts(true); });
}

void PartsViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "配 件", BaseInfoHelper::TECH_POINT);
    onClick("btn_sale", [] { open(route::PartsViewBreakEquipCommon{}); });
    kinds_ = make<TabGroup>(*this, std::vector<std::string>{"kind_1", "kind_2", "kind_3", "kind_4", "kind_5"},
                            [this](int) { showParts(false); });
    list_ = make<TableViewLogic<std::string>>(
        *this, "list", "parts/PartCell",
        [this](ViewBaseLogic& cell, const std::string& sid, int) {
            showPartCell(cell, sid);
            cell.node("btn_equip").setVisible(false);
            // The dot needs both: the part is in the battle tank list and CheckShowPartLevel()
            // holds for it.
            cell.node("red_dot").setVisible(BattleTankListData::get().HasBatPartsByID(sid) &&
                                            PartsAttribute::CheckShowPartLevel(sid));
            onClick(cell.node("btn_part"), [this, sid] { openPart(sid); });
        },
        ListSettings{.slots = 0, .emptyNote = "txt_empty"});
    // The first fill comes last, because showParts() reads both kinds_ and list_.
    showParts(false);
}

void PartsViewLogic::showParts(bool holdPosition) {
    // The first tab shows all, and the others are numbered like the kinds.
    PartFilter filter;
    // Tab index 0 leaves the filter as made, and index 2, the tab "kind_3", filters by
    // PartType{2}.
    if (kinds_->getSelected() > 0) filter.types = {PartType{kinds_->getSelected()}};
    list_->reloadData(sidsOf(PartsAttribute::getPartListForShow(true, filter)), holdPosition);
    // The stock counts the whole part list, whatever tab is selected.
    text("txt_stock").setString(getLang("配件数量 %d/%d", PartsData::get().getPartList().size(), PartsData::_maxCount));
}

void PartsViewLogic::openPart(const std::string& sid) {
    // The cursor gets the ids as now listed before the route opens, since the route names the
    // current list as its source.
    PartsData::get().cursor.setPartItr(list_->getItems());
    open(route::PartsInfo{static_cast<int>(PartListSource::CurrentList), route::PartsInfo::Tab::Info, sid});
}

}  // namespace zorvy
