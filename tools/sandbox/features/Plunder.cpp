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

int miningOrderSeconds() {
    return GlobalConfTemplate::valueOf(GlobalConf::MineTokenSeconds, kHour);
}

// The orders that came while the player was away. While he plays, his client asks for each one as it falls due, and
// counts it in itself on the answer, so the count never changes on its own under a running game.
void creditMiningOrdersSinceLastVisit() {
    const Regenerated stock =
        regenerate({player().mineral(), island().recoverytime()}, miningOrderSeconds(), kMiningOrderCap);
    player().set_mineral(stock.amount);
    island().set_recoverytime(stock.since);
}

// A full stock keeps its time within a period of now: the countdown to the next order counts from it once one is
// spent.
void keepFullStockTimely() {
    if (player().mineral() >= kMiningOrderCap) creditMiningOrdersSinceLastVisit();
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
    // As the report in the veteran's mailbox tells.
    mine.set_losegold(1200);
    mine.set_robbednum(1);
}

// One order a request, and only once its period has run out. The client adds it itself on a true answer, so the
// changed records go after the answer.
void grantMiningOrder(const pb::DceUpdateMineral&) {
    const int interval = miningOrderSeconds();
    pb::DseUpdateMineral reply;
    reply.set_res(player().mineral() < kMiningOrderCap && now() - island().recoverytime() >= interval);
    if (reply.res()) {
        player().set_mineral(player().mineral() + 1);
        island().set_recoverytime(island().recoverytime() + interval);
    }
    sendBeforeChanges(reply);
}

// The gold island's deeds.

constexpr int kDigTokens = 2;
constexpr int kExtensionHours = 2;
constexpr int kExtensions = 2;
constexpr int kExtensionDiamonds = 50;
constexpr int kWithdrawPercent = 70;
constexpr int kFoundPlayers = 2;
constexpr int kFoundNpc = 1;

void search(const pb::DceRecommandMineral&) {
    pb::SearchMineralData& found = *island().mutable_searchdata();
    found.set_searchtimes(found.searchtimes() + 1);
    found.set_lastsearchtime(now());
    found.clear_playerdata();
    found.clear_npcdata();
    pb::DseRecommandMineral reply;
    const auto& others = cast();
    for (int i = 0; i < kFoundPlayers && i < static_cast<int>(others.size()); ++i) {
        const OtherPlayer& owner = others[others.size() / 2 + static_cast<std::size_t>(i)];
        pb::MineralData mine;
        describe(owner, mine);
        mine.set_region(1);
        mine.set_starttime(now() - kHour);
        mine.set_endtime(mine.starttime() + kMiningHours * kHour);
        *found.add_playerdata() = mine;
        *reply.add_recommandlist() = mine;
    }
    for (int i = 1; i <= kFoundNpc; ++i) {
        found.add_npcdata(i);
        reply.add_npclist(i);
    }
    reply.set_res(0);
    // The new results and search count follow the reply, as the client expects.
    sendBeforeChanges(reply);
}

void occupy(const pb::DceOccupyMineral&) {
    pb::DseOccupyMineral reply;
    if (island().data().has_uid()) {
        reply.set_res(1);
    } else if (player().mineral() < kDigTokens) {
        reply.set_res(2);
    } else {
        player().set_mineral(player().mineral() - kDigTokens);
        pb::MineralData& mine = *island().mutable_data();
        describe(playerAsOther(), mine);
        mine.set_starttime(now());
        mine.set_endtime(now() + kMiningHours * kHour);
        reply.set_res(0);
    }
    send(reply);
}

void extend(const pb::DceAddOccupyMineralTime&) {
    pb::DseAddOccupyMineralTime reply;
    pb::MineralData& mine = *island().mutable_data();
    if (!mine.has_uid() || mine.endtime() <= now()) {
        reply.set_res(1);
    } else if (mine.addnum() >= kExtensions) {
        reply.set_res(2);
    } else if (!pay(diamonds(kExtensionDiamonds))) {
        reply.set_res(3);
    } else {
        mine.set_addnum(mine.addnum() + 1);
        mine.set_endtime(mine.endtime() + kExtensionHours * kHour);
        reply.set_res(0);
        reply.set_times(mine.addnum());
    }
    // The client counts the extension itself on the reply; the island's record follows and agrees.
    sendBeforeChanges(reply);
}

/// The gold is the mine's yield so far, less what robbers took; withdrawing early keeps only part of it.
void endMine(const pb::DceEndMineral& request) {
    pb::DseEndMineral reply;
    reply.set_force(request.force());
    const pb::MineralData& mine = island().data();
    if (!mine.has_uid() || (!request.force() && mine.endtime() > now())) {
        reply.set_res(1);
        return send(reply);
    }
    const std::int64_t mined = std::min<std::int64_t>(now(), mine.endtime()) - mine.starttime();
    const std::int64_t total = (kMiningHours + std::int64_t{kExtensionHours} * mine.addnum()) * kHour;
    const std::int64_t full = 60000 + std::int64_t{mine.power()} * 6 / 10;
    std::int64_t gold = total > 0 ? full * std::max<std::int64_t>(mined, 0) / total - mine.losegold() : 0;
    if (request.force()) gold = gold * kWithdrawPercent / 100;
    give(zorvy::sandbox::gold(std::max<std::int64_t>(gold, 0)));
    island().clear_data();
    reply.set_res(0);
    // The new gold goes out before the reply: the client shows what its record gained by then.
    send(reply);
}

void invite(const pb::DceInviteMineral&) {
    pb::DseInviteMineral reply;
    reply.set_res(island().data().endtime() > now() ? 0 : 1);
    if (reply.res() == 0) island().set_lastinvitetime(now());
    send(reply);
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
    GameServer::get().authenticated.connect(creditMiningOrdersSinceLastVisit).detach();
    onCatchUp(keepFullStockTimely);
    // A new day's counts start where the client starts them itself at midnight, so that a player who stays on
    // through it and one who comes back later are shown the same search price and assists left.
    onNewDay([] {
        island().clear_robnum();
        island().set_assisttimes(1);
        island().mutable_searchdata()->set_searchtimes(1);
    });

    handle([](const pb::DceUpdateRobTimes&, pb::DseUpdateRobTimes& reply) { reply.set_res(true); });
    handle(grantMiningOrder);
    handle(search);
    handle(occupy);
    handle(extend);
    handle(endMine);
    handle(invite);
    handle([](const pb::DceAssistMineralAward&, pb::DseAssistMineralAward& reply) {
        reply.set_res(island().assistdata().has_endtime() && island().assistdata().endtime() <= now());
        if (reply.res()) island().clear_assistdata();
    });
}

}  // namespace zorvy::sandbox
