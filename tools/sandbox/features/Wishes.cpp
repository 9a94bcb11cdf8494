// The wishing tree and the treasure exchange that takes what its wishes bring.

#include <algorithm>
#include <array>

#include "protocol/activity_exchange.pb.h"
#include "protocol/activity_luck.pb.h"
#include "protocol/func_switch.pb.h"
#include "tables/ExchangeTables.h"
#include "tables/LuckActivityTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Chance.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"

namespace zorvy::sandbox {
namespace {

enum Group { WishingTree = 28, TreasureExchange = 29 };

constexpr int kFreeWishes = 3;
// Indexed by the type of wish, together with the counts below: type 0 is the free one, and type 3
// makes 50 wishes for 4500, or 90 each. Only the length of this array is checked, so both must
// stay equally long.
constexpr std::array kWishCosts{0, 100, 1000, 4500};
constexpr std::array kWishCounts{1, 1, 10, 50};
constexpr int kPointsPerWish = 10;
// A wish draws from the tree's drop group, which the rewards view lists; the relics come most often.
constexpr int kWishGroup = 61501;
constexpr std::array kTokens{1073, 1074, 1075, 1076};
constexpr int kPendant = 1071;

// Several switches may share a group, and one that is enabled and within its times is enough. Both
// end times are included.
bool running(int group) {
    for (const pb::FuncSwitchData& record : saved<pb::DseFuncSwitch>().funcswitch()) {
        if (record.enable() && record.group() == group && record.start_time() <= now() && now() <= record.end_time())
            return true;
    }
    return false;
}

Reward wishPrize() {
    std::vector<int> rows;
    std::vector<int> weights;
    for (const DropDataTemplate* row : DropDataTemplate::group(kWishGroup)) {
        rows.push_back(row->index);
        // Raised to at least 1, so that a row with no chance of its own can still be drawn. The
        // two lists run in parallel, each weight at the place of its row.
        weights.push_back(std::max(1, row->rnd));
    }
    const DropDataTemplate* chosen = DropDataTemplate::find(drawWeighted(rows, weights));
    return chosen ? chosen->reward() : item(kTokens.front(), 1);
}

pb::DseWishingTreeDataRes& tree() {
    return saved<pb::DseWishingTreeDataRes>();
}

void sendTree(const pb::DceWishingTreeDataReq&) {
    resend<pb::DseWishingTreeDataRes>();
}

int wish(const pb::DceWishingTreeDropReq& request, pb::DseWishingTreeDropRes& reply) {
    enum Refusal { NotOpen = 1, BadType = 2, NoFreeWish = 9, NoDiamonds = 10 };
    if (!running(WishingTree)) return NotOpen;
    const int type = request.type();
    if (type < 0 || type >= std::ssize(kWishCosts)) return BadType;
    if (type == 0) {
        // The field counts the free wishes used, not those left, so the day begins at 0 and the
        // fourth is refused.
        if (tree().freetimes() >= kFreeWishes) return NoFreeWish;
        tree().set_freetimes(tree().freetimes() + 1);
    } else if (!pay(diamonds(kWishCosts[type]))) {
        return NoDiamonds;
    }
    Rewards drawn;
    // All prizes are drawn before any is given, so the same list can serve both the holdings and
    // the reply, which names every draw separately: 50 wishes send 50 drops.
    for (int i = 0; i < kWishCounts[type]; ++i) drawn.push_back(wishPrize());
    // Free wishes earn points too. A type 3 wish adds 500.
    tree().set_points(tree().points() + kWishCounts[type] * kPointsPerWish);
    giveAll(drawn);
    for (const Reward& token : drawn) {
        pb::DropData& drop = *reply.add_drop();
        drop.set_type(static_cast<int>(token.type));
        drop.set_id(token.id);
        drop.set_count(static_cast<int>(token.count));
    }
    return 0;
}

int claimWishPrize(const pb::DceWishingTreePrizeReq& request, pb::DseWishingTreePrizeRes& reply) {
    enum Refusal { NotOpen = 1, TooFewPoints = 3, Claimed = 4, BadPrize = 5 };
    if (!running(WishingTree)) return NotOpen;
    const WishingTreePrizeTemplate* row = WishingTreePrizeTemplate::find(request.index());
    if (!row) return BadPrize;
    // Each prize claimed sets one bit, the first prize the lowest. A value of 5 means that prizes
    // 1 and 3 are taken, and claiming prize 2 makes it 7. The row's index must lie between 1 and
    // 32 for the shift to be defined.
    const auto bit = 1U << (row->index - 1);
    if ((static_cast<std::uint32_t>(tree().pointsprize()) & bit) != 0) return Claimed;
    // Points are a threshold and are not spent, so one total can unlock every prize up to it.
    if (tree().points() < row->points) return TooFewPoints;
    tree().set_pointsprize(static_cast<int>(static_cast<std::uint32_t>(tree().pointsprize()) | bit));
    giveAll({row->reward()});
    pb::DropData& prize = *reply.add_prize();
    prize.set_type(static_cast<int>(row->type));
    prize.set_id(row->id);
    prize.set_count(row->num);
    return 0;
}

// The treasure exchange.

pb::DseTreasureExchangeDataRes& exchanges() {
    return saved<pb::DseTreasureExchangeDataRes>();
}

void sendExchanges(const pb::DceTreasureExchangeDataReq&) {
    resend<pb::DseTreasureExchangeDataRes>();
}

// An index without an entry gets one with no exchanges made, so the limit can be checked in the
// same way the first time.
pb::TreasureExchange& exchangesOf(int index) {
    for (pb::TreasureExchange& entry : *exchanges().mutable_exchanges()) {
        if (entry.index() == index) return entry;
    }
    pb::TreasureExchange& entry = *exchanges().add_exchanges();
    entry.set_index(index);
    return entry;
}

int exchangeTreasure(const pb::DceTreasureExchangeReq& request, pb::DseTreasureExchangeResult& reply) {
    enum Refusal { NotOpen = 1, BadIndex = 3, NoExchangesLeft = 4, TooFewItems = 5 };
    if (!running(TreasureExchange)) return NotOpen;
    const TreasureExchangeTemplate* row = TreasureExchangeTemplate::find(request.index());
    if (!row || request.count() < 1) return BadIndex;
    pb::TreasureExchange& made = exchangesOf(row->index);
    // A limit of -1 means none. Otherwise the whole request must fit: with 5 allowed and 3 made,
    // asking for 3 is refused rather than cut to 2.
    if (row->times != -1 && made.times() + request.count() > row->times) return NoExchangesLeft;
    Rewards costs;
    for (const Reward& need : row->needs()) costs.push_back({need.type, need.id, need.count * request.count()});
    // Payment comes before the goods and the count, so a failure here leaves both as they were.
    if (!payAll(costs)) return TooFewItems;
    // Widened before multiplying, so that the product is worked out in 64 bits.
    giveAll({{row->type, row->id, static_cast<std::int64_t>(row->num) * request.count()}});
    made.set_times(made.times() + request.count());
    reply.set_times(made.times());
    return 0;
}

// Both groups must be switched on, or every wish and exchange would be answered with `NotOpen`.
// The tokens and pendants give the exchange something to take straight away.
void setUpVeteran() {
    switchOn(WishingTree, 7, "1");
    switchOn(TreasureExchange, 7, "1");
    for (const int token : kTokens) give(item(token, 12));
    give(item(kPendant, 4));
}

// Points, prizes claimed and exchanges made carry over from day to day.
void renewDaily() {
    tree().set_freetimes(0);
}

}  // namespace

void installWishes() {
    // Neither record goes out unasked at first; `sendTree` and `sendExchanges` answer the client's
    // requests for them.
    publish<pb::DseWishingTreeDataRes>(FirstPush::WhenAsked);
    publish<pb::DseTreasureExchangeDataRes>(FirstPush::WhenAsked);
    onVeteran(setUpVeteran);
    onNewDay(renewDaily);
    handle(sendTree);
    handle(wish);
    handle(claimWishPrize);
    handle(sendExchanges);
    handle(exchangeTreasure);
}

}  // namespace zorvy::sandbox
