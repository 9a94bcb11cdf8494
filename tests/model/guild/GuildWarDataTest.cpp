/*
 * Plays the guild war's server and clock against GuildWarData and checks what the model then
 * holds, sends, shows and announces. Replies go in as protobuf text, time moves through
 * setServerTime and advance, and results are read from the model's own fields, the requests sent,
 * the prompts and the events heard. GuildWarData::get() hands out one shared model, which the
 * fixture initialises anew for each test. Tests of a round start from beginRound, which brings the
 * clock into the battle hours and then delivers the war's data, the members and the enemies in
 * that order.
 */
#include "model/guild/GuildWarData.h"

#include <optional>

#include "core/ServerConfig.h"
#include "core/events/AppEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuildWarEvents.h"
#include "core/events/MenuEvents.h"
#include "net/NetLoadingViewLogic.h"
#include "protocol/guild.pb.h"
#include "routes/GuildRoutes.h"
#include "tests/model/guild/GuildTest.h"

namespace zorvy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GuildWarDataTest : public GuildTest {
protected:
    // The member war is constructed, and so initialised, before SetUp runs. Level and guild rank
    // therefore reach the model after its init, and a model that read them only there would miss
    // them.
    void SetUp() override {
        player.level = 50;
        join(GuildInfo::kDeputy);
    }

    // Static because it runs as the initialiser of war, before the fixture is complete. ZONE is
    // set ahead of init so that the model starts in the zone the expected dates are written in,
    // whatever offset a test gives the device.
    static GuildWarData& startWar() {
        ServerConfig::get().ZONE = 8;
        GuildWarData::get().init();
        return GuildWarData::get();
    }

    // The event has to follow the new time, since the model works out its stage and countdowns
    // when the scene is done. Whatever was sent on arrival is dropped at the end, so that a test
    // sees only the requests it causes itself.
    void arriveAt(std::string_view time) {
        server.setServerTime(Time::dateToTime(time));
        postEvent(event::BaseScene_Done{});
        server.clearSent();
    }

    // Noon lies inside the battle step, which begins at 10:00:01 and lasts 43200 seconds. The
    // member list matters as much as the enemies: with an empty one the guild counts as not
    // registered, whatever opponent was announced. The argument is the text of the enemy reply,
    // and an empty text stands for a bye.
    void beginRound(std::string_view enemies) {
        arriveAt("2018-1-15 12:00:00");
        server.push<pb::DseGuildBattleData>("enable: 1 attacktimes: 2 attackbuytimes: 0");
        server.push<pb::DseGuildBattleMemberData>(R"(memberlist { uid: "1000001" })");
        server.push<pb::DseGuildBattleEnemyData>(enemies);
        server.clearSent();
    }

    GuildWarData& war = startWar();
};

TEST_F(GuildWarDataTest, ASeasonRunsThroughItsStagesInAnyZoneOfTheDevice) {
    struct Moment {
        const char* time;
        WARSTEP stage, step;
        int secondsLeft, pickupDay, upgradeDay;
    };
    using enum WARSTEP;
    // The rows sit on the edges of the steps. REMATCH_A still holds at 10:00:00 with 1 second left
    // and BATTLE starts at 10:00:01, so its 43200 seconds end at 22:00:01. JOIN has 71 hours from
    // midnight of the 1st, which end at 23:00 on the 3rd. The day counters start from 0 on the
    // first day of their stage and are -1 outside it.
    const Moment moments[] = {
        {"2017-9-30 23:59:00", FREE, FREE, 60, -1, -1},       {"2017-10-1 0:0:0", JOIN, JOIN, 71 * 3600, -1, -1},
        {"2017-10-3 23:0:0", PICKUP, REMATCH, 3601, 0, -1},   {"2017-10-4 0:0:0", PICKUP, REMATCH_A, 36001, 1, -1},
        {"2017-10-4 10:0:0", PICKUP, REMATCH_A, 1, 1, -1},    {"2017-10-4 10:0:1", PICKUP, BATTLE, 43200, 1, -1},
        {"2017-10-17 23:0:1", UPGRADE, REMATCH, 3600, -1, 0}, {"2017-10-21 22:0:1", UPGRADE, AWARD, 3599, -1, 4}};
    int zone = 0;
    for (const Moment& moment : moments) {
        // Flips the device between UTC+8 and UTC from row to row: 28800 - 0 gives 28800, then
        // 28800 - 28800 gives 0. A stage worked out from the device's local time would be eight
        // hours off in every second row.
        clock.setUtcOffset(zone = 8 * kSecondsPerHour - zone);
        arriveAt(moment.time);
        EXPECT_EQ(std::tuple(war._curStage, war._curStep, war._cdStep, war._pickupDay, war._upgradeDay),
                  std::tuple(moment.stage, moment.step, moment.secondsLeft, moment.pickupDay, moment.upgradeDay))
            << moment.time;
    }
    // The clock still stands at the last row, 21 October 22:00:01. Up to midnight of 1 November
    // that leaves 10 days, 1 hour, 59 minutes and 59 seconds, and the text drops the seconds.
    EXPECT_EQ(war.getCurDesc(), "距离下期军团战报名：10天 1时59分");

    arriveAt("2017-10-22 1:0:0");
    EXPECT_TRUE(war._isWorship);
    arriveAt("2019-1-1 0:0:0");
    EXPECT_EQ(war.getCurDesc(), "敬请期待");
}

// The countdowns worked out on arrival hold for the rest of that second; the tick takes one off in each later one.
// The screens hear of every second, that of the sync included, as rows that count down by themselves rely on it.
TEST_F(GuildWarDataTest, TheCountdownsStartFromTheSecondOfTheSync) {
    std::vector<std::int64_t> told;  // the seconds of the server's clock that the screens hear of
    // Declared after told, which its lambda captures by reference, so that it is destroyed before
    // the vector.
    const Subscription heard =
        EventSystem::get().registerEventListener<event::GuildWarView>([&](const event::GuildWarView& news) {
            if (news.kind == event::GuildWarView::Kind::time_update) told.push_back(Time::getTime());
        });
    struct Instant {
        const char* time;
        WARSTEP within;
        std::int64_t stepLeft;
        WARSTEP after;
        std::int64_t stepLeftAfter;
    };
    using enum WARSTEP;
    // Each row is read twice: 0.4 seconds after the sync, when the figures of the sync must still
    // stand, and at 0.6 seconds, when exactly one second has come off. In the second row that one
    // second ends REMATCH_A, so the tick has to move on to BATTLE with its full 43200 seconds
    // instead of showing 0.
    const Instant instants[] = {{"2017-10-4 9:59:59", REMATCH_A, 2, REMATCH_A, 1},
                                {"2017-10-4 10:0:0", REMATCH_A, 1, BATTLE, 43200},
                                {"2017-10-4 23:59:59", REMATCH, 2, REMATCH, 1},
                                {"2017-10-5 0:0:0", REMATCH_A, 36001, REMATCH_A, 36000}};
    for (const Instant& instant : instants) {
        arriveAt(instant.time);
        advance(0.4);
        EXPECT_EQ(std::pair(war._curStep, war._cdStep), std::pair(instant.within, instant.stepLeft)) << instant.time;
        // Exactly once guards both sides: a second left out would make a row that counts by itself
        // lag, and one told twice would make it run ahead.
        EXPECT_THAT(told, Contains(Time::getTime()).Times(1)) << instant.time;
        advance(0.2);
        EXPECT_EQ(std::pair(war._curStep, war._cdStep), std::pair(instant.after, instant.stepLeftAfter))
            << instant.time;
        EXPECT_THAT(told, Contains(Time::getTime()).Times(1)) << instant.time;
    }
}

TEST_F(GuildWarDataTest, TheServersFirstTwoSetsOfDatesHold) {
    clock.setUtcOffset(0);
    const int today = 17546;  // 2018-01-15
    // The second set is the last to move the dates. FREE rules out the first, whose application
    // opens on the current day, and 12 hours left until the 16th, not 36 until the 17th, rules out
    // the third.
    for (const int day : {today, today + 1, today + 2}) {
        server.push<pb::DseGuildBattleData>(
            fmt::format("enable: 1 applystartdate: {} regularstartdate: {}", day, day + 3));
    }
    EXPECT_EQ(war._curStage, WARSTEP::FREE);
    EXPECT_EQ(war._cdStage, 12 * kSecondsPerHour);
}

TEST_F(GuildWarDataTest, ANewStepAsksForTheRoundAndAgainAfterAMoment) {
    arriveAt("2018-1-15 9:59:58");
    // Carries the clock from 9:59:58 past 10:00:01, where the step turns to BATTLE by the tick
    // alone, with no new arrival. The round is asked for at once, and the playoff request is the
    // latest one two seconds later.
    advance(3.2);
    EXPECT_EQ(war._curStep, WARSTEP::BATTLE);
    EXPECT_THAT(server.sentNames(), Contains("DceGuildBattleData"));
    advance(2);
    EXPECT_EQ(server.sentNames().back(), "DceGuildBattlePlayoffData");
}

// Nobody waits for what the war's clock asks for: a player busy on another screen keeps his touches, as he does not
// when he opens the war himself.
TEST_F(GuildWarDataTest, WhatTheClockAsksForRaisesNoBusyOverlay) {
    arriveAt("2018-1-15 9:59:58");
    advance(3.2);
    EXPECT_THAT(server.sentNames(), Contains("DceGuildBattleData"));
    advance(2);
    EXPECT_EQ(server.sentNames().back(), "DceGuildBattlePlayoffData");
    EXPECT_FALSE(NetLoadingViewLogic::get().isShow());

    war.openView();
    EXPECT_TRUE(NetLoadingViewLogic::get().isShow());
}

TEST_F(GuildWarDataTest, TheMapIsFilledWithGuardsAndRecommendsTheStrongestEasyNodes) {
    player.power = 1000;
    // No guard has the id 999, so this entry must not take a place. If it did, it would push g15
    // off the map, and the neighbour check on u600 below would fail.
    std::string enemy = R"(npclist { id: "gone" npcid: 999 })";
    for (const int power : {600, 900, 700, 899, 800})
        enemy += fmt::format(R"(enemylist {{ uid: "u{0}" power: {0} star: 1 }})", power);
    for (int id = 1; id <= 20; ++id) enemy += fmt::format(R"(npclist {{ id: "g{}" npcid: 1 }})", id);
    beginRound(enemy);

    std::vector<std::string> recommended;
    for (const GuildWarNode& node : war.enemyMap.nodes) {
        if (node.recommendedTag) recommended.push_back(node.record.uid());
    }
    // With a power of 1000, u900 is already too strong while u899 still counts as easy, so the
    // limit lies at nine tenths and is itself excluded. Four nodes remain below it, but only the
    // three strongest are tagged, which leaves out u600.
    EXPECT_THAT(recommended, ElementsAre("u899", "u800", "u700"));
    // Five enemies leave room for fifteen of the twenty guards, g1 to g15. Each enemy brings one
    // star, hence 5 in total.
    EXPECT_EQ(war.enemyMap.nodes.size(), 20u);
    EXPECT_EQ(war.enemyMap.stars, 5);
    // An offset of 1 gives the next node in the map's order, which closes into a ring: g15 down to
    // g1, then u900 down to u600, and g15 again.
    EXPECT_EQ(war.getMemberDataByUid(false, "u600", 1)->record.uid(), "g15");
    EXPECT_EQ(war.getMemberDataByUid(false, "g1", 1)->record.uid(), "u900");
}

// A bye comes as an empty reply, or as an opponent without an id worth the name.
TEST_F(GuildWarDataTest, AnOpponentWithoutAnIdIsABye) {
    const std::pair<const char*, GuildWarData::Enemy> cases[] = {
        {"", GuildWarData::Enemy::Bye},
        {"guilddata { }", GuildWarData::Enemy::Bye},
        {R"(guilddata { guildid: "" })", GuildWarData::Enemy::Bye},
        {R"(guilddata { guildid: "0" })", GuildWarData::Enemy::Bye},
        {R"(guilddata { guildid: "20001" })", GuildWarData::Enemy::Matched}};
    for (const auto& [enemy, expected] : cases) {
        beginRound(enemy);
        EXPECT_EQ(war.isNotEnemy(), expected) << enemy;
    }
    // The last case left a matched opponent, so this also shows that missing members outweigh it.
    server.push<pb::DseGuildBattleMemberData>("");
    EXPECT_EQ(war.isNotEnemy(), GuildWarData::Enemy::NotRegistered);
}

TEST_F(GuildWarDataTest, ANodesStarsCountOnce) {
    Heard<event::Battle_GuildWar> battles;
    beginRound(R"(enemylist { uid: "a" })");
    war.preAttackNode("a");
    // A confirmation without a code is a yes, and the model sends the attack itself. The test
    // never asks for it, which is why both names appear in this order.
    server.push<pb::DseGuildBattleConfirm>(R"(uid: "a")");
    EXPECT_THAT(server.sentNames(), ElementsAre("DceGuildBattleConfirm", "DceGuildBattleAttack"));

    // A node keeps its best result. The second 2 adds nothing, the 1 takes nothing away, and the 3
    // adds only the one star still missing. The total is therefore 2, 2, 2 and 3, not the sum 8.
    for (const auto& [won, total] : {std::pair{2, 2}, {2, 2}, {1, 2}, {3, 3}}) {
        server.push<pb::DseGuildBattleAttack>(fmt::format(R"(uid: "a" star: {})", won));
        EXPECT_EQ(war.enemyMap.stars, total);
    }
    // The last battle reports the 2 stars held before it, not the 3 it has just won.
    EXPECT_EQ(battles.back().extras.starLast, 2);

    server.push<pb::DseGuildBattleBuy>("res: 0");
    player.viplevel = 15;
    // False does not have to mean a plain refusal: here the model has raised the question about a
    // node already destroyed with 3 stars, and the caller must wait for the answer.
    EXPECT_FALSE(war.checkCanAttack("a"));
    EXPECT_THAT(prompts.dialogText(), testing::HasSubstr("3星摧毁"));
}

TEST_F(GuildWarDataTest, WithoutAttacksOnlyAVipIsOfferedOne) {
    beginRound(R"(enemylist { uid: "a" })");
    server.push<pb::DseGuildBattleData>("enable: 1 attacktimes: 0 attackbuytimes: 0");
    EXPECT_FALSE(war.checkCanAttack("a"));
    EXPECT_EQ(prompts.lastToast(), "您在本轮比赛的攻击次数已超过上限");

    // Takes the level from the model so that the test sits exactly on the threshold. The check
    // still returns false, as the attack first has to be bought.
    player.viplevel = war.CanBuyVipLv();
    EXPECT_FALSE(war.checkCanAttack("a"));
    EXPECT_THAT(prompts.dialogText(), testing::HasSubstr("300钻石"));
}

TEST_F(GuildWarDataTest, ARefusedRepeatLeavesTheBattle) {
    Heard<event::Battle_Exit> exits;
    beginRound(R"(enemylist { uid: "a" })");
    // Both attacks get the same refusal. The first was made from outside a battle, so there is
    // nothing to leave, and only the repeat may raise the exit.
    for (const bool isAgain : {false, true}) {
        war.preAttackNode("a", isAgain);
        server.push<pb::DseGuildBattleConfirm>("res: 6");
    }
    EXPECT_EQ(exits.size(), 1u);
}

TEST_F(GuildWarDataTest, ANegativeCodeRefusesInSilenceAndChangesNothing) {
    beginRound(R"(enemylist { uid: "a" })");
    // The listeners start after beginRound, so that what the round itself announces is not counted
    // against the refusals.
    Heard<event::GuildWarView> views;
    Heard<event::Battle_GuildWar> battles;
    Heard<event::Battle_Exit> exits;

    war.preAttackNode("a", true);
    server.push<pb::DseGuildBattleConfirm>(R"(res: -1 uid: "a")");
    server.push<pb::DseGuildBattleAttack>(R"(res: -1 uid: "a")");
    server.push<pb::DseGuildBattleApply>(R"(res: -1 memberlist: "9")");
    server.push<pb::DseGuildBattleUpdateApplyList>(R"(res: -1 applylist: "9")");
    server.push<pb::DseGuildBattleCancelApply>("res: -1");
    server.push<pb::DseGuildBattleBuy>("res: -1");
    server.push<pb::DseGuildBattleSupport>(R"(res: -1 guildid: "33")");
    server.push<pb::DseGuildBattleWorship>("res: -1");
    // Leaves a notice waiting for its answer. The refusal that follows must not turn the waiting
    // text into the kept one, which the last check reads.
    war.reqModifyNotify("撤");
    server.push<pb::DseGuildBattleModifyNotify>("res: -1");

    EXPECT_THAT(prompts.toasts, IsEmpty());
    EXPECT_THAT(views, IsEmpty());
    EXPECT_THAT(battles, IsEmpty());
    EXPECT_EQ(exits.size(), 1u) << "a refused repeat leaves the battle";
    EXPECT_THAT(server.sent<pb::DceGuildBattleAttack>(), IsEmpty());
    EXPECT_EQ(war._pkgGuildWarData.attackbuytimes(), 0);
    EXPECT_EQ(war._pkgGuildWarData.supportid(), "");
    EXPECT_EQ(war._pkgGuildWarData.worship(), 0);
    // The one member is the one from beginRound; the 9 named by the refused application was not
    // taken over.
    EXPECT_EQ(war._pkgGuildWarSelfData.memberlist_size(), 1);
    EXPECT_EQ(war._pkgNotify.notify(), "");
}

TEST_F(GuildWarDataTest, TheQuestionAboutARuinNeverStrandsARepeatInTheBattle) {
    Heard<event::Battle_Exit> exits;
    Heard<event::Battle_GuildWar> battles;
    beginRound(R"(enemylist { uid: "known" star: 3 } enemylist { uid: "unknown" })");

    // The map already shows 3 stars here, so the question comes before anything is confirmed, and
    // once it is declined the player must be out of the battle.
    war.preAttackNode("known", true);
    prompts.pressLeft();
    EXPECT_EQ(exits.size(), 1u);

    war.preAttackNode("unknown", true);
    // This node has no stars on the map, so only the server's code 7 reveals the ruin. The battle
    // is left as soon as the question is raised. Agreeing afterwards therefore starts a fresh
    // battle, and isAgain must be false.
    server.push<pb::DseGuildBattleConfirm>(R"(res: 7 uid: "unknown")");
    EXPECT_EQ(exits.size(), 2u);
    prompts.pressRight();
    server.push<pb::DseGuildBattleAttack>(R"(uid: "unknown")");
    EXPECT_FALSE(battles.at(0).isAgain);
}

TEST_F(GuildWarDataTest, TheWarDoesNotFollowAnExpelledPlayer) {
    beginRound(R"(enemylist { uid: "a" })");
    join(GuildInfo::kMember);
    EXPECT_TRUE(war._isMyJoin);
    // Guild data without any fields tells the player that he has no guild. Both the registration
    // and the map of enemies have to go with it.
    server.push<pb::DseGuildData>();
    EXPECT_FALSE(war._isMyJoin);
    EXPECT_THAT(war.enemyMap.nodes, IsEmpty());
}

// The war's entry at home leaves with the guild: when the player quits it, and when he is expelled.
TEST_F(GuildWarDataTest, TheWarsEntryAtHomeLeavesWithTheGuild) {
    // Empty until one of the two events is heard, so that an entry which was never announced
    // cannot pass for a hidden or a shown one.
    std::optional<bool> entry;
    const Subscription shown =
        EventSystem::get().registerEventListener<event::GuildWar_Icon_Show>([&entry] { entry = true; });
    const Subscription hidden =
        EventSystem::get().registerEventListener<event::GuildWar_Icon_Hide>([&entry] { entry = false; });
    const auto enterRound = [&] {
        join(GuildInfo::kMember);
        server.push<pb::DseGuildBattleData>("enable: 1");
        server.push<pb::DseGuildBattleMemberData>(R"(memberlist { uid: "1000001" })");
        server.push<pb::DseGuildBattleData>("enable: 1");
    };
    beginRound(R"(enemylist { uid: "a" })");
    enterRound();
    ASSERT_EQ(entry, true);
    server.push<pb::DseGuildQuit>("res: 0");
    EXPECT_EQ(entry, false) << "quitting";

    enterRound();
    // The entry has to be back before the second departure; it is still false from the quitting,
    // and without this check the expulsion would prove nothing.
    ASSERT_EQ(entry, true);
    server.push<pb::DseGuildData>();
    EXPECT_EQ(entry, false) << "expelled";
}

TEST_F(GuildWarDataTest, TheBracketAndTheChampionsOfBothHalves) {
    // The blank places count: guild 33 stands at index 2, and dropping the empty names would move
    // it to another place in the bracket.
    server.push<pb::DseGuildBattlePlayoffData>(R"(guildlist: ["", "", "33"])");
    EXPECT_TRUE(war.isLiftInPrev("33", 1, WARSTEP::BATTLE));
    EXPECT_TRUE(war.isLiftInPrev("33", 0, WARSTEP::REMATCH));
    EXPECT_FALSE(war.isLiftInPrev("33", 1, WARSTEP::AWARD));
    EXPECT_TRUE(war.isLiftInPrev("33", 1, WARSTEP::AWARD, true, true));

    // The halves arrive one after the other, each with its lower score first. The replies must be
    // merged, not replace one another, and sorted by score downwards; at equal scores 102 stands
    // before 101.
    for (const int half : {101, 102}) {
        server.push<pb::DseGuildBattleChampionList>(fmt::format(
            R"(globalid: {0} championlist {{ score: 1 guildname: "1/{0}" }} championlist {{ score: 2 guildname: "2/{0}" }})",
            half));
    }
    std::vector<std::string> names;
    for (const GuildWarData::Champion& champion : war._pkgChampionList) names.push_back(champion.guild.guildname());
    EXPECT_THAT(names, ElementsAre("2/102", "2/101", "1/102", "1/101"));
}

TEST_F(GuildWarDataTest, TheChampionsOfEveryHalfAreAskedAtMostOnceAMinute) {
    server.push<pb::DseGuildBattleData>("enable: 1");
    const auto asked = [this] {
        std::vector<int> halves;
        for (const auto& request : server.sent<pb::DceGuildBattleChampionList>()) halves.push_back(request.globalid());
        return halves;
    };
    war.reqGuildBattleChampionList();
    advance(30);
    war.reqGuildBattleChampionList();
    EXPECT_THAT(asked(), ElementsAre(101, 102, 201, 202));
    // Now 61 seconds after the first request but only 31 after the second. A new round of four
    // goes out, so the call turned away at 30 seconds did not start the minute again.
    advance(31);
    war.reqGuildBattleChampionList();
    EXPECT_EQ(asked().size(), 8u);
}

TEST_F(GuildWarDataTest, SupportIsPaidInGoldAndCountsTheSupporter) {
    player.init();
    player.gold = 100000;
    war.preSupport("33");
    EXPECT_THAT(prompts.dialogText(), testing::StartsWith("是否花费100000金币支持该军团获胜？"));
    prompts.pressRight();
    EXPECT_EQ(server.lastSent<pb::DceGuildBattleSupport>().guildid(), "33");

    server.push<pb::DseGuildBattlePlayoffData>(
        R"(guilddatalist { guildid: "33" } guilddatalist { guildid: "34" supportnum: 4 })");
    // Code 1 only tells that support was already given. The reply without a code is the one that
    // counts: guild 33 goes from no supporters to 1, and guild 34 stays at 4.
    server.push<pb::DseGuildBattleSupport>("res: 1");
    server.push<pb::DseGuildBattleSupport>(R"(guildid: "33")");
    EXPECT_THAT(prompts.toasts, ElementsAre("已支持", "支持成功"));
    EXPECT_EQ(war._pkgGuildWarData.supportid(), "33");
    EXPECT_EQ(war._pkgBattlePlayoff.guilddatalist(0).supportnum(), 1);
    EXPECT_EQ(war._pkgBattlePlayoff.guilddatalist(1).supportnum(), 4);

    arriveAt("2017-10-4 10:0:1");
    ASSERT_EQ(war._curStep, WARSTEP::BATTLE);
    // Empties the list of toasts, so that the next check sees only the refusal. No dialog may come
    // with it, as the price must not be offered once the battle has begun.
    prompts.takeToasts();
    war.preSupport("34");
    EXPECT_THAT(prompts.toasts, ElementsAre("支持阶段已经结束"));
    EXPECT_EQ(prompts.dialogText(), "");
}

TEST_F(GuildWarDataTest, OnlyTheWarsOwnRankingIsKept) {
    Heard<event::GuildWarOpt> shown;
    server.push<pb::DseRankList>("type: 5");
    war.reqGuildBattleRank(GuildWarData::Ranking::Players);
    EXPECT_THAT(shown, IsEmpty());

    server.push<pb::DseRankList>("type: 16");
    war.reqGuildBattleRank(GuildWarData::Ranking::Players);
    war.reqGuildBattleRank(GuildWarData::Ranking::Players);
    // Three events from one kept ranking and two requests after it, while only two of the three
    // requests in all reached the server: a kept ranking can be shown without asking again.
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(server.sent<pb::DceRankList>().size(), 2u);
}

TEST_F(GuildWarDataTest, OnlySomebodyElsesNoticeIsNew) {
    war.showGuildBattleNotify();
    // The %s has to come out as written, so the notice must never serve as a format string. The
    // time is 04:00 UTC, which the dialog gives as 12:00 in the server's zone.
    server.push<pb::DseGuildBattleNotify>(R"(notify: "打%s" notifyname: "甲" time: 1515988800)");
    EXPECT_TRUE(war._hasNewNotice);
    EXPECT_EQ(prompts.dialogText(), "打%s\n甲部署于1月15日12:00");

    war.reqModifyNotify("撤");
    server.push<pb::DseGuildBattleModifyNotify>();
    // The second answer finds no change waiting, so it may neither toast again nor touch the kept
    // notice.
    server.push<pb::DseGuildBattleModifyNotify>();
    EXPECT_THAT(prompts.toasts, ElementsAre("修改部署成功"));
    EXPECT_EQ(war._pkgNotify.notify(), "撤");
    server.push<pb::DseGuildBattleNotify>(R"(notify: "撤")");
    EXPECT_FALSE(war._hasNewNotice);
}

TEST_F(GuildWarDataTest, TheEditorsOwnNoticeToldAheadOfTheAnswerIsNotNew) {
    war.showGuildBattleNotify();
    server.push<pb::DseGuildBattleNotify>(R"(notify: "打" notifyname: "甲" time: 1515988800)");

    // The server may tell every member of the change, the editor too, before it answers the editor.
    war.reqModifyNotify("撤");
    // It carries another name and time than the notice before, but the text equals the one still
    // waiting for its answer, and by that the model knows it as the player's own.
    server.push<pb::DseGuildBattleNotify>(R"(notify: "撤" notifyname: "乙" time: 1515992400)");
    server.push<pb::DseGuildBattleModifyNotify>();
    EXPECT_FALSE(war._hasNewNotice);

    server.push<pb::DseGuildBattleNotify>(R"(notify: "冲")");
    EXPECT_TRUE(war._hasNewNotice) << "somebody else's change";
}

TEST_F(GuildWarDataTest, TheScreenWaitsForTheData) {
    Opened<route::GuildWar> opened;
    war.openView();
    server.push<pb::DseGuildBattleData>("enable: 0");
    // Longer than the 0.6 seconds that suffice below, so the screen stays away because the war is
    // not enabled and not because it is merely late.
    advance(1);
    EXPECT_THAT(opened, IsEmpty());
    server.push<pb::DseGuildBattleData>("enable: 1");
    advance(0.6);
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace zorvy
