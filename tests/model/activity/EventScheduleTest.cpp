/*
 * Checks the rules behind the timed event screens: which festival day is current, how far a list
 * scrolls, how the arena bar fills, which tab opens and what a tap on a box does. Those rules are
 * plain functions that take the start, the time left or the score as arguments, so their tests
 * push no messages and wait for nothing. Two tests go through the EventActivities model instead:
 * they push server messages and read back the claim flags, and also ask for them before the first
 * message has come.
 */
#include "model/activity/EventActivities.h"
#include "model/activity/EventSchedules.h"
#include "protocol/activity_challenge.pb.h"
#include "tests/model/activity/ActivityTest.h"

namespace zorvy {
namespace {

using namespace FightRank;

class EventScheduleTest : public ActivityTest {
protected:
    // The events member is bound before this body runs, and the base constructor has by then
    // started the models shared by the activity tests.
    EventScheduleTest() { events.init(); }

    EventActivities& events = EventActivities::get();
};

// Passed to the functions by hand, so the results do not hang on the fixture's kNow.
constexpr std::int64_t kStart = 1'515'427'200;

TEST_F(EventScheduleTest, AFestivalDayIsCurrentForItsWholeDayBothEndsIncluded) {
    // One day and six hours after the start, so inside day two.
    const std::int64_t thirtyHours = kStart + 30 * kSecondsPerHour;
    EXPECT_EQ(festivalDayState(kStart, 1, thirtyHours), FestivalDayState::Over);
    EXPECT_EQ(festivalDayState(kStart, 2, thirtyHours), FestivalDayState::Current);
    for (int day = 3; day <= 7; ++day)
        EXPECT_EQ(festivalDayState(kStart, day, thirtyHours), FestivalDayState::Upcoming);

    // Both edges are tested to the second: the closing second still belongs to day two, and one
    // second outside either edge changes the state.
    const std::int64_t dayTwo = festivalDayBegin(kStart, 2);
    EXPECT_EQ(festivalDayState(kStart, 2, dayTwo + kSecondsPerDay), FestivalDayState::Current);
    EXPECT_EQ(festivalDayState(kStart, 2, dayTwo + kSecondsPerDay + 1), FestivalDayState::Over);
    EXPECT_EQ(festivalDayState(kStart, 2, dayTwo - 1), FestivalDayState::Upcoming);
}

// Day five is the third in view: the list moves two days' width, up to its end.
TEST_F(EventScheduleTest, TheFestivalListMovesToTheCurrentDayButNotPastItsEnd) {
    // A minute into day five. To stand third in view it has to move (5 - 3) * 420 = 840, well
    // within the 2940 - 1260 = 1680 that the list can move.
    const std::int64_t dayFive = kStart + 4 * kSecondsPerDay + 60;
    EXPECT_FLOAT_EQ(festivalScrollOffset(kStart, dayFive, 7 * 420, 1260, 420), -840);
    EXPECT_FLOAT_EQ(festivalScrollOffset(kStart, dayFive, 7 * 315, 945, 315), -630);
    // The wide view leaves only 2205 - 1800 = 405 to move, so the wanted 630 is cut to that.
    EXPECT_FLOAT_EQ(festivalScrollOffset(kStart, dayFive, 7 * 315, 1800, 315), -405);
    // Day three is third in view already, and a time before the start must not push the list the
    // other way.
    EXPECT_FLOAT_EQ(festivalScrollOffset(kStart, kStart + 2 * kSecondsPerDay + 60, 7 * 315, 945, 315), 0);
    EXPECT_FLOAT_EQ(festivalScrollOffset(kStart, kStart - 60, 7 * 315, 945, 315), 0);
}

TEST_F(EventScheduleTest, AMissedDayKeepsItsClaimsAndNamesTheRestUnclaimed) {
    // No reward message has come yet, and day two still has to read as unclaimed on both flags.
    events.setOneDayOut(2);
    EXPECT_EQ(events.getSevenDayInfo(2), (EventActivities::FestivalDay{false, false}));
    // The plain list ends at day one and the VIP list at day two. Day two therefore gets false for
    // its missing plain flag and keeps its VIP claim, and day three gets false for both.
    server.push<pb::DseSevenDaysData>("rewardlist: [true] viprewardlist: [false, true]");
    events.setOneDayOut(3);
    EXPECT_EQ(events.getSevenDayInfo(1), (EventActivities::FestivalDay{true, false}));
    EXPECT_EQ(events.getSevenDayInfo(2), (EventActivities::FestivalDay{false, true}));
    EXPECT_EQ(events.getSevenDayInfo(3), (EventActivities::FestivalDay{false, false}));
}

// The server sends every flag, false ones included; a state without star flags, like none at all, offers no box.
TEST_F(EventScheduleTest, BoxesCountAsClaimedUntilAStateWithStarFlags) {
    for (int tab = 1; tab <= 3; ++tab) EXPECT_TRUE(events.isAward(tab, 1));
    for (const char* silent : {"", "poweraward: [false, false, false] arenaaward: [false, false, false]"}) {
        server.push<pb::DseFightCompetitionData>(silent);
        for (int tab = 1; tab <= 3; ++tab) {
            for (int box = 1; box <= 3; ++box) EXPECT_TRUE(events.isAward(tab, box)) << silent << tab << ' ' << box;
        }
    }
    // Once star flags are there, tabs 1, 2 and 3 read the power, star and arena lists, with boxes
    // counted from 1. A box past the end of its list, such as the second star box, now reads as
    // unclaimed.
    server.push<pb::DseFightCompetitionData>("poweraward: [false, true] staraward: [false] arenaaward: [true]");
    EXPECT_FALSE(events.isAward(1, 1));
    EXPECT_TRUE(events.isAward(1, 2));
    EXPECT_FALSE(events.isAward(2, 1));
    EXPECT_FALSE(events.isAward(2, 2));
    EXPECT_TRUE(events.isAward(3, 1));
    EXPECT_FALSE(events.isAward(3, 2));
}

TEST_F(EventScheduleTest, TheArenaBarFillsSegmentBySegment) {
    const std::array thresholds{300, 200, 80};
    // Rank 0 means unranked and 401 lies outside the bar, so neither fills anything. A lower rank
    // is better: 350 is halfway from 400 to the first threshold, 300.
    EXPECT_EQ(arenaSegments(0, thresholds), (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(arenaSegments(401, thresholds), (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(arenaSegments(350, thresholds), (std::array<float, 3>{50, 0, 0}));
    EXPECT_EQ(arenaSegments(250, thresholds), (std::array<float, 3>{100, 50, 0}));
    // The last segment runs from 200 to 80, so rank 150 fills 50 of its 120 ranks, about 41.67
    // percent.
    const auto rank150 = arenaSegments(150, thresholds);
    EXPECT_FLOAT_EQ(rank150[0], 100);
    EXPECT_FLOAT_EQ(rank150[1], 100);
    EXPECT_NEAR(rank150[2], 41.67F, 0.01F);
    EXPECT_EQ(arenaSegments(80, thresholds), (std::array<float, 3>{100, 100, 100}));
}

TEST_F(EventScheduleTest, ATabOpensOnlyInItsPhase) {
    struct Case {
        int tab;
        std::int64_t starsLeft, arenaLeft;
        TabChoice choice;
    };
    const std::int64_t day = kSecondsPerDay;
    // Tab 1 opens even when both times have run out. Tab 2 needs star time left, and tab 3 waits
    // for the star time to end and then needs arena time left; exactly 0 left counts as ended.
    for (const Case& c : {Case{1, 2 * day, 5 * day, TabChoice::Select}, Case{2, 2 * day, 5 * day, TabChoice::Select},
                          Case{3, 2 * day, 5 * day, TabChoice::NotYet}, Case{2, 0, 3 * day, TabChoice::Ended},
                          Case{3, 0, 3 * day, TabChoice::Select}, Case{3, -day, 0, TabChoice::Ended},
                          Case{1, -day, -day, TabChoice::Select}}) {
        EXPECT_EQ(chooseTab(c.tab, c.starsLeft, c.arenaLeft), c.choice) << c.tab << ' ' << c.starsLeft;
    }
    // Part days round up: 30 hours are shown as 2 days and 10 hours as 1.
    EXPECT_EQ(daysUntilArena(3 * day - 600), 3);
    EXPECT_EQ(daysUntilArena(30 * kSecondsPerHour), 2);
    EXPECT_EQ(daysUntilArena(10 * kSecondsPerHour), 1);
}

TEST_F(EventScheduleTest, ABoxPreviewsClaimsOrConfirmsByScoreRankAndFlag) {
    EXPECT_EQ(tapBox(kPower, 30000, 29999, 0, false), BoxTap::Preview);
    EXPECT_EQ(tapBox(kPower, 30000, 30000, 0, false), BoxTap::Claim);
    EXPECT_EQ(tapBox(kPower, 30000, 30000, 0, true), BoxTap::Done);
    // For the arena a rank must be above 0 and no worse than the threshold, so ranks 0 and -5 only
    // preview. The claimed flag goes first: with it set, even rank 0 gives Done.
    EXPECT_EQ(tapBox(kArena, 300, 0, 0, false), BoxTap::Preview);
    EXPECT_EQ(tapBox(kArena, 300, 0, 0, true), BoxTap::Done);
    EXPECT_EQ(tapBox(kArena, 300, 0, -5, false), BoxTap::Preview);
    EXPECT_EQ(tapBox(kArena, 200, 0, 250, false), BoxTap::Preview);
    EXPECT_EQ(tapBox(kArena, 200, 0, 150, false), BoxTap::Claim);
    EXPECT_TRUE(reached(kArena, 200, 0, 150));
    EXPECT_FALSE(reached(kArena, 200, 0, 0));
    // The expected rows fit three per kind, with stars from 1, arena from 4 and power from 7.
    EXPECT_EQ(awardRow(kPower, 1), 7);
    EXPECT_EQ(awardRow(kStars, 3), 3);
    EXPECT_EQ(awardRow(kArena, 2), 5);
}

// Builds a task list from its claim states alone; 2 stands for a claimed task.
std::vector<pb::NewUserSevenDetail> tasks(std::initializer_list<int> states) {
    std::vector<pb::NewUserSevenDetail> list;
    for (const int state : states) list.emplace_back().set_getinfo(state);
    return list;
}

TEST_F(EventScheduleTest, ATaskListScrollsToItsFirstTaskNotYetClaimed) {
    // The index falls as more leading tasks are claimed: the first open task at position 2 gives
    // 6, at position 8 gives 0. Position 9, a fully claimed list and an empty list give 0 as well,
    // never a negative index.
    EXPECT_EQ(getUndoneIndex(tasks({2, 2, 0, 0, 0, 0, 0, 0, 0, 0})), 6);
    EXPECT_EQ(getUndoneIndex(tasks({2, 2, 2, 2, 2, 2, 2, 2, 1, 0})), 0);
    EXPECT_EQ(getUndoneIndex(tasks({2, 2, 2, 2, 2, 2, 2, 2, 2, 1})), 0);
    EXPECT_EQ(getUndoneIndex(tasks({2, 2, 2})), 0);
    EXPECT_EQ(getUndoneIndex({}), 0);

    // Rows of 120 in a view of 400: ten rows can move 800 at most.
    EXPECT_FLOAT_EQ(sevenDayListOffset(0, 120, 1200, 400), 0);
    EXPECT_FLOAT_EQ(sevenDayListOffset(1, 120, 1200, 400), -120);
    // Row 6 would start at 720, but the list stops 50 short of it, while row 1 moves its full 120.
    // Row 9 is held at the 800 limit.
    EXPECT_FLOAT_EQ(sevenDayListOffset(6, 120, 1200, 400), -670);
    EXPECT_FLOAT_EQ(sevenDayListOffset(9, 120, 1200, 400), -800);
    // Rows shorter than the view must not move at all, though 300 - 400 is negative.
    EXPECT_FLOAT_EQ(sevenDayListOffset(3, 120, 300, 400), 0);
}

TEST_F(EventScheduleTest, DiamondsStrongPartsAndRareShipsGlow) {
    EXPECT_TRUE(sevenDayGlows({RewardKind::Diamond, 0, 1}));
    EXPECT_TRUE(sevenDayGlows({RewardKind::Part, 1401, 1}));
    // Kind alone does not decide for parts and tanks: the id does too. The amount does not help
    // gold, which stays plain even at 5000.
    EXPECT_FALSE(sevenDayGlows({RewardKind::Part, 1301, 1}));
    EXPECT_TRUE(sevenDayGlows({RewardKind::Tank, 10100, 1}));
    EXPECT_FALSE(sevenDayGlows({RewardKind::Tank, 11300, 1}));
    EXPECT_FALSE(sevenDayGlows({RewardKind::Gold, 0, 5000}));
}

}  // namespace
}  // namespace zorvy
