// The activities that reward recharging or spending: what a purchase or a payment counts for them, and their claims,
// purchases and exchanges.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

#include "protocol/activity_exchange.pb.h"
#include "protocol/activity_recharge.pb.h"
#include "protocol/activity_spending.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/red_packet.pb.h"
#include "protocol/welfare.pb.h"
#include "tables/ExchangeTables.h"
#include "tables/ProductTables.h"
#include "tables/RechargeActivityTables.h"
#include "tables/RewardTables.h"
#include "tables/SpendingActivityTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Chance.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Recharge.h"
#include "tools/sandbox/save/recharge_activities.pb.h"

namespace zorvy::sandbox {
namespace {

// openRecord() compares these values with the group of the saved switch records, so they must keep
// matching those records.
enum Group {
    Giveaway = 3,
    SpendingRebate = 6,
    FirstRechargeReset = 13,
    RedPackets = 18,
    RechargeGifts = 40,
    FollowGift = 41,
    GuildRedPackets = 46,
    SpendingSupplies = 52,
    SingleRecharge = 55,
    CumulativeRecharge = 56,
    RechargeCrit = 58,
    DailyRecharge = 59,
};

// The windows that run from the registration.
constexpr int kStreakDays = 10;
constexpr int kRebateDays = 7;
constexpr int kRecruitDays = 7;

// Totals are kept as integers in tenths: a product with a sale of 30 adds 300.
constexpr int kTenthsPerYuan = 10;
constexpr int kChests = 7;
constexpr int kStreakLength = 7;
// The position after the seven paid days, used both as a claim id and as a place in the reward
// list.
constexpr int kStreakBonus = 8;
// Spending is counted on days 1 to 4 of the red packets and paid back on days 5 to 8, so this is
// also the distance between a day and its claim.
constexpr int kSpendingDays = 4;
constexpr int kPacketShare = 5;
constexpr int kPlainCritGroup = 1;
/// The red-packet points that recharges may earn over one guild red-packet event.
constexpr int kPacketPointsCap = 1000;
constexpr int kFollowGift = 564;

enum class Claim { Done, Invalid, NotReached, Refused, Taken };
enum class DayClaim { Done, InvalidId, CannotClaim, Taken };
enum class StreakClaim { Done, NotPaid, InvalidId, Taken };
enum class PackClaim { Done, NotBought, Taken };
enum class PacketClaim { Done, Invalid, NotYet, Taken };
enum class Exchange { Done, Invalid, LimitReached, ShortOfPoints, Closed };

// What these activities must remember beyond the protocol messages: the products bought before,
// the date of the last streak day and whether today's supplies were given.
save::RechargeActivities& memory() {
    return saved<save::RechargeActivities>();
}

// Returns the first enabled record of the group whose window holds the present moment, both ends
// included, or null. The pointer leads into the saved list, so use it at once and do not keep it.
const pb::FuncSwitchData* openRecord(int group) {
    for (const pb::FuncSwitchData& record : saved<pb::DseFuncSwitch>().funcswitch()) {
        if (record.enable() && record.group() == group && record.start_time() <= now() && now() <= record.end_time()) {
            return &record;
        }
    }
    return nullptr;
}

// Reads one number from the bar-separated parameters of a switch. In "200|1652" field 0 is 200,
// field 1 is 1652, and field 2 gives the fallback. A null record, an empty field or a number too
// large for an int gives the fallback too, so callers may pass the result of openRecord()
// unchecked.
int numberIn(const pb::FuncSwitchData* record, int field, int otherwise) {
    if (!record) return otherwise;
    std::string_view rest = record->para();
    for (int skip = 0; skip < field; ++skip) {
        const std::size_t bar = rest.find('|');
        if (bar == std::string_view::npos) return otherwise;
        rest.remove_prefix(bar + 1);
    }
    int number = 0;
    // Parsing stops at the first character that is not a digit, so the bar after the field needs
    // no cutting off.
    const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    return parsed.ec == std::errc{} ? number : otherwise;
}

bool runsSinceRegistration(int days) {
    // Counted from the start of the registration day and not from its hour: with 7 days, a player
    // who registers late on a Monday has until the end of Sunday.
    return now() < startOfDay(player().regtime()) + days * kDay;
}

void giveGift(int giftId, int times = 1) {
    for (int time = 0; time < times; ++time) giveAll(giftRewards(giftId));
}

// Positions start at 1, and a position below that must not be passed. Missing entries are added as
// false: setting position 3 of an empty list leaves false, false, true.
template <class List>
void setFlag(List& list, int position, bool value = true) {
    while (list.size() < position) list.Add(false);
    list.Set(position - 1, value);
}

template <class List>
bool flagAt(const List& list, int position) {
    // A position outside the list reads as false, so a list that has not grown yet means that
    // nothing was paid or claimed there.
    return position >= 1 && position <= list.size() && list.Get(position - 1);
}

// Recharge for gifts: each purchase of a tier's product is the next step of its ladder.

pb::DseDailyRechargeData& gifts() {
    return saved<pb::DseDailyRechargeData>();
}

pb::DseDailyRechargeExchangeData& points() {
    return saved<pb::DseDailyRechargeExchangeData>();
}

// Collects the rows for this product in table order and uses the saved counter as the index of the
// next one. After two purchases the counter is 2 and the third row pays; once it equals the number
// of rows, further purchases pay nothing here.
void countGiftStep(const CashDataTemplate& product) {
    if (!openRecord(RechargeGifts)) return;
    std::vector<const RechargeGiftTemplate*> ladder;
    for (const RechargeGiftTemplate& step : RechargeGiftTemplate::all()) {
        if (step.rechargeCount == product.id) ladder.push_back(&step);
    }
    if (ladder.empty()) return;
    const int group = ladder.front()->rechargeGroup;
    // The first row's group decides which counter belongs to the ladder: group 1 has times30, any
    // other group times98.
    const int got = group == 1 ? gifts().times30() : gifts().times98();
    if (got >= std::ssize(ladder)) return;
    const RechargeGiftTemplate& step = *ladder[got];
    giveGift(step.giftid);
    points().set_score(points().score() + step.score);
    group == 1 ? gifts().set_times30(got + 1) : gifts().set_times98(got + 1);
    gifts().set_cash(product.cash);
    gifts().set_type(group);
    // The notice goes out once, asked for or not; the state that is kept is quiet.
    pb::DseDailyRechargeData notice = gifts();
    notice.set_notify(true);
    send(notice);
}

// Checks everything before it takes points, so a refused request changes nothing. A row with a
// limit of 0 or less can be exchanged without limit.
Exchange exchangePoints(const pb::DceDailyRechargeExchange& request, pb::DseDailyRechargeExchange&) {
    if (!openRecord(RechargeGifts)) return Exchange::Closed;
    const RechargeExchangeTemplate* row = RechargeExchangeTemplate::find(request.id());
    if (!row || request.num() < 1) return Exchange::Invalid;
    // The ids and the times are parallel lists: the count at an index belongs to the id at the
    // same index, so both must grow together.
    auto& ids = *points().mutable_exchangeids();
    const auto entry = std::ranges::find(ids, row->id);
    const int index = static_cast<int>(entry - ids.begin());
    const int done = entry == ids.end() ? 0 : points().exchangetimes(index);
    if (row->timeslimit > 0 && done + request.num() > row->timeslimit) return Exchange::LimitReached;
    // Multiplied in 64 bits, since a cost of 100000 times 30000 is 3000000000, more than an int
    // holds. The comparison with the score comes before the value is narrowed again.
    const std::int64_t cost = std::int64_t{row->costscore} * request.num();
    if (points().score() < cost) return Exchange::ShortOfPoints;
    points().set_score(static_cast<int>(points().score() - cost));
    give({row->type, row->item, std::int64_t{row->count} * request.num()});
    if (entry == ids.end()) {
        ids.Add(row->id);
        points().add_exchangetimes(request.num());
    } else {
        points().set_exchangetimes(index, done + request.num());
    }
    return Exchange::Done;
}

// The daily recharge: today's gift, and a chest for each day recharged.

pb::DseEveryDayChargeData& daily() {
    return saved<pb::DseEveryDayChargeData>();
}

void fillChests() {
    while (daily().hisdata_size() < kChests) daily().add_hisdata()->set_canreward(false);
}

// Only the first purchase of a day counts; renewDays() clears the mark. It opens the first chest
// that is still shut, so gaps do not matter: recharging on Monday and Thursday opens chests 1 and
// 2. With all seven open, only today's gift is earned.
void countDailyRecharge() {
    if (!openRecord(DailyRecharge) || daily().todaycharge()) return;
    daily().set_todaycharge(true);
    fillChests();
    for (pb::HisEveryDayChargeData& chest : *daily().mutable_hisdata()) {
        if (!chest.canreward()) {
            chest.set_canreward(true);
            break;
        }
    }
}

DayClaim claimDaily(const pb::DceEveryDayCharge& request, pb::DseEveryDayCharge&) {
    // Type 1 asks for today's gift, type 2 for the chest numbered by getdays.
    if (request.type() == 1) {
        if (!daily().todaycharge()) return DayClaim::CannotClaim;
        if (daily().todayisaward()) return DayClaim::Taken;
        giveGift(EverydaychargeTemplate::findOrBlank(1).chargegift);
        daily().set_todayisaward(true);
        return DayClaim::Done;
    }
    const EverydaychargeTemplate* day = EverydaychargeTemplate::find(request.getdays());
    // Chest numbers start at 1 and the list at 0, so the number is held against the list's size
    // before one is subtracted.
    if (request.type() != 2 || !day || request.getdays() > daily().hisdata_size()) return DayClaim::InvalidId;
    pb::HisEveryDayChargeData& chest = *daily().mutable_hisdata(request.getdays() - 1);
    if (!chest.canreward()) return DayClaim::CannotClaim;
    if (chest.isreward()) return DayClaim::Taken;
    giveGift(day->awardid);
    chest.set_isreward(true);
    return DayClaim::Done;
}

// The recharge streak of the first ten days: one day paid for each date with a recharge.

pb::DseRechargeEverydayData& streak() {
    return saved<pb::DseRechargeEverydayData>();
}

int paidDays() {
    // Days are filled from the front, so the number of true entries is also the position of the
    // last paid day.
    return static_cast<int>(std::ranges::count(streak().rechargelist(), true));
}

// Adds one paid day per date until seven are reached. The dates need not follow each other: paying
// on the first, third and sixth day fills positions 1, 2 and 3.
void countStreakDay() {
    if (!runsSinceRegistration(kStreakDays) || paidDays() >= kStreakLength) return;
    // Without a stored date no day has been paid yet. The date is kept here and not as a daily
    // flag, so this count does not depend on renewDays().
    if (memory().has_streak_paid_on() && memory().streak_paid_on() == dayNumber()) return;
    memory().set_streak_paid_on(dayNumber());
    setFlag(*streak().mutable_rechargelist(), paidDays() + 1);
    // Writes the bonus flag back with its own value. The effect is to lengthen the reward list to
    // eight entries without claiming anything.
    setFlag(*streak().mutable_rewardlist(), kStreakBonus, flagAt(streak().rewardlist(), kStreakBonus));
}

StreakClaim claimStreak(const pb::DceRechargeEveryday& request, pb::DseRechargeEveryday&) {
    const int id = request.id();
    if (id < 1 || id > kStreakBonus) return StreakClaim::InvalidId;
    // Ids 1 to 7 need their own paid day, while id 8, the bonus, needs all seven.
    const bool paid = id == kStreakBonus ? paidDays() >= kStreakLength : flagAt(streak().rechargelist(), id);
    if (!paid) return StreakClaim::NotPaid;
    if (flagAt(streak().rewardlist(), id)) return StreakClaim::Taken;
    giveGift(RechargeEverydayTemplate::findOrBlank(id).giftId);
    setFlag(*streak().mutable_rewardlist(), id);
    return StreakClaim::Done;
}

// The tiers of recharge totals, in tenths of a yuan.

pb::DseRechargeMannersData& cumulative() {
    return saved<pb::DseRechargeMannersData>();
}

pb::DseRechargeRewardData& rebate() {
    return saved<pb::DseRechargeRewardData>();
}

// Feeds two separate totals, each only while its own window is open: the cumulative one follows
// its switch, the rebate the first seven days after registration.
void countTotals(const CashDataTemplate& product) {
    const int tenths = product.sale * kTenthsPerYuan;
    if (openRecord(CumulativeRecharge))
        cumulative().set_rechargemannerscount(cumulative().rechargemannerscount() + tenths);
    if (runsSinceRegistration(kRebateDays)) rebate().set_rechargecount(rebate().rechargecount() + tenths);
}

/// During the guild red-packet event each product earns its points, up to the event's cap, to send packets with.
void earnPacketPoints(const CashDataTemplate& product) {
    pb::DseRedPacketReturnData& points = saved<pb::DseRedPacketReturnData>();
    // Fills in the cap for a save that has none, even while the event is closed; without it the
    // room left below would be worked out from an unset field.
    if (!points.has_maxobtain()) points.set_maxobtain(kPacketPointsCap);
    if (!openRecord(GuildRedPackets)) return;
    // With a cap of 1000 and 990 obtained, a product worth 30 earns 10. The inner maximum keeps
    // the upper bound from falling below 0, which std::clamp requires.
    const int earned = std::clamp(product.activityRedbag, 0, std::max(0, points.maxobtain() - points.curobtain()));
    // The obtained points measure progress towards the cap, the owned ones are the balance; both
    // rise by the same amount.
    points.set_curobtain(points.curobtain() + earned);
    points.set_curown(points.curown() + earned);
}

Claim claimCumulative(const pb::DceRechargeManners& request, pb::DseRechargeManners&) {
    const RechargeMannersTemplate* tier = RechargeMannersTemplate::find(request.id());
    // The first parameter of the switch picks the set of tiers, and a closed activity gives set 0.
    // Tiers of another set are refused even when the total would reach them.
    const int set = numberIn(openRecord(CumulativeRecharge), 0, 0);
    if (!tier || tier->gifttype != set) return Claim::Invalid;
    if (cumulative().rechargemannerscount() < tier->cashCount) return Claim::NotReached;
    if (flagAt(cumulative().rechargemannersrewardlist(), tier->id)) return Claim::Taken;
    giveGift(tier->reward);
    setFlag(*cumulative().mutable_rechargemannersrewardlist(), tier->id);
    return Claim::Done;
}

Claim claimRebate(const pb::DceRechargeReward& request, pb::DseRechargeReward&) {
    const RechargeRewardTemplate* tier = RechargeRewardTemplate::find(request.id());
    if (!tier) return Claim::Invalid;
    // The total stays in the save after the seven days, so the window has to be checked here as
    // well as when counting.
    if (!runsSinceRegistration(kRebateDays)) return Claim::Refused;
    if (rebate().rechargecount() < tier->cashCount) return Claim::NotReached;
    if (flagAt(rebate().rewardlist(), tier->id)) return Claim::Taken;
    giveGift(tier->reward);
    setFlag(*rebate().mutable_rewardlist(), tier->id);
    return Claim::Done;
}

// Packs bought once, whose gift is claimed each day after.

template <class Data, class Row>
void buyPack(Data& packs, const CashDataTemplate& product) {
    // One product may belong to several rows, so the loop goes on after a match. In an entry,
    // canbuy false means bought, awarded 2 means a gift is waiting and 1 that it was claimed.
    for (const Row& offer : Row::all()) {
        if (offer.cashId != product.id) continue;
        auto& list = *packs.mutable_data();
        auto entry = std::ranges::find_if(list, [&offer](const auto& pack) { return pack.id() == offer.id; });
        if (entry == list.end()) {
            list.Add()->set_id(offer.id);
            // Looked up again after adding, because the earlier iterator was the old end of the
            // list.
            entry = list.end() - 1;
        }
        // An entry that never had canbuy set counts as still for sale; one already bought is left
        // alone, so a second purchase cannot bring back a claimed gift.
        if (entry->has_canbuy() && !entry->canbuy()) continue;
        entry->set_canbuy(false);
        entry->set_awarded(2);
    }
}

template <class Data, class Row>
PackClaim claimPack(Data& packs, int id) {
    auto& list = *packs.mutable_data();
    const auto entry = std::ranges::find_if(list, [id](const auto& pack) { return pack.id() == id; });
    const Row* offer = Row::find(id);
    // A pack counts as bought only when its row exists and its entry is no longer for sale.
    if (!offer || entry == list.end() || entry->canbuy()) return PackClaim::NotBought;
    if (entry->awarded() == 1) return PackClaim::Taken;
    giveGift(offer->giftId);
    entry->set_awarded(1);
    return PackClaim::Done;
}

template <class Data>
void renewPacks(Data& packs) {
    // Sets the waiting mark again on bought packs. Gifts do not pile up: three days without a
    // claim still leave one.
    for (auto& pack : *packs.mutable_data()) {
        if (!pack.canbuy()) pack.set_awarded(2);
    }
}

// The recharge crit: a purchase of the group's product is a donation, whose outcome is drawn by weight.

pb::DseHappyChargeData& crit() {
    return saved<pb::DseHappyChargeData>();
}

int critGroup() {
    // A save without a group starts in the plain one.
    return crit().has_happeychargetype() ? crit().happeychargetype() : kPlainCritGroup;
}

// Draws one outcome of the player's present group, pays its surplus and adds it to the total. The
// two vectors run in step, so each weight belongs to the id at the same index.
void donate(const CashDataTemplate& product) {
    if (!openRecord(RechargeCrit)) return;
    std::vector<int> ids;
    std::vector<int> weights;
    for (const HappychargeTemplate& outcome : HappychargeTemplate::all()) {
        if (outcome.groupid != critGroup()) continue;
        ids.push_back(outcome.id);
        weights.push_back(outcome.pro);
    }
    // The first row of the group tells which product is the donation; a purchase of any other
    // product ends here without a draw.
    if (ids.empty() || HappychargeTemplate::findOrBlank(ids.front()).buyid != product.id) return;
    const HappychargeTemplate& outcome = HappychargeTemplate::findOrBlank(drawWeighted(ids, weights));
    // recharge() has already paid the product's own diamonds, so only the excess is due. A product
    // of 300 with an outcome of 900 pays 600 more, and an outcome below 300 takes nothing back.
    give(diamonds(std::max(0, outcome.realcash - product.cash)));
    // The total takes the whole outcome, not just the excess paid above.
    crit().set_happeychargecount(crit().happeychargecount() + outcome.realcash);
    // Past the first box the dearer donation is on offer.
    const HappychargeawardTemplate* first = HappychargeawardTemplate::find(1);
    if (first && crit().happeychargecount() >= first->cashCount) crit().set_happeychargetype(kPlainCritGroup + 1);

    // The outcome goes ahead of the new state: the page finds it among the tiers that it shows, which the state may
    // change, and keeps the new total back until its highlight has stopped on the outcome.
    pb::DseHappyChargeResData result;
    // Taken from the outcome and not from critGroup(), which may have moved on a few lines
    // earlier.
    result.set_type(outcome.groupid);
    result.set_res(kDone);
    result.set_happeychargeid(outcome.id);
    sendBeforeChanges(result);
    if (!outcome.boardcast) return;
    pb::DseHappyChargeBroadData line;
    line.set_name(player().name());
    line.set_hid(outcome.id);
    send(line);
}

Claim claimCritBox(const pb::DceHappyCharge& request, pb::DseHappyCharge&) {
    const HappychargeawardTemplate* box = HappychargeawardTemplate::find(request.id());
    if (!box) return Claim::Invalid;
    if (crit().happeychargecount() < box->cashCount) return Claim::NotReached;
    // Boxes open only after donate() has moved the player out of the plain group.
    if (critGroup() == kPlainCritGroup) return Claim::Refused;
    if (flagAt(crit().happeychargerewardlist(), box->id)) return Claim::Taken;
    giveGift(box->reward);
    setFlag(*crit().mutable_happeychargerewardlist(), box->id);
    return Claim::Done;
}

/// Other captains' crits, which the strip shows from the start.
void tellOfOthersCrits() {
    if (!openRecord(RechargeCrit)) return;
    pb::DseHappyChargeBroadDataList list;
    const std::pair<const char*, int> lines[] = {{"海风", 3}, {"北极星", 5}, {"钢铁舰长", 9}, {"怒涛", 7}};
    for (const auto& [name, outcome] : lines) {
        pb::DseHappyChargeBroadData& line = *list.add_happychargebroaddata();
        line.set_name(name);
        line.set_hid(outcome);
    }
    send(list);
}

// The giveaway's extra diamonds on a product bought before.

void giveRebate(const CashDataTemplate& product) {
    // A list of its own is needed, because recharge() adds the product to the first-purchase list
    // before it emits. By now that list would make a first purchase look like a repeat.
    auto& bought = *memory().mutable_bought();
    const bool repeat = std::ranges::count(bought, product.id) > 0;
    // Recorded even while the giveaway is closed, so that earlier purchases count as repeats once
    // it opens.
    if (!repeat) bought.Add(product.id);
    if (repeat && openRecord(Giveaway)) give(diamonds(product.activityGet));
}

// Spending: the rebate's total, the day's supplies and the red packets' days.

pb::DseCostRewardData& spendingRebate() {
    return saved<pb::DseCostRewardData>();
}

pb::DseCrazeDouble& supplies() {
    return saved<pb::DseCrazeDouble>();
}

pb::DseMoneyFlyData& packets() {
    return saved<pb::DseMoneyFlyData>();
}

/// The day of the red packets, 1 to 8, or 0 outside them.
int packetDay() {
    const pb::FuncSwitchData* record = openRecord(RedPackets);
    // The day of the start counts as 1: a start on day number 100 makes day number 104 the fifth.
    // Callers check the range that they need.
    return record ? 1 + dayNumber() - dayNumber(record->start_time()) : 0;
}

// Brings the three lists to four entries, which must be done before any of them is read or set by
// index.
void fillPacketDays() {
    while (packets().costgold_size() < kSpendingDays) packets().add_costgold(0);
    while (packets().costcash_size() < kSpendingDays) packets().add_costcash(0);
    while (packets().draw_size() < kSpendingDays) packets().add_draw(false);
}

// Runs for each payment. Diamonds count for the rebate, the supplies and the red packets, gold for
// the red packets alone, and other kinds for nothing.
void countSpending(const Reward& cost) {
    const bool inDiamonds = cost.type == RewardKind::Diamond;
    if (!inDiamonds && cost.type != RewardKind::Gold) return;
    // The count has 64 bits and the totals are ints, so one payment is limited to 1073741823
    // before the cast.
    const int amount = static_cast<int>(std::min<std::int64_t>(cost.count, std::numeric_limits<int>::max() / 2));
    if (inDiamonds && openRecord(SpendingRebate)) spendingRebate().set_costcount(spendingRebate().costcount() + amount);
    if (const pb::FuncSwitchData* record = openRecord(SpendingSupplies); inDiamonds && record) {
        supplies().set_curcost(supplies().curcost() + amount);
        // With "200|1652", spending 120 and then 90 diamonds reaches 210 and gives gift 1652. The
        // mark keeps later payments of the same day from giving it again, as the total goes on
        // rising.
        if (!memory().supplies_given() && supplies().curcost() >= numberIn(record, 0, 0)) {
            memory().set_supplies_given(true);
            giveGift(numberIn(record, 1, 0));
        }
    }
    if (const int day = packetDay(); day >= 1 && day <= kSpendingDays) {
        fillPacketDays();
        auto& spent = inDiamonds ? *packets().mutable_costcash() : *packets().mutable_costgold();
        spent.Set(day - 1, spent.Get(day - 1) + amount);
    }
}

// Pays back a fifth of what was spent four days before: day 5 answers for day 1 and day 8 for day
// 4.
PacketClaim claimPacket(const pb::DceMoneyFly&, pb::DseMoneyFly&) {
    const int day = packetDay() - kSpendingDays;
    if (day < 1 || day > kSpendingDays) return PacketClaim::NotYet;
    fillPacketDays();
    if (packets().draw(day - 1)) return PacketClaim::Taken;
    const std::int64_t cap = vipRow().RedCoinLimit;
    // Integer division drops the rest, so 1003 gold gives 200. The VIP row limits the gold, but
    // not the diamonds.
    const std::int64_t goldBack = std::min<std::int64_t>(packets().costgold(day - 1) / kPacketShare, cap);
    const std::int64_t diamondsBack = packets().costcash(day - 1) / kPacketShare;
    // Reached with nothing spent, or with less than 5 of each; the day is then not marked as
    // drawn.
    if (goldBack <= 0 && diamondsBack <= 0) return PacketClaim::Invalid;
    giveAll({gold(goldBack), diamonds(diamondsBack)});
    packets().set_draw(day - 1, true);
    return PacketClaim::Done;
}

Claim claimSpendingTier(const pb::DceCostReward& request, pb::DseCostReward&) {
    // The version comes from the switch, and is 1 while the activity is closed or names none.
    const int version = numberIn(openRecord(SpendingRebate), 0, 1);
    const std::vector<const CostRewardTemplate*> tiers =
        CostRewardTemplate::where(&CostRewardTemplate::version, version);
    if (request.id() < 1 || request.id() > std::ssize(tiers)) return Claim::Invalid;
    // The id is the tier's place among the rows of this version, starting at 1, and not a row id
    // of the table. The list of claims holds these places as well, so the order of the rows
    // matters.
    const CostRewardTemplate& tier = *tiers[request.id() - 1];
    if (spendingRebate().costcount() < tier.cashCount) return Claim::NotReached;
    if (std::ranges::count(spendingRebate().drawlist(), request.id()) > 0) return Claim::Taken;
    giveGift(tier.reward);
    spendingRebate().add_drawlist(request.id());
    return Claim::Done;
}

template <class Tiers, class Total, class Claimed>
bool hasTierToClaim(const Tiers& tiers, Total total, Claimed claimed) {
    // The caller supplies the test for claimed tiers, because each activity keeps its claims in
    // its own list.
    return std::ranges::any_of(tiers, [&](const auto& tier) { return total >= tier.cashCount && !claimed(tier); });
}

template <class Data>
bool hasPackGift(const Data& packs) {
    return std::ranges::any_of(packs.data(), [](const auto& pack) { return !pack.canbuy() && pack.awarded() == 2; });
}

/// The red dots of the activities that the player has not yet looked at today.
void showDots() {
    pb::DseActiveTips& tips = saved<pb::DseActiveTips>();
    const bool chest =
        std::ranges::any_of(daily().hisdata(), [](const auto& day) { return day.canreward() && !day.isreward(); });
    tips.set_everydaycharge((daily().todaycharge() && !daily().todayisaward()) || chest);
    bool streakReward = paidDays() == kStreakLength && !flagAt(streak().rewardlist(), kStreakBonus);
    for (int day = 1; day <= kStreakLength; ++day) {
        streakReward = streakReward || (flagAt(streak().rechargelist(), day) && !flagAt(streak().rewardlist(), day));
    }
    tips.set_rechargeeveryday(streakReward);
    // The same choice of set as in claimCumulative(), so the dot follows the tiers that can be
    // claimed now.
    const int set = numberIn(openRecord(CumulativeRecharge), 0, 0);
    std::vector<RechargeMannersTemplate> running;
    std::ranges::copy_if(RechargeMannersTemplate::all(), std::back_inserter(running),
                         [set](const RechargeMannersTemplate& tier) { return tier.gifttype == set; });
    tips.set_rechargemanners(hasTierToClaim(running, cumulative().rechargemannerscount(), [](const auto& tier) {
        return flagAt(cumulative().rechargemannersrewardlist(), tier.id);
    }));
    tips.set_rechargereward(hasTierToClaim(RechargeRewardTemplate::all(), rebate().rechargecount(),
                                           [](const auto& tier) { return flagAt(rebate().rewardlist(), tier.id); }));
    tips.set_specialsupply(hasPackGift(saved<pb::DseSpecialSupplyData>()));
    tips.set_newuserspecial(hasPackGift(saved<pb::DseNewUserSpecialData>()));
    const int version = numberIn(openRecord(SpendingRebate), 0, 1);
    // Counts places in the order of the rows, since the claims are stored by place and not by row
    // id.
    int tierId = 0;
    bool spendingTier = false;
    for (const CostRewardTemplate* tier : CostRewardTemplate::where(&CostRewardTemplate::version, version)) {
        ++tierId;
        spendingTier = spendingTier || (spendingRebate().costcount() >= tier->cashCount &&
                                        std::ranges::count(spendingRebate().drawlist(), tierId) == 0);
    }
    tips.set_costreward(spendingTier);
    const int packet = packetDay() - kSpendingDays;
    // Indexes with packet - 1 and checks only the upper end; the test for packet >= 1 must
    // therefore stay first in the expression below.
    const auto spentOn = [packet](const auto& amounts) { return packet <= amounts.size() && amounts[packet - 1] > 0; };
    tips.set_moneyfly(packet >= 1 && !flagAt(packets().draw(), packet) &&
                      (spentOn(packets().costgold()) || spentOn(packets().costcash())));
}

void recompute() {
    const int day = packetDay();
    // Written only when the day has changed. Outside the event the last index is kept.
    if (day > 0 && packets().index() != day) packets().set_index(day);
    showDots();
}

// Resets what belongs to a single day and makes the gifts of bought packs claimable again. The
// chests, the streak and the recharge totals run over several days and are left as they are.
void renewDays() {
    daily().set_todaycharge(false);
    daily().set_todayisaward(false);
    supplies().set_curcost(0);
    memory().set_supplies_given(false);
    renewPacks(saved<pb::DseSpecialSupplyData>());
    renewPacks(saved<pb::DseNewUserSpecialData>());
}

// Called by recharge() after the product itself is credited, so what is given here comes on top.
// Each step checks its own switch or window, apart from the two kinds of packs, whose checks stand
// here.
void onPurchase(const CashDataTemplate& product) {
    giveRebate(product);
    countGiftStep(product);
    countDailyRecharge();
    countStreakDay();
    countTotals(product);
    earnPacketPoints(product);
    if (openRecord(SingleRecharge))
        buyPack<pb::DseSpecialSupplyData, SpecialsupplyTemplate>(saved<pb::DseSpecialSupplyData>(), product);
    if (runsSinceRegistration(kRecruitDays)) {
        buyPack<pb::DseNewUserSpecialData, NewuserspecialTemplate>(saved<pb::DseNewUserSpecialData>(), product);
    }
    donate(product);
}

// Brings the lists to full length and the counters to their start. The code that counts fills the
// chests and packet days again before using them, so it does not rely on this having run.
void setUpNewPlayer() {
    saved<pb::DseActivityData>().set_newuserspecial(kRecruitDays);
    fillChests();
    fillPacketDays();
    saved<pb::DseRedPacketReturnData>().set_maxobtain(kPacketPointsCap);
    supplies().set_curcost(0);
    spendingRebate().set_costcount(0);
    cumulative().set_rechargemannerscount(0);
    rebate().set_rechargecount(0);
    crit().set_happeychargecount(0);
    crit().set_happeychargetype(kPlainCritGroup);
    points().set_score(0);
    gifts().set_times30(0);
    gifts().set_times98(0);
}

void setUpVeteran() {
    // Copies the first-purchase list as it stands at this moment, so the hook that fills it has to
    // run earlier for those products to count as repeats.
    for (const int product : saved<pb::DseFirstChargeList>().firstchargelist()) memory().add_bought(product);
    // The giveaway, the first-recharge reset and the red packets are switched on by the journeys that need them, so
    // that the draws keep their places at the front of the activity bar.
    switchOn(RechargeGifts, 7);
    switchOn(FollowGift, 7, "1|" + std::to_string(kFollowGift));
    // In this form countSpending() reads a threshold of 200 diamonds and gift 1652.
    switchOn(SpendingSupplies, 7, "200|1652");
    switchOn(SingleRecharge, 7);
    // Selects the tiers whose gifttype is 1, for the claim and the dot alike.
    switchOn(CumulativeRecharge, 7, "1");
    switchOn(RechargeCrit, 7);
    switchOn(DailyRecharge, 7, "3");
    points().set_score(9000);
    saved<pb::DseRedPacketReturnData>().set_maxobtain(kPacketPointsCap);
}

}  // namespace

void installRechargeActivities() {
    publish<pb::DseHappyChargeData>(FirstPush::WhenAsked);
    onNewPlayer(setUpNewPlayer);
    onVeteran(setUpVeteran);
    onLogin(tellOfOthersCrits);
    onNewDay(renewDays);
    onRecompute(recompute);
    // From here on each successful recharge() reaches onPurchase(), through the signal that it
    // emits last.
    onRecharge(onPurchase);
    onSpend(countSpending);

    handle(exchangePoints);
    handle(claimDaily);
    handle(claimStreak);
    handle(claimCumulative);
    handle(claimRebate);
    // Wrapped in a lambda because claimPack() takes the saved packs and an id, and needs the row
    // type named; the request and reply types tell the two pack claims apart.
    handle([](const pb::DceSpecialSupplyAward& request, pb::DseSpecialSupplyAward&) {
        return claimPack<pb::DseSpecialSupplyData, SpecialsupplyTemplate>(saved<pb::DseSpecialSupplyData>(),
                                                                          request.id());
    });
    handle([](const pb::DceNewUserSpecialAward& request, pb::DseNewUserSpecialAward&) {
        return claimPack<pb::DseNewUserSpecialData, NewuserspecialTemplate>(saved<pb::DseNewUserSpecialData>(),
                                                                            request.id());
    });
    handle(claimCritBox);
    handle(claimPacket);
    handle(claimSpendingTier);
}

}  // namespace zorvy::sandbox
