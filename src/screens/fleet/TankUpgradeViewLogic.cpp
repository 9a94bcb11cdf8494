/*
 * Raises a ship's level for gold, by a single step or as far as one request will take it.
 * isAtLimit() is the shared gate: showShip() uses it to hide the next level and the price, and
 * upgrade() to refuse. The level itself changes through the server's answer, not here.
 */
#include "screens/fleet/TankUpgradeViewLogic.h"

#include "components/fleet/ShipLook.h"
#include "components/items/CostRow.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "screens/fleet/VipRights.h"

namespace zorvy {

namespace {
constexpr const char* kAtLimit = "战舰等级不能超过玩家等级";
}

TankUpgradeViewLogic::TankUpgradeViewLogic(const route::TankUpgrade& wanted)
    : ShipPage("fleet/TankUpgradeView", wanted.from, wanted.sid) {}

void TankUpgradeViewLogic::initNetListener() {
    registerNetListener<pb::DseUpgradeTank>([](const pb::DseUpgradeTank& reply) {
        report(reply.res(), "升级成功", {"战舰不存在", kAtLimit, "金币不足", "VIP等级不足"});
    });
}

void TankUpgradeViewLogic::bindControls() {
    showTopBar("战舰升级");
    onGuidedClick(node("btn_upgrade"), [this] { upgrade(false); });
    onClick("btn_auto", [this] { upgrade(true); });
}

bool TankUpgradeViewLogic::isAtLimit() const {
    // The lower of two ceilings counts: with a player level of 42 and a TankUpMax() of 40, a ship
    // stops at 40. A ship already above the ceiling is at its limit too.
    return ship().level() >= std::min(PlayerData::get().level, PropertyKey::TankUpMax());
}

int TankUpgradeViewLogic::price() const {
    // The price of the one step up from the current level.
    return TankAttribute::getTankUpgradeCostByID(ship().tankid(), ship().level());
}

void TankUpgradeViewLogic::showShip() {
    const bool atLimit = isAtLimit();
    text("txt_now").setString(fmt::format("Lv.{}", ship().level()));
    text("txt_next").setString(atLimit ? "" : fmt::format("→ Lv.{}", ship().level() + 1));
    // At the limit there is no next level to preview, so the figures are shown without one.
    showMainFigures(getView(), ship(), atLimit ? std::nullopt : std::optional(PreviewMode::LevelUp));
    showCosts(node("costs"), atLimit ? std::vector<Cost>{} : std::vector{costOf({RewardKind::Gold, 0, price()})});
    button("btn_upgrade").setBright(!atLimit);
    button("btn_auto").setBright(!atLimit);
}

std::vector<GuidedViewLogic::Target> TankUpgradeViewLogic::guideTargets() {
    return {{{GuideType::TankView_Upgrade}, &node("btn_upgrade")}, {{GuideType::ViewCtrl_CloseView_3}, homeButton()}};
}

void TankUpgradeViewLogic::upgrade(bool all) {
    if (isAtLimit()) return showTips(getLang(kAtLimit));
    // The right is checked for the automatic upgrade alone, and before the gold. The gold check
    // covers just the next level even then, so it proves that one step can be paid, not how many
    // will follow.
    if ((all && !checkVipRight(&VipTemplate::autoShipUp)) || !canEnoughToPay(price())) return;
    pb::DceUpgradeTank request;
    request.set_id(ship().id());
    if (all) request.set_all(true);
    sendRequest(request);
}

}  // namespace zorvy
