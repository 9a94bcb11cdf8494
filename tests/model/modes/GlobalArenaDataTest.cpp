/*
 * Checks the arena model by playing the server and the screens around it. A test pushes replies in
 * protobuf text form, then reads the model's getters, the toasts and dialogs, the requests sent
 * and the events heard. Standing, ladder and chosen opponent build up in one model during a test,
 * so the order of the pushes is part of what is checked. Counts of events heard are running totals
 * from the moment their listener is made.
 */
#include "model/modes/GlobalArenaData.h"

#include "core/BattleStatus.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/UserDefaultHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/GlobalArenaEvents.h"
#include "protocol/mail.pb.h"
#include "protocol/replay.pb.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;

class GlobalArenaDataTest : public ModelTest {
protected:
    // The log test depends on this id: a report is an attack or a defence according to where
    // 2100000001 stands in it. The arena must be entered first, since a won attack that arrives
    // after exit() starts no battle.
    GlobalArenaDataTest() {
        player.userid = "2100000001";
        arena.enter();
    }

    GlobalArenaData& arena = GlobalArenaData::get();
    Heard<event::GlobalArena_BeAttacked> setbacks;
};

// Places compare by grade first and by rank inside a grade. Going from grade 5 rank 3 to grade 6
// rank 90 is no loss, while rank 90 to 91 within grade 6 is one.
TEST_F(GlobalArenaDataTest, TheRecordGivesPricesAndTellsOfALostPlace) {
    server.push<pb::DseGlobalArenaData>(
        "gradeid: 5 graderank: 3 flushcostnum: 7 attackcostnum: 60 riserefreshnum: 49 attackcd: 300 score: 8");
    const GlobalArenaPlayer first = *arena.getPlayerData();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{first.refreshCost, first.attackCost, first.promotionCost}),
                ElementsAre(12000, 130, 150000));
    EXPECT_EQ(first.attackcdEndTime, kStartTime + 300);
    EXPECT_EQ(arena.getMineNumber(), 8);

    server.push<pb::DseGlobalArenaData>("gradeid: 6 graderank: 90 flushtime: 2");
    EXPECT_EQ(arena.getPlayerData()->refreshCost, 0);
    EXPECT_TRUE(setbacks.empty());
    server.push<pb::DseGlobalArenaData>("gradeid: 6 graderank: 91");
    EXPECT_EQ(setbacks.size(), 1u);
}

// Every reply carries a row for an opponent, so the null getter shows that a refused list is not
// taken, also for a code below zero. Code 17 is checked in a later test.
TEST_F(GlobalArenaDataTest, EachRefusalTellsItsCodeAndKeepsNothing) {
    constexpr const char* kPlaceChanged = "您的名次已发生变化，请重新选择";
    const std::pair<int, std::string> cases[] = {{1, "配表错误"},
                                                 {2, "等级不足"},
                                                 {3, "挑战冷却中"},
                                                 {4, "挑战冷却中"},
                                                 {5, "挑战次数不足"},
                                                 {6, kPlaceChanged},
                                                 {7, kPlaceChanged},
                                                 {8, "钻石不足，是否前往充值？"},
                                                 {9, "不存在的对手"},
                                                 {10, kPlaceChanged},
                                                 {11, "购买挑战次数已达上限"},
                                                 {12, "您的对手正在被其他玩家攻击，请稍后重试"},
                                                 {13, "今日已膜拜"},
                                                 {14, "活动已关闭"},
                                                 {15, "金币不足，是否前往补给？"},
                                                 {16, ""},
                                                 {18, "不能攻击自己"},
                                                 {19, ""},
                                                 {-1, ""}};
    for (const auto& [code, text] : cases) {
        server.push<pb::DseGlobalArenaEnemyList>(fmt::format(R"(res: {} enemylist {{ uid: "7" graderank: 3 }})", code));
        const std::vector<std::string> toasts = prompts.takeToasts();
        EXPECT_EQ(toasts.empty() ? prompts.dialogText() : toasts.back(), text) << code;
        // A dialog left standing would be read as the answer of a later code that shows no toast.
        prompts.dialogs.clear();
        EXPECT_EQ(arena.getEnemyListData(), nullptr) << code;
    }
}

TEST_F(GlobalArenaDataTest, ARefusedRepeatLeadsOutOfTheBattleScene) {
    const Heard<event::Battle_Exit> exits;
    // The closed scene goes first because the count is a running total: it has to be 0 there, and
    // the open scene then makes it 1.
    for (const bool sceneIsOpen : {false, true}) {
        BattleStatus::get().isBattle = sceneIsOpen;
        server.push<pb::DseGlobalArenaAttack>("res: 4");
        EXPECT_EQ(exits.size(), sceneIsOpen ? 1u : 0u);
    }
}

TEST_F(GlobalArenaDataTest, TheLadderHasOneEntryAPlaceAndTheChosenOneIsFollowed) {
    server.push<pb::DseGlobalArenaData>("gradeid: 5 graderank: 13");
    // Place 13 is the player's own and is also claimed by 2100000005, while 2100000006 has no
    // rank. The own entry takes place 13, the row without a rank drops out, and the order becomes
    // 12, 13, 14.
    const std::string others = R"(enemylist { uid: "7" graderank: 14 } enemylist { uid: "2100000005" graderank: 13 }
        enemylist { uid: "2100000006" } enemylist { uid: "2100000007" graderank: 12 })";
    server.push<pb::DseGlobalArenaEnemyList>(others);
    const GlobalArenaData::Entries ladder = *arena.getEnemyListData();
    ASSERT_EQ(ladder.size(), 3u);
    EXPECT_TRUE(ladder[1].isSelf);
    EXPECT_EQ(ladder[2].record.guildname(), "无");

    Heard<event::GlobalArena_CurrentPlayerBecomeProtect> protections;
    Heard<event::GlobalArena_CurrentPlayerChanged> changes;
    arena.setCurrentEnemyData(ladder[0]);
    // Both passes add a second row for place 12, and the later row wins. First it is the same
    // player, now protected, which gives the protection event. Then it is another player, which
    // gives the change event and no second protection, though he is protected too.
    for (const char* uid : {"2100000007", "2100000008"}) {
        arena.requestRefreshCurrectEnemy();
        server.push<pb::DseGlobalArenaEnemyList>(
            others +
            fmt::format(R"(enemylist {{ uid: "{}" graderank: 12 protecttime: {} }})", uid, Time::getTime() + 60));
    }
    EXPECT_EQ(protections.size(), 1u);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(arena.getCurrentEnemyData()->record.uid(), "2100000008");
}

TEST_F(GlobalArenaDataTest, ProtectionAndCooldownEndOnTimeInAnyZoneOfTheDevice) {
    ServerConfig::get().ZONE = 8;
    // The server's zone stays at 8 while the device is first in that zone and then in UTC. An end
    // time taken from the device's local time would be eight hours off in one of the passes.
    for (const int zone : {8, 0}) {
        clock.setUtcOffset(zone * kSecondsPerHour);
        const auto end = static_cast<std::int64_t>(clock.now()) + 60;
        server.push<pb::DseGlobalArenaData>("attackcd: 60");
        server.push<pb::DseGlobalArenaChallengeData>(fmt::format("tagid: 1 playerdate {{ protecttime: {} }}", end));
        const GlobalArenaEntry opponent = arena.getPromotionData().at(1);
        EXPECT_EQ(arena.getPlayerData()->attackcdEndTime, end) << zone;
        EXPECT_TRUE(opponent.isProtected()) << zone;
        clock.advance(60);
        // The end second itself no longer counts as protected. The entry is a copy, yet its answer
        // changes, because it is worked out at the call.
        EXPECT_FALSE(opponent.isProtected()) << zone;
    }
}

TEST_F(GlobalArenaDataTest, APromotionReplyWithoutAPositionStillEndsTheCheck) {
    Heard<event::GlobalArena_CurrentPlayerNotChanged> verdicts;
    // The chosen opponent is known here by tagid 2 alone, and the flag ties the check to the
    // promotion data. A reply that names no position counts as unchanged, so a screen waiting for
    // the verdict still gets one.
    arena.setCurrentEnemyData(GlobalArenaEntry{.record = {}, .tagid = 2});
    arena.isChallengeFromPromotion = true;
    arena.requestRefreshCurrectEnemy();
    server.push<pb::DseGlobalArenaChallengeData>();
    EXPECT_EQ(verdicts.size(), 1u);
}

TEST_F(GlobalArenaDataTest, ChangedPlacesAreFetchedOnceUntilAChallengeSucceeds) {
    Heard<event::Battle_GlobalArena_Start> battles;
    server.push<pb::DseGlobalArenaData>("gradeid: 5 graderank: 3");
    server.push<pb::DseGlobalArenaAttack>("res: 7");
    server.push<pb::DseGlobalArenaAttack>("res: 7");
    EXPECT_THAT(server.sentNames(),
                ElementsAre("DceGlobalArenaData", "DceGlobalArenaEnemyList", "DceGlobalArenaChallengeData"));
    server.push<pb::DseGlobalArenaChallenge>("win: true gradeid: 6");
    // The grade is the one held before the win, 5 from the first record, not the 6 of this reply.
    EXPECT_EQ(battles.at(0).extras.lastGradeid, 5);
    server.push<pb::DseGlobalArenaChallenge>("res: 9");
    EXPECT_EQ(setbacks.size(), 2u);

    server.push<pb::DseGlobalArenaAttack>("res: 17");
    EXPECT_EQ(prompts.lastToast(), "每天9:00至22:30可以发起挑战");
    arena.exit();
    server.push<pb::DseGlobalArenaAttack>("win: true");
    EXPECT_EQ(battles.size(), 1u);
}

// Report parameters are read by position: outcome for the attacker, both names, both ids, both
// heads. In the first mail the player defends, so the attacker's success is his loss, and the head
// "x" becomes 11. In the second he attacks, so the opponent is the second name, with head 23. The
// newest report comes first.
TEST_F(GlobalArenaDataTest, LogsShowTheOpponentAndOnlyDefencesCountAsUnread) {
    server.push<pb::DseMailList>(
        R"(type: 3 maillist { time: 1 paramlist: ["1", "甲", "我", "2100000009", "2100000001", "x"] }
        maillist { time: 2 paramlist: ["1", "我", "乙", "2100000001", "9", "12", "23", "1", "2", "5", "9", "5", "4", "70"] })");
    const std::vector<GlobalArenaLog> logs = arena.getBattleLogData();
    EXPECT_EQ(std::tuple(logs.at(0).win, logs[0].name, logs[0].head, logs[0].rankDelta, logs[0].scoreDelta),
              std::tuple(true, "乙", 23, 5, 70));
    EXPECT_EQ(std::tuple(logs.at(1).win, logs[1].name, logs[1].head), std::tuple(false, "甲", 11));
    EXPECT_EQ(arena.getBattleLogUnreadNum(), 1);

    // Marking read is sent even when nothing here was unread: the server holds the attack reports unread too.
    arena.requestBattleLog();
    arena.clearBattleLogUnreadNum();
    arena.clearBattleLogUnreadNum();
    EXPECT_THAT(server.sentNames(), ElementsAre("DceReadMailList", "DceReadMailList"));
    EXPECT_EQ(server.sent<pb::DceReadMailList>().at(1).type(), 3);

    server.push<pb::DseGlobalBattleReplyList>(
        "type: 1 infolist { readtimes: -100 } infolist { readtimes: 10 time: 1000 }");
    EXPECT_EQ(arena.getGlobalReplayList().at(0).watchtimes, 31);
}

TEST_F(GlobalArenaDataTest, AReportsHeadFrameIsAWholeNumberOfZeroOrMore) {
    for (const auto& [text, frame] : std::vector<std::pair<std::string, int>>{
             {"7", 7}, {"0", 0}, {"-3", 0}, {"2.5", 0}, {"../x", 0}, {"", 0}, {"99999999999", 0}}) {
        pb::MailData mail;
        // These 19 values fill indexes 0 to 18, so the text under test lands at index 19, where
        // the head frame is read.
        for (const char* param : {"1", "我", "乙", "2100000001", "9", "12", "23", "1", "2", "5", "9", "5", "4", "70",
                                  "80", "60", "1000", "900", "0"}) {
            mail.add_paramlist(param);
        }
        mail.add_paramlist(text);
        EXPECT_EQ(GlobalArenaLog::of(mail).headframe, frame) << text;
    }
}

TEST_F(GlobalArenaDataTest, OnlyTheHighlightThatWasAskedForIsPlayed) {
    Heard<event::Battle_GlobalArena_Start> battles;
    const char* reply = R"(info { id: "a" battleinfo {} })";
    server.push<pb::DseGlobalBattleReply>(reply);
    arena.requestGlobalReplay("b", 7);
    server.push<pb::DseGlobalBattleReply>(reply);
    EXPECT_TRUE(battles.empty());
    // Asking for "a" replaces the pending "b". The first matching reply uses the request up, so
    // its duplicate starts nothing.
    arena.requestGlobalReplay("a", 7);
    server.push<pb::DseGlobalBattleReply>(reply);
    server.push<pb::DseGlobalBattleReply>(reply);
    EXPECT_EQ(battles.size(), 1u);
}

TEST_F(GlobalArenaDataTest, AHighlightReplyOfZeroOrBelowPlaysAndOnlyOneAboveZeroHasExpired) {
    Heard<event::Battle_GlobalArena_Start> battles;
    const auto answer = [&](int res) {
        arena.requestGlobalReplay("a", 7);
        // Dropping the request itself leaves in the sent list just what the reply causes: a new
        // fetch of the list when the highlight has expired, nothing when it plays.
        server.clearSent();
        server.push<pb::DseGlobalBattleReply>(fmt::format(R"(res: {} info {{ id: "a" battleinfo {{}} }})", res));
    };
    answer(1);
    EXPECT_TRUE(battles.empty());
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"该精彩对决已过期"});
    EXPECT_EQ(server.sent<pb::DceGlobalBattleReplyList>().size(), 1u);

    for (const int played : {-1, 0}) answer(played);
    EXPECT_EQ(battles.size(), 2u);
    EXPECT_TRUE(prompts.takeToasts().empty());
    EXPECT_TRUE(server.sent<pb::DceGlobalBattleReplyList>().empty());
}

TEST_F(GlobalArenaDataTest, AChallengesResultKeepsTheStandingFromBeforeItEvenWhenTheNewOneCameFirst) {
    Heard<event::Battle_GlobalArena_Start> battles;
    server.push<pb::DseGlobalArenaData>("gradeid: 5 graderank: 3");
    // The request notes the standing of that moment, 5 and 3. Taken when the result arrives, it
    // would be 6 and 9, as the new record has come in before it.
    arena.requestAttack(6, 9, "2100000009");
    server.push<pb::DseGlobalArenaData>("gradeid: 6 graderank: 9");
    server.push<pb::DseGlobalArenaChallenge>("win: true gradeid: 6 graderank: 9");
    EXPECT_EQ(std::pair(battles.at(0).extras.lastGradeid, battles[0].extras.lastGraderank), std::pair(5, 3));
}

TEST_F(GlobalArenaDataTest, TheLockIsSaved) {
    EXPECT_EQ(arena.getLockData(), GlobalArenaLock{});
    const GlobalArenaLock lock{true, 1820.5, 7};
    arena.setLockData(lock);
    EXPECT_EQ(UserDefaultHelper::get().getString("globalarena_lock"), "1_1820.5_7");
    // Dropping the model's state makes the next read come from the saved text, so the fraction in
    // 1820.5 has to survive the round trip.
    arena.destroy();
    EXPECT_EQ(arena.getLockData(), lock);
}

}  // namespace
}  // namespace zorvy
