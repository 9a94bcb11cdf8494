// The player's standing in the modes that are fought against other players: the arena's record, the challenge tokens,
// the gold island and the escort.

#include "protocol/arena.pb.h"
#include "protocol/escort.pb.h"
#include "protocol/gold_island.pb.h"
#include "protocol/robbery.pb.h"
#include "tables/ContestTables.h"
#include "tables/SettingTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

constexpr int kMiningOrderCap = 20;
constexpr int kMiningHours = 8;
constexpr int kVeteranPlace = 18;

pb::DseUpdateMineralData& island() {
    return saved<pb::DseUpdateMineralData>();
}

void takePlace(int place) {
    pb::DseArenaData& arena = saved<pb::DseArenaData>();
    arena.set_rank(place);
    arena.set_toprank(place);
    arena.set_ranktime(now());
}

void regenerateMiningOrders() {
    const int interval = GlobalConfTemplate::valueOf(GlobalConf::MineTokenSeconds, kHour);
    const Regenerated stock = regenerate({player().mineral(), island().recoverytime()}, interval, kMiningOrderCap);
    player().set_mineral(stock.amount);
    island().set_recoverytime(stock.since);
}

void createPlayer() {
    takePlace(ArenaNPCDataTemplate::rowCount() + 1);
    player().set_mineral(kMiningOrderCap);
    island().set_recoverytime(now());
}

void makeVeteran() {
    takePlace(kVeteranPlace);

    pb::MineralData& mine = *island().mutable_data();
    describe(playerAsOther(), mine);
    mine.set_starttime(now() - 3 * kHour);
    mine.set_endtime(mine.starttime() + kMiningHours * kHour);
}

// The client adds the token itself on this reply, so the true count must come after it.
void grantMiningOrder(const pb::DceUpdateMineral&) {
    pb::DseUpdateMineral reply;
    reply.set_res(true);
    sendBeforeChanges(reply);
    resend<pb::DseUpdateMineralData>();
}

}  // namespace

void installPlunder() {
    publishView<pb::DseArenaData>([](pb::DseArenaData& arena) {
        arena = saved<pb::DseArenaData>();
        arena.set_score(static_cast<int>(holding(RewardKind::Courage)));
    });
    publishView<pb::DseUpdateMineralData>([](pb::DseUpdateMineralData& data) {
        data = island();
        data.set_mineraltimes(player().mineral());
    });
    publish<pb::DseEscortData>();

    onNewPlayer(createPlayer);
    onVeteran(makeVeteran);
    onCatchUp(regenerateMiningOrders);
    onNewDay([] {
        island().clear_robnum();
        island().clear_assisttimes();
    });

    handle([](const pb::DceUpdateRobTimes&, pb::DseUpdateRobTimes& reply) { reply.set_res(true); });
    handle(grantMiningOrder);
    handle([](const pb::DceAssistMineralAward&, pb::DseAssistMineralAward& reply) {
        reply.set_res(island().assistdata().has_endtime() && island().assistdata().endtime() <= now());
        if (reply.res()) island().clear_assistdata();
    });
}

}  // namespace zorvy::sandbox
