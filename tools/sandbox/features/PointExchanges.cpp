// The exchanges of the limited activities' points: the super, box and commander exchanges.

#include <algorithm>

#include "protocol/activity_exchange.pb.h"
#include "protocol/captain.pb.h"
#include "protocol/func_switch.pb.h"
#include "tables/ExchangeTables.h"
#include "tables/ShopTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/PointExchanges.h"

namespace zorvy::sandbox {
namespace {

// The values are the group numbers that isOpen looks for among the function switches.
enum Group { SuperExchange = 1, BoxExchange = 5, CaptainExchange = 37 };
enum class Exchanging { Done, NoSuchRow, LimitReached, ShortOfPoints, Closed };

// One enabled record of the group whose period holds the present moment is enough, and both ends
// of the period count as open. With no record of the group, the exchange is closed.
bool isOpen(int group) {
    return std::ranges::any_of(saved<pb::DseFuncSwitch>().funcswitch(), [group](const pb::FuncSwitchData& record) {
        return record.enable() && record.group() == group && record.start_time() <= now() && now() <= record.end_time();
    });
}

template <class State>
int timesOf(const State& state, int id) {
    // Ids and times are parallel lists, paired by position, so the search stops at the shorter
    // one. A row not yet exchanged has no entry and counts as 0.
    for (int i = 0; i < state.exchangeids_size() && i < state.exchangetimes_size(); ++i) {
        if (state.exchangeids(i) == id) return state.exchangetimes(i);
    }
    return 0;
}

template <class State>
void count(State& state, int id, int times) {
    for (int i = 0; i < state.exchangeids_size() && i < state.exchangetimes_size(); ++i) {
        if (state.exchangeids(i) == id) return state.set_exchangetimes(i, state.exchangetimes(i) + times);
    }
    // The first exchange of a row appends to both lists at once, which keeps their positions
    // paired.
    state.add_exchangeids(id);
    state.add_exchangetimes(times);
}

/// Takes the points and gives the goods of that many exchanges of the row.
template <class State>
Exchanging exchange(int group, int id, int units, int costscore, int timeslimit, const Reward& goods) {
    // Every check comes before the first change, so a refused exchange leaves points, counts and
    // goods as they were.
    State& state = saved<State>();
    if (!isOpen(group)) return Exchanging::Closed;
    // Bounds the client's number before it enters any sum; a zero or negative one would otherwise
    // cost nothing or add points.
    if (units < 1 || units > kLargestPurchase) return Exchanging::NoSuchRow;
    // A limit of 0 means no limit. With a limit of 20 and 18 exchanges made, 2 more pass and 3 are
    // refused whole, not cut down to fit.
    if (timeslimit > 0 && timesOf(state, id) + units > timeslimit) return Exchanging::LimitReached;
    // Multiplied in 64 bits, so that a large cost cannot wrap round and pass the comparison with
    // the score.
    const std::int64_t cost = std::int64_t{costscore} * units;
    if (cost > state.score()) return Exchanging::ShortOfPoints;
    state.set_score(static_cast<int>(state.score() - cost));
    count(state, id, units);
    give({goods.type, goods.id, goods.count * units});
    return Exchanging::Done;
}

Exchanging exchangeSuper(const pb::DceSuperExchange& request, pb::DseSuperExchange& reply) {
    // Set before the lookup, so that a refusal names the requested row too.
    reply.set_reqid(request.id());
    const SuperExchangeTemplate* row = SuperExchangeTemplate::find(request.id());
    if (!row) return Exchanging::NoSuchRow;
    return exchange<pb::DseSuperExchangeData>(SuperExchange, row->id, request.num(), row->costscore, row->timeslimit,
                                              row->reward());
}

Exchanging exchangeBox(const pb::DceBoxExchange& request, pb::DseBoxExchange&) {
    const BoxExchangeTemplate* row = BoxExchangeTemplate::find(request.id());
    // An unknown row is reported before the period is looked at, so it gives NoSuchRow even while
    // the exchange is closed.
    if (!row) return Exchanging::NoSuchRow;
    return exchange<pb::DseBoxExchangeData>(BoxExchange, row->id, request.num(), row->costscore, row->timeslimit,
                                            row->reward());
}

Exchanging exchangeCaptain(const pb::DceCaptainExchange& request, pb::DseCaptainExchange&) {
    const CaptainExchangeTemplate* row = CaptainExchangeTemplate::find(request.id());
    if (!row) return Exchanging::NoSuchRow;
    return exchange<pb::DseCaptainExchangeData>(CaptainExchange, row->id, request.num(), row->costscore,
                                                row->timeslimit, row->reward());
}

/// The points of a recruit: an intermediate one earns 5, a senior one 20, and ten senior ones 200.
int recruitPoints(int grade, bool ten) {
    constexpr int kIntermediate = 2;
    constexpr int kSenior = 3;
    // Ten at once makes no difference to this grade; only the senior one looks at it.
    if (grade == kIntermediate) return 5;
    if (grade == kSenior) return ten ? 200 : 20;
    return 0;
}

template <class State>
void earn(int group, int points) {
    // Points come only while the exchange is open: what is recruited outside its period is not
    // credited later. Grades worth 0 stop here as well, without touching the record.
    if (points <= 0 || !isOpen(group)) return;
    State& state = saved<State>();
    state.set_score(state.score() + points);
}

/// The veteran has points in all three, once a journey switches them on, and has used up one row of the super exchange.
void setUpVeteran() {
    // Written straight to the records, because earn would drop the points while the exchanges are
    // closed.
    saved<pb::DseSuperExchangeData>().set_score(700);
    // Only the count is entered; the 700 points are what remains, with nothing taken from them for
    // these 20 exchanges.
    count(saved<pb::DseSuperExchangeData>(), 5, 20);
    saved<pb::DseBoxExchangeData>().set_score(25000);
    saved<pb::DseCaptainExchangeData>().set_score(180);
}

}  // namespace

// The grade goes through the same points table as a commander's recruit; only the record and the
// group differ.
void earnAgentPoints(int grade, bool ten) {
    earn<pb::DseSuperExchangeData>(SuperExchange, recruitPoints(grade, ten));
}

void earnRecruitPoints(int kind, bool ten) {
    earn<pb::DseCaptainExchangeData>(CaptainExchange, recruitPoints(kind, ten));
}

void installPointExchanges() {
    handle(exchangeSuper);
    handle(exchangeBox);
    handle(exchangeCaptain);
    onVeteran(setUpVeteran);
}

}  // namespace zorvy::sandbox
