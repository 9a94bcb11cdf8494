/*
 * Offers the parts that suit one slot of the ship at a given position. onRefresh filters and
 * orders the ids, and the list fills each cell through showPartCell and then adds the equip
 * action. A tap only sends the request: the PartsEquip event closes the view, while PartsUpdate
 * rebuilds the list.
 */
#include "screens/parts/PartsChooseViewLogic.h"

#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/PartsData.h"
#include "screens/parts/PartLook.h"
#include "tables/ShipTables.h"

namespace zorvy {

PartsChooseViewLogic::PartsChooseViewLogic(const route::PartsChoose& slot)
    : GuidedViewLogic("parts/PartsChooseView"), slot_(slot) {}

void PartsChooseViewLogic::initEventListener() {
    registerEventListener<event::PartsUpdate>([this] { refreshView(); });
    registerEventListener<event::PartsEquip>([this] { closeView(); });
}

void PartsChooseViewLogic::onOpen() {
    showTopBar("选择配件");
    list_ = make<TableViewLogic<std::string>>(
        *this, "list", "parts/PartCell",
        [this](ViewBaseLogic& cell, const std::string& sid, int index) {
            showPartCell(cell, sid);
            Node& equip = cell.node("btn_equip");
            onGuidedClick(equip, [this, sid] { PartsData::get().ReqEquipParts(sid, slot_.position); });
            // The guide points at the first row; the weak reference does not keep that button
            // alive.
            if (index == 0) firstButton_ = Weak<Node>(&equip);
        },
        ListSettings{.slots = 0, .emptyNote = "txt_empty"});
    refreshView();
}

void PartsChooseViewLogic::onRefresh() {
    const BattleTankListData& line = BattleTankListData::get();
    const pb::TankData* ship = TankInfo::get().getTankByID(line.GetTankIDByPos(slot_.position));
    const TankDataTemplate& row = TankDataTemplate::findOrBlank(ship ? ship->tankid() : 0);
    text("txt_ship").setString(getLang("为%s选择配件", row.name));

    // Slots count from 0 and part types from 1, so slot 2 lists type 3.
    const PartList ofKind = PartsAttribute::getPartListForShow(true, {.types = {PartType{slot_.slot + 1}}});
    std::vector<std::string> sids = sidsOf(PartsAttribute::filterAtkTypeForTank(ofKind, row.atkType));
    // Drops the part already fitted at this position. Parts on other ships stay, and the stable
    // partition moves them behind the free ones without disturbing the order within either group.
    std::erase_if(sids, [&](const std::string& sid) { return line.GetTankPosByPartsID(sid) == slot_.position; });
    std::stable_partition(sids.begin(), sids.end(),
                          [&line](const std::string& sid) { return !line.HasBatPartsByID(sid); });
    list_->reloadData(std::move(sids), true);
}

std::vector<GuidedViewLogic::Target> PartsChooseViewLogic::guideTargets() {
    return {{{GuideType::PartsView_Equip}, firstButton_.get()}};
}

}  // namespace zorvy
