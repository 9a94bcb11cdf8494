/*
 * Shows the spending rebate as a list of tiers and sends the claims for them. Opening the view
 * copies the tiers and keeps the layout's texts as formats; an LA_ExpenseReward_Update event then
 * calls refresh, which builds the list on first use and reloads it. The spent total and the
 * claimed marks are read from SpendingActivities each time they are needed, so rows, scrolling and
 * claims judge by the same state.
 */
#include "screens/recharge/LA_ExpenseReturnViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/SpendingActivities.h"
#include "net/NetMessageSystem.h"
#include "screens/recharge/RechargeParts.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

bool isReached(const CostRewardTemplate& tier) {
    // Spending exactly the tier's amount is enough.
    return SpendingActivities::get()._expenseRewardData.costcount() >= tier.cashCount;
}

/// Tiers are numbered from 1 within the running version, as the server counts them.
void claim(int tier, const CostRewardTemplate& row) {
    // Stricter than tick, which keeps the view open at zero: in that last moment the list can
    // still be seen but a claim is refused.
    if (LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_CONSUMBER_REBATE) <= 0) {
        return showTips(getLang("活动已结束"));
    }
    // Checked again at the click, since the state may have changed after the row was drawn.
    if (SpendingActivities::get().GetExpenseRewardByID(tier) || !isReached(row)) return;
    pb::DceCostReward request;
    request.set_id(tier);
    sendRequest(request);
}

}  // namespace

LA_ExpenseReturnViewLogic::LA_ExpenseReturnViewLogic()
    : ViewBaseLogic("recharge/LimitActivity_ExpenseReturnView", BASE_II_LYAER) {}

void LA_ExpenseReturnViewLogic::initEventListener() {
    registerEventListener<event::LA_ExpenseReward_Update>([this] { refresh(); });
}

void LA_ExpenseReturnViewLogic::onOpen() {
    closeOnClick("Button_12");
    onClick("Button_charge", openRechargePage);
    const int version = LimitActivityData::get().getConsumberType();
    // A version other than 1 or 2 shows neither title.
    node("pic_title_2").setVisible(version == 1);
    node("pic_title").setVisible(version == 2);
    for (const CostRewardTemplate* tier : SpendingActivities::expenseTiers()) tiers_.push_back(*tier);
    // Both labels hold their own format in the layout. It must be read before tick and refresh
    // write to them, or the placeholders would be gone.
    countdownFormat_ = text("Text_time_2").getString();
    periodFormat_ = text("Text_time").getString();
    tick();
    countdown_ = every(1, [this] { tick(); });
}

void LA_ExpenseReturnViewLogic::tick() {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_CONSUMBER_REBATE);
    text("Text_time_2")
        .setString(
            formatLang(countdownFormat_, Time::gap(left, Time::GapForm::Short, Time::GapUnits::WordsWithMinutes)));
    if (left < 0) {
        unschedule(countdown_);
        closeView();
    }
}

// Relies on onOpen having filled `tiers_` and `periodFormat_`.
void LA_ExpenseReturnViewLogic::refresh() {
    if (!list_) {
        list_ = make<TableViewLogic<CostRewardTemplate, LA_ExpenseReturnNodeViewLogic>>(*this, "Panel_list");
    }
    list_->reloadData(tiers_, true);
    const SpendingActivities& spending = SpendingActivities::get();
    // Looks for the first tier that is not both reached and claimed. With tiers 1 and 2 claimed it
    // stops at tier 3, which is list index 2; when all are claimed no scroll is asked for.
    for (int tier = 1; tier <= std::ssize(tiers_); ++tier) {
        if (!isReached(tiers_[tier - 1]) || !spending.GetExpenseRewardByID(tier)) {
            list_->scrollForwardTo(tier - 1);
            break;
        }
    }
    if (const pb::FuncSwitchData* record =
            LimitActivityData::get().GetLimitActivityDataByID(ActivityType::TYPE_CONSUMBER_REBATE)) {
        showPeriod(text("Text_time"), periodFormat_, *record);
    }
    text("Text_pay_num").setString(std::to_string(spending._expenseRewardData.costcount()));
}

LA_ExpenseReturnNodeViewLogic::LA_ExpenseReturnNodeViewLogic()
    : ViewBaseLogic("recharge/LimitActivity_ExpenseReturnNode") {}

void LA_ExpenseReturnNodeViewLogic::UpdateInfo(const CostRewardTemplate& tier, int index) {
    ViewBaseLogic& row = *this;
    // The list counts from 0 and the server from 1.
    const int id = index + 1;
    fillIcons(row, "ProjectNode_", 4, giftRewards(tier.reward), GlowRule::Showcase);
    row.text("Text_9").setString(getLang("消费%d钻石", tier.cashCount));
    const bool claimed = SpendingActivities::get().GetExpenseRewardByID(id);
    Button& button = row.button("Button_receive");
    // The tier is captured by value, so the handler does not depend on the reference passed in
    // here.
    row.onClick(button, [id, tier] { claim(id, tier); });
    row.text("Text_btn").setString(getLang(claimed ? "已领取" : "领取"));
    button.setVisible(!claimed);
    // An unreached tier keeps a visible but disabled button; a claimed one swaps it for the stamp
    // below.
    button.setEnabled(!claimed && isReached(tier));
    row.node("sprite_get").setVisible(claimed);
}

}  // namespace zorvy
