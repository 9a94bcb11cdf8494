/*
 * Merges the server's flags into one message, derives the menu from them and answers the replies
 * to claims with tips, panels and events. A claim's reply does not touch the flags; they change
 * when a message of flags arrives, which also tells the screens to refresh. What a claim handler
 * sees through isListed therefore depends on the flags merged so far.
 */
#include "model/activity/ActivityData.h"

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/ActivityEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/SocialEvents.h"
#include "model/activity/ActivityManager.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/Replies.h"
#include "model/player/PlayerData.h"
#include "protocol/system.pb.h"
#include "routes/WelfareRoutes.h"
#include "tables/RewardTables.h"
#include "tables/WelfareTables.h"

namespace zorvy {
namespace {

// The order here is the order in the menu. An id must stand here to be shown, and isListed can
// still hide it.
constexpr int kMenuOrder[] = {
    WelfareId::TYPE_SUPER_MONTH_CARD, WelfareId::TYPE_NOONOIL,      WelfareId::TYPE_STARTSERVER,
    WelfareId::TYPE_VIPREWARD,        WelfareId::TYPE_SIGNINREWARD, WelfareId::TYPE_MONTHLYSIGNIN,
    WelfareId::TYPE_LEVELREWARD,      WelfareId::TYPE_GROWUP,       WelfareId::TYPE_EVALUATE,
    WelfareId::TYPE_INVITEFRIEND,
};

constexpr int kPlanNeedsDiamonds = 3;

void openRewardPanel(int id) {
    openIfPresent(route::ActivityRewardInfoPanel{.actID = id});
}

void showMonthReward() {
    const MonthSignInTemplate* day = ActivityManager::GetSignMonthDayRewardData();
    if (!day) return;
    const bool doubled = ActivityManager::get()._isVipDouble == ActivityManager::MonthClaim::Normal;
    // A row with a count of 0 is treated as one piece, so it shows 1, or 2 when doubled.
    const int count = std::max(day->Item_num, 1) * (doubled ? 2 : 1);
    std::string text = ActivityManager::signMonthReward(*day).name;
    if (count > 1) {
        // Kinds with a reward table read as name, x and count, the others as count and then name.
        // A single piece shows its name alone.
        text = tableOfRewardKind(day->type) ? fmt::format("{}x{}", text, count) : fmt::format("{}{}", count, text);
    }
    showTips(getLang("恭喜您获得了%s", text));
}

void showGrowUpReward() {
    // The exchange empties the pending claim as it reads it, so a second reply can't show the same
    // diamonds again. With no claim pending, nothing is shown.
    if (const auto claim = std::exchange(ActivityManager::get().TakeGrowUpRewardData, std::nullopt)) {
        showTips(getLang("获得%s钻石", claim->cash));
    }
}

void onDseBuyGrowUp(const pb::DseBuyGrowUp& reply) {
    if (succeeded(reply, {"已经购买", "vip等级不足"})) showTips(getLang("购买成功"));
    if (reply.res() == kPlanNeedsDiamonds) showPayDlg();
}

// A negative result does nothing: neither the tip nor the closing of the view follows.
void onDseFiveStarJudge(const pb::DseFiveStarJudge& reply) {
    if (reply.res() > 0) return showTips(getLang("已领过"));
    if (reply.res() == 0) postEvent(event::Activity_CloseView{});
}

void onDseRecruitRet(const pb::DseRecruitRet& reply) {
    showCodeText(reply.ret(), {"绑定成功", "账号已绑定", "账号未绑定", "绑定账号已满", "邀请码无效", "积分兑换成功",
                               "积分不足", "已兑换完", "领取邀请礼包成功", "邀请礼包已领取", "openid无效"});
}

}  // namespace

void ActivityData::init() {
    registerNetListener(&ActivityData::onDseActivityData);
    registerNetListener(&ActivityData::onDseActivity);
    registerNetListener<pb::DseBuyGrowUp>(onDseBuyGrowUp);
    registerNetListener<pb::DseFiveStarJudge>(onDseFiveStarJudge);
    registerNetListener(&ActivityData::onDseRecruitData);
    registerNetListener<pb::DseRecruitRet>(onDseRecruitRet);
    // The flags include daily ones, such as start_today, so they are fetched again when the day
    // changes.
    registerEventListener<event::Another_Day>([this] { reqInitData(); });
}

void ActivityData::reqInitData() {
    sendRequest(pb::DceActivityData{});
}

std::vector<ActivityData::Entry> ActivityData::GetActivityList() const {
    std::vector<Entry> entries;
    for (const int id : kMenuOrder) {
        if (isListed(id)) entries.push_back({id, getLang(fmt::format("activity_title_{}", id))});
    }
    return entries;
}

bool ActivityData::isListed(int id) const {
    const PlayerData& player = PlayerData::get();
    switch (id) {
        // With 29 days received the entry is still listed; the 30th removes it.
        case TYPE_STARTSERVER: return _dataFlag.start_received_days() < kStartServerDays;
        case TYPE_VIPREWARD: return player.viplevel > 0;
        case TYPE_SIGNINREWARD: return player.level >= kSignInLevel;
        case TYPE_LEVELREWARD: return ActivityManager::nextRewardLevel().has_value();
        // The size stands for the number of payouts taken, so the list must not hold one twice.
        // Appending 1, 2, 3 to a saved 1, 2 would count five and could hide the entry too early.
        case TYPE_GROWUP: return _dataFlag.growup_received_size() < GrowUpPlanTemplate::rowCount();
        // Keeps the entry out of the menu although kMenuOrder names it.
        case TYPE_EVALUATE: return false;
        case TYPE_INVITEFRIEND: return invitationsOpened_ && player.level >= kInviteLevel;
        // The month card, the oil and the monthly sign-in have no condition, which is why the menu
        // can't be empty.
        default: return true;
    }
}

void ActivityData::onOpenInviteFriend() {
    // The flag is only ever raised, so a switch that closes later does not remove the entry.
    if (LimitActivityData::get().GetLimitActivityDataByGroup(SwitchGroup::InviteFriend)) invitationsOpened_ = true;
}

std::vector<const MonthSignInTemplate*> ActivityData::GetSignMonthData(int month) {
    return MonthSignInTemplate::where(&MonthSignInTemplate::month, month);
}

std::vector<const GiftDataTemplate*> ActivityData::GetSignSevenData(int giftId) {
    return GiftDataTemplate::group(giftId);
}

int ActivityData::getInviteFriendIndex() const {
    for (const InvitersPointsRewardTemplate& reward : InvitersPointsRewardTemplate::all()) {
        // Index 0 is the answer for "none left", so a row with that id must not be returned as a
        // reward.
        if (reward.id > 0 && !isInviteFriendHasGet(reward.id)) return reward.id;
    }
    return 0;
}

void ActivityData::onDseActivityData(const pb::DseActivityData& flags) {
    logDebug("DseActivityData {}", flags.ShortDebugString());
    // Merging would append to the list, which a message always carries whole.
    if (flags.growup_received_size() > 0) _dataFlag.clear_growup_received();
    // The merge keeps the fields that this message leaves out, so a partial update does not reset
    // the rest.
    _dataFlag.MergeFrom(flags);
    postEvent(event::Activity_UpdateDetailData{});
    postEvent(event::Activity_Icon_Redpoint{ActivityType::TYPE_GET_REWARDS, ActivityManager::checkRechargeRange()});
}

void ActivityData::onDseActivity(const pb::DseActivity& reply) {
    // A refused claim ends here, before any event or panel.
    if (refused(reply.res(), {"已领取", "操作异常", "等级不足", "未充值", "未知活动类型", "未购买"})) return;
    // The event carries the address of this handler's reply, so a listener must not keep the
    // pointer.
    postEvent(event::Activity_Update{reply.id(), &reply});
    switch (reply.id()) {
        case TYPE_MONTHLYSIGNIN: return showMonthReward();
        case TYPE_NOONOIL:
        case TYPE_EVENINGOIL:
        case TYPE_LATE_NIGHTOIL: return showTips(getLang("领取成功"));
        case TYPE_STARTSERVER: return afterStartServerClaim();
        case TYPE_LEVELREWARD: return afterLevelClaim();
        case TYPE_GROWUP: return showGrowUpReward();
        case kLoginShipGift: showTips(getLang("领取成功")); return postEvent(event::Activity_LoginReward_Close{});
        case kLoginVipGift: return postEvent(event::Activity_GiveVip_Update{});
        default: return openRewardPanel(reply.id());
    }
}

void ActivityData::afterStartServerClaim() const {
    openRewardPanel(TYPE_STARTSERVER);
    // While days remain the menu stays on this entry. After the last one the entry is gone, and
    // the first listed successor is chosen; the monthly sign-in is always listed, so the loop
    // finds one.
    if (isListed(TYPE_STARTSERVER)) return;
    for (const int next : {TYPE_VIPREWARD, TYPE_SIGNINREWARD, TYPE_MONTHLYSIGNIN}) {
        if (isListed(next)) return postEvent(event::Activity_UpdateByID{next});
    }
}

void ActivityData::afterLevelClaim() const {
    if (isListed(TYPE_LEVELREWARD)) return openRewardPanel(TYPE_LEVELREWARD);
    // With the last rung claimed, the entry leaves the menu. The view is told to close, and the
    // reward panel travels along as a callback for the receiver to run.
    postEvent(event::Activity_CloseView{[] { openRewardPanel(TYPE_LEVELREWARD); }});
}

void ActivityData::onDseRecruitData(const pb::DseRecruitData& invitations) {
    invitations_ = invitations;
    // The invitation data is replaced whole, but this set only grows: a reward once reported as
    // exchanged stays so even if a later message omits it.
    exchanged_.insert(invitations.exchanges().begin(), invitations.exchanges().end());
    postEvent(event::InviteFriendUpdate{});
    postEvent(event::Activity_UpdateDetailData{});
}

}  // namespace zorvy
