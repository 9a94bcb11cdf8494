/*
 * Runs the seven-day recharge screen: the gift for today's recharge, seven chests, a progress bar
 * and a countdown. Opening the view binds the buttons and hides what depends on server state; an
 * EveryDayChargeData event then paints buttons, chests and bar through updateViewByData. Both
 * kinds of claim go out through claim(), which remembers what was asked, and dayChargeCallback
 * turns the reply into an error text or a reward panel. The gift lists are read from the tables,
 * so they can be shown before a state arrives.
 */
#include "screens/recharge/LA_DailyRechargeViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/LimitActivityEvents.h"
#include "engine/widgets/ProgressBar.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/Replies.h"
#include "net/NetMessageSystem.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "routes/WelfareRoutes.h"
#include "screens/recharge/RechargeParts.h"
#include "tables/ProductTables.h"
#include "tables/RechargeActivityTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr int kDays = 7;
constexpr int kTopCheapProduct = 5;  ///< products up to this one are named by their own price
constexpr int kDearestProduct = 6;

/// The rows of GiftDataTemplate from one index to another that are in use.
std::vector<Reward> giftRows(int first, int last) {
    std::vector<Reward> rewards;
    // Both ends are included: 3 to 5 looks up three rows. A missing index is skipped without
    // ending the walk, and a `last` below `first` gives an empty list.
    for (int index = first; index <= last; ++index) {
        const GiftDataTemplate* row = GiftDataTemplate::find(index);
        if (row && row->use) rewards.push_back(row->reward());
    }
    return rewards;
}

void openRechargeView() {
    openRechargePage();
}

// The gift for today's recharge is read from row 1 whatever the day, through its second pair of
// bounds; the first pair belongs to the chests.
std::vector<Reward> getCurGiftData() {
    const EverydaychargeTemplate& day = EverydaychargeTemplate::findOrBlank(1);
    return giftRows(day.beginid2, day.endid2);
}

std::vector<Reward> getDayGiftData(int day) {
    const EverydaychargeTemplate& row = EverydaychargeTemplate::findOrBlank(day);
    return giftRows(row.beginid1, row.endid1);
}

/// The description names the price of the product that the switch's `para` gives: its own up to the fifth, and the
/// dearest from the sixth on. Any other `para` leaves the layout's text.
std::optional<std::string> description() {
    const std::vector<std::string> fields = switchFields(ActivityType::TYPE_DAILY_RECHARGE);
    const std::optional<std::int64_t> product = fields.empty() ? std::nullopt : toInteger(fields[0]);
    if (!product) return std::nullopt;
    // A `para` of 8 still quotes product 6, with the second wording; a `para` of 3 falls through
    // and quotes product 3 with the first.
    if (*product >= kDearestProduct) {
        return getLang("everyDay_recharge_2", CashDataTemplate::findOrBlank(kDearestProduct).sale);
    }
    // The range test comes before the cast, so a 64-bit value that does not fit an int is never
    // narrowed. Zero and negative values end up here too and give no text.
    const CashDataTemplate* row =
        *product >= 1 && *product <= kTopCheapProduct ? CashDataTemplate::find(static_cast<int>(*product)) : nullptr;
    if (!row) return std::nullopt;
    return getLang("everyDay_recharge_1", row->sale);
}

}  // namespace

LA_DailyRechargeViewLogic::LA_DailyRechargeViewLogic()
    : ViewBaseLogic("recharge/LimitActivity_Dailyrecharge", BASE_II_LYAER) {}

void LA_DailyRechargeViewLogic::initEventListener() {
    registerEventListener<event::EveryDayChargeData>(
        [this](const event::EveryDayChargeData& news) { updateViewByData(*news.reply); });
    registerEventListener<event::EveryDayChargeCallback>(
        [this](const event::EveryDayChargeCallback& news) { dayChargeCallback(*news.reply); });
}

void LA_DailyRechargeViewLogic::onOpen() {
    closeOnClick("btn_close");
    // Which of these applies is unknown until a state arrives, so none may show before
    // updateViewByData has chosen.
    for (const char* name : {"btn_chongzhi", "btn_lingqu", "img_yilingqu"}) node(name).setVisible(false);
    onClick("btn_chongzhi", openRechargeView);
    onClick("btn_lingqu", [this] { claim(1, 0); });
    // Called once directly so that the label is right during the first second, before the timer
    // fires.
    tick();
    countdown_ = every(1, [this] { tick(); });
    for (int day = 1; day <= kDays; ++day) {
        for (const std::string& name : {fmt::format("img_baoxiang{}_1", day), fmt::format("img_baoxiang{}_2", day),
                                        fmt::format("img_baoxiang{}_3", day), fmt::format("img_light{}", day)}) {
            node(name).setVisible(false);
        }
        // Look 1 is the locked chest, so a click previews its gifts; look 2 can be claimed and
        // sends the day. Look 3, already claimed, gets no handler.
        onClick(fmt::format("img_baoxiang{}_1", day), [day] { open(route::RewardPreview{getDayGiftData(day)}); });
        onClick(fmt::format("img_baoxiang{}_2", day), [this, day] { claim(2, day); });
    }
    if (const std::optional<std::string> about = description()) text("txt_miaoshu1").setString(*about);
    fillIcons(*this, "ProjectNode_", 4, getCurGiftData(), GlowRule::Rebate);
    play(true);
}

void LA_DailyRechargeViewLogic::tick() {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_DAILY_RECHARGE);
    // Zero still counts as running; the view closes once the value drops below it. The timer is
    // stopped first so that it cannot close the view again.
    if (left < 0) {
        unschedule(countdown_);
        return closeView();
    }
    showTimeLeft(text("txt_time"), left);
}

void LA_DailyRechargeViewLogic::updateViewByData(const pb::DseEveryDayChargeData& state) {
    node("btn_chongzhi").setVisible(false);
    Button& claimButton = button("btn_lingqu");
    claimButton.setVisible(false);
    // Tested before `todaycharge`, so a day that is both recharged and claimed shows the greyed
    // button.
    if (state.todayisaward()) {
        claimButton.setVisible(true);
        setButtonName("btn_lingqu", "已领取");
        claimButton.setEnabled(false);
        claimButton.setBright(false);
    } else if (state.todaycharge()) {
        claimButton.setVisible(true);
        setButtonName("btn_lingqu", "领 取");
        // The button may have been disabled by an earlier state, so both flags are set back
        // explicitly.
        claimButton.setEnabled(true);
        claimButton.setBright(true);
    } else {
        node("btn_chongzhi").setVisible(true);
    }

    int reached = 0;
    // A day past the end of the list has no record, so its box is locked.
    for (int day = 1; day <= kDays; ++day) {
        const pb::HisEveryDayChargeData& chest =
            day <= state.hisdata_size() ? state.hisdata(day - 1) : pb::HisEveryDayChargeData::default_instance();
        for (int look = 1; look <= 3; ++look) node(fmt::format("img_baoxiang{}_{}", day, look)).setVisible(false);
        // A claimed chest wins over a claimable one if both flags are set.
        const int look = chest.isreward() ? 3 : chest.canreward() ? 2 : 1;
        node(fmt::format("img_baoxiang{}_{}", day, look)).setVisible(true);
        node(fmt::format("img_light{}", day)).setVisible(look == 2);
        // Keeps the highest day that is claimable or claimed; locked days before it do not hold
        // the bar back.
        if (look != 1) reached = day;
    }
    // Seven chests have six gaps between them: day 4 gives 50, day 7 gives 100. With no day
    // reached the product is negative, and the max turns it into 0.
    node<ProgressBar>("lb_1").setPercent(std::max(0.f, 100.f / 6 * static_cast<float>(reached - 1)));
}

void LA_DailyRechargeViewLogic::claim(int type, int day) {
    askedType_ = type;
    askedDay_ = day;
    pb::DceEveryDayCharge request;
    request.set_type(type);
    request.set_getdays(day);
    sendRequest(request);
}

void LA_DailyRechargeViewLogic::dayChargeCallback(const pb::DseEveryDayCharge& reply) const {
    if (reply.res() != 0) return showCodeText(reply.res(), {"非法id", "无法领取", "已经领取过"});
    // The fields are tested for presence because an absent protobuf number reads as 0, which would
    // pass for a real answer.
    const int type = reply.has_type() ? reply.type() : askedType_;
    const int day = reply.has_getdays() ? reply.getdays() : askedDay_;
    // Type 1 is the gift for today's recharge and takes row 1, as its icons do; other types look
    // up the chest's own day.
    const int gift = type == 1 ? EverydaychargeTemplate::findOrBlank(1).chargegift
                               : EverydaychargeTemplate::findOrBlank(day).awardid;
    open(route::ActivityRewardInfoPanel{.actID = gift, .isGift = true});
}

}  // namespace zorvy
