/*
 * Lists recharge totals with their gifts and sends a claim for the one pressed. The kind given at
 * construction selects the table, the model data, the event and the request; both tables are
 * reduced to the same Tier rows. onOpen prepares the formats and tiers, but the list is first
 * built in refresh, which runs when the activity's update event arrives. Amounts are compared in
 * tenths of a yuan and divided only for display.
 */
#include "screens/recharge/RechargeTiersViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/RechargeActivities.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "screens/recharge/RechargeParts.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr int kTenthsPerYuan = 10;

// Both tables share these field names. Table order is kept, and refresh relies on it when it looks
// for the next tier.
template <class Row>
std::vector<RechargeTiersViewLogic::Tier> tiersOf(const std::vector<const Row*>& rows) {
    std::vector<RechargeTiersViewLogic::Tier> tiers;
    for (const Row* row : rows) tiers.push_back({row->id, row->cashCount, row->reward});
    return tiers;
}

std::vector<RechargeTiersViewLogic::Tier> cumulativeTiers() {
    // The switch's parameter chooses which set of rows applies. Without it the ladder is empty.
    const std::optional<int> set = LimitActivityData::get().numericParameter(ActivityType::TYPE_RECHARGE_REBATE);
    if (!set) return {};
    return tiersOf(RechargeMannersTemplate::where(&RechargeMannersTemplate::gifttype, *set));
}

std::vector<RechargeTiersViewLogic::Tier> rebateTiers() {
    std::vector<const RechargeRewardTemplate*> rows;
    for (const RechargeRewardTemplate& row : RechargeRewardTemplate::all()) rows.push_back(&row);
    return tiersOf(rows);
}

}  // namespace

RechargeTiersViewLogic::RechargeTiersViewLogic(Kind kind)
    : ViewBaseLogic(kind == Kind::Cumulative ? "recharge/LimitActivity_Cumulativerecharge"
                                             : "recharge/LimitActivity_ChargeReturnView",
                    BASE_II_LYAER),
      kind_(kind) {}

int RechargeTiersViewLogic::type() const {
    return kind_ == Kind::Cumulative ? ActivityType::TYPE_RECHARGE_REBATE : ActivityType::TYPE_RECHARGE_RETURN;
}

// In tenths of a yuan, like cashCount, so the two can be compared directly.
int RechargeTiersViewLogic::total() const {
    const RechargeActivities& recharge = RechargeActivities::get();
    return kind_ == Kind::Cumulative ? recharge._rechargeRebateData.rechargemannerscount()
                                     : recharge._rechargeRewardData.rechargecount();
}

bool RechargeTiersViewLogic::isClaimed(int id) const {
    const RechargeActivities& recharge = RechargeActivities::get();
    return kind_ == Kind::Cumulative ? recharge.GetRechargeRebateRewardByID(id) : recharge.GetRechargeRewardByID(id);
}

void RechargeTiersViewLogic::initEventListener() {
    if (kind_ == Kind::Cumulative) {
        registerEventListener<event::LA_RechargeRebate_Update>([this] { refresh(); });
    } else {
        registerEventListener<event::LA_RechargeReward_Update>([this] { refresh(); });
    }
}

void RechargeTiersViewLogic::onOpen() {
    closeOnClick("Button_12");
    onClick("Button_charge", openRechargePage);
    // Both labels are read before anything writes to them: their texts are the formats, which tick
    // and refresh then replace with results.
    payFormat_ = text("Text_pay_num").getString();
    periodFormat_ = text("Text_time_2").getString();
    tiers_ = kind_ == Kind::Cumulative ? cumulativeTiers() : rebateTiers();
    // The rebate has no countdown; refresh writes its fixed period into the same label instead.
    if (kind_ == Kind::Cumulative) {
        tick();
        countdown_ = every(1, [this] { tick(); });
    }
}

void RechargeTiersViewLogic::tick() {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(type());
    // Zero seconds left still shows the view, though claim already refuses; it closes below zero.
    if (left < 0) {
        unschedule(countdown_);
        return closeView();
    }
    showTimeLeft(text("Text_time_2"), left);
}

void RechargeTiersViewLogic::refresh() {
    // Made on the first update and kept, so later updates refill the same list.
    if (!list_) {
        list_ = make<TableViewLogic<Tier>>(*this, "Panel_list", "recharge/LimitActivity_ChargeReturnNode",
                                           [this](ViewBaseLogic& row, const Tier& tier, int) { fillRow(row, tier); });
    }
    list_->reloadData(tiers_);
    // Finds the first tier that is not both claimed and reached. With tiers at 60, 300 and 980, a
    // total of 300 and only the first claimed, the list goes to the second. When every tier is
    // done it is not scrolled.
    const auto next = std::ranges::find_if(
        tiers_, [this](const Tier& tier) { return !isClaimed(tier.id) || total() < tier.cashCount; });
    if (next != tiers_.end()) list_->scrollForwardTo(static_cast<int>(next - tiers_.begin()));

    // Whole yuan: a total of 985 is shown as 98.
    const int yuan = total() / kTenthsPerYuan;
    if (kind_ == Kind::Cumulative) {
        text("Text_pay_num").setString(formatLang(payFormat_, yuan));
    } else {
        text("Text_pay_num").setString(getLang("%d元", yuan));
        // The rebate runs from midnight of the registration day, not from the moment of
        // registration.
        const std::int64_t start = LimitActivityManager::getToday0ClockTime(PlayerData::get().regtime);
        // One second less makes the end read as the last minute inside the window: an end at 00:00
        // is shown as 23:59 of the day before.
        showPeriod(text("Text_time_2"), periodFormat_, start, start + LimitActivityManager::TIME_RECHARGE_RETURN - 1);
    }
}

void RechargeTiersViewLogic::fillRow(ViewBaseLogic& row, const Tier& tier) const {
    fillIcons(row, "ProjectNode_", 4, giftRewards(tier.reward),
              kind_ == Kind::Cumulative ? GlowRule::Tiers : GlowRule::Rebate);
    row.text("Text_9").setString(getLang("累计充值%d元", tier.cashCount / kTenthsPerYuan));
    // The tier is captured by value, because the handler runs long after this reference is gone.
    row.onClick("Button_receive", [this, tier] { claim(tier); });
    const bool claimed = isClaimed(tier.id);
    row.node("Sprite_get").setVisible(claimed);
    row.button("Button_receive").setVisible(!claimed);
    // An unclaimed tier always shows its button, but it can be pressed only once the total is
    // reached. The Sprite_get mark takes its place after the claim.
    row.button("Button_receive").setEnabled(total() >= tier.cashCount);
}

// Checks everything again at the press, as time and totals move on after a row is filled. The end
// of the activity is reported first, a claimed tier is ignored silently, and a total that is too
// low gets a tip. The row changes with the next update event, not here.
void RechargeTiersViewLogic::claim(const Tier& tier) const {
    if (LimitActivityManager::get().GetLaCDByID(type()) <= 0) return showTips(getLang("活动已结束"));
    if (isClaimed(tier.id)) return;
    if (total() < tier.cashCount) return showTips(getLang("未满足条件"));
    if (kind_ == Kind::Cumulative) {
        pb::DceRechargeManners request;
        request.set_id(tier.id);
        sendRequest(request);
    } else {
        pb::DceRechargeReward request;
        request.set_id(tier.id);
        sendRequest(request);
    }
}

}  // namespace zorvy
