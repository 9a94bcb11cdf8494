/*
 * Carries what the pages about one ship have in common. An owned ship is known by its sid and
 * fetched from TankInfo again at each refresh; a ship only looked at is a fixed copy. onOpen()
 * calls the subclass's bindControls() once, and onRefresh() calls showShip() only while the ship
 * has a table row.
 */
#include "screens/fleet/ShipPage.h"

#include "components/effects/UpgradeFlash.h"
#include "components/fleet/ShipLook.h"
#include "core/AudioManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/FleetEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "engine/layout/Layout.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/GearReplies.h"

namespace zorvy {

ShipPage::ShipPage(std::string layout, int from, std::string sid)
    : GuidedViewLogic(std::move(layout)), from_(from), sid_(std::move(sid)) {}

ShipPage::ShipPage(std::string layout, pb::TankData ship)
    : GuidedViewLogic(std::move(layout)), ship_(std::move(ship)) {}

void ShipPage::initEventListener() {
    // A ship only looked at must not listen: a TeamTankSelect would give it a sid and so turn it
    // into an owned one.
    if (!isOwned()) return;
    registerEventListener<event::TankUpdate>([this] { refreshView(); });
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
    registerEventListener<event::BagListRefresh>([this] { refreshView(); });
    registerEventListener<event::TeamTankSelect>([this](const event::TeamTankSelect& selected) {
        sid_ = selected.id;
        refreshView();
    });
}

void ShipPage::onOpen() {
    // This also places the cursor that step() asks for neighbours. A lone ship gets no arrows.
    const bool hasNeighbours = isOwned() && TankInfo::get().cursor.setTankItrWithFrom(ShipListSource{from_}, sid_) > 1;
    onClick("btn_previous", [this] { step(-1); }).setVisible(hasNeighbours);
    onClick("btn_next", [this] { step(1); }).setVisible(hasNeighbours);
    if (isOwned()) openChild<UpgradeFlash>(node("btn_ship"), UpgradeFlash::EffectTankUpgradeViewLogic);
    bindControls();
    refreshView();
}

void ShipPage::onRefresh() {
    if (isOwned()) {
        const pb::TankData* owned = TankInfo::get().getTankByID(sid_);
        // A lost ship becomes a blank record, which the table check below turns into closing the
        // page.
        ship_ = owned ? *owned : pb::TankData{};
    }
    if (!TankDataTemplate::find(ship_.tankid())) {
        after(0, [this] { closeAtOnce(); });
        return;
    }
    showShipStage(node("stage"), row(), ship_.level());
    showShip();
    reflow(getView());
}

// The pages below follow, so that going back shows the same ship.
void ShipPage::step(int direction) {
    if (const pb::TankData* next = TankInfo::get().cursor.getTankItr(sid_, direction)) {
        // sid_ is not changed here, since this page's own listener does that when the event
        // arrives.
        postEvent(event::TeamTankSelect{next->id()});
    }
}

void ShipPage::report(int code, const char* success, std::initializer_list<const char*> refusals) {
    if (toastIfRefused(code, refusals, getLang("操作失败(%d)", code))) return;
    showTips(getLang(success));
    AudioManager::get().play(ResConfig::AUDIO_TANK_UPGRADE);
}

}  // namespace zorvy
