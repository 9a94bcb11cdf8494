/*
 * Takes the tournament through its stages by hand and checks what the server pushes and allows at
 * each. SetUp logs a veteran in and enters the tournament; moveTo then sets a stage and collects
 * the pushes, which the tests read like replies. Refusals are told apart by their codes, so a
 * stage must be set before the request that depends on it.
 */
#include "protocol/global_contest.pb.h"
#include "protocol/replay.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/PeakTournament.h"

namespace zorvy::sandbox {
namespace {

class PeakTournamentTest : public SandboxTest {
protected:
    void SetUp() override {
        start(PlayerKind::Veteran);
        // As the client does on hearing the period; the stage is pushed as it changes from then on.
        request("DceEnterGlobalContest");
    }

    // Setting the stage only changes the state. The commit makes the server send what follows from
    // it, and without it the tests would still see the messages of the exchange before.
    void moveTo(int stage, int round = 0) {
        setPeakStage(stage, round, 600, 3);
        commit();
    }
};

TEST_F(PeakTournamentTest, TheStageIsPushedOnTheZoneClockAndApplyingIsOpenOnlyAtItsStage) {
    moveTo(1);
    const pb::DseEnterGlobalContest& enter = last<pb::DseEnterGlobalContest>();
    EXPECT_EQ(enter.state(), 1);
    // 600 seconds from 10:00 give 10:10, and the eight hours of the zone make it 18:10.
    EXPECT_EQ(enter.nexttime(), *parseTime("2017-11-15 10:00") + 8 * 3600 + 600);
    EXPECT_EQ(enter.playerstate(), 0);
    request("DceGlobalContestApply");
    EXPECT_EQ(last<pb::DseGlobalContestApply>().res(), 0);
    EXPECT_EQ(last<pb::DseEnterGlobalContest>().playerstate(), 1);
    request("DceGlobalContestApply");
    EXPECT_EQ(last<pb::DseGlobalContestApply>().res(), 4);
    moveTo(3);
    // The player has applied already, yet the answer is 2 and not 4: the stage is checked first.
    request("DceGlobalContestApply");
    EXPECT_EQ(last<pb::DseGlobalContestApply>().res(), 2);
}

TEST_F(PeakTournamentTest, TheBracketShowsTheResultsOfItsStageOnly) {
    moveTo(8);
    request("DceGlobalContestData", "groupid: 7");
    const auto& early = last<pb::DseGlobalContestData>();
    // 63 places are 32 + 16 + 8 + 4 + 2 + 1: the players at index 0 to 31, then the winners of
    // each round from 32, 48, 56 and 60, and the champion at 62.
    ASSERT_EQ(early.playerlist_size(), 63);
    EXPECT_GT(early.playerlist(32).uid().size(), 1u);  // the round of 32 is over
    EXPECT_EQ(early.playerlist(48).uid(), "0");        // the round of 16 is not
    EXPECT_EQ(early.playerlist(2).uid(), "100000000001");
    moveTo(15);
    request("DceGlobalContestData", "groupid: 7");
    EXPECT_GT(last<pb::DseGlobalContestData>().playerlist(62).uid().size(), 1u);
}

TEST_F(PeakTournamentTest, APairingsBattlesCanBeReplayedAndASupportIsPaidOnce) {
    moveTo(9);
    request("DceGlobalContestBattleData", "type: 1 contestid: 70600 round: 0");
    // A copy, since each replay requested in the loop drops the replies before it.
    const pb::DseGlobalContestBattleData battles = last<pb::DseGlobalContestBattleData>();
    ASSERT_EQ(battles.contestlist_size(), 4);
    // Each record ends as the pairing's list says the battle ended; the second goes the other way.
    for (const pb::GlobalContestBattleData& line : battles.contestlist()) {
        request("DceGlobalBattleReply", R"(id: ")" + line.battleid() + R"(" globalid: 7)");
        const pb::DseGlobalBattleReply& reply = last<pb::DseGlobalBattleReply>();
        EXPECT_EQ(reply.res(), 0);
        EXPECT_EQ(reply.info().iswin(), line.bwin());
        EXPECT_TRUE(sailsInWhole(reply.info().atkplayer()));
        EXPECT_TRUE(sailsInWhole(reply.info().defplayer()));
        // The defenders must all be sunk exactly when the attacker won. An assertion result turns
        // into a bool only when asked to, hence the cast.
        EXPECT_EQ(static_cast<bool>(sinksAll(reply.info().battleinfo(), reply.info().defplayer())), line.bwin())
            << line.battleid();
    }

    moveTo(12);
    request("DceGlobalContestGuessData", "type: 1 groupid: 7");
    // Kept as a string of its own, as it is needed after the next two requests.
    const std::string backed = last<pb::DseGlobalContestGuessData>().uidlist(0);
    request("DceGlobalContestGuess", R"(guessuid: ")" + backed + R"(" groupid: 7 type: 1)");
    EXPECT_EQ(last<pb::DseGlobalContestGuess>().res(), 0);
    // The support is also told in the tournament's own state, which comes along with the answer.
    EXPECT_EQ(last<pb::DseGlobalContestTime>().isguessgroup(), backed);
    request("DceGlobalContestGuess", R"(guessuid: ")" + backed + R"(" groupid: 7 type: 1)");
    EXPECT_EQ(last<pb::DseGlobalContestGuess>().res(), 4);
}

TEST_F(PeakTournamentTest, TheChampionIsWorshippedOnceADay) {
    moveTo(31);
    request("DceGlobalContestWorshipData", "version: 1");
    EXPECT_EQ(last<pb::DseGlobalContestWorshipData>().playerlist_size(), 1);
    request("DceGlobalContestWorship", "type: 2");
    EXPECT_EQ(last<pb::DseGlobalContestWorship>().res(), 0);
    // The other type is refused as well: both kinds of worship share the one turn.
    request("DceGlobalContestWorship", "type: 1");
    EXPECT_EQ(last<pb::DseGlobalContestWorship>().res(), 4);
}

}  // namespace
}  // namespace zorvy::sandbox
