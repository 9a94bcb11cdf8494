/*
 * Lists the crew that can be put on one tank and asks the server to assign the chosen one. An
 * EquipCrewToTank event becomes the request, and the reply either shows an error and leaves the
 * view open or closes it. Closing by button or by success posts CrewDetailViewClose.
 */
#include "screens/crew/CrewChangeViewLogic.h"

#include <fmt/format.h>

#include "core/events/CrewEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/fleet/BattleTankListData.h"
#include "model/gear/CrewRules.h"
#include "net/NetMessageSystem.h"

namespace zorvy {

// gunnerAttribute_ is worked out from the member tankId_, because the parameter has been moved
// from by then, so tankId_ must be declared ahead of it.
CrewChangeViewLogic::CrewChangeViewLogic(int type, std::string exceptId, std::string tankId)
    : ViewBaseLogic("sailor/sailorChange", BASE_LYAER),
      type_(type),
      exceptId_(std::move(exceptId)),
      tankId_(std::move(tankId)),
      gunnerAttribute_(CrewRules::getTankFireCrewUpgradeTypeByTankSId(tankId_)) {
    fullScene = true;
}

void CrewChangeViewLogic::initNetListener() {
    registerNetListener<pb::DseCrewEquip>([this](const pb::DseCrewEquip& reply) {
        if (reply.res() != 0) return CrewRules::showErrorTips(reply.res());
        closeView([] { postEvent(event::CrewDetailViewClose{}); });
    });
}

void CrewChangeViewLogic::initEventListener() {
    registerEventListener<event::CrewInfoUpdate>([this] { rebuild(true); });
    registerEventListener<event::EquipCrewToTank>([this](const event::EquipCrewToTank& chosen) {
        pb::DceCrewEquip request;
        request.set_id(chosen.id);
        // A tank for which the list gives no position is sent as -1.
        request.set_pos(BattleTankListData::get().GetTankPosByTankID(tankId_).value_or(-1));
        sendRequest(request);
    });
}

void CrewChangeViewLogic::onOpen() {
    onClick("Btn_Close", [this] { closeView([] { postEvent(event::CrewDetailViewClose{}); }); });
    onClick("CheckBox_1", [this] {
        includeAssembled_ = !includeAssembled_;
        // The tick is the reverse of includeAssembled_: a ticked box leaves assembled crew out.
        node<CheckBox>("CheckBox_1").setSelected(!includeAssembled_);
        rebuild(false);
    });
    node<CheckBox>("CheckBox_1").setSelected(false);
    list_ = make<TableViewLogic<CrewEntry, CrewListBIgItemViewLogic>>(*this, "Panel_12");
    rebuild(false);
}

void CrewChangeViewLogic::rebuild(bool holdPosition) {
    std::vector<CrewEntry> entries;
    for (const CrewItem& item : CrewData::get().getChangeCrewList({.crewType = static_cast<CrewType>(type_),
                                .includeAssemble = includeAssembled_,
                                .exceptId = exceptId_,
                                .upgradeType = gunnerAttribute_})) {
        entries.push_back(entryOf(item));
    }
    // The count is written before the guide entry is added, so an empty result reads 0 although
    // the list then has one row.
    text("txt_num2").setString(fmt::format("{}", entries.size()));
    if (entries.empty()) entries.push_back(guideEntry());
    list_->reloadData(entries, holdPosition);
}

}  // namespace zorvy
