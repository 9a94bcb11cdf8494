/*
 * Checks the season calendar, the icon, the fuel and the ranking rules of the global arena against
 * a moving server clock. Most timed tests push a record whose times are relative to the current
 * server time, then advance the clock and look at the events or the fuel count. Places and rates
 * depend on a band that an event selects, so calls before and after that event give different
 * answers.
 */
#include "model/arena/GlobalArenaManager.h"

#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/events/GlobalArenaEvents.h"
#include "model/modes/GlobalArenaData.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

class GlobalArenaManagerTest : public ModelTest {
protected:
    GlobalArenaManagerTest() {
        // Level 60 matters to every test here, since at 59 isOpen already answers no.
        player.level = 60;
        ServerConfig::get().ZONE = 8;
        GlobalArenaData::get().init();
    }

    /// The record of the champion of a season that ends in so many seconds.
    void pushRecord(int endsIn, std::string_view more = "") {
        // All three times hang on the current server time. A negative endsIn gives a season that
        // is over with its worship still running: -1 leaves 8999 s of it.
        const std::int64_t now = Time::getTime();
        server.push<pb::DseGlobalArenaData>(
            fmt::format("gradeid: 13 graderank: 1 gradelevelid: 101 starttime: {} endtime: {} worshipendtime: {} {}",
                        now - 9000, now + endsIn, now + endsIn + 9000, more));
    }

    GlobalArenaManager& rules = GlobalArenaManager::get();
};

class GlobalArenaSeasonTest : public GlobalArenaManagerTest, public testing::WithParamInterface<int> {};

TEST_P(GlobalArenaSeasonTest, FollowsTheServersClockInAnyZoneOfTheDevice) {
    clock.setUtcOffset(GetParam() * kSecondsPerHour);
    const std::int64_t opening = 1502413200;  // 2017-08-11 09:00 in UTC+8
    // Friday 09:00 plus 3 days and 13.5 hours is Monday 22:30. The end itself no longer belongs to
    // the season, so end - 1 is open and end is worship.
    const std::int64_t end = opening + 3 * kSecondsPerDay + 13 * kSecondsPerHour + 1800;
    const std::pair<std::int64_t, GlobalArenaManager::OpenStatus> moments[] = {
        {opening - 1, rules.OpenStatus_Close},
        {opening, rules.OpenStatus_Open},
        {end - 1, rules.OpenStatus_Open},
        {end, rules.OpenStatus_Worship},
        {end + 3 * kSecondsPerDay + 5399, rules.OpenStatus_Close},
        {opening + 7 * kSecondsPerDay, rules.OpenStatus_Open}};
    for (const auto& [time, status] : moments) {
        server.setServerTime(time);
        EXPECT_EQ(rules.getOpenStatus(), status) << time;
    }

    pushRecord(1);
    // Once a record has arrived, its endtime counts and not the weekly calendar.
    EXPECT_EQ(rules.getSeasonEndTime(), Time::getTime() + 1);
    player.level = 59;
    EXPECT_FALSE(rules.isOpen());
}

// Hours here, multiplied by kSecondsPerHour in the test.
INSTANTIATE_TEST_SUITE_P(Zones, GlobalArenaSeasonTest, testing::Values(0, 8));

TEST_F(GlobalArenaManagerTest, TheIconStaysUntilTheWorshipIsDone) {
    Heard<event::Activity_Icon_Show> shown;
    Heard<event::Activity_Icon_Hide> hidden;
    Heard<event::GlobalArena_WorshipStart> worships;
    pushRecord(3);
    postEvent(event::SpecialActivityButtonInited{});
    advance(1.5);
    EXPECT_EQ(shown.size(), 1u);

    // Takes the clock to 5.5 s, past the end at 3 s. Worship starts, but the icon has to stay
    // until a record reports the worship as done.
    advance(4);
    EXPECT_EQ(worships.size(), 1u);
    EXPECT_EQ(hidden.size(), 0u);
    pushRecord(-1, "isworship: true");
    EXPECT_EQ(hidden.size(), 1u);
}

TEST_F(GlobalArenaManagerTest, NoIconShowsWhileTheServerHasSwitchedTheArenaOff) {
    Heard<event::Activity_Icon_Show> shown;
    pushRecord(3, "isopen: false");
    postEvent(event::SpecialActivityButtonInited{});
    advance(5);
    EXPECT_EQ(shown.size(), 0u);

    pushRecord(100, "isopen: true");
    // The buttons are not announced again, so the record alone must bring up the icon.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(GlobalArenaManagerTest, FuelGrowsALittleLateAndStopsAtTheCap) {
    pushRecord(9000, fmt::format("score: 74900 scoretime: {}", Time::getTime() - 400));
    Heard<event::GlobalArenaMineFull> full;
    // 400 s of the 600 s cycle have passed, so 200 s remain and the margin adds 5 s. Fuel is due
    // at 205 s, between the checks at 204 and 206.
    advance(204);
    EXPECT_EQ(GlobalArenaData::get().getMineNumber(), 74900);
    advance(2);
    EXPECT_EQ(GlobalArenaData::get().getMineNumber(), 75000);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_TRUE(full.back().full);
}

TEST_F(GlobalArenaManagerTest, FuelWaitsForTheServersNextAccrualAndAMargin) {
    // The cycle is 600 s; a wait above 250 s takes 2 % more, a shorter one 5 s.
    for (const auto& [accruedAgo, wait] : {std::pair{100, 510.0},
                                           {400, 205.0},
                                           {350, 255.0},
                                           {349, 256.02},
                                           {700, 612.0},
                                           {-100, 612.0},
                                           {600, 612.0}}) {
        pushRecord(9000, fmt::format("score: 1000 scoretime: {}", Time::getTime() - accruedAgo));
        // The two steps stop 0.05 s before and 0.05 s after the expected moment, so a wrong margin
        // fails on one side or the other.
        advance(wait - 0.05);
        EXPECT_EQ(GlobalArenaData::get().getMineNumber(), 1000) << accruedAgo;
        advance(0.1);
        EXPECT_GT(GlobalArenaData::get().getMineNumber(), 1000) << accruedAgo;
    }
}

TEST_F(GlobalArenaManagerTest, TheBandDecidesPlacesAndRates) {
    EXPECT_EQ(rules.getTotalRank(12, 1), 151);
    // The number in the event picks the band, not the player's level, which stays at 60 even when
    // 102 selects the band from level 90.
    postEvent(event::GlobalArenaRankData{999});
    EXPECT_EQ(rules.getLevelRangeString(), "60-89级");
    EXPECT_EQ(rules.getTotalRank(12, 1), 101);
    EXPECT_EQ(rules.getTotalRank(1, 5), 2015);
    // An unknown grade adds no places of its own, so the rank within it comes back unchanged.
    EXPECT_EQ(rules.getTotalRank(77, 5), 5);
    EXPECT_EQ(rules.band().getRankInfoByGradeAndRank(13, 3).rankLayout, "荣耀上将组3-5名");
    // A rank beyond the table gets the last entry, and an unknown grade gets an entry of grade 1,
    // so callers receive a usable row in both cases.
    EXPECT_EQ(rules.band().getRankInfoByGradeAndRank(13, 151).rank, 150);
    EXPECT_EQ(rules.band().getRankInfoByGradeAndRank(77, 0).Grade, 1);

    postEvent(event::GlobalArenaRankData{102});
    EXPECT_EQ(rules.getLevelRangeString(), "90级以上");
    EXPECT_EQ(rules.band().getMineRewardData().front().speed1, 1150);
}

TEST_F(GlobalArenaManagerTest, AWeakerOpponentYieldsLess) {
    pb::GlobalArenaPlayerData opponent;
    opponent.set_uid("2100000000");
    opponent.set_score(10000);
    opponent.set_gradeid(13);
    opponent.set_graderank(1);
    player.power = 100;
    // Equal power yields 1500 of the 10000. The yield falls faster as the gap grows: from 100 to
    // 67 it loses 165, which is 5 a point, and from 66 to 50 it loses 192, which is 12 a point.
    for (const auto& [power, fuel] : {std::pair{100, 1500}, {67, 1335}, {66, 1292}, {50, 1100}, {20, 400}, {13, 200}}) {
        opponent.set_power(power);
        EXPECT_EQ(rules.getGrabNum(opponent), fuel) << power;
    }

    // With no power of one's own there is no ratio to form, and the full yield applies.
    player.power = 0;
    EXPECT_EQ(rules.getGrabNum(opponent), 1500);
    opponent.set_score(70000);
    EXPECT_EQ(rules.getGrabNum(opponent), 8160);
    // The uid just below 2100000000 gets a flat 100, although the score of 70000 would yield far
    // more. Running protection, tested next, comes before that and gives 0.
    opponent.set_uid("2099999999");
    EXPECT_EQ(rules.getGrabText(opponent).str, "100");
    opponent.set_protecttime(static_cast<int>(Time::getTime()) + 1);
    EXPECT_EQ(rules.getGrabText(opponent).str, "0(保护)");
}

TEST_F(GlobalArenaManagerTest, AGuardsUidNamesItsTeam) {
    // A uid that is too short or not a number still gets a team. The list must not be empty, since
    // front() on an empty one is undefined.
    for (const auto& [uid, firstShip] :
         {std::pair{"1050017", 500033}, {"106001", 500001}, {"99", 500001}, {"x", 500001}}) {
        EXPECT_EQ(rules.getNpcFormationList(uid).front(), firstShip) << uid;
    }
    EXPECT_EQ(rules.getRegionAndNameString(0, ""), "能源守卫");
    EXPECT_EQ(rules.getRegionAndNameString(133, "海燕"), "[133区]海燕");
    EXPECT_EQ(rules.getNotInTimeTip(), "每天9:00至22:30可以发起挑战");
}

TEST_F(GlobalArenaManagerTest, EachBegunMinuteOfCooldownCostsADiamond) {
    // Begun minutes are rounded up, so 60 s cost 1 and 61 s cost 2. The price stops at 40: 3000 s
    // are 50 minutes but do not cost 50.
    for (const auto& [seconds, cost] : {std::pair{0, 0}, {1, 1}, {60, 1}, {61, 2}, {3000, 40}}) {
        EXPECT_EQ(rules.getClearCDCost(seconds), cost) << seconds;
    }
}

}  // namespace
}  // namespace zorvy
