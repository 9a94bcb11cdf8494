/*
 * Runs the guard's screen: the coming wave, the attack on it, and the sweep, reset and purchases
 * around it. The state lives in GuardManage; the view draws from it on opening and again when a
 * DseEnterGuard reply arrives. Buttons check that state, then post a battle, send a request or
 * offer a purchase in diamonds. The rewards of a sweep are worked out while it runs and kept in
 * the view until the reply to its finish shows them.
 */
#include "screens/daily/GuardOilfeildViewLogic.h"

#include <algorithm>
#include <utility>

#include "components/frame/BaseInfoHelper.h"
#include "components/items/RewardRow.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/layout/Layout.h"
#include "model/fleet/FormationData.h"
#include "model/modes/GuardManage.h"
#include "model/player/IconInfo.h"
#include "routes/FleetRoutes.h"
#include "routes/RewardRoutes.h"
#include "tables/BattleTypes.h"
#include "tables/NpcTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr const char* kSweeping = "正在扫荡，请先结束扫荡";

void report(int result, const char* success) {
    result == 0 ? showTips(getLang(success)) : showTips(getLang("操作失败"), kTipsRed);
}

/// The first from this one on that gives more than gold; 0 for none.
int nextPrizeWave(int wave) {
    // Takes the first match in table order. For wave 4, with drops only on rows 3 and 6, the
    // result is 6.
    for (const DefenceStageRewardDataTemplate& row : DefenceStageRewardDataTemplate::all()) {
        if (row.id >= wave && row.drop > 0) return row.id;
    }
    return 0;
}

}  // namespace

GuardOilfeildViewLogic::GuardOilfeildViewLogic() : ViewBaseLogic("daily/GuardView", BASE_II_LYAER) {}

void GuardOilfeildViewLogic::initNetListener() {
    // The reply's content is not read here, because onRefresh takes the state from GuardManage.
    registerNetListener<pb::DseEnterGuard>([this](const pb::DseEnterGuard&) { refreshView(); });
    registerNetListener<pb::DseGuardStage>([this](const pb::DseGuardStage& reply) { onSwept(reply); });
    registerNetListener<pb::DseResetGuard>([](const pb::DseResetGuard& reply) { report(reply.res(), "重置成功"); });
    registerNetListener<pb::DseBuyGuard>([](const pb::DseBuyGuard& reply) { report(reply.res(), "购买成功"); });
    registerNetListener<pb::DseGetGuardRank>([this](const pb::DseGetGuardRank& reply) {
        text("txt_rank").setString(reply.rank() > 0 ? getLang("第%d名", reply.rank()) : getLang("未上榜"));
    });
}

void GuardOilfeildViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "保卫珍珠港");
    onClick("btn_attack", [this] { attack(); });
    // One button does both jobs: while a sweep is on it finishes or collects it, otherwise it
    // starts one.
    onClick("btn_sweep", [this] { GuardManage::get().isSweeping() ? finishSweep() : sweep(); });
    onClick("btn_reset", [this] { reset(); });
    onClick("btn_formation", [] { open(route::TeamFormation{FORMATION_ID_1}); });
    onClick("btn_help", [] { postEvent(event::Explain_Show{EXPLAIN_ID::GUARD_OIL}); });

    GuardManage& guard = GuardManage::get();
    // The flag is shared through GuardManage and stays up until onClose lowers it.
    guard.hasOpen = true;
    guard.send();
    guard.requestRank();
    // Draws the state already held, without waiting for the replies to the two requests above.
    refreshView();
}

void GuardOilfeildViewLogic::onClose() {
    GuardManage::get().hasOpen = false;
    postEvent(event::Guard_Close{});
}

void GuardOilfeildViewLogic::onRefresh() {
    const GuardManage& guard = GuardManage::get();
    const pb::DseEnterGuard& state = guard.GuardData;
    const int waves = DefenceStageDataTemplate::rowCount();
    // Both wave numbers are kept between 1 and the number of rows. With 50 waves, a state of 0
    // shows wave 1 and a state of 51 shows wave 50.
    text("txt_best").setString(getLang("第%d波", std::clamp(state.maxstage(), 1, waves)));
    text("txt_attempts").setString(std::to_string(state.challengecnt()));
    text("txt_resets").setString(std::to_string(state.resetcount()));
    button("btn_attack").setBright(!guard.isSweeping() && !guard.checkStageMax());
    showWave(std::clamp(state.curstage(), 1, waves));
    showSweep();
}

void GuardOilfeildViewLogic::showWave(int wave) {
    const DefenceStageDataTemplate& row = DefenceStageDataTemplate::findOrBlank(wave);
    const std::string condition = GuardManage::getCondition(wave);
    text("txt_wave")
        .setString(GuardManage::get().checkStageMax() ? getLang("已达到最大波数") : getLang("第%d波", wave));
    text("txt_enemy").setString(getLang("敌方旗舰：%s", NpcDataTemplate::findOrBlank(row.model).name));
    text("txt_condition").setString(condition.empty() ? getLang("击沉全部敌舰") : condition);
    image("img_flagship").setPicture(IconInfo::getBigTankIconNPC(row.model));
    image("img_escort").setPicture(IconInfo::getBigTankIconNPC(row.pos.front()));
    text("txt_gold").setString(std::to_string(GuardManage::getRwardDataById(wave).gold));

    const int prizeWave = nextPrizeWave(wave);
    // With no prize left the wave is 0 and the caption is emptied.
    text("txt_prize").setString(prizeWave > 0 ? getLang("第%d波奖励", prizeWave) : "");
    reflow(getView());
    showRewards(node("rewards"), GuardManage::getCardAwardDataByStep(prizeWave),
                {.align = RewardRowOptions::Align::Left, .names = false});
}

void GuardOilfeildViewLogic::showSweep() {
    const GuardManage& guard = GuardManage::get();
    const pb::DseEnterGuard& state = guard.GuardData;
    const std::int64_t seconds = guard.sweepSecondsLeft();
    Label& countdown = text("txt_sweep_time");
    // showSweep runs again on every refresh, so the old countdown is taken off before the label is
    // cleared or given a new one.
    CCX::removeAsCountdownText(countdown);
    countdown.setString("");
    button("btn_sweep").setBright(guard.isSweeping() || guard.canSweep());
    if (!guard.isSweeping()) {
        setButtonName("btn_sweep", "扫荡");
        text("txt_sweep")
            .setString(guard.canSweep() ? getLang("可扫荡至第%d波", state.maxstage() - 1)
                                        : getLang("重置后可扫荡已通过的波次"));
        // sweepRewards_ is left alone on this path, because the state may already say that the
        // sweep is over while onSwept still has to show them.
        return;
    }
    sweepRewards_ = guardRewards(state.sweepstart(), state.sweepend());
    setButtonName("btn_sweep", seconds > 0 ? "立即完成" : "领取奖励");
    text("txt_sweep").setString(getLang(seconds > 0 ? "正在扫荡至第%d波" : "已扫荡至第%d波", state.sweepend()));
    if (seconds > 0) {
        // When the time is up this method runs again, finds no seconds left, and turns the button
        // from finishing at once to collecting the rewards.
        CCX::transformAsCountdownText(countdown, static_cast<double>(seconds), "HH:mm:ss", [this] { showSweep(); });
    }
}

void GuardOilfeildViewLogic::attack() {
    const GuardManage& guard = GuardManage::get();
    // The order decides which answer the player gets. A running sweep or a finished last wave
    // refuses outright, and only then does a lack of attempts lead to an offer, so no attempt is
    // sold that could not be used.
    if (guard.isSweeping()) return showTips(getLang(kSweeping));
    if (guard.checkStageMax()) return showTips(getLang("已达到最大波数"));
    if (guard.GuardData.challengecnt() <= 0) return offerPurchase(GuardPurchase::Attempt);
    postEvent(event::Battle_Enter{std::to_string(guard.GuardData.curstage()), BATTLE_TYPE_GUARD});
}

void GuardOilfeildViewLogic::sweep() {
    if (!GuardManage::get().canSweep()) return showTips(getLang("没有可以扫荡的波次"));
    GuardManage::get().requestSweep(GuardSweep::Start);
}

void GuardOilfeildViewLogic::finishSweep() {
    const std::int64_t price = guardSweepPrice(GuardManage::get().sweepSecondsLeft());
    // When finishing costs nothing, the request goes out without a question.
    if (price == 0) return GuardManage::get().requestSweep(GuardSweep::Finish);
    askToConfirm(getLang("是否花费%d钻石立即完成扫荡？", price), [price] {
        // The balance is checked when the player confirms, against the same price the question
        // named.
        if (canEnoughToPay({}, price)) GuardManage::get().requestSweep(GuardSweep::Finish);
    });
}

void GuardOilfeildViewLogic::reset() {
    const GuardManage& guard = GuardManage::get();
    if (guard.isSweeping()) return showTips(getLang(kSweeping));
    // On wave 1 there is nothing to reset, so this comes before the count and no reset is used up
    // or offered for sale.
    if (guard.GuardData.curstage() <= 1) return showTips(getLang("已经在第1波，无需重置"));
    if (guard.GuardData.resetcount() <= 0) return offerPurchase(GuardPurchase::Reset);
    askToConfirm(getLang("重置后将从第1波重新开始，确定要重置吗？"), [] { GuardManage::get().requestReset(); });
}

void GuardOilfeildViewLogic::offerPurchase(GuardPurchase what) {
    const pb::DseEnterGuard& state = GuardManage::get().GuardData;
    const bool attempt = what == GuardPurchase::Attempt;
    // The price of an attempt comes ready in the state, while that of a reset is worked out from
    // the number of resets already bought.
    const std::int64_t price = attempt ? state.costbuychallengecnt() : guardResetPrice(state.buyresetcount());
    askToConfirm(getLang("%s次数已用完，是否花费%d钻石购买一次？", getLang(attempt ? "挑战" : "重置"), price),
                 [what, price] {
                     if (canEnoughToPay({}, price)) GuardManage::get().requestPurchase(what);
                 });
}

void GuardOilfeildViewLogic::onSwept(const pb::DseGuardStage& reply) {
    // Failures of either request end here as well as a good start. After a failed finish the kept
    // rewards stay in place for another try.
    if (reply.res() != 0 || GuardSweep{reply.sweep()} == GuardSweep::Start) return report(reply.res(), "开始扫荡");
    // The exchange empties the list as it hands the rewards over, so a second reply does not show
    // them again.
    if (!sweepRewards_.empty()) open(route::AwardDetail{std::exchange(sweepRewards_, {})});
}

}  // namespace zorvy
