/*
 * Keeps the last data message of the limited challenge, the festival seven days, the power contest
 * and the server-open seven days, and answers questions about what is claimed. A data message
 * replaces its whole record and then posts an event, so listeners read the new state. Claim
 * replies for the first three only show a text and leave the record alone. Those of the
 * server-open seven days edit the record in place, as no fresh data follows them.
 */
#include "model/activity/EventActivities.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/ActivityEvents.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/Replies.h"
#include "protocol/expedition.pb.h"
#include "tables/SevenDayTables.h"

namespace zorvy {
namespace {

/// Only a result of 0 claims or buys on the seven days.
template <class Reply>
bool sevenDaysAgreed(const Reply& reply) {
    return !refused(reply.result(), {"注册时间不足", "vip等级不足", "钻石不足", "已购买", "不能领取", "已经领取过"});
}

/// The element at a position counted from 1, or null.
template <class Element>
Element* elementAt(google::protobuf::RepeatedPtrField<Element>* list, int position) {
    // Position 1 is index 0. A position of 0, a negative one or one past the end gives null, so
    // Mutable is not called out of range.
    return position >= 1 && position <= list->size() ? list->Mutable(position - 1) : nullptr;
}

}  // namespace

void EventActivities::init() {
    registerNetListener<pb::DseLimitFightData>([this](const pb::DseLimitFightData& data) {
        _challengeData = data;
        announceWithDots(event::LimitActivity_FightUpdate{});
    });
    registerNetListener<pb::DseGetLimitFight>([](const pb::DseGetLimitFight& reply) {
        if (succeeded(reply, {"id不存在", "未完成关卡", "已领取奖励", "超出限制日期"})) showTips(getLang("领奖成功"));
    });

    registerNetListener<pb::DseSevenDaysData>([this](const pb::DseSevenDaysData& data) {
        _sevenFestivalData = data;
        announceWithDots(event::LA_SevenFestivalData{});
    });
    registerNetListener<pb::DseSevenDays>([](const pb::DseSevenDays& reply) {
        if (!succeeded(reply, {"非法操作", "已领取", "20级才可以领取", "VIP等级不足", "活动关闭"})) return;
        showTips(getLang("领奖成功"));
    });

    registerNetListener<pb::DseFightCompetitionData>([this](const pb::DseFightCompetitionData& data) {
        _fightRankData = data;
        postEvent(event::Fight_Award_Update{});
    });
    registerNetListener<pb::DseFightCompetitionAward>([](const pb::DseFightCompetitionAward& reply) {
        showCodeText(reply.res(),
                     {"活动已结束", "未达条件无法领取", "已领取", "类型错误", "积分或排名不足", "未知错误"});
    });

    registerNetListener<pb::DseNewUserSevenData>([this](const pb::DseNewUserSevenData& data) {
        // The record is stored before the events go out, because the screens and the red marks
        // they refresh depend on it.
        _sevenDayDatas = data;
        postEvent(event::SevenDayDatas{});
        LimitActivityManager::get().setActClickList(ActivityType::TYPE_SEVENDAY_ACT);
        postEvent(event::UpdateLARedFlag{});
    });
    registerNetListener(&EventActivities::sevenDaySpecialAward);
    registerNetListener(&EventActivities::sevenDayShopBuy);

    registerNetListener<pb::DseExpeditionReset>([](const pb::DseExpeditionReset& reply) {
        if (succeeded(reply)) showTips(getLang("重置成功"));
    });
}

bool EventActivities::GetLimitFightIsGetData(int id) const {
    // This list holds the claimed ids themselves, unlike the list of cleared stages, where only
    // the length counts.
    return std::ranges::count(_challengeData.recvedlist(), id) > 0;
}

EventActivities::FestivalDay EventActivities::getSevenDayInfo(int day) const {
    if (!_sevenFestivalData) return {};
    return {flagAt(_sevenFestivalData->rewardlist(), day), flagAt(_sevenFestivalData->viprewardlist(), day)};
}

void EventActivities::setOneDayOut(int day) {
    if (day < 1) return;
    // Without a record an empty one is created, then both lists are padded with false up to the
    // day. For day 4, a list of true, false becomes true, false, false, false; a list that is long
    // enough stays unchanged.
    pb::DseSevenDaysData& flags = _sevenFestivalData ? *_sevenFestivalData : _sevenFestivalData.emplace();
    while (flags.rewardlist_size() < day) flags.add_rewardlist(false);
    while (flags.viprewardlist_size() < day) flags.add_viprewardlist(false);
}

bool EventActivities::isAward(int tab, int box) const {
    // The server sends every flag, false ones included: while it has sent no star flags, nothing is offered.
    if (!_fightRankData || _fightRankData->staraward().empty()) return true;
    // The tabs are numbered as in FightRank: power, stars, arena. An empty star list has already
    // answered for all three, and an unknown tab counts as claimed, so it offers nothing.
    switch (tab) {
        case 1: return flagAt(_fightRankData->poweraward(), box);
        case 2: return flagAt(_fightRankData->staraward(), box);
        case 3: return flagAt(_fightRankData->arenaaward(), box);
        default: return true;
    }
}

void EventActivities::sevenDaySpecialAward(const pb::DsegetSevenAward& reply) {
    if (!sevenDaysAgreed(reply)) return;
    markGoalClaimed(reply.eventid(), reply.indexnum());
    postEvent(event::UpdateLARedFlag{});
}

void EventActivities::markGoalClaimed(int eventId, int position) {
    const SevenDayEventTemplate* row = SevenDayEventTemplate::find(eventId);
    // The table row gives the day and the tab, the reply gives the place within the tab, all
    // counted from 1. With day 2, mark 1 and position 3 the goal is at indexes 1, 0 and 2. A miss
    // at one level makes the following ones null as well.
    auto* day = row ? elementAt(_sevenDayDatas.mutable_newssersevendate(), row->day) : nullptr;
    auto* tab = day ? elementAt(day->mutable_newsserseveninfo(), row->mark) : nullptr;
    auto* goal = tab ? elementAt(tab->mutable_newusersevendetail(), position) : nullptr;
    // The position comes from the reply and the path from the table, so the goal found must carry
    // the same event id; otherwise another goal would be marked as claimed.
    if (!goal || goal->eventid() != eventId) return;
    goal->set_getinfo(kGoalClaimed);
    postEvent(event::SevenDayGetRewardCallBack{row->day, row->mark, position, row->giftid});
}

void EventActivities::sevenDayShopBuy(const pb::DseBuySpecial& reply) {
    if (!sevenDaysAgreed(reply)) return;
    pb::NewUserSevenDate* day = elementAt(_sevenDayDatas.mutable_newssersevendate(), reply.buydays());
    // A day that the record does not hold changes nothing and shows no toast.
    if (!day) return;
    day->set_canbuyshop(false);
    showTips(getLang("购买成功"));
    postEvent(event::SevenDayBuyCallBack{reply.buydays()});
}

}  // namespace zorvy
