#include "screens/science/WorkShopShipChoose.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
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
    for (const auto& [id, sub] : WorkShopData::get().getWorkShopDataByID().subworkshoplist) {
        if (sub.tankid() == sid) return id;
    }
    return 0;
}

}  // namespace

WorkShopShipChoose::WorkShopShipChoose(int subWorkshopId)
    : ViewBaseLogic("science/WorkShopShipChoose", THIRD_LYAER), subWorkshopId_(subWorkshopId) {}

void WorkShopShipChoose::onOpen() {
    closeOnClick("btn_close");
    const pb::SubWorkShopData sub = WorkShopData::get().getSubWorkShopDataByID({}, subWorkshopId_);
    const WorkshopupgradeTemplate* row = WorkShopData::GetSubWorkShopTempDatByID(sub.type(), sub.level());
    text("txt_sub").setString(getLang("为%s选择一艘战舰", row ? row->name : "-"));
    ships_ = make<TableViewLogic<const pb::TankData*>>(
        *this, "list", std::string("science/WorkShopShipCell"),
        [this](ViewBaseLogic& cell, const pb::TankData* ship, int) {
            itemIcon(cell.node("icon")).UpdateInfo({RewardKind::Tank, ship->tankid(), 1}, true);
            cell.text("txt_name")
                .setString(fmt::format("{}  Lv.{}", TankDataTemplate::findOrBlank(ship->tankid()).name, ship->level()));
            const int place = placeOf(ship->id());
            cell.text("txt_place").setString(place > 0 ? getLang("已放置于%d号车间", slotOfSubWorkshop(place)) : "");
            cell.node("btn_place").setVisible(place != subWorkshopId_);
            cell.onClick("btn_place", [this, sid = ship->id()] {
                pb::DceSetSubWorkShop request;
                request.set_subworkshopid(subWorkshopId_);
                request.set_tankid(sid);
                sendRequest(request);
                closeView();
            });
        },
        ListSettings{.emptyNote = "txt_empty"});
    ships_->reloadData(TankInfo::get().getTankList());
}

}  // namespace zorvy
