/*
 * Three screens that set up their texts and buttons once in onOpen and listen to no events. The
 * first two take their dates from the activity's switch record, and the third shows the icons of a
 * gift found through a table row.
 */
#include "screens/recharge/RechargeNoticeViews.h"

#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/MenuEvents.h"
#include "model/activity/LimitActivityData.h"
#include "screens/recharge/RechargeParts.h"
#include "tables/EventActivityTables.h"
#include "tables/RewardTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr int kFollowGiftRow = 60;
constexpr int kFollowGiftIcons = 3;
constexpr float kIconRow = 528;
constexpr std::string_view kGiftName = "00B050";

// May be null when there is no record for the type, so callers test it before reading the dates.
const pb::FuncSwitchData* recordOf(int type) {
    return LimitActivityData::get().GetLimitActivityDataByID(type);
}

void backHome() {
    postEvent(event::MenuOpt_BackHome{});
}

}  // namespace

LA_ChargeRebateViewLogic::LA_ChargeRebateViewLogic()
    : ViewBaseLogic("recharge/LimitActivity_ChargeRebateView", BASE_II_LYAER) {}

void LA_ChargeRebateViewLogic::onOpen() {
    onClick("Button_1", openRechargePage);
    closeOnClick("Button_2");
    onClick("btn_fanhuijidi", backHome);
    if (const pb::FuncSwitchData* record = recordOf(ActivityType::TYPE_CHARGE_REBATE)) {
        // The label's own text serves as the format and is then overwritten by the result, so this
        // can run once per opened view. Without a record the raw format stays on the screen.
        showPeriod(text("Text_2"), text("Text_2").getString(), *record);
    }
}

LA_RechargeFeastViewLogic::LA_RechargeFeastViewLogic()
    : ViewBaseLogic("recharge/Activity_rechargefeast", BASE_II_LYAER) {}

void LA_RechargeFeastViewLogic::onOpen() {
    // The recharge page is handed to closeView as a callback, unlike in the rebate notice, whose
    // button opens the page directly.
    onClick("go_recharge", [this] { closeView(openRechargePage); });
    closeOnClick("Button_Close");
    onClick("btn_fanhuijidi", backHome);
    if (const pb::FuncSwitchData* record = recordOf(ActivityType::TYPE_RECHARGE_FEAST)) {
        text("activtity_Time")
            .setString(Time::formatSec(record->start_time(), Time::DateForm::YearToDay) + getLang("开启"));
    }
}

LA_ConcernsGetGift::LA_ConcernsGetGift() : ViewBaseLogic("recharge/LimitActivity_WechatFocus", SECOND_LYAER) {}

void LA_ConcernsGetGift::onOpen() {
    closeOnClick("Button_3");
    CCX::transformTextWithKVs(
        text("tips_Copy"),
        BroadcastManager::formateContent(getLang("您可关注微信公众号[Tarnholm]-[福利活动]-[%s]，\n领取专属微信大礼包"),
                                         {std::string(kGiftName)}, {getLang("微信大礼包")}));
    std::vector<Reward> rewards;
    // The gift id is the second field of param, hence the size check before reading it. A missing
    // row or a short param leaves the rewards empty, and fillIcons then hides all three slots.
    if (const FuncswitchTemplate* row = FuncswitchTemplate::find(kFollowGiftRow); row && row->param.size() > 1) {
        rewards = giftRewards(static_cast<int>(toInteger(row->param[1]).value_or(0)));
    }
    // With three rewards the spacing is 528 / 4 = 132, which puts the icons at 132, 264 and 396.
    fillIcons(*this, "ProjectNode_", kFollowGiftIcons, rewards, GlowRule::Showcase, kIconRow);
}

}  // namespace zorvy
