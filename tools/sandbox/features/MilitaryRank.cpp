// The military rank: its daily pay, and promotions.
#include "protocol/military_rank.pb.h"
#include "tables/PlayerTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

// Both handlers answer every refusal with this one code, whatever the reason.
constexpr int kRefused = 1;

const MilitaryRankTemplate& ownRank() {
    return MilitaryRankTemplate::nearest(player().militaryrank());
}

int payDay(const pb::DceMilitaryRankGetDailyReward&, pb::DseMilitaryRankGetDailyReward&) {
    auto& state = saved<pb::DseMilitaryRankData>();
    if (state.hasreward()) return kRefused;
    // The flag blocks a second claim for as long as it stays set. The amount follows the rank held
    // at the time of the claim.
    state.set_hasreward(true);
    give(diamonds(ownRank().diamond));
    return kDone;
}

int promote(const pb::DceMilitaryRankUpgrade&, pb::DseMilitaryRankUpgrade& reply) {
    const MilitaryRankTemplate* next = MilitaryRankTemplate::find(ownRank().nextrank);
    // The price stands in the row of the rank to be reached, not in that of the current one. When
    // nextrank leads to no row, the promotion is refused before anything is paid.
    if (!next || !payAll({{RewardKind::Honour, 0, next->honour}, gold(next->gold)})) return kRefused;
    player().set_militaryrank(next->index);
    reply.set_uptolevel(next->index);
    return kDone;
}

}  // namespace

void installMilitaryRank() {
    handle(payDay);
    handle(promote);
}

}  // namespace zorvy::sandbox
