/*
 * Binds currencies to fields of one saved DseUserData record and registers the hooks that fill and
 * update it. installPlayer does this wiring, and the functions here reach the record through
 * player(). The level and VIP level stored in it pick the table rows that levelRow and vipRow
 * return, and both rows raise the oil cap, so the levels have to be set before the cap is read.
 * regenerate works on plain values alone, which lets other features use it for their own stocks.
 */
#include "tools/sandbox/features/Player.h"

#include "protocol/military_rank.pb.h"
#include "protocol/supply.pb.h"
#include "protocol/system.pb.h"
#include "tables/PlayerTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"

namespace zorvy::sandbox {
namespace {

constexpr int kBaseOilCap = 120;
constexpr int kOilSeconds = 300;
constexpr int kChallengeTokenCap = 30;
constexpr int kChallengeTokenSeconds = 1200;
constexpr int kTutorialDone = 115;

// Field names often differ from their kinds: Diamond is held in cash, ChallengeToken in rob and
// VipPoint in totalbuy, the field that followVipPoints reads.
constexpr std::pair<RewardKind, const char*> kCurrencyFields[] = {
    {RewardKind::Gold, "gold"},
    {RewardKind::Diamond, "cash"},
    {RewardKind::Technology, "technology"},
    {RewardKind::Oil, "oil"},
    {RewardKind::Reputation, "reputation"},
    {RewardKind::ChallengeToken, "rob"},
    {RewardKind::GenericParts, "genericparts"},
    {RewardKind::AdvGenericParts, "advgenericparts"},
    {RewardKind::Honour, "honour"},
    {RewardKind::Exploit, "medalremouldpoint"},
    {RewardKind::MiningOrder, "mineral"},
    {RewardKind::Prestige, "prestige"},
    {RewardKind::Readiness, "recycleshoppoint"},
    {RewardKind::ExpeditionMoney, "expeditionmoney"},
    {RewardKind::SergeantPoint, "sergeantpoint"},
    {RewardKind::VeteranBadge, "badge"},
    {RewardKind::VipPoint, "totalbuy"},
};

int oilCap() {
    return kBaseOilCap + levelRow().oilLimitAdd + vipRow().oilLimitAdd;
}

void regenerateStocks() {
    pb::DseUserData& user = player();
    const Regenerated oil = regenerate({user.oil(), user.oilrecovertime()}, kOilSeconds, oilCap());
    // Amount and time are stored together: a new amount beside the old time would credit the same
    // units again on the next run.
    user.set_oil(oil.amount);
    user.set_oilrecovertime(oil.since);
    const Regenerated tokens =
        regenerate({user.rob(), user.robrecovertime()}, kChallengeTokenSeconds, kChallengeTokenCap);
    user.set_rob(tokens.amount);
    user.set_robrecovertime(tokens.since);
}

// Takes the highest level whose cost the points reach, whatever the order of the rows. With levels
// 1 and 2 at 100 and 500 points, 300 points give level 1. The level only rises here, even if the
// points fall.
void followVipPoints() {
    for (const VipTemplate& row : VipTemplate::all()) {
        if (row.costCash <= player().totalbuy() && row.level > player().viplevel()) player().set_viplevel(row.level);
    }
}

void createPlayer() {
    pb::DseUserData& user = player();
    user.set_name(playerUid());
    user.set_level(1);
    user.set_gold(20'000);
    user.set_cash(100);
    user.set_oil(kBaseOilCap);
    user.set_oilrecovertime(now());
    user.set_rob(kChallengeTokenCap);
    user.set_robrecovertime(now());
    user.set_militaryrank(1);
    user.set_guildid("0");
    user.set_zone(kZone);
    user.set_dataday(dayNumber());
    user.set_regtime(now());
    user.set_serverstarttime(startOfDay());
}

void makeVeteran() {
    pb::DseUserData& user = player();
    user.set_name("沧海提督");
    user.set_createrole(true);
    user.set_camp(1);
    user.set_head(11);
    user.set_guide(kTutorialDone);
    user.set_level(kVeteranLevel);
    // A third of the way through the level; it needs the level set above, since levelRow reads it
    // from the record.
    user.set_exp(levelRow().exp / 3);
    user.set_militaryrank(8);
    user.set_regtime(now() - 180 * kDay);
    user.set_serverstarttime(startOfDay() - 200 * kDay);
    user.set_gold(50'000'000);
    user.set_cash(60'000);
    user.set_totalbuy(36'000);
    user.set_honour(42'000);
    followVipPoints();
    // Filled only after the level and the VIP level are set, as both add to the cap.
    user.set_oil(oilCap());
    for (const RewardKind kind : {RewardKind::Technology, RewardKind::SergeantPoint, RewardKind::Exploit}) {
        give({kind, 0, 200'000});
    }
    for (const RewardKind kind :
         {RewardKind::Reputation, RewardKind::Courage, RewardKind::Prestige, RewardKind::GuildContribution,
          RewardKind::NuclearFuel, RewardKind::Readiness, RewardKind::ExpeditionMoney, RewardKind::VeteranBadge}) {
        give({kind, 0, 20'000});
    }
    giveAll({{RewardKind::GenericParts, 0, 3000}, {RewardKind::AdvGenericParts, 0, 1500}});
}

}  // namespace

std::string playerUid() {
    return std::string(GameServer::kPlayerUid);
}

const LevelDataTemplate& levelRow() {
    return LevelDataTemplate::nearest(player().level());
}

const VipTemplate& vipRow() {
    return VipTemplate::nearest(player().viplevel());
}

void gainExperience(std::int64_t points) {
    pb::DseUserData& user = player();
    std::int64_t total = user.exp() + points;
    // levelRow is read afresh on each turn, so each level costs its own row's experience. With
    // rows of 100 and 150, a total of 270 passes two levels and leaves 20. The loop also ends
    // where the table has no next level.
    while (total >= levelRow().exp && LevelDataTemplate::find(user.level() + 1)) {
        total -= levelRow().exp;
        // Paid before the level changes, so the oil comes from the row of the level being left.
        give({RewardKind::Oil, 0, levelRow().oilRestore});
        user.set_level(user.level() + 1);
    }
    // The cap matters only at the last level, where the total may still exceed the row.
    user.set_exp(static_cast<int>(std::min<std::int64_t>(total, levelRow().exp)));
}

// A full stock keeps its old time for up to one interval, or else every request would change the record.
Regenerated regenerate(Regenerated stock, int interval, int cap) {
    // Only whole intervals count, and the remainder stays in the time. With 110 units, a cap of
    // 120, an interval of 300 and 1000 seconds gone, 3 units make 113 and the time moves on by
    // 900. A stock already above the cap keeps its surplus, and a time in the future adds nothing.
    // The interval must not be 0.
    const int units = std::max(0, now() - stock.since) / interval;
    return {std::max(stock.amount, std::min(cap, stock.amount + units)), stock.since + units * interval};
}

void installPlayer() {
    for (const auto& [kind, field] : kCurrencyFields) keepInField(kind, pb::DseUserData::default_instance(), field);
    publish<pb::DseUserData>();
    publish<pb::DseMilitaryRankData>();
    publish<pb::DseCompetitionData>();

    onNewPlayer(createPlayer);
    onVeteran(makeVeteran);
    onCatchUp(regenerateStocks);
    onRecompute(followVipPoints);
    onNewDay([] {
        saved<pb::DseMilitaryRankData>().set_hasreward(false);
        saved<pb::DseCompetitionData>().Clear();
    });

    // The answer carries no amount; regenerateStocks is what brings the oil up to date.
    handle([](const pb::DceUpdateOil&, pb::DseUpdateOil& reply) { reply.set_res(true); });
    handle([](const pb::DceGuide& request, pb::DseGuide&) { player().set_guide(request.step()); });
    // A tool of the debug console. There is nobody else here to broadcast to.
    handle([](const pb::DceFakeBroadcast&, pb::DseFakeBroadcast&) {});
}

}  // namespace zorvy::sandbox
