// The luck activities: the lucky wheel, the lucky cat, the daily diamond flip and the slot machine.

#include <algorithm>

#include "protocol/activity_luck.pb.h"
#include "protocol/func_switch.pb.h"
#include "tables/LuckActivityTables.h"
#include "tables/ProductTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"
#include "tools/sandbox/features/Recharge.h"

namespace zorvy::sandbox {
namespace {

enum Group { DiamondFlip = 2, LuckyCat = 10, LuckyWheel = 12 };

// What the veteran has recharged, in tenths: the bronze and silver tiers are open, the gold one is not.
constexpr int kVeteranRecharged = 600;

const pb::FuncSwitchData* openRecord(int group) {
    for (const pb::FuncSwitchData& record : saved<pb::DseFuncSwitch>().funcswitch()) {
        if (record.enable() && record.group() == group && record.start_time() <= now() && now() <= record.end_time())
            return &record;
    }
    return nullptr;
}

bool running(int group) {
    return openRecord(group) != nullptr;
}

// The lucky wheel.

const LuckyWheelRewardTemplate* wheelTier(int tier) {
    for (const LuckyWheelRewardTemplate& row : LuckyWheelRewardTemplate::all()) {
        if (row.id == tier) return &row;
    }
    return nullptr;
}

int spinWheel(const pb::DceLuckyWheel& request, pb::DseLuckyWheel& reply) {
    enum Refusal { NotOpen = 1, SpunToday = 3, TooLittleRecharged = 4 };
    if (!running(LuckyWheel)) return NotOpen;
    pb::DseLuckyWheelData& wheel = saved<pb::DseLuckyWheelData>();
    const LuckyWheelRewardTemplate* tier = wheelTier(request.type());
    if (!tier || wheel.rechargecount() < tier->rechargeCount) return TooLittleRecharged;
    if (std::ranges::count(wheel.luckywheellist(), request.type()) > 0) return SpunToday;
    const Rewards prizes = dropRewards(tier->dropid);
    if (prizes.empty()) return NotOpen;
    // The prizes come round in turn, day by day.
    const Reward& prize = prizes[static_cast<std::size_t>(dayNumber() + request.type()) % prizes.size()];
    wheel.add_luckywheellist(request.type());
    giveAll({prize}, *reply.mutable_droplist());
    return 0;
}

// The lucky cat.

int exchangeWithCat(const pb::DceExchangeLuckyCat&, pb::DseExchangeLuckyCat& reply) {
    enum Refusal { NotOpen = 1, AllMade = 2, TooFewDiamonds = 3 };
    constexpr int kExchanges = 10;
    constexpr int kPerTenThousand = 10000;
    if (!running(LuckyCat)) return NotOpen;
    pb::DseLuckyCatData& cat = saved<pb::DseLuckyCatData>();
    if (cat.lastindex() >= kExchanges) return AllMade;
    const int index = cat.lastindex() + 1;
    const LuckycatTemplate* row = nullptr;
    for (const LuckycatTemplate& exchange : LuckycatTemplate::all()) {
        if (exchange.ID == index) row = &exchange;
    }
    if (!row) return AllMade;
    if (!pay(diamonds(row->cost))) return TooFewDiamonds;
    // The middle of the row's bounds, which are in ten-thousandths of the cost.
    const int won = static_cast<int>(static_cast<std::int64_t>(row->cost) * (row->rewardmin + row->rewardmax) / 2 /
                                     kPerTenThousand);
    give(diamonds(won));
    cat.set_lastindex(index);
    cat.set_lastcash(won);
    reply.set_index(index);
    reply.set_getcash(won);
    return 0;
}

// The daily diamond flip.

constexpr int kFlipDays = 8;
constexpr int kDiamondsPerPoint = 8;

/// The day of the activity as the client counts it: the first day ends 86400 s after the start.
int flipDay(const pb::FuncSwitchData& record) {
    return static_cast<int>((now() - record.start_time() + kDay - 1) / kDay);
}

int flipDays(const pb::FuncSwitchData& record) {
    return static_cast<int>((record.end_time() - record.start_time() + kDay - 1) / kDay);
}

pb::DseTurnoverData& flipState() {
    pb::DseTurnoverData& state = saved<pb::DseTurnoverData>();
    while (state.cardlist_size() < kFlipDays - 1) state.add_cardlist()->set_number(-1);
    if (!state.has_finalrewardnum()) state.set_finalrewardnum(-1);
    return state;
}

int flip(const pb::DceTurnover&, pb::DseTurnover& reply) {
    enum Refusal { NotOpen = 1, FlippedToday = 3 };
    const pb::FuncSwitchData* record = openRecord(DiamondFlip);
    if (!record) return NotOpen;
    const int day = flipDay(*record);
    if (day < 1 || day > kFlipDays) return NotOpen;
    pb::DseTurnoverData& state = flipState();
    // The digits and the multiplier follow from the day, so that a journey knows them.
    const int drawn = day < kFlipDays ? (day * 3 + 2) % 10 : 2 + day % 3;
    if (day == kFlipDays) {
        if (state.finalrewardnum() > 0) return FlippedToday;
        state.set_finalrewardnum(drawn);
    } else {
        pb::TurnoverCard& card = *state.mutable_cardlist(day - 1);
        if (card.reward()) return FlippedToday;
        card.set_number(drawn);
        card.set_reward(true);
        give(diamonds(drawn * kDiamondsPerPoint));
    }
    reply.set_num(drawn);
    return 0;
}

int claimFlipPrize(const pb::DceTurnoverReward&, pb::DseTurnoverReward& reply) {
    enum Refusal { NotOpen = 1, Claimed = 3, NotFlipped = 4 };
    const pb::FuncSwitchData* record = openRecord(DiamondFlip);
    if (!record || flipDay(*record) < flipDays(*record)) return NotOpen;
    pb::DseTurnoverData& state = flipState();
    if (state.finalreward()) return Claimed;
    if (state.finalrewardnum() <= 0) return NotFlipped;
    std::string digits;
    for (const pb::TurnoverCard& card : state.cardlist()) {
        if (card.number() >= 0) digits.insert(0, std::to_string(card.number()));
    }
    const std::int64_t gold = (digits.empty() ? 0 : std::stoll(digits)) * state.finalrewardnum();
    state.set_finalreward(true);
    give({RewardKind::Gold, 0, gold});
    reply.set_gold(static_cast<int>(gold));
    return 0;
}

/// The wheel's tiers open with what the player recharges while it runs, counted in tenths of a yuan.
void countForTheWheel(const CashDataTemplate& product) {
    constexpr int kTenthsPerYuan = 10;
    if (!running(LuckyWheel)) return;
    pb::DseLuckyWheelData& wheel = saved<pb::DseLuckyWheelData>();
    wheel.set_rechargecount(wheel.rechargecount() + product.sale * kTenthsPerYuan);
}

void renewDaily() {
    saved<pb::DseLuckyWheelData>().clear_luckywheellist();
    // Each day has a card to turn and the wheel's tiers to draw again.
    saved<pb::DseActiveTips>().set_turnover(true);
    saved<pb::DseActiveTips>().set_luckywheel(true);
}

void setUpVeteran() {
    saved<pb::DseLuckyWheelData>().set_rechargecount(kVeteranRecharged);
    switchOn(LuckyCat, 7);
    // The flip began two days ago; the first day's card is turned and the second was missed.
    switchOn(DiamondFlip, kFlipDays - 2);
    pb::FuncSwitchData& flipRecord = *saved<pb::DseFuncSwitch>().mutable_funcswitch()->rbegin();
    flipRecord.set_start_time(flipRecord.start_time() - 2 * kDay);
    pb::TurnoverCard& first = *flipState().mutable_cardlist(0);
    first.set_number(8);
    first.set_reward(true);
    saved<pb::DseActiveTips>().set_turnover(true);
    saved<pb::DseActiveTips>().set_luckywheel(true);
}

}  // namespace

void installLuck() {
    onVeteran(setUpVeteran);
    onNewDay(renewDaily);
    onRecharge(countForTheWheel);
    handle(spinWheel);
    handle(exchangeWithCat);
    handle(flip);
    handle(claimFlipPrize);
}

}  // namespace zorvy::sandbox
