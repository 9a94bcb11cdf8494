// The luck activities: the lucky wheel, the lucky cat, the daily diamond flip and the slot machine.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "protocol/activity_luck.pb.h"
#include "protocol/func_switch.pb.h"
#include "tables/LuckActivityTables.h"
#include "tables/ProductTables.h"
#include "tables/RewardTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Chance.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Recharge.h"

namespace zorvy::sandbox {
namespace {

// Compared with the group of the saved switch records, so the numbers must match those in the
// data.
enum Group { DiamondFlip = 2, LuckyCat = 10, SlotMachine = 11, LuckyWheel = 12, Parade = 48, GunSalute = 51 };

// What the veteran has recharged, in tenths: the bronze and silver tiers are open, the gold one is not.
constexpr int kVeteranRecharged = 600;

// Both ends of the span count as open, and the first fitting record wins. Null means that the
// activity is not running; callers that need the start, the end or the parameters use the record,
// the others only ask running.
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
    // Both sides are in tenths of a yuan, as countForTheWheel adds them up.
    if (!tier || wheel.rechargecount() < tier->rechargeCount) return TooLittleRecharged;
    if (std::ranges::count(wheel.luckywheellist(), request.type()) > 0) return SpunToday;
    const Rewards prizes = dropRewards(tier->dropid);
    // An empty list would make the remainder below divide by zero. The test also stands before the
    // spin is noted, so a tier without prizes does not use up the day.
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
    // lastindex is the number of exchanges made so far, and the next one uses the row with the
    // following ID. renewDaily leaves it alone, so the ten are not renewed each day.
    if (cat.lastindex() >= kExchanges) return AllMade;
    const int index = cat.lastindex() + 1;
    const LuckycatTemplate* row = nullptr;
    for (const LuckycatTemplate& exchange : LuckycatTemplate::all()) {
        if (exchange.ID == index) row = &exchange;
    }
    // Tested before paying, so a gap in the table costs the player nothing.
    if (!row) return AllMade;
    if (!pay(diamonds(row->cost))) return TooFewDiamonds;
    // The middle of the row's bounds, which are in ten-thousandths of the cost. A row that leaves its bounds to the
    // server gives the cost back.
    const std::int64_t middle =
        row->rewardmin > 0 && row->rewardmax > 0 ? (row->rewardmin + row->rewardmax) / 2 : kPerTenThousand;
    // A cost of 100 with bounds 12000 and 14000 has the middle 13000 and returns 130 diamonds. The
    // product is formed in 64 bits, since cost times ten thousand soon exceeds an int; the
    // division comes last and drops the fraction.
    const int won = static_cast<int>(static_cast<std::int64_t>(row->cost) * middle / kPerTenThousand);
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
    // Rounds up: 1 s and 86400 s after the start are both day 1, and 86401 s is day 2. The start
    // second itself gives 0, which flip refuses as NotOpen.
    return static_cast<int>((now() - record.start_time() + kDay - 1) / kDay);
}

int flipDays(const pb::FuncSwitchData& record) {
    return static_cast<int>((record.end_time() - record.start_time() + kDay - 1) / kDay);
}

// Brings the saved state into full shape before use: seven cards, one for each day but the last,
// and a multiplier. An unturned one holds -1, because 0 is a digit that can be drawn. Calling it
// again changes nothing.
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
        // The reward flag tells whether the card is turned; the number could not do so alone, as
        // the veteran's or any other card may rightly show 0.
        if (card.reward()) return FlippedToday;
        card.set_number(drawn);
        card.set_reward(true);
        // The digit is paid at once, 8 giving 64 diamonds, and counts again in the gold of
        // claimFlipPrize.
        give(diamonds(drawn * kDiamondsPerPoint));
    }
    reply.set_num(drawn);
    return 0;
}

int claimFlipPrize(const pb::DceTurnoverReward&, pb::DseTurnoverReward& reply) {
    enum Refusal { NotOpen = 1, Claimed = 3, NotFlipped = 4 };
    const pb::FuncSwitchData* record = openRecord(DiamondFlip);
    // The prize can be claimed only on the last day of the record's span, when the multiplier is
    // there to be drawn.
    if (!record || flipDay(*record) < flipDays(*record)) return NotOpen;
    pb::DseTurnoverData& state = flipState();
    if (state.finalreward()) return Claimed;
    if (state.finalrewardnum() <= 0) return NotFlipped;
    std::string digits;
    for (const pb::TurnoverCard& card : state.cardlist()) {
        // Each later day goes in front, so the first card is the units digit. Missed days are left
        // out and not read as zero: 8 on day 1, nothing on day 2 and 1 on day 3 make 18, which a
        // multiplier of 4 turns into 72 gold.
        if (card.number() >= 0) digits.insert(0, std::to_string(card.number()));
    }
    const std::int64_t gold = (digits.empty() ? 0 : std::stoll(digits)) * state.finalrewardnum();
    state.set_finalreward(true);
    give({RewardKind::Gold, 0, gold});
    // Fits an int: seven digits times the largest multiplier, 4, stay below 40 million.
    reply.set_gold(static_cast<int>(gold));
    return 0;
}

/// The wheel's tiers open with what the player recharges while it runs, counted in tenths of a yuan.
void countForTheWheel(const CashDataTemplate& product) {
    constexpr int kTenthsPerYuan = 10;
    if (!running(LuckyWheel)) return;
    pb::DseLuckyWheelData& wheel = saved<pb::DseLuckyWheelData>();
    // A product with a sale of 30 adds 300. The sum is kept when renewDaily clears the spins, so
    // an opened tier can be spun again the next day.
    wheel.set_rechargecount(wheel.rechargecount() + product.sale * kTenthsPerYuan);
}

// The slot machine.

constexpr int kSlotFreePulls = 1;
constexpr int kSlotPull = 125;
constexpr int kSlotAdvancedPull = 1250;
constexpr int kSlotBatch = 10;

/// What a pull gives: the three reels in turn, each a prize of those that may follow the reel before, by weight.
std::vector<Reward> pullReels(bool advanced) {
    std::vector<Reward> reels;
    // The first reel takes the rows whose frontID is 0; after that, the id of the row drawn
    // decides which rows may follow.
    int before = 0;
    for (int reel = 1; reel <= 3; ++reel) {
        std::vector<int> rows;
        std::vector<int> weights;
        for (const SlotMachineTemplate& row : SlotMachineTemplate::all()) {
            // The id without its last two digits names the reel: 101 to 103 for a normal pull and
            // 201 to 203 for an advanced one, so row 10234 is on the normal second reel.
            const bool onReel = row.id / 100 == (advanced ? 200 : 100) + reel;
            if (onReel && row.frontID == before) {
                rows.push_back(row.index);
                // A weight below 1 is raised to 1, so each row that fits can be drawn.
                weights.push_back(std::max(1, row.rnd));
            }
        }
        const SlotMachineTemplate* chosen = SlotMachineTemplate::find(drawWeighted(rows, weights));
        // If one reel finds no row, the whole pull is empty; pullSlot then shows and gives nothing
        // for it.
        if (!chosen) return {};
        reels.push_back(chosen->reward());
        before = chosen->id;
    }
    return reels;
}

/// The amounts as the client multiplies them: a pair doubles, three of a kind give six times, or thirty when equal.
void multiplyMatches(std::vector<Reward>& reels) {
    // Only the types are compared, not the ids. Gold 100, gold 200 and oil 5 become 200, 400 and
    // 5; three golds of 100, 100 and 200 are multiplied by 6, and three of 100 by 30. Three reels
    // hold at most one group of equals, so the first match ends the work, and going on would
    // multiply the same reels again.
    for (const Reward& reel : reels) {
        const auto alike = std::ranges::count(reels, reel.type, &Reward::type);
        if (alike < 2) continue;
        const bool equal = std::ranges::all_of(reels, [&](const Reward& r) { return r.count == reels[0].count; });
        const int factor = alike == 2 ? 2 : equal ? 30 : 6;
        for (Reward& matched : reels) {
            if (matched.type == reel.type) matched.count *= factor;
        }
        return;
    }
}

int pullSlot(const pb::DceSlotMachine& request, pb::DseSlotMachine& reply) {
    enum Refusal { NotOpen = 1, NoFreePullOrDiamonds = 2 };
    enum Kind { Normal = 0, Advanced = 1, Ten = 2 };
    if (!running(SlotMachine)) return NotOpen;
    pb::DseSlotMachineData& slot = saved<pb::DseSlotMachineData>();
    const int pulls = request.type() == Ten ? kSlotBatch : 1;
    // A free pull is used before any diamonds, and only for a normal pull.
    if (request.type() == Normal && slot.freetimes() > 0) {
        slot.set_freetimes(slot.freetimes() - 1);
    } else {
        // Ten pulls cost the same as one advanced pull, 1250, and raise the score by the same ten
        // points.
        const int cost = request.type() == Normal     ? kSlotPull
                         : request.type() == Advanced ? kSlotAdvancedPull
                                                      : kSlotBatch * kSlotPull;
        if (!pay(diamonds(cost))) return NoFreePullOrDiamonds;
    }
    for (int pull = 0; pull < pulls; ++pull) {
        std::vector<Reward> reels = pullReels(request.type() == Advanced);
        pb::DropList& shown = *reply.add_droplist();
        // Must run before multiplyMatches: the client multiplies what it is shown, so amounts
        // already multiplied would be counted twice there.
        for (const Reward& reel : reels) {
            pb::DropData& symbol = *shown.add_droplist();
            symbol.set_type(static_cast<int>(reel.type));
            symbol.set_id(reel.id);
            symbol.set_count(static_cast<int>(reel.count));
        }
        multiplyMatches(reels);
        giveAll(reels);
        // An advanced pull counts as ten.
        slot.set_score(slot.score() + (request.type() == Advanced ? kSlotBatch : 1));
    }
    return 0;
}

// The gun salute.

constexpr int kNormalSalutes = 3;
constexpr int kSaluteBatch = 10;
constexpr int kGrandPrizeEvery = 5;

/// What each salute gives, in turn; every fifth is the grand prize, which joins the winners' list.
Reward salutePrize(int fired) {
    constexpr std::array prizes{Reward{RewardKind::Gold, 0, 20000}, Reward{RewardKind::Item, 1005, 1},
                                Reward{RewardKind::Oil, 0, 500}, Reward{RewardKind::Item, 1006, 10}};
    // Tested before the turn of the ordinary prizes, so a multiple of five yields to the grand
    // prize. With 7 the turn is 7 % 4 = 3, the last of the array.
    if (fired % kGrandPrizeEvery == 0) return Reward{RewardKind::Diamond, 0, 500};
    return prizes[static_cast<std::size_t>(fired) % prizes.size()];
}

void announceWinner(const std::string& zone, const std::string& name, const Reward& prize, int time) {
    pb::TankFireData& entry = *saved<pb::DseTankFireList>().add_firelist();
    // Read after the entry is added, so the first winner has number 1.
    const int number = saved<pb::DseTankFireList>().firelist_size();
    entry.set_id(std::to_string(number));
    // The values carry no labels, so their order alone tells them apart; keep it when changing the
    // list.
    for (const std::string& field : {std::to_string(number), std::to_string(time), zone, name, std::string("0"),
                                     std::to_string(static_cast<int>(prize.type)), std::to_string(prize.id),
                                     std::to_string(prize.count), std::string("1")}) {
        entry.add_paramlist(field);
    }
}

int fireSalute(const pb::DceTankFire& request, pb::DseTankFire& reply) {
    enum Refusal { NotOpen = 2, NoNormalSalute = 3, NoVipSalute = 4 };
    enum Kind { Normal = 0, Vip = 1, TenVip = 2 };
    if (!running(GunSalute)) return NotOpen;
    pb::DseTankFireData& salute = saved<pb::DseTankFireData>();
    const int vipLeft = VipTemplate::findOrBlank(player().viplevel()).openfiretimes - salute.viptimes();
    const int salutes = request.type() == TenVip ? kSaluteBatch : 1;
    if (request.type() == Normal) {
        if (salute.freetimes() <= 0) return NoNormalSalute;
        salute.set_freetimes(salute.freetimes() - 1);
    } else {
        // A batch is granted whole or not at all: with nine VIP salutes left, ten are refused and
        // none is used.
        if (vipLeft < salutes) return NoVipSalute;
        salute.set_viptimes(salute.viptimes() + salutes);
    }
    Rewards prizes;
    for (int i = 0; i < salutes; ++i) {
        // Reads the counters after they were changed above. The first normal salute of the day
        // leaves two free ones and counts 0 + 3 - 2 + 0 = 1, plus the day's number, so the prizes
        // start elsewhere each day. A batch runs through ten numbers in a row and so meets exactly
        // two grand prizes.
        const int fired = salute.viptimes() + kNormalSalutes - salute.freetimes() + i + dayNumber();
        prizes.push_back(salutePrize(fired));
        if (fired % kGrandPrizeEvery == 0) announceWinner("1", player().name(), prizes.back(), now());
    }
    giveAll(prizes, *reply.mutable_drop());
    return 0;
}

// The ship parade.

constexpr int kFreeFlowers = 1;
constexpr int kFlowerBatch = 10;
// Fields 3 and 4 are the prices that presentFlowers reads: 50 diamonds for one flower and 480 for
// ten.
constexpr const char* kVeteranParade = "2|0|50|480|1129|1151";

// Reads one field of the switch's parameters, split by bars and counted from 1. In the veteran's
// string, position 4 skips three bars and gives 480. A closed parade, a missing field or text that
// is not a number gives 0.
int paradeField(int position) {
    const pb::FuncSwitchData* record = openRecord(Parade);
    if (!record) return 0;
    std::string_view rest = record->para();
    for (int field = 1; field < position; ++field) {
        const auto bar = rest.find('|');
        if (bar == std::string_view::npos) return 0;
        rest.remove_prefix(bar + 1);
    }
    return std::atoi(std::string(rest.substr(0, rest.find('|'))).c_str());
}

Reward flowerPrize(int pool) {
    std::vector<int> rows;
    std::vector<int> weights;
    for (const ParadeDataTemplate& row : ParadeDataTemplate::all()) {
        if (row.id != pool) continue;
        rows.push_back(row.index);
        weights.push_back(std::max(1, row.rnd));
    }
    const ParadeDataTemplate* chosen = ParadeDataTemplate::find(drawWeighted(rows, weights));
    // If no row of the pool could be drawn, the flower still brings 1000 gold, so each flower has
    // a prize.
    return chosen ? Reward{chosen->type, chosen->item, chosen->count} : Reward{RewardKind::Gold, 0, 1000};
}

int presentFlowers(const pb::DceParade& request, pb::DseParade& reply) {
    enum Refusal { TableError = 1, Closed = 2, LimitReached = 3, NoFreeFlower = 4, NoDiamonds = 5 };
    enum Kind { Free = 0, PaidOne = 1, PaidTen = 2 };
    if (!running(Parade)) return Closed;
    const ParadeTankTemplate* formation = ParadeTankTemplate::find(request.id());
    if (!formation) return TableError;
    pb::DseParadeData& parade = saved<pb::DseParadeData>();
    // The ids and the counts are two parallel lists, so an entry must be added to both together. A
    // formation not seen before starts at 0, and that entry stays even if the request is refused
    // further down.
    int at = 0;
    while (at < parade.id_size() && parade.id(at) != formation->ID) ++at;
    if (at == parade.id_size()) {
        parade.add_id(formation->ID);
        parade.add_times(0);
    }
    const int flowers = request.type() == PaidTen ? kFlowerBatch : 1;
    // Comes before the free flower or the diamonds are taken. A batch must fit whole: with a limit
    // of 100 and 95 given, ten more are refused.
    if (formation->hasLimit() && parade.times(at) + flowers > formation->limint) return LimitReached;
    if (request.type() == Free) {
        if (parade.freetimes() <= 0) return NoFreeFlower;
        parade.set_freetimes(parade.freetimes() - 1);
    } else if (!pay(diamonds(paradeField(request.type() == PaidTen ? 4 : 3)))) {
        return NoDiamonds;
    }
    Rewards prizes;
    for (int i = 0; i < flowers; ++i)
        prizes.push_back(flowerPrize(request.type() == Free ? formation->dropfree : formation->dropcost));
    parade.set_times(at, parade.times(at) + flowers);
    giveAll(prizes, *reply.mutable_drop());
    return 0;
}

// Serves a new player as well as each new day, so it sets full values and does not add to what is
// left: unused free pulls, flowers and salutes do not pile up. The flip needs no reset here, as
// each day has a card of its own.
void renewDaily() {
    saved<pb::DseLuckyWheelData>().clear_luckywheellist();
    saved<pb::DseParadeData>().set_freetimes(kFreeFlowers);
    saved<pb::DseTankFireData>().set_freetimes(kNormalSalutes);
    saved<pb::DseTankFireData>().set_viptimes(0);
    saved<pb::DseSlotMachineData>().set_freetimes(kSlotFreePulls);
    // Each day has a card to turn and the wheel's tiers to draw again.
    saved<pb::DseActiveTips>().set_turnover(true);
    saved<pb::DseActiveTips>().set_luckywheel(true);
}

void setUpVeteran() {
    saved<pb::DseLuckyWheelData>().set_rechargecount(kVeteranRecharged);
    switchOn(LuckyCat, 7);
    switchOn(SlotMachine, 7);
    switchOn(GunSalute, 7, "1");
    switchOn(Parade, 7, kVeteranParade);
    // Two of the cast have won the grand prize already.
    const std::vector<OtherPlayer>& others = cast();
    // The first winner is dated two hours ago and the second one hour ago, so the list runs from
    // old to new like one that grew in play.
    for (std::size_t i = 0; i < 2 && i < others.size(); ++i)
        announceWinner("1", others[i].name, Reward{RewardKind::Diamond, 0, 500},
                       now() - 3600 * static_cast<int>(2 - i));
    // The flip began two days ago; the first day's card is turned and the second was missed.
    switchOn(DiamondFlip, kFlipDays - 2);
    // Relies on the flip's record being the last in the list, so nothing that adds a record may
    // come between switchOn and this line.
    pb::FuncSwitchData& flipRecord = *saved<pb::DseFuncSwitch>().mutable_funcswitch()->rbegin();
    // Only the start moves, which makes the span two days longer and puts the player on a later
    // card.
    flipRecord.set_start_time(flipRecord.start_time() - 2 * kDay);
    pb::TurnoverCard& first = *flipState().mutable_cardlist(0);
    first.set_number(8);
    first.set_reward(true);
    saved<pb::DseActiveTips>().set_turnover(true);
    saved<pb::DseActiveTips>().set_luckywheel(true);
}

}  // namespace

void installLuck() {
    publish<pb::DseSlotMachineData>(FirstPush::WhenAsked);
    publish<pb::DseParadeData>(FirstPush::WhenAsked);
    onNewPlayer(renewDaily);
    onVeteran(setUpVeteran);
    onNewDay(renewDaily);
    // Registered so that each recharge reaches the wheel's total; without it the tiers would stay
    // shut for a new player.
    onRecharge(countForTheWheel);
    handle(spinWheel);
    handle(exchangeWithCat);
    handle(flip);
    handle(claimFlipPrize);
    handle(pullSlot);
    handle(fireSalute);
    handle(presentFlowers);
}

}  // namespace zorvy::sandbox
