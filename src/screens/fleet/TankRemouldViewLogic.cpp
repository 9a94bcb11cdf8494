/*
 * Spends other ships to raise one ship by a remould stage, or to advance it where the next stage
 * has a higher quality. A stage is a table row and the next one is the row with the following id,
 * so the limit and the kind of step are both found by looking one row ahead. costs() builds the
 * list that showShip() displays and remould() checks before it sends one of two requests.
 */
#include "screens/fleet/TankRemouldViewLogic.h"

#include "components/fleet/ShipLook.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/TankInfo.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"

namespace zorvy {

namespace {
constexpr const char* kAtLimit = "已达到最高改造等级";
constexpr const char* kShortOfShips = "没有足够的未培养、未锁定的同名战舰";
}  // namespace

TankRemouldViewLogic::TankRemouldViewLogic(const route::TankRemould& wanted)
    : ShipPage("fleet/TankRemouldView", wanted.from, wanted.sid) {}

void TankRemouldViewLogic::initNetListener() {
    registerNetListener<pb::DseRemouldTank>([](const pb::DseRemouldTank& reply) {
        report(reply.res(), "改造成功", {"战舰不存在", kAtLimit, "金币不足", kShortOfShips});
    });
    // Advancing has its own reply and refusals. The success event goes out for result 0 alone, so
    // its listeners don't react to a refusal.
    registerNetListener<pb::DseAdvanceTank>([](const pb::DseAdvanceTank& reply) {
        report(reply.res(), "进阶成功", {"战舰不存在", "未满足条件", "进阶消耗材料不足", kShortOfShips});
        if (reply.res() == 0) postEvent(event::TankAdvanceSuccess{});
    });
}

void TankRemouldViewLogic::bindControls() {
    showTopBar("战舰改造");
    onGuidedClick(node("btn_remould"), [this] { remould(); });
}

bool TankRemouldViewLogic::isAtLimit() const {
    // This works as long as the table leaves a gap after a ship's last stage; a row of another
    // ship at the next id would be taken for a further stage.
    return !TankDataTemplate::find(row().id + 1);
}

bool TankRemouldViewLogic::isAdvance() const {
    return TankDataTemplate::findOrBlank(row().id + 1).quality > row().quality;
}

std::vector<Cost> TankRemouldViewLogic::costs() const {
    if (isAtLimit()) return {};
    const RemouldCost cost = TankAttribute::getTankRemouldCostByID(row().id);
    // The amount held is the number of ships that may serve as material, so it is counted here and
    // not left to costOf(). An advance takes parts and an item besides the ships, and no gold.
    const Cost material{{RewardKind::Tank, cost.ttype, cost.tnum},
                        std::ssize(TankAttribute::getAsCostTankByType(cost.ttype, ship().id()))};
    if (isAdvance()) return {material, costOf(TankAttribute::kAdvanceParts), costOf(TankAttribute::kAdvanceItem)};
    return {material, costOf({RewardKind::Gold, 0, cost.gold})};
}

void TankRemouldViewLogic::showShip() {
    const int stars = TankAttribute::getTankTransformlevel(row().id);
    text("txt_now").setString(getLang("改造 +%d", stars));
    text("txt_next")
        .setString(isAtLimit()   ? ""
                   : isAdvance() ? getLang("→ 红色战舰")
                                 : fmt::format("→ +{}", stars + 1));
    showMainFigures(getView(), ship(), PreviewMode::Remould);
    const std::string bonus = TankAttribute::getTankRemouldAttrTab(row().id);
    text("txt_bonus").setString(bonus.empty() ? "" : getLang("额外获得：%s", bonus));
    showCosts(node("costs"), costs());
    setButtonName("btn_remould", isAdvance() ? "进阶" : "改造");
    // Dimming is a hint; remould() tests the limit again and answers a tap with a tip.
    button("btn_remould").setBright(!isAtLimit());
}

std::vector<GuidedViewLogic::Target> TankRemouldViewLogic::guideTargets() {
    return {{{GuideType::Tank_Remould_MakeSure}, &node("btn_remould")}};
}

void TankRemouldViewLogic::remould() {
    if (isAtLimit()) return showTips(getLang(kAtLimit));
    if (isAdvance() && PlayerData::get().level < TankInfo::ntankAdvanceLevel) {
        return showTips(getLang("%d级开启战舰进阶", TankInfo::ntankAdvanceLevel));
    }
    // The first cost that is not covered decides the answer, so the order in costs() matters: when
    // both ships and gold are short, the player hears about the ships.
    for (const Cost& cost : costs()) {
        if (cost.isCovered()) continue;
        if (cost.price.type == RewardKind::Gold) return showGoldDlg();
        if (cost.price.type == RewardKind::Tank) return showTips(getLang(kShortOfShips));
        return showTips(getLang("%s不足", BagData::getDropInfo(cost.price).name));
    }
    // A generic lambda, because the two requests are unrelated types that share set_id().
    const auto send = [this](auto request) {
        request.set_id(ship().id());
        sendRequest(request);
    };
    isAdvance() ? send(pb::DceAdvanceTank{}) : send(pb::DceRemouldTank{});
}

}  // namespace zorvy
