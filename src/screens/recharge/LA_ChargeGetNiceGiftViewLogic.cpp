/*
 * Draws two ladders of recharge gifts on two tabs, and a notice for a recharge that has just been
 * counted. The steps, prices and points come from the gift table, while the counts come from the
 * server's message behind `tiers()`, which both screens read. The main screen opens with dashes
 * for the figures it awaits; events then fill in the counts and the points, choose a tab and
 * scroll to the player's place on the ladder. `initUI` must come before anything that fills a
 * figure, as it saves the label patterns and builds the list.
 */
#include "screens/recharge/LA_ChargeGetNiceGiftViewLogic.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/RechargeActivities.h"
#include "model/player/PropertyKey.h"
#include "routes/ActivityRoutes.h"
#include "routes/Router.h"
#include "screens/recharge/RechargeParts.h"
#include "tables/RewardTables.h"
#include "tables/ShipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// The values are compared with `rechargeGroup` in the table and with the message's `type()`, so
// they cannot be renumbered here alone. The prices shown come from the table, not from these
// names.
enum Group { Thirty = 1, HundredNinetyEight = 2 };
constexpr int kCellIcons = 4;
constexpr float kPopupRow = 528;
/// The featured ship's movement, over and over.
constexpr FrameRange RechargeGift_show{0, 375};

const pb::DseDailyRechargeData& tiers() {
    return RechargeActivities::get()._limitChargeGiftCaptain;
}

/// Gifts got so far of a tier; tab 1 shows the dearer one.
int countOf(int group) {
    return group == Thirty ? tiers().times30() : tiers().times98();
}

// Tabs and groups are numbered crosswise: tab 1 is group 2, and tab 2 is group 1. A tab number
// passed on as a group would show the other ladder.
int groupOfTab(int tab) {
    return tab == 1 ? HundredNinetyEight : Thirty;
}

// The first step speaks for the whole ladder, so the steps of a group must share one price. An
// empty group gives 0.
int priceOf(int group) {
    const std::vector<RechargeGiftTemplate> ladder = LA_ChargeGetNiceGiftViewLogic::ladderOf(group);
    return ladder.empty() ? 0 : ladder.front().rechargeprice;
}

int pointsOf(int group) {
    const std::vector<RechargeGiftTemplate> ladder = LA_ChargeGetNiceGiftViewLogic::ladderOf(group);
    return ladder.empty() ? 0 : ladder.front().score;
}

int lengthOf(int group) {
    return static_cast<int>(LA_ChargeGetNiceGiftViewLogic::ladderOf(group).size());
}

/// Gifts still to get of a ladder: none once the count has reached its end, never fewer.
std::int64_t leftOf(std::int64_t steps, std::int64_t got) {
    return std::max<std::int64_t>(0, steps - got);
}

void fillStep(ViewBaseLogic& cell, const RechargeGiftTemplate& step, int) {
    cell.text("Text_reward").setString(getLang("第%d笔", step.rechargeTime));
    fillIcons(cell, "ProjectNode_", kCellIcons, giftRewards(step.giftid), GlowRule::Showcase);
    // Until the message carries one of the counts, no step is marked as got. With a count of 3,
    // steps 1 to 3 are marked and step 4 is not.
    const bool known = tiers().has_times30() || tiers().has_times98();
    cell.node("Sprite_1").setVisible(known && step.rechargeTime <= countOf(step.rechargeGroup));
}

void showDescription(Label& label, int group, bool withoutCards) {
    const int price = priceOf(group);
    // Both patterns take the same four values in the same order: price, price tier, points and
    // number of steps. A translation or a new wording has to keep that order.
    const std::string pattern = withoutCards ? "每充值1笔%s元(%s，不含月卡)即可领取超值物品奖励\n和%s积分，限领%s次"
                                             : "每充值1笔%s元(%s)即可领取超值物品奖励\n和%s积分，限领%s次";
    // Terms and figures alike in white.
    CCX::transformTextWithKVs(
        label, BroadcastManager::formateContent(getLang(pattern), {},
                                                {std::to_string(price), getLang("仅限%d元档", price),
                                                 std::to_string(pointsOf(group)), std::to_string(lengthOf(group))}));
}

}  // namespace

LA_ChargeGetNiceGiftNode::LA_ChargeGetNiceGiftNode() : ViewBaseLogic("recharge/LimitActivity_ChargeGiftNode") {}

void LA_ChargeGetNiceGiftNode::UpdateInfo(const RechargeGiftTemplate& step, int index) {
    fillStep(*this, step, index);
}

std::vector<RechargeGiftTemplate> LA_ChargeGetNiceGiftViewLogic::ladderOf(int group) {
    std::vector<RechargeGiftTemplate> ladder;
    // Steps keep the order of the table and are not sorted. The notice looks up a gift by its
    // place in this list, so the table must hold a group's steps in rising order.
    for (const RechargeGiftTemplate& step : RechargeGiftTemplate::all()) {
        if (step.rechargeGroup == group) ladder.push_back(step);
    }
    return ladder;
}

LA_ChargeGetNiceGiftViewLogic::LA_ChargeGetNiceGiftViewLogic()
    : ViewBaseLogic("recharge/LimitActivity_ChargeGift", BASE_II_LYAER) {}

void LA_ChargeGetNiceGiftViewLogic::initEventListener() {
    registerEventListener<event::UpdataBaseChargeData>([this] {
        showCounts();
        // The cheaper tier's tab is chosen when that tier alone has gifts got: counts of 2 and 0
        // give tab 2, while 2 and 1 give tab 1. This replaces whatever tab the player had chosen.
        tab_ = tiers().times30() > 0 && tiers().times98() == 0 ? 2 : 1;
        showTab();
        list_->reloadData(ladderOfTab());
        offTbViewPos();
    });
    registerEventListener<event::UpdataScoreChargeData>([this] {
        text("Text_trade")
            .setString(formatLang(tradeFormat_, ExchangeActivities::get()._limitChargeGiftScoreCaptain.score));
    });
}

void LA_ChargeGetNiceGiftViewLogic::onOpen() {
    ExchangeActivities::requestBaseScoreData();
    initUI();
    Update();
}

void LA_ChargeGetNiceGiftViewLogic::initUI() {
    // Row 1 of the configuration holds the featured prize. Row 2 holds the ship, whose id serves
    // as picture name, table key and target of the tap.
    const RechargeConfigTemplate& featured = RechargeConfigTemplate::findOrBlank(1);
    Comp_ItemIconNode& prize = itemIcon(node("item_bg"));
    prize.UpdateInfo(featured.reward());
    prize.setAroundEffect(PropertyKey::isShowFxDrop(featured.reward()));

    const int shipId = RechargeConfigTemplate::findOrBlank(2).item;
    const TankDataTemplate& ship = TankDataTemplate::findOrBlank(shipId);
    image("pic_tank").setPicture(fmt::format("{}", shipId));
    text("Text_tank_name").setString(ship.name);
    onClick("pic_tank", [shipId] {
        postEvent(event::MenuOpt_OpenView{.name = MenuView::tank_showOne, .id = shipId, .bExist = false});
    });

    if (const pb::FuncSwitchData* record =
            LimitActivityData::get().GetLimitActivityDataByID(ActivityType::TYPE_GETGIFT_CHARGE)) {
        showPeriod(text("Text_time"), text("Text_time").getString(), *record);
    }
    closeOnClick("Button_close");
    onClick("Button_charge", openRechargePage);
    node("Button_trade").setVisible(canOpen<route::LA_ChargeGoToCredits>());
    onClick("Button_trade", [] { open(route::LA_ChargeGoToCredits{}); });
    onClick("touch_1", [this] { onSwitch(1); });
    onClick("touch_2", [this] { onSwitch(2); });
    onClick("CheckBox_1", [this] { onSwitch(1); });
    onClick("CheckBox_2", [this] { onSwitch(2); });
    list_ = make<TableViewLogic<RechargeGiftTemplate, LA_ChargeGetNiceGiftNode>>(*this, "Panel_list",
                                                                                 ListSettings{.gap = 4});
    showDescription(text("Text_charge_des_1"), HundredNinetyEight, false);
    showDescription(text("Text_charge_des_2"), Thirty, true);
    Label& dear = text("Text_39");
    // The label's own text is the pattern and is overwritten by the result, so this can run just
    // once for a view.
    dear.setString(formatLang(dear.getString(), priceOf(HundredNinetyEight)));
    Label& cheap = text("Text_40");
    cheap.setString(formatLang(cheap.getString(), priceOf(Thirty)));
    CCX::transformTextWithParams(text("Text_43"), getLang("充值第%s笔%s元好礼"),
                                 {{std::to_string(lengthOf(HundredNinetyEight)), {}, {}},
                                  {std::to_string(priceOf(HundredNinetyEight)), {}, {}}});
    // The count patterns are saved before the dashes replace them, since later updates need the
    // placeholders again.
    countFormat39_ = text("Text_39_count").getString();
    countFormat40_ = text("Text_40_count").getString();
    text("Text_39_count").setString(formatLang(countFormat39_, "-", "-"));
    text("Text_40_count").setString(formatLang(countFormat40_, "-", "-"));
    tradeFormat_ = text("Text_trade").getString();
    // The points wait for their reply, as the counts wait for the tiers.
    text("Text_trade").setString(formatLang(tradeFormat_, "-"));
    playByName(RechargeGift_show, true);
}

std::vector<RechargeGiftTemplate> LA_ChargeGetNiceGiftViewLogic::ladderOfTab() const {
    std::vector<RechargeGiftTemplate> ladder = ladderOf(groupOfTab(tab_));
    // The highest step comes first on the screen, which is why `offTbViewPos` counts from the end.
    std::ranges::reverse(ladder);
    return ladder;
}

void LA_ChargeGetNiceGiftViewLogic::Update() {
    showTab();
    list_->reloadData(ladderOfTab());
    showCounts();
    offTbViewPos();
}

void LA_ChargeGetNiceGiftViewLogic::showTab() {
    node("Text_charge_des_1").setVisible(tab_ == 1);
    node("Text_charge_des_2").setVisible(tab_ == 2);
    button("CheckBox_1").setSelected(tab_ == 1);
    button("CheckBox_2").setSelected(tab_ == 2);
}

void LA_ChargeGetNiceGiftViewLogic::showCounts() {
    // A count that the message lacks leaves its dashes standing, so that an unknown count is not
    // shown as zero gifts got. With 10 steps and 3 got, the label receives 7 and 10.
    if (tiers().has_times98()) {
        const int steps = lengthOf(HundredNinetyEight);
        text("Text_39_count").setString(formatLang(countFormat39_, leftOf(steps, tiers().times98()), steps));
    }
    if (tiers().has_times30()) {
        const int steps = lengthOf(Thirty);
        text("Text_40_count").setString(formatLang(countFormat40_, leftOf(steps, tiers().times30()), steps));
    }
}

void LA_ChargeGetNiceGiftViewLogic::onSwitch(int tab) {
    // A tap on the open tab leaves the list and its scroll position alone.
    if (tab == tab_) return;
    tab_ = tab;
    Update();
}

void LA_ChargeGetNiceGiftViewLogic::offTbViewPos() {
    const int group = groupOfTab(tab_);
    const int got = countOf(group);
    // In the reversed list, step n stands at index length - n. With 10 steps and 3 got, the next
    // gift is step 4 at index 6; the list scrolls to index 5, so one further step stays in view
    // before it.
    if (got > 0) list_->scrollForwardTo(lengthOf(group) - got - 2);
}

LA_ChargeGetNiceGiftFind::LA_ChargeGetNiceGiftFind()
    : ViewBaseLogic("recharge/LimitActivity_ChargeGiftLayer", SECOND_LYAER) {}

void LA_ChargeGetNiceGiftFind::onOpen() {
    node("Button_2").setVisible(false);
    closeOnClick("Button_3");
    // The icon places are hidden up front because the last check below may return without filling
    // them.
    for (int place = 1; place <= kCellIcons; ++place) node(fmt::format("ProjectNode_{}", place)).setVisible(false);
    const int group = tiers().type();
    // A type that is neither tier counts as 0 got, which also ends the method before a gift is
    // looked up.
    const int got = group == Thirty ? tiers().times30() : group == HundredNinetyEight ? tiers().times98() : 0;
    const std::vector<RechargeGiftTemplate> ladder = LA_ChargeGetNiceGiftViewLogic::ladderOf(group);
    // A gift of no known tier has no tier line to fill; its laid-out pattern is not shown either.
    const bool ofATier = group == Thirty || group == HundredNinetyEight;
    Label& tips = text("tips");
    tips.setVisible(ofATier);
    if (ofATier) tips.setString(formatLang(tips.getString(), priceOf(group), leftOf(std::ssize(ladder), got)));
    Label& diamonds = text("tips_Copy");
    diamonds.setString(formatLang(diamonds.getString(), tiers().cash()));
    // Counts start at 1 and the ladder at 0, so the third recharge shows `ladder[2]`. A count
    // outside the ladder has no gift to show.
    if (got < 1 || got > std::ssize(ladder)) return;
    fillIcons(*this, "ProjectNode_", kCellIcons, giftRewards(ladder[got - 1].giftid), GlowRule::Showcase, kPopupRow);
}

}  // namespace zorvy
