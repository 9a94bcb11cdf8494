// The rankings of the cast and the player.

#include "tools/sandbox/features/Rankings.h"
#include "protocol/arena.pb.h"
#include "protocol/guild_boss.pb.h"
#include "protocol/ranking.pb.h"
#include "tables/ArenaTables.h"
#include "tables/RankTypes.h"

#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/CampWar.h"
#include "tools/sandbox/features/Draws.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/GuildWar.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/save/stages.pb.h"

namespace zorvy::sandbox {
namespace {

constexpr int kEliteLevel = 17;
constexpr int kMeritPerStar = 10;
/// The crazy-discount shop ranks only from this score on, as its tip lines say.
constexpr int kDiscountRankEntry = 5000;

/// The least score that a ranking lists.
int entryScore(int type) {
    return type == RANKLIST_TYPE::DISCOUNT_SHOP ? kDiscountRankEntry : 1;
}

int starsOf(const google::protobuf::Map<int, pb::StageData>& stages) {
    int stars = 0;
    for (const auto& [id, stage] : stages) stars += stage.star();
    return stars;
}

/// 0 in the rankings of what cannot be played here.
int playerScore(int type) {
    switch (type) {
        case RANKLIST_TYPE::POWER: return player().power();
        case RANKLIST_TYPE::STAGE_STARS: return starsOf(saved<save::Stages>().normal());
        case RANKLIST_TYPE::ELITE_STARS: return starsOf(saved<save::Stages>().elite());
        case RANKLIST_TYPE::ARENA: return static_cast<int>(holding(RewardKind::Courage));
        case RANKLIST_TYPE::CAMPWAR: return campWarScore(false);
        case RANKLIST_TYPE::GLOBAL_CAMPWAR: return campWarScore(true);
        case RANKLIST_TYPE::GUILD_BATTLE_Preson: return guildWarMerit();
        default: return drawScore(type).value_or(0);
    }
}

int castScore(int type, const OtherPlayer& other) {
    switch (type) {
        case RANKLIST_TYPE::POWER: return other.power;
        case RANKLIST_TYPE::STAGE_STARS: return other.level * other.level / 9;
        case RANKLIST_TYPE::ELITE_STARS: return std::max(0, other.level - kEliteLevel) * 2;
        // A camp war's merit is won a clash at a time.
        case RANKLIST_TYPE::CAMPWAR:
        case RANKLIST_TYPE::GLOBAL_CAMPWAR: return other.level * 5;
        // A guild war's merit is won ten a star, a few stars on each day of battle.
        case RANKLIST_TYPE::GUILD_BATTLE_Preson: return other.level / 10 * kMeritPerStar * guildWarBattlesBegun();
        // The shop's diamonds spent, a little beyond what enters its ranking.
        case RANKLIST_TYPE::DISCOUNT_SHOP: return kDiscountRankEntry + other.level * 10;
        // A draw's score is won a few points at a time, so that the player can climb among them.
        default: return drawScore(type) ? other.level / 4 : other.level * other.level * 3 + type * 7;
    }
}

pb::RankPlayer entryOf(const OtherPlayer& other, int score) {
    pb::RankPlayer entry;
    describe(other, entry);
    entry.set_score(score);
    entry.set_damage(score);
    entry.set_region(1);
    entry.set_guildname(guildNameOf(other));
    for (const pb::TankData& ship : other.fleet) entry.add_modelid(std::to_string(ship.tankid()));
    return entry;
}

std::vector<pb::RankPlayer> castEntries(int type, int camp) {
    std::vector<pb::RankPlayer> entries;
    // The arena's in the order of its ladder, whose places are won in fights.
    if (type == RANKLIST_TYPE::ARENA) {
        for (const OtherPlayer& other : cast()) entries.push_back(entryOf(other, 0));
        return entries;
    }
    for (const OtherPlayer& other : cast()) {
        const int score = castScore(type, other);
        if (score >= entryScore(type) && (camp == 0 || other.camp == camp)) entries.push_back(entryOf(other, score));
    }
    std::ranges::stable_sort(entries, std::greater(), &pb::RankPlayer::score);
    return entries;
}

int placeAmong(int type, const std::vector<pb::RankPlayer>& entries, int score) {
    if (score < entryScore(type)) return 0;
    const auto isAhead = [&](const pb::RankPlayer& entry) { return entry.score() >= score; };
    return static_cast<int>(std::ranges::count_if(entries, isAhead)) + 1;
}

void rank(const pb::DceRankList& request, pb::DseRankList& reply) {
    const int type = request.type();
    // The guild boss's is the damage of the last boss that the guild has fought.
    if (type == RANKLIST_TYPE::GUILD_Boss) {
        const pb::DseGuildBossStatus& boss = saved<pb::DseGuildBossStatus>();
        reply.mutable_data()->mutable_list()->CopyFrom(boss.player());
        reply.set_rank(boss.rank());
        reply.set_score(static_cast<int>(std::min<std::int64_t>(boss.damage(), INT32_MAX)));
        return;
    }
    const int camp = type == RANKLIST_TYPE::GUILD_Boss ? player().camp() : request.camp();
    std::vector<pb::RankPlayer> entries = castEntries(type, camp);

    // The arena's places are won in fights, whatever the points.
    reply.set_score(playerScore(type));
    if (type == RANKLIST_TYPE::ARENA) {
        reply.set_rank(saved<pb::DseArenaData>().rank());
    } else {
        reply.set_rank(placeAmong(type, entries, reply.score()));
    }
    // A camp's list holds only its own players.
    const bool playerListed = camp == 0 || camp == player().camp() || type != RANKLIST_TYPE::CAMPWAR;
    if (!playerListed) reply.set_rank(0);
    if (playerListed && reply.rank() >= 1 && reply.rank() <= std::ssize(entries) + 1) {
        entries.insert(entries.begin() + reply.rank() - 1, entryOf(playerAsOther(), reply.score()));
    }

    pb::RankPlayerList& list = *reply.mutable_data();
    for (pb::RankPlayer& entry : entries) {
        entry.set_rank(list.list_size() + 1);
        // A place on the ladder is worth its points, the player's own as anyone's.
        if (type == RANKLIST_TYPE::ARENA) entry.set_score(ArenaScoreDataTemplate::ofPlace(entry.rank()).score);
        *list.add_list() = std::move(entry);
    }
    // The player's own level group, by level.
    if (type == RANKLIST_TYPE::GLOBAL_CAMPWAR && request.globalid() == 0) {
        reply.set_globalid(campWarGroupOf(player().level()));
    }
}

}  // namespace

int rankingScore(int type) {
    return playerScore(type);
}

int playerPlace(int type) {
    // As `placeAmong` counts the list of every camp, without making the list: this runs before every round of pushes.
    const int score = playerScore(type);
    if (score < entryScore(type)) return 0;
    const auto isAhead = [&](const OtherPlayer& other) { return castScore(type, other) >= score; };
    return static_cast<int>(std::ranges::count_if(cast(), isAhead)) + 1;
}

int campWarPlace(bool global) {
    return playerPlace(global ? RANKLIST_TYPE::GLOBAL_CAMPWAR : RANKLIST_TYPE::CAMPWAR);
}

void installRankings() {
    handle(rank);
}

}  // namespace zorvy::sandbox
