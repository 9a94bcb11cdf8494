/*
 * Shows the days of a recharge streak with their rewards, and a ship as the bonus for recharging
 * on all of them. `updateList` copies the number of paid days into `LimitActivityManager`,
 * rebuilds the rows and sets the bonus button; it runs on opening and after each update event.
 * `stateOf` works out from the shared day, the streak data and the last saved recharge time
 * whether a day can be claimed or paid. A timer renews the countdown each second and redraws the
 * rows when the date changes.
 */
#include "screens/recharge/LA_ContinusousChargeViewLogic.h"

#include "components/items/Comp_ItemIconNode.h"
#include "components/items/Tank_Big_Node.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/RechargeActivities.h"
#include "model/player/BagData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "screens/recharge/RechargeParts.h"
#include "screens/recharge/RechargeRules.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr int kDays = RechargeActivities::kStreakDays;
// `kBonus` is the id of the ship's row, the upper bound that parts the days from it, and the
// number of claims that means everything has been got.
constexpr int kBonus = RechargeActivities::kStreakBonus;

// A gift without rewards gives a blank `Reward`, so callers need no check of their own.
Reward firstRewardOf(int row) {
    const std::vector<Reward> rewards = giftRewards(RechargeEverydayTemplate::findOrBlank(row).giftId);
    return rewards.empty() ? Reward{} : rewards.front();
}

void claim(int id) {
    pb::DceRechargeEveryday request;
    request.set_id(id);
    sendRequest(request);
}

StreakDay stateOf(int day) {
    const RechargeActivities& streak = RechargeActivities::get();
    // `updateList` stores this day before it loads the rows; in the other order they would be
    // judged by the previous day.
    const int current = LimitActivityManager::get()._rechargeCurDay;
    // Stays empty when no recharge time was saved for the current day, which `streakDay` has to
    // tell apart from a date.
    std::optional<int> lastPaidOn;
    if (const std::optional<std::int64_t> saved = RechargeActivities::savedRechargeTime(current)) {
        lastPaidOn = Time::ToDay(*saved);
    }
    return streakDay(day, current, streak.GetIsRechargeEveryDay(day), streak.GetIsReward(day), lastPaidOn,
                     Time::ToDay(Time::getTime()));
}

void fillDay(ViewBaseLogic& cell, const RechargeEverydayTemplate& row, int) {
    const Reward reward = firstRewardOf(row.id);
    Comp_ItemIconNode& icon = itemIcon(cell.node("Node_5"));
    icon.UpdateInfo(reward);
    icon.setNameVisible(false);
    const DropInfo info = BagData::getDropInfo(reward);
    cell.text("Text_name").setString(info.name);
    cell.text("Text_name").setColor(PropertyKey::getColor(info.quality));
    cell.text("Text_desc").setString(info.desc);
    cell.text("img_day_new").setString(std::to_string(row.id));

    const StreakDay state = stateOf(row.id);
    const bool acts = state == StreakDay::Claimable || state == StreakDay::Payable;
    cell.node("Button_1").setVisible(acts);
    cell.text("Text_3").setString(getLang(state == StreakDay::Claimable ? "领取" : "充值"));
    cell.node("Sprite_isGet").setVisible(state == StreakDay::Claimed);
    cell.node("Sprite_isOverdue").setVisible(false);
    // The state is worked out again at the tap, as a payment or midnight may have come since the
    // cell was drawn. Just the id is captured, so nothing depends on the row's lifetime.
    cell.onClick("Button_1", [day = row.id] {
        if (stateOf(day) == StreakDay::Payable) return openRechargePage();
        if (LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_CONTINUSOUS_RECHARGE) <= 0) {
            return showTips(getLang("活动已结束"));
        }
        claim(day);
    });
}

}  // namespace

LA_ContinusousChargeNode::LA_ContinusousChargeNode() : ViewBaseLogic("recharge/LimitActivity_ContinusousChargeNode") {}

void LA_ContinusousChargeNode::UpdateInfo(const RechargeEverydayTemplate& row, int index) {
    fillDay(*this, row, index);
}

LA_ContinusousChargeViewLogic::LA_ContinusousChargeViewLogic()
    : ViewBaseLogic("recharge/LimitActivity_ContinusousChargeView", BASE_II_LYAER) {}

void LA_ContinusousChargeViewLogic::initEventListener() {
    registerEventListener<event::LA_EveryDayRecharge_Update>([this] { updateList(); });
}

void LA_ContinusousChargeViewLogic::onOpen() {
    closeOnClick("Button_2");
    closeOnClick("Button_3");
    // The bonus stays locked until `updateCanGet` has looked at the streak.
    button("Button_1").setEnabled(false);
    node("img_lingqu_new_1").setVisible(false);
    onClick("Button_1", [] {
        if (RechargeActivities::get().getRechargeDays() >= kDays) claim(kBonus);
    });
    // The ship card is drawn larger than the room the side panel gives it, so it is shrunk to the panel's width.
    Node& shipRoom = node("ProjectNode_1");
    Node& ship = openChild<Tank_Big_Node>(shipRoom, firstRewardOf(kBonus).id).getView();
    if (const Size card = ship.getContentSize(); card.width > shipRoom.getContentSize().width) {
        // A card 400 wide in a room of 300 is scaled by 0.75. If its anchor is at the left edge,
        // it moves 400 * 0.25 * 0.5 = 50 to the right; with a centred anchor it does not move.
        const float scale = shipRoom.getContentSize().width / card.width;
        const Vec2 anchor = ship.getAnchorPoint();
        ship.setScale(scale);
        // Shrinking about the anchor would move the card off the middle of its room; it is put back there.
        ship.setPosition({ship.getPosition().x + card.width * (1 - scale) * (0.5f - anchor.x),
                          ship.getPosition().y + card.height * (1 - scale) * (0.5f - anchor.y)});
    }
    // Saved before the first `tick`, which overwrites the label with the filled text.
    timeFormat_ = text("Text_time").getString();
    tick();
    every(1, [this] { tick(); });
    updateList();
}

void LA_ContinusousChargeViewLogic::onClose() {
    LimitActivityManager::get()._rechargeCurDay = 0;
}

void LA_ContinusousChargeViewLogic::tick() {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_CONTINUSOUS_RECHARGE);
    text("Text_time")
        .setString(formatLang(timeFormat_, Time::gap(left, Time::GapForm::Short, Time::GapUnits::WordsWithMinutes)));
    // The next day becomes payable on another date than the last paid one, and midnight brings no new state.
    if (const int today = Time::ToDay(Time::getTime()); today != shownOn_) {
        shownOn_ = today;
        // The first `tick` runs before `updateList` has built the list, so there may be nothing to
        // redraw yet.
        if (list_) list_->refresh();
    }
}

void LA_ContinusousChargeViewLogic::updateList() {
    const RechargeActivities& streak = RechargeActivities::get();
    const int paid = streak.getRechargeDays();
    LimitActivityManager::get()._rechargeCurDay = paid;
    // Counts the claimed entries, the ship's among them, so seven claimed days without the ship do
    // not end the activity.
    const bool allClaimed = std::ranges::count(streak._rechargeEverydayData.rewardlist(), true) == kBonus;
    if (paid == kDays && allClaimed) {
        // A negative countdown reads as ended wherever the time left is compared with 0, as in the
        // claim button above.
        LimitActivityManager::get().setLaCDByID(ActivityType::TYPE_CONTINUSOUS_RECHARGE, -1);
        return closeView();
    }
    if (!list_) {
        list_ = make<TableViewLogic<RechargeEverydayTemplate, LA_ContinusousChargeNode>>(*this, "Panel_listView");
    }
    std::vector<RechargeEverydayTemplate> days;
    for (const RechargeEverydayTemplate& row : RechargeEverydayTemplate::all()) {
        // The ship's row is left out of the list, as the side panel shows it.
        if (row.id < kBonus) days.push_back(row);
    }
    // Noted here so that the next `tick` does not draw the same date's rows a second time.
    shownOn_ = Time::ToDay(Time::getTime());
    list_->reloadData(std::move(days), true);
    int current = paid;
    // Once the latest paid day is claimed, the next one is of interest: with 3 paid and day 3
    // claimed, the list scrolls to index 3, the place of day 4. After the last day there is no
    // next one, so the value stops at `kDays`.
    if (streak.GetIsReward(current)) current = std::min(current + 1, kDays);
    if (current > 1) list_->scrollForwardTo(current - 1);
    updateCanGet();
}

// The button has three states: visible but locked while days are unpaid, open once all are paid,
// and replaced by the claimed mark when the ship has been got.
void LA_ContinusousChargeViewLogic::updateCanGet() {
    const RechargeActivities& streak = RechargeActivities::get();
    const bool allPaid = streak.getRechargeDays() == kDays;
    const bool bonusClaimed = allPaid && streak.GetIsReward(kBonus);
    node("img_lingqu_new_1").setVisible(bonusClaimed);
    button("Button_1").setVisible(!bonusClaimed);
    button("Button_1").setEnabled(allPaid && !bonusClaimed);
}

}  // namespace zorvy
