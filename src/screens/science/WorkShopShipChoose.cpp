/*
 * Lists the player's ships and sends the request that puts the tapped one in the sub-workshop
 * given to the constructor. The list holds ids, and a cell looks up the ship and its present place
 * when it is filled. An update of the ships rebuilds the ids, while choosing a ship sends the
 * request and closes the screen.
 */
#include "screens/science/WorkShopShipChoose.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/WorkShopData.h"
#include "net/NetMessageSystem.h"
#include "protocol/workshop.pb.h"
#include "tables/ShipTables.h"
#include "tables/WorkshopTables.h"

namespace zorvy {
namespace {

/// The sub-workshop of the workshop on show that holds the ship, or 0.
int placeOf(const std::string& sid) {
    // Returning 0 for a ship that is in none relies on real ids being above 0, which the cell's
    // test of the place also assumes.
    for (const auto& [id, sub] : WorkShopData::get().getWorkShopDataByID().subworkshoplist) {
        if (sub.tankid() == sid) return id;
    }
    return 0;
}

std::vector<std::string> shipIds() {
    std::vector<std::string> sids;
    for (const pb::TankData* ship : TankInfo::get().getTankList()) sids.push_back(ship->id());
    return sids;
}

}  // namespace

WorkShopShipChoose::WorkShopShipChoose(int subWorkshopId)
    : ViewBaseLogic("science/WorkShopShipChoose", THIRD_LYAER), subWorkshopId_(subWorkshopId) {}

void WorkShopShipChoose::initEventListener() {
    registerEventListener<event::TankUpdate>([this] { refreshView(); });
}

void WorkShopShipChoose::onOpen() {
    closeOnClick("btn_close");
    const pb::SubWorkShopData sub = WorkShopData::get().getSubWorkShopDataByID({}, subWorkshopId_);
    const WorkshopupgradeTemplate* row = WorkShopData::GetSubWorkShopTempDatByID(sub.type(), sub.level());
    text("txt_sub").setString(getLang("为%s选择一艘战舰", row ? row->name : "-"));
    ships_ = make<TableViewLogic<std::string>>(
        *this, "list", std::string("science/WorkShopShipCell"),
        [this](ViewBaseLogic& cell, const std::string& sid, int) {
            const pb::TankData* ship = TankInfo::get().getTankByID(sid);
            // An id can outlast its record, so a cell without a ship is left as it was.
            if (!ship) return;
            itemIcon(cell.node("icon")).UpdateInfo({RewardKind::Tank, ship->tankid(), 1}, true);
            cell.text("txt_name")
                .setString(fmt::format("{}  Lv.{}", TankDataTemplate::findOrBlank(ship->tankid()).name, ship->level()));
            const int place = placeOf(sid);
            cell.text("txt_place").setString(place > 0 ? getLang("已放置于%d号车间", slotOfSubWorkshop(place)) : "");
            // Opened for sub-workshop 3, a ship placed in 5 shows its slot and keeps the button,
            // while the ship already in 3 loses it.
            cell.node("btn_place").setVisible(place != subWorkshopId_);
            // The id is captured by value, since the list's own string may be replaced before the
            // tap.
            cell.onClick("btn_place", [this, sid] {
                pb::DceSetSubWorkShop request;
                request.set_subworkshopid(subWorkshopId_);
                request.set_tankid(sid);
                sendRequest(request);
                closeView();
            });
        },
        ListSettings{.emptyNote = "txt_empty"});
    ships_->reloadData(shipIds());
}

void WorkShopShipChoose::onRefresh() {
    // The event can arrive before onOpen() has made the list.
    if (ships_) ships_->reloadData(shipIds(), true);
}

}  // namespace zorvy
