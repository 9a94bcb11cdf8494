/*
 * Shows a ship's figures, skills and description, whether it is owned, a mere kind from the tables
 * or a record handed in. The constructor decides which: a sid makes the base class follow the
 * owned ship, while the other two pass a finished record and leave isOwned() false. Replies and
 * events do not touch the labels directly but refresh the view, which runs showShip() again.
 */
#include "screens/fleet/TankDetailView.h"

#include "components/fleet/ShipLook.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/fleet/TankInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "routes/CatalogueRoutes.h"
#include "routes/Router.h"

namespace zorvy {

namespace {

constexpr const char* kLayout = "fleet/TankDetailView";

// Builds a level 1 record from the table, so that a mere kind goes through the same display code
// as a real ship. The attack is the higher of two values: fire 120 and explosion 90 give 120. A
// tankid without a table row yields a record that makes ShipPage close the page.
pb::TankData newShipOf(int tankid) {
    const TankDataTemplate& row = TankDataTemplate::findOrBlank(tankid);
    pb::TankData ship;
    ship.set_tankid(tankid);
    ship.set_level(1);
    ship.set_maxhp(row.hp);
    ship.set_attack(std::max(row.fire, row.explosion));
    ship.set_firedefence(row.fireDef);
    ship.set_explosiondefence(row.explosionDef);
    ship.set_speed(row.speed);
    ship.set_hit(row.hit);
    ship.set_dodge(row.dodge);
    ship.set_critical(row.critical);
    return ship;
}

}  // namespace

TankDetailView::TankDetailView(const route::TankDetail& owned) : ShipPage(kLayout, owned.from, owned.sid) {}
TankDetailView::TankDetailView(const route::TankShowOne& kind)
    : ShipPage(kLayout, newShipOf(kind.id)), fromCatalogue_(kind.isBook) {}
TankDetailView::TankDetailView(pb::TankData scouted) : ShipPage(kLayout, std::move(scouted)) {}

void TankDetailView::initNetListener() {
    // The reply's content is not read; the refresh takes the lock state from the ship's record.
    registerNetListener<pb::DseLockTank>([this](const pb::DseLockTank&) { refreshView(); });
}

void TankDetailView::bindControls() {
    showTopBar("战舰详情");
    node("actions").setVisible(isOwned());
    // The handlers read ship() when clicked instead of capturing an id here, because the arrows
    // can change the ship while the buttons stay bound.
    onGuidedClick(node("btn_upgrade"), [this] { open(route::TankUpgrade{from(), ship().id()}); });
    onGuidedClick(node("btn_remould"), [this] { open(route::TankRemould{from(), ship().id()}); });
    onGuidedClick(node("btn_train"), [this] { train(); });
    onClick("btn_skill", [this] { open(route::TankSkill{ship().id(), from()}); });
    onClick("btn_lock", [this] { toggleLock(); }).setVisible(isOwned());
    onClick("btn_history", [this] {
        open(route::TankHistory{ship().tankid()});
    }).setVisible(fromCatalogue_ && canOpen<route::TankHistory>());
    onClick("btn_comment", [this] {
        // Ids that map to the same default id share one page of comments.
        open(route::ShipComments{TankAttribute::GetDefaultTankIDByTankID(ship().tankid())});
    }).setVisible(canOpen<route::ShipComments>());
}

void TankDetailView::showShip() {
    showMainFigures(getView(), ship());
    showFigure(getView(), "speed", ship().speed());
    showFigure(getView(), "hit", ship().hit());
    showFigure(getView(), "dodge", ship().dodge());
    showFigure(getView(), "critical", ship().critical());
    showSkills();
    text("txt_history").setString(TankAttribute::getTankDesc(ship().tankid()));

    setButtonName("btn_lock", ship().lock() ? "解锁" : "锁定");
    node("btn_upgrade").child("red_dot").setVisible(TankAttribute::CheckTankUpgradeGold(ship().id()));
    node("btn_remould").child("red_dot").setVisible(TankAttribute::CheckTankRemouldCondition(ship().id()));
    // This changes only the look of the button; train() checks the level itself and names the one
    // required.
    button("btn_train").setBright(PlayerData::get().level >= TankInfo::nTankTrainLevel);
}

// Each slot's number names its line, so slot 2 fills "skill_2". A slot without a skill has its
// line hidden and is not looked up.
void TankDetailView::showSkills() {
    for (const SkillSlot slot : TankAttribute::kSkillSlots) {
        Node& line = node(fmt::format("skill_{}", static_cast<int>(slot)));
        line.setVisible(hasSkill(ship(), slot));
        if (!line.isVisible()) continue;
        const SkillInfo skill = TankAttribute::getSkillInfoByData(ship(), slot);
        showSkillIcon(line, ship(), slot);
        line.child<Label>("txt_skill").setString(skill.name);
        line.child<Label>("txt_skill").setColor(PropertyKey::getColor(skill.quality));
        line.child<Label>("txt_effect").setString(TankAttribute::getSkillDesc(skill.skid));
    }
}

std::vector<GuidedViewLogic::Target> TankDetailView::guideTargets() {
    return {{{GuideType::TeamView_Detail_Upgrade}, &node("btn_upgrade")},
            {{GuideType::TeamView_Detail_Remould}, &node("btn_remould")},
            {{GuideType::TankView_Training}, &node("btn_train")}};
}

void TankDetailView::train() {
    if (PlayerData::get().level < TankInfo::nTankTrainLevel) {
        return showTips(getLang("%d级开启战舰训练", TankInfo::nTankTrainLevel));
    }
    open(route::TankTrain{from(), ship().id()});
}

// Requests the opposite of the recorded state. The button's name changes only with a later
// refresh, such as the one after DseLockTank.
void TankDetailView::toggleLock() {
    TankInfo::get().reqLockTank(ship().id(), !ship().lock());
}

}  // namespace zorvy
