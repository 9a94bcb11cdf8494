#include <algorithm>

#include <fmt/format.h>

#include "protocol/func_switch.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/guild_war.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/replay.pb.h"
#include "protocol/session.pb.h"
#include "tables/RankTypes.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

/// Three stars of ten merit each on every attack of a season's six days of battle, at five attacks a day.
constexpr int kMostMeritOfAWar = 6 * 5 * 3 * 10;

class GuildWarTest : public SandboxTest {
protected:
    void SetUp() override { start(PlayerKind::Veteran); }

    void registerGuild() {
        request("DceGuildMemberList");
        std::string uids;
        for (const pb::GuildMemberData& member : last<pb::DseGuildMemberList>().memberlist())
            uids += fmt::format(R"(memberlist: "{}" )", member.uid());
        request("DceGuildBattleApply", uids);
        ASSERT_EQ(last<pb::DseGuildBattleApply>().res(), 0);
    }

    void passDays(double days) {
        clock.advance(days * kDay);
        request("DceGuildBattleData");
    }
};

TEST_F(GuildWarTest, TheSeasonOpensTodayAndARegisteredGuildFightsTheNextCamp) {
    request("DceGuildBattleData");
    EXPECT_EQ(last<pb::DseGuildBattleData>().applystartdate(), dayNumber());
    request("DceGuildBattleApply", R"(memberlist: "a")");
    EXPECT_EQ(last<pb::DseGuildBattleApply>().res(), 8);
    registerGuild();

    request("DceGuildBattleConfirm", R"(uid: "1")");
    EXPECT_EQ(last<pb::DseGuildBattleConfirm>().res(), 4);
    // Nobody has merit before the first battle.
    request("DceRankList", fmt::format("type: {}", RANKLIST_TYPE::GUILD_BATTLE_Preson));
    EXPECT_EQ(last<pb::DseRankList>().data().list_size(), 0);
    passDays(1);
    request("DceGuildBattleEnemyData");
    const pb::DseGuildBattleEnemyData enemy = last<pb::DseGuildBattleEnemyData>();
    EXPECT_EQ(enemy.guilddata().guildid(), guildOfCamp(player().camp() % kCamps + 1).id());
    EXPECT_EQ(enemy.enemylist_size() + enemy.npclist_size(), 20);

    const std::string guard = enemy.npclist(0).id();
    request("DceGuildBattleConfirm", fmt::format(R"(uid: "{}")", guard));
    EXPECT_EQ(last<pb::DseGuildBattleConfirm>().res(), 0);
    request("DceGuildBattleAttack", fmt::format(R"(uid: "{}")", guard));
    const pb::DseGuildBattleAttack attack = last<pb::DseGuildBattleAttack>();
    ASSERT_EQ(attack.res(), 0);
    EXPECT_TRUE(attack.info().roundlist_size() > 0 || attack.info().ByteSizeLong() > 0);
    EXPECT_EQ(attack.battlestart().type(), 13);
    EXPECT_EQ(attack.npcid(), enemy.npclist(0).npcid());
    request("DceGuildBattleData");
    const pb::DseGuildBattleData war = last<pb::DseGuildBattleData>();
    EXPECT_EQ(war.attacktimes(), 1);

    // The merit is ranked among the merits of a war, and the place that the war tells is the ranking's.
    EXPECT_EQ(war.score(), attack.score());
    request("DceRankList", fmt::format("type: {}", RANKLIST_TYPE::GUILD_BATTLE_Preson));
    const pb::DseRankList& merits = last<pb::DseRankList>();
    EXPECT_EQ(merits.score(), war.score());
    ASSERT_GT(merits.rank(), 0);
    EXPECT_EQ(merits.rank(), war.rank());
    ASSERT_GE(merits.data().list_size(), merits.rank());
    EXPECT_EQ(merits.data().list(merits.rank() - 1).uid(), playerUid());
    EXPECT_LE(merits.data().list(0).score(), kMostMeritOfAWar);

    // The attack, and the opponent's answer on the player, each with a replay.
    request("DceGuildBattleRecordList");
    const pb::DseGuildBattleRecordList records = last<pb::DseGuildBattleRecordList>();
    ASSERT_EQ(records.recordlist_size(), 2);
    const pb::GuildBattleRecord& record = records.recordlist(0);
    EXPECT_EQ(record.type(), 1);
    EXPECT_EQ(record.param(4), std::to_string(attack.star()));
    request("DceBattleReply", fmt::format(R"(battleid: "{}" type: 1)", record.battleid()));
    EXPECT_EQ(last<pb::DseBattleReply>().res(), 0);
    EXPECT_EQ(last<pb::DseBattleReply>().info().SerializeAsString(), attack.info().SerializeAsString());
    const pb::GuildBattleRecord& defence = records.recordlist(1);
    EXPECT_EQ(defence.type(), 2);
    EXPECT_EQ(defence.param(3), player().name());
    EXPECT_NE(defence.battleid(), record.battleid());
    request("DceBattleReply", fmt::format(R"(battleid: "{}" type: 1)", defence.battleid()));
    EXPECT_EQ(last<pb::DseBattleReply>().res(), 0);
}

/// Whatever a battle will cost them, both sides sail into it, and into its replay, with the hit points that they had.
/// The client's entry to the qualifiers stands on the war's red dot, which its own dots of a new day clear.
TEST_F(GuildWarTest, TheRedDotTellsARegisteredGuildAgainAfterEachNewDay) {
    registerGuild();
    EXPECT_TRUE(last<pb::DseActiveTips>().guildbattle());

    clock.advance(kDay);
    request("DceNewDay");
    ASSERT_TRUE(last<pb::DseNewDay>().res());
    const std::vector<std::string> names = receivedNames();
    const auto answer = std::ranges::find(names, "DseNewDay");
    ASSERT_NE(answer, names.end());
    EXPECT_NE(std::find(answer, names.end(), "DseActiveTips"), names.end());
    EXPECT_TRUE(last<pb::DseActiveTips>().guildbattle());
}

TEST_F(GuildWarTest, AnAttackAndItsReplaysStartFromTheSidesAsTheySailedIn) {
    registerGuild();
    passDays(1);
    request("DceGuildBattleEnemyData");
    const pb::DseGuildBattleEnemyData enemy = last<pb::DseGuildBattleEnemyData>();
    // The rival leader's fleet outguns the player's, so that ships sink on both sides.
    ASSERT_GT(enemy.enemylist_size(), 0);
    const std::string leader = enemy.enemylist(0).uid();
    request("DceGuildBattleAttack", fmt::format(R"(uid: "{}")", leader));
    const pb::DseGuildBattleAttack attack = last<pb::DseGuildBattleAttack>();
    ASSERT_EQ(attack.res(), 0);
    EXPECT_TRUE(sailsInWhole(attack.battlestart().atkplayer()));
    EXPECT_TRUE(sailsInWhole(attack.battlestart().defplayer()));

    request("DceGuildBattleRecordList");
    const pb::DseGuildBattleRecordList records = last<pb::DseGuildBattleRecordList>();
    ASSERT_EQ(records.recordlist_size(), 2);
    for (const pb::GuildBattleRecord& record : records.recordlist()) {
        request("DceBattleReply", fmt::format(R"(battleid: "{}" type: 1)", record.battleid()));
        const pb::DseBattleReply& replay = last<pb::DseBattleReply>();
        ASSERT_EQ(replay.res(), 0);
        EXPECT_TRUE(sailsInWhole(replay.attacker())) << record.battleid();
        EXPECT_TRUE(sailsInWhole(replay.defender())) << record.battleid();
    }
    request("DceBattleReply", fmt::format(R"(battleid: "{}" type: 1)", records.recordlist(0).battleid()));
    EXPECT_EQ(last<pb::DseBattleReply>().attacker().SerializeAsString(),
              attack.battlestart().atkplayer().SerializeAsString());
}

// From 23:00 the guilds are matched for the next day's round, which nobody has fought yet.
TEST_F(GuildWarTest, TheMatchingHourNamesTheNextRoundsRivalAndNoneOfItsWinners) {
    registerGuild();
    const auto decided = [](const pb::DseGuildBattlePlayoffData& bracket) {
        int count = 0;
        for (const pb::GuildBattleResultData& match : bracket.guildresultlist()) count += match.winner() != "0";
        return count;
    };
    struct Eve {
        int decided;  ///< the matches whose winners are known
        int rivalSlot;
    };
    // The eve of the bracket's first day, then of its second.
    passDays(2 + 13.5 / 24);
    for (const Eve eve : {Eve{0, 1}, Eve{8, 17}}) {
        request("DceGuildBattlePlayoffData");
        const pb::DseGuildBattlePlayoffData bracket = last<pb::DseGuildBattlePlayoffData>();
        EXPECT_EQ(decided(bracket), eve.decided);
        request("DceGuildBattleEnemyData");
        ASSERT_GT(bracket.guildlist_size(), eve.rivalSlot);
        EXPECT_EQ(last<pb::DseGuildBattleEnemyData>().guilddata().guildid(), bracket.guildlist(eve.rivalSlot));
        passDays(1);
    }
}

// The guild's result of a day of battle stands from that day's award on, and the season's end for it is the lost
// semi-final: the bracket's rivals, three won rounds and a lost one, and no final.
TEST_F(GuildWarTest, TheHistoryHoldsEachDayOfBattleFromItsAwardOn) {
    registerGuild();
    const struct {
        double days;  ///< from 10:00 of the registration day
        int results;
    } moments[] = {{0.5625, 0}, {1.0833, 0}, {1.5208, 1}, {1.5625, 1}, {2.0833, 1}, {2.5208, 2}, {3.1, 2}, {9, 5}};
    double at = 0;
    pb::DseGuildBattleHistoryData history;
    for (const auto& moment : moments) {
        passDays(moment.days - at);
        at = moment.days;
        request("DceGuildBattleHistoryData");
        history = last<pb::DseGuildBattleHistoryData>();
        EXPECT_EQ(history.namelist_size(), moment.results) << moment.days;
        // The wins that the war's record counts are those that the history tells of.
        request("DceGuildBattleData");
        EXPECT_EQ(last<pb::DseGuildBattleData>().guilddata().wintimes(), std::ranges::count(history.resultlist(), 2))
            << moment.days;
    }

    EXPECT_EQ(std::vector<int>(history.resultlist().begin(), history.resultlist().end()),
              (std::vector<int>{2, 2, 2, 2, 0}));
    request("DceGuildBattlePlayoffData");
    const pb::DseGuildBattlePlayoffData bracket = last<pb::DseGuildBattlePlayoffData>();
    const std::string own = guildOfCamp(player().camp()).id();
    // The own guild's slot in the round of sixteen, the quarter-finals and the semi-finals.
    for (const auto& [day, slot] : {std::pair{3, 0}, std::pair{4, 16}, std::pair{5, 24}}) {
        ASSERT_EQ(bracket.guildlist(slot), own);
        const std::string& rival = bracket.guildlist(slot ^ 1);
        const auto record = std::ranges::find(bracket.guilddatalist(), rival, &pb::GuildBattleData::guildid);
        ASSERT_NE(record, bracket.guilddatalist().end());
        EXPECT_EQ(history.namelist(day - 1), record->guildname()) << day;
    }
    request("DceGuildBattleData");
    EXPECT_EQ(last<pb::DseGuildBattleData>().guilddata().wintimes(), 4);
}

TEST_F(GuildWarTest, AGuildThatDidNotRegisterWinsNothing) {
    passDays(9);
    ASSERT_TRUE(last<pb::DseGuildBattleData>().has_guilddata());
    EXPECT_EQ(last<pb::DseGuildBattleData>().guilddata().wintimes(), 0);
}

// The war's guild ranking holds every guild of the bracket, by score, so that the bracket's order can stand on top of
// it once the season is over; the own guild's place is its place in the list.
TEST_F(GuildWarTest, TheGuildRankingHoldsTheBracketsGuildsByScore) {
    registerGuild();
    passDays(9);
    request("DceGuildBattlePlayoffData");
    const pb::DseGuildBattlePlayoffData bracket = last<pb::DseGuildBattlePlayoffData>();
    request("DceGuildRankList", "type: 1");
    const pb::DseGuildRankList ranking = last<pb::DseGuildRankList>();
    ASSERT_EQ(ranking.guildlist_size(), 16);
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_NE(std::ranges::find(ranking.guildlist(), bracket.guildlist(slot), &pb::GuildBattleData::guildid),
                  ranking.guildlist().end())
            << slot;
    }
    EXPECT_TRUE(std::ranges::is_sorted(ranking.guildlist(), std::greater<>{}, &pb::GuildBattleData::score));
    const std::string own = guildOfCamp(player().camp()).id();
    const auto place = std::ranges::find(ranking.guildlist(), own, &pb::GuildBattleData::guildid);
    ASSERT_NE(place, ranking.guildlist().end());
    EXPECT_EQ(ranking.rank(), place - ranking.guildlist().begin() + 1);
    // The own guild's row tells the score and the wins of the war's own record.
    request("DceGuildBattleData");
    EXPECT_EQ(place->score(), last<pb::DseGuildBattleData>().guildscore());
    EXPECT_EQ(place->wintimes(), last<pb::DseGuildBattleData>().guilddata().wintimes());
    EXPECT_EQ(place->wintimes(), 4);
}

TEST_F(GuildWarTest, TheGuildLosesItsSemiFinalAndTheThirdCampTakesTheTitle) {
    registerGuild();
    request("DceGuildBattleSupport", R"(guildid: "20001")");
    EXPECT_EQ(last<pb::DseGuildBattleSupport>().res(), 4);
    // The evening of the semi-final, when the final may be backed.
    passDays(5.5);
    request("DceGuildBattlePlayoffData");
    const pb::DseGuildBattlePlayoffData bracket = last<pb::DseGuildBattlePlayoffData>();
    ASSERT_EQ(bracket.guildlist_size(), 31);
    const std::string own = guildOfCamp(player().camp()).id();
    EXPECT_EQ(bracket.guildlist(24), own);
    EXPECT_NE(bracket.guildlist(28), own);
    EXPECT_EQ(bracket.guildlist(30), "0");
    const auto backers = [](const pb::DseGuildBattlePlayoffData& playoff, const std::string& id) {
        for (const pb::GuildBattleData& guild : playoff.guilddatalist())
            if (guild.guildid() == id) return guild.supportnum();
        return -1;
    };
    const int before = backers(bracket, bracket.guildlist(28));
    request("DceGuildBattleSupport", fmt::format(R"(guildid: "{}")", bracket.guildlist(28)));
    EXPECT_EQ(last<pb::DseGuildBattleSupport>().res(), 0);
    // No bracket ahead of the answer: the client counts the backing itself, and would count it twice after a fresh
    // bracket.
    EXPECT_EQ(std::ranges::count(receivedNames(), "DseGuildBattlePlayoffData"), 0);
    request("DceGuildBattlePlayoffData");
    EXPECT_EQ(backers(last<pb::DseGuildBattlePlayoffData>(), bracket.guildlist(28)), before + 1);
    request("DceGuildBattleSupport", fmt::format(R"(guildid: "{}")", bracket.guildlist(29)));
    EXPECT_EQ(last<pb::DseGuildBattleSupport>().res(), 1);

    passDays(1.5);
    request("DceGuildBattlePlayoffData");
    EXPECT_EQ(last<pb::DseGuildBattlePlayoffData>().guildlist(30),
              guildOfCamp((player().camp() + 1) % kCamps + 1).id());
    request("DceGuildBattleChampionList", "globalid: 101");
    ASSERT_EQ(last<pb::DseGuildBattleChampionList>().championlist_size(), 1);
    // The champion is named for the season that the calendar of seasons gives to these days: the one from the first
    // to the twenty-first of November, the second of the table.
    EXPECT_EQ(last<pb::DseGuildBattleChampionList>().championlist(0).score(), 2);
    request("DceGuildBattleWorship", "type: 1");
    EXPECT_EQ(last<pb::DseGuildBattleWorship>().res(), 0);
    request("DceGuildBattleWorship", "type: 2");
    EXPECT_EQ(last<pb::DseGuildBattleWorship>().res(), 1);
}

}  // namespace
}  // namespace zorvy::sandbox
