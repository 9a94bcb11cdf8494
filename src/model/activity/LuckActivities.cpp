/*
 * Keeps the server's latest word on the draws and games of luck, and answers questions about it.
 * The listeners registered by init store each state message first and post an event afterwards, so
 * that screens and the dot rules of LimitActivityManager read the new state when they react.
 * Replies to a player's action are mostly passed on as events that carry a pointer to the reply,
 * and refusals are sorted out before a result is stored where the handler checks for them. The
 * getters derive due times, remaining shots and flip cards from the stored messages.
 */
#include "model/activity/LuckActivities.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/CaptainEvents.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/Replies.h"
#include "model/player/PlayerData.h"
#include "routes/BagRoutes.h"
#include "routes/RewardRoutes.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

// Tested before the refusal texts, since this result opens a view where equipment can be broken up
// instead of showing a tip.
constexpr int kPartStoreFull = 5;

void onDseRealArsenal(const pb::DseRealArsenal& reply) {
    if (reply.res() == kPartStoreFull) return openIfPresent(route::PartsViewBreakEquipCommon{});
    if (refused(reply.res(), {"无效操作", "低级物资不足，请去战役中获得", "钻石不足", "不在活动时间内"})) return;
    showTips(getLang("捐献成功"));
    postEvent(event::ArmorArsenal_Donate{&reply});
}

void onDseTurnover(const pb::DseTurnover& reply) {
    if (refused(reply.res(), {"活动未开启", "", "今日已翻过"})) return;
    // The success event is for the digit cards alone. On the last day, which holds the multiplier,
    // a successful flip posts nothing from here.
    if (LimitActivityManager::get()._turnOverCardCurDay < LimitActivityManager::_laTurnOverMaxDay) {
        postEvent(event::LimitActivity_TurnOver_Success{&reply});
    }
}

void onDseTurnoverReward(const pb::DseTurnoverReward& reply) {
    if (refused(reply.res(), {"活动未开启", "", "今日已领过", "本日未翻牌"})) return;
    openIfPresent(route::AwardDetail{{Reward{RewardKind::Gold, 0, reply.gold()}}});
}

}  // namespace

// Only registers listeners and requests nothing, so it has to run before the first replies are
// expected.
void LuckActivities::init() {
    listenToRankedDraws();
    listenToGames();
}

void LuckActivities::listenToRankedDraws() {
    registerNetListener<pb::DseLimitTankData>([this](const pb::DseLimitTankData& data) {
        // Stored before the announcement, because the dot rule works out the free draw from this
        // very record.
        _limitTankData = data;
        announceWithDots(event::LimitTank_Update{});
    });
    registerNetListener<pb::DseLimitTank>([this](const pb::DseLimitTank& reply) {
        _limitTank = reply;
        postEvent(event::LimitTank_Raffle{&reply});
    });
    registerNetListener<pb::DseLimitCaptainData>([this](const pb::DseLimitCaptainData& data) {
        _limitCaptainData = data;
        announceWithDots(event::UpdateLimitCaptain{});
    });
    registerNetListener<pb::DseLimitCaptain>([this](const pb::DseLimitCaptain& reply) {
        // Any refusal releases the open reveal, and keeps the last draw's points.
        if (reply.res() != 0) return postEvent(event::CaptainRecruitUnLock{});
        // Reached on success only. No event is posted here, so whoever shows the draw has to read
        // the stored reply.
        _limitCaptain = reply;
    });
    registerNetListener<pb::DseSlotMachineData>([this](const pb::DseSlotMachineData& data) {
        _superDobleFreeTimes = data.freetimes();
        announceWithDots(event::LimitActivity_Update_SuperDouble{});
    });
    registerNetListener<pb::DseWolvesDenData>([this](const pb::DseWolvesDenData& data) {
        // The daily number is used as the count of free tries left: above 0 it lights the dot.
        _wolfCaveFreeTimes = data.dailynum();
        postEvent(event::UpdateLARedFlag{});
    });
    registerNetListener<pb::DseAceCaptainData>([this](const pb::DseAceCaptainData& data) {
        _TrumpCaptainFreeTimes = data.freetimes();
        postEvent(event::UpdateLARedFlag{});
    });
    registerNetListener<pb::DseRealArsenalData>([this](const pb::DseRealArsenalData& data) {
        _arsenalData = data;
        announceWithDots(event::ArmorArsenal_Update{});
    });
    registerNetListener<pb::DseRealArsenal>(onDseRealArsenal);
    registerNetListener<pb::DseParadeData>([this](const pb::DseParadeData& data) {
        _paradeData = data;
        announceWithDots(event::ParadeTankUpdate{});
    });
}

void LuckActivities::listenToGames() {
    registerNetListener<pb::DseTankFireData>([this](const pb::DseTankFireData& data) {
        _openFireData = data;
        announceWithDots(event::OpenFireDataUpdate{});
    });
    registerNetListener<pb::DseLuckyWheelData>([this](const pb::DseLuckyWheelData& data) {
        _luckyWheelData = data;
        announceWithDots(event::LA_LuckyWheelUpdate{});
    });
    registerNetListener<pb::DseLuckyWheel>([this](const pb::DseLuckyWheel& reply) {
        // A refused spin leaves the last successful one in place and reports its code, so that the
        // screen hears of either outcome.
        if (refused(reply.res(), {"活动没开", "", "今日已经抽过该档", "充值数量不足"}))
            return postEvent(event::LA_LuckyWheelRefused{reply.res()});
        _luckyWheelReward = reply;
        postEvent(event::LA_LuckyWheelAction{&reply});
    });
    // The cat and the next-day gift further down have no case in getIsHaveReward, so their updates
    // post just their own events.
    registerNetListener<pb::DseLuckyCatData>([this](const pb::DseLuckyCatData& data) {
        _luckyCatData = data;
        postEvent(event::LA_LuckyCatData_Update{});
    });
    registerNetListener(&LuckActivities::onDseExchangeLuckyCat);
    registerNetListener<pb::DseTurnoverData>([this](const pb::DseTurnoverData& data) {
        _turnOverData = data;
        announceWithDots(event::LimitActivity_TurnOverUpdate{});
    });
    registerNetListener<pb::DseTurnover>(onDseTurnover);
    registerNetListener<pb::DseTurnoverReward>(onDseTurnoverReward);
    registerNetListener<pb::DseTomorrowGiveData>([this](const pb::DseTomorrowGiveData& data) {
        _thinksgbData = data;
        postEvent(event::ThinksgbInfoUpdate{});
    });
    registerNetListener<pb::DseTomorrowGive>(
        [](const pb::DseTomorrowGive& reply) { postEvent(event::ThinksgbUpdateSucc{&reply}); });
}

void LuckActivities::onDseExchangeLuckyCat(const pb::DseExchangeLuckyCat& reply) {
    // Returning here keeps the last successful take, which a refusal must not overwrite.
    if (reply.res() != 0) return postEvent(event::LA_LuckyCatRefused{reply.res()});
    _luckyCatExchangeData = reply;
    postEvent(event::LA_LuckyCatExchange{&reply});
}

std::int64_t LuckActivities::getLimitTankFreeTime() const {
    // If the last free draw was 70000 seconds ago, this gives -2000, meaning 2000 seconds to wait;
    // from 72000 seconds on it is 0 or more and the draw is due.
    return Time::getTime() - _limitTankData.lastfreetime() - kFreeDrawSeconds;
}

std::int64_t LuckActivities::getLimitCaptainFreeTime() const {
    return Time::getTime() - _limitCaptainData.lastfreetime() - kFreeDrawSeconds;
}

std::int64_t LuckActivities::getOpenFireVIPTimes() const {
    const std::int64_t allowed = VipTemplate::findOrBlank(PlayerData::get().viplevel).openfiretimes;
    // Without a reply nothing counts as fired and the full allowance is returned. An allowance of
    // 3 with 5 fired gives -2, so callers must compare with 0.
    return allowed - (_openFireData ? _openFireData->viptimes() : 0);
}

std::optional<pb::TurnoverCard> LuckActivities::GetTurnOverDataByDay(int day) const {
    // The final multiplier is not in the card list. It is put into a card of its own, so that
    // hasCardToFlip can read number and reward the same way on any day.
    if (day >= LimitActivityManager::_laTurnOverMaxDay) {
        pb::TurnoverCard last;
        last.set_number(_turnOverData.finalrewardnum());
        last.set_reward(_turnOverData.finalreward());
        return last;
    }
    // Day 0 occurs at the moment the activity starts, and the list may be shorter than the days
    // passed. Days count from 1 and entries from 0, so day 3 is entry 2.
    if (day < 1 || day > _turnOverData.cardlist_size()) return std::nullopt;
    return _turnOverData.cardlist(day - 1);
}

bool LuckActivities::isWheelTierDrawn(int tier) const {
    // The list holds the ids of the tiers already drawn; an empty one means that none has been.
    return std::ranges::count(_luckyWheelData.luckywheellist(), tier) > 0;
}

}  // namespace zorvy
