/*
 * Tests the camp war in its ordinary and its cross-server kind, from the way in to the rewards.
 * The manager tests post the events of the menus, answer the requests with server messages, and
 * watch which screens open and what is sent. The schedule tests set the server clock and feed in a
 * switch record with days and a time window. The rules tests read prices, buffs and rewards from
 * the tables and need neither messages nor clock. Which kind of war is current is state held by
 * the manager, so the order of entry, refusal and exit matters in its tests.
 */
#include "model/campwar/CampwarManager.h"

#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/events/AppEvents.h"
#include "core/events/CampWarEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ModeSchedule.h"
#include "model/campwar/CampwarCDHelper.h"
#include "protocol/battle.pb.h"
#include "protocol/broadcast.pb.h"
#include "protocol/func_switch.pb.h"
#include "routes/CampWarRoutes.h"
#include "tables/CampWarTables.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

class CampwarManagerTest : public ModelTest {
protected:
    // The recorders below are members and so already listen when this runs. Level 80 is above the
    // limits of both kinds of war, so tests that want a refusal lower it themselves.
    void SetUp() override {
        player.level = 80;
        player.camp = 1;
        manager.init();
    }

    // Posts the entry event of the chosen kind and lets a tenth of a second pass, after which the
    // tests expect the request to have gone out.
    void enter(bool global) {
        global ? postEvent(event::Camp_War_Enter_G{}) : postEvent(event::Camp_War_Enter{});
        advance(0.1);
    }

    CampwarManager& manager = CampwarManager::get();
    Opened<route::CampWarEntrance> entrances;
    Opened<route::CampWarBattle> wars;
    Opened<route::CampWarFightResult> results;
};

TEST_F(CampwarManagerTest, AnAcceptedEntryOpensTheWarAndEveryDataMessageAsksForTheNextTenSecondsLater) {
    enter(false);
    EXPECT_EQ(server.sent<pb::DceEnterCampBattle>().size(), 1U);
    server.push<pb::DseEnterCampBattle>("res: 0");
    ASSERT_EQ(wars.size(), 1U);
    EXPECT_TRUE(manager.isInWar());
    Heard<event::Camp_War_Location> recentred;
    server.push<pb::DseCampBattleData>("morale: 50 portid: 1");
    EXPECT_EQ(recentred.size(), 1U) << "the first data of the war recentres the map";
    // At 9.5 seconds after the data nothing may have been asked; at 10.5 exactly one request has
    // gone out.
    advance(9.5);
    EXPECT_TRUE(server.sent<pb::DceCampBattleData>().empty());
    advance(1);
    EXPECT_EQ(server.sent<pb::DceCampBattleData>().size(), 1U);

    // Only a rise of morale recentres again; a second acceptance opens nothing more.
    server.push<pb::DseCampBattleData>("morale: 40 portid: 1");
    // Morale is compared with the message before, not with the highest seen: 45 after 40 is a rise
    // although the war began at 50. The fall to 40 recentres nothing, so the count goes from 1 to
    // 2.
    server.push<pb::DseCampBattleData>("morale: 45 portid: 1");
    EXPECT_EQ(recentred.size(), 2U);
    server.push<pb::DseEnterCampBattle>("res: 0");
    EXPECT_EQ(wars.size(), 1U);
    postEvent(event::Camp_War_Enter{});
    advance(0.1);
    EXPECT_EQ(server.sent<pb::DceEnterCampBattle>().size(), 1U) << "in the war, the way in only closes the entrance";
}

TEST_F(CampwarManagerTest, ARefusedCrossServerEntryWithNothingOpenLeavesTheNextEntryToItsOwnKind) {
    enter(true);
    server.push<pb::DseEnterGlobalCampBattle>("res: 1");
    EXPECT_EQ(prompts.lastToast(), "活动暂未开启");
    // With no entrance open a refusal drops the cross-server kind again. Were it kept, the
    // ordinary entry that follows would send the wrong request.
    EXPECT_FALSE(manager.isGlobal());
    enter(false);
    EXPECT_EQ(server.sent<pb::DceEnterCampBattle>().size(), 1U);
    EXPECT_EQ(server.sent<pb::DceEnterGlobalCampBattle>().size(), 1U);
}

TEST_F(CampwarManagerTest, TheCrossServerEntranceKeepsItsKindThroughARefusal) {
    postEvent(event::Camp_War_Interface_Enter_G{});
    server.push<pb::DseGlobalCampBattleData>("openday: true");
    ASSERT_EQ(entrances.size(), 1U);
    manager.setEntranceOpen(true);
    // This is the ordinary entry event, yet the entrance on screen is the cross-server one. The
    // refusal must leave that kind in place, since the entrance stays open and its button may be
    // pressed again.
    postEvent(event::Camp_War_Enter{});
    advance(0.1);
    server.push<pb::DseEnterGlobalCampBattle>("res: 1");
    EXPECT_TRUE(manager.isGlobal()) << "its start button enters the cross-server war";
}

TEST_F(CampwarManagerTest, LevelsBelowTheLimitAreToldTheLimitOfTheirKind) {
    // Level 30 would do for the ordinary war, so the toast naming 40 shows that the limit of the
    // cross-server kind was applied.
    player.level = 30;
    postEvent(event::Camp_War_Interface_Enter_G{});
    EXPECT_EQ(prompts.lastToast(), "该功能40级开启");
    EXPECT_TRUE(entrances.empty());
    player.level = 20;
    enter(false);
    EXPECT_EQ(prompts.lastToast(), "该功能25级开启");
    EXPECT_TRUE(server.sent<pb::DceEnterCampBattle>().empty());
}

TEST_F(CampwarManagerTest, TheCrossServerCampIsThatOfTheEntryReply) {
    enter(true);
    server.push<pb::DseEnterGlobalCampBattle>("res: 0 camp: 3 globalid: 106");
    // The reply's camp overrides the player's own camp 1 for as long as the cross-server war
    // lasts; leaving it brings camp 1 back.
    EXPECT_EQ(manager.getCamp(), 3);
    EXPECT_EQ(manager.getGlobalId(), 106);
    postEvent(event::Camp_War_Exit{});
    EXPECT_EQ(manager.getCamp(), 1);
}

TEST_F(CampwarManagerTest, TheRecordKeepsTheHundredNewestBroadcastsOfEitherWar) {
    postEvent(event::Camp_War_Interface_Enter{});
    // These ids do not belong in the war record, whereas 9 and 40 below do.
    for (int id : {14, 15, 45, 47}) server.push<pb::DseBroadcast>(fmt::format("id: {}", id));
    EXPECT_TRUE(manager.getCampwarBroadcast().empty());
    for (int i = 0; i < 100; ++i) server.push<pb::DseBroadcast>("id: 9 param: \"31\"");
    // This is the 101st accepted broadcast. The newest stands at the front, so the size stays at
    // the limit and an old one has to give way.
    server.push<pb::DseBroadcast>("id: 40");
    ASSERT_EQ(manager.getCampwarBroadcast().size(), CampwarManager::kMostBroadcasts);
    EXPECT_EQ(manager.getCampwarBroadcast().front().id, 40);
}

TEST_F(CampwarManagerTest, AClashIsShownOnlyOverAVisibleBattleScreenAndOneAtATime) {
    enter(false);
    server.push<pb::DseEnterCampBattle>("res: 0");
    manager.setBattleScreen(true, false);
    Heard<event::CampWar_ShowDuel> duels;
    server.push<pb::DseBattleStart>("type: 7");
    EXPECT_TRUE(duels.empty()) << "covered by the formation screen";
    manager.setBattleScreen(true, true);
    // Three battle starts arrive, but one duel is shown and its result carries star 1. The start
    // with result 3 is not the one presented, and the one with star 0 comes while a duel is
    // running and is dropped.
    server.push<pb::DseBattleStart>("type: 7 result: 3 star: 2");
    server.push<pb::DseBattleStart>("type: 7 star: 1");
    server.push<pb::DseBattleStart>("type: 7 star: 0");
    ASSERT_EQ(duels.size(), 1U);
    postEvent(event::TournamentView{event::TournamentView::Kind::BattleAnimEnd});
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results.front().battle.star(), 1);
    // Only this event frees the place for the next duel; the end of the animation merely opens the
    // result.
    postEvent(event::Camp_War_Battle_End{});
    server.push<pb::DseBattleStart>("type: 7");
    EXPECT_EQ(duels.size(), 2U);
}

TEST_F(CampwarManagerTest, CountryBuffsAreTheSizesOfTheBuffsOfTheirPlaces) {
    postEvent(event::Camp_War_Interface_Enter{});
    server.push<pb::DseCampBattleData>("countrybufflist: 1 countrybufflist: 4 countrybufflist: 2");
    const std::vector<CampWarRules::CountryBuff> buffs = manager.getCountryBuff();
    // Three places were sent and two buffs come out, so a place need not yield an entry.
    ASSERT_EQ(buffs.size(), 2U);
    EXPECT_EQ(buffs[0].name, "德国");
    EXPECT_EQ(buffs[1].name, "英国");
    EXPECT_GT(buffs[0].value, 0);
}

TEST_F(CampwarManagerTest, TheEntranceWaitsForDataAndTheEndOfTheWarReturnsToItsSecondTab) {
    postEvent(event::Camp_War_Interface_Enter{});
    // The event only asks for data. The entrance opens when the answer arrives, on tab 1.
    EXPECT_TRUE(entrances.empty());
    EXPECT_EQ(server.sent<pb::DceCampBattleData>().size(), 1U);
    server.push<pb::DseCampBattleData>("openday: true");
    ASSERT_EQ(entrances.size(), 1U);
    EXPECT_EQ(entrances.back().tab, 1);
    // No real screen exists to report itself open, so the test does it. The manager then has an
    // entrance to close when the entry is accepted.
    manager.setEntranceOpen(true);
    enter(false);
    Heard<event::CampWar_CloseEntrance> closed;
    server.push<pb::DseEnterCampBattle>("res: 0");
    EXPECT_EQ(closed.size(), 1U);
    postEvent(event::Camp_War_Exit_War_To_InterFace{});
    EXPECT_FALSE(manager.isInWar());
    ASSERT_EQ(entrances.size(), 2U);
    EXPECT_EQ(entrances.back().tab, 2);
}

class CampWarScheduleTest : public ModelTest {
protected:
    void SetUp() override {
        // Zone and level are in place before the helper is initialised.
        ServerConfig::get().ZONE = 8;
        player.level = 80;
        CampwarCDHelper::get().init();
    }

    void at(std::string_view time) { server.setServerTime(Time::dateToTime(time)); }

    // Sends a switch message with a single record, its days and window written as numbers parted
    // by bars: "0|2|5" are weekdays, with 2 for Tuesday, and "20|30|20|50" runs from 20:30 to
    // 20:50.
    static void switches(std::string_view day, std::string_view para, bool enable = true) {
        pb::DseFuncSwitch all;
        pb::FuncSwitchData& record = *all.add_funcswitch();
        record.set_group(22);
        record.set_enable(enable);
        record.set_day(std::string(day));
        record.set_para(std::string(para));
        // The event carries a pointer to a local message, so listeners may use it only while
        // postEvent runs.
        postEvent(event::FunctionSwitch{&all});
    }

    CampWarSchedule& schedule = CampwarCDHelper::get().of(false);
    Heard<event::Campwar_Icon_Show> icons;
};

TEST_F(CampWarScheduleTest, TheIconComesFiveMinutesBeforeTheWar) {
    at("2017-11-14 20:24:59");  // a Tuesday
    switches("0|2|5", "20|30|20|50");
    EXPECT_TRUE(icons.empty());
    // Goes from 20:24:59 past 20:25:00, which is five minutes before the start at 20:30.
    advance(1.5);
    EXPECT_EQ(icons.size(), 1U);
    EXPECT_TRUE(schedule.isIconRaised());
}

TEST_F(CampWarScheduleTest, TheHubEntersWhileTheWindowRunsWhateverTheDay) {
    switches("0|2|5", "20|30|20|50");
    struct Case {
        const char* time;
        bool running;
        std::int64_t seconds;
        bool start;
    };
    // Before the start the seconds count down to it (300 at 20:25), inside the window to its end
    // (1200 at 20:30). The end itself is already outside, and -1 means nothing is near. On Monday
    // the window still counts as running, because getStartTime ignores the day and only isStart
    // checks it.
    for (const Case& moment :
         {Case{"2017-11-14 20:25:00", false, 300, true}, Case{"2017-11-14 20:30:00", true, 1200, true},
          Case{"2017-11-14 20:50:00", false, -1, false}, Case{"2017-11-13 20:40:00", true, 600, false},
          Case{"2017-11-14 20:24:00", false, -1, false}}) {
        at(moment.time);
        EXPECT_EQ(schedule.getStartTime(), std::pair(moment.running, moment.seconds)) << moment.time;
        EXPECT_EQ(schedule.isStart(), moment.start) << moment.time;
        EXPECT_EQ(ModeSchedule::get().isCampWarRunning(false), moment.running) << moment.time;
    }
    EXPECT_TRUE(ModeSchedule::get().hasCampWar());
}

TEST_F(CampWarScheduleTest, NoDayAndAWindowAcrossMidnightNeverRun) {
    // 23:55 would lie inside a window from 23:50 to 0:10 if it could wrap, so the refusal does not
    // come from the hour being wrong.
    at("2017-11-14 23:55:00");
    switches("-1", "23|50|0|10");
    EXPECT_FALSE(schedule.isStart());
    EXPECT_FALSE(schedule.getStartTime().first);
    EXPECT_TRUE(icons.empty());
}

TEST_F(CampWarScheduleTest, ALaterRecordNamesTheDaysAfresh) {
    at("2017-11-12 10:00:00");
    switches("0|2|5", "20|30|20|50");
    switches("1", "20|30|20|50");
    // The days of the earlier record are replaced, not joined: 0, 2 and 5 are gone.
    EXPECT_EQ(schedule.weekdays(), std::set<int>{1});
    switches("3", "20|30|20|50", false);
    EXPECT_FALSE(schedule.isEnabled());
}

class CampWarRulesTest : public RunTest {};

TEST_F(CampWarRulesTest, RewardsFollowThePlaceTheGroupAndTheMerit) {
    struct Case {
        bool global;
        int rank, group, score;
        std::optional<int> reputation;
    };
    // A place or group that the tables lack has no reward to show.
    for (const Case& row : {Case{false, 3, 0, 10, 170}, Case{false, 3, 0, 0, 0}, Case{false, 0, 0, 5, 50},
                            Case{false, 501, 0, 5, std::nullopt}, Case{true, 7, 105, 5, 55},
                            Case{true, 6000, 105, 5, 0}, Case{true, 1, 109, 5, 260}, Case{true, 300, 109, 5, 110},
                            Case{true, 1, 202, 5, std::nullopt}, Case{true, 1, 250, 5, std::nullopt}}) {
        EXPECT_EQ(CampWarRules::reputationOf(row.global, row.rank, row.group, row.score), row.reputation)
            << row.rank << " in " << row.group;
    }
    // A row covers a band of places and is named by its last one, so place 7 falls into row 10.
    // Place 5001 is past the last band and gets 0.
    EXPECT_EQ(CampWarRules::rewardRowOf(7), 10);
    EXPECT_EQ(CampWarRules::rewardRowOf(5001), 0);
    EXPECT_EQ(CampWarRules::scoreKeys().back(), CampWarRules::kBeyondLastBand);
}

TEST_F(CampWarRulesTest, GroupsPageInTheirOrderAndStopAtTheEnds) {
    EXPECT_EQ(CampWarRules::levelGroups(), (std::vector<int>{102, 103, 104, 105, 106, 107, 108, 109}));
    EXPECT_EQ(CampWarRules::neighbourGroup(105, 1), 106);
    // Paging does not wrap around: before the first group and after the last there is no
    // neighbour.
    EXPECT_EQ(CampWarRules::neighbourGroup(102, -1), std::nullopt);
    EXPECT_EQ(CampWarRules::neighbourGroup(109, 1), std::nullopt);
}

TEST_F(CampWarRulesTest, StreaksExtraMeritAndMoraleColours) {
    // A streak of 1 earns no buff yet, and camp 0 has none at any rate for a streak of 5.
    EXPECT_EQ(CampWarRules::campBuff(2, 1), nullptr);
    EXPECT_EQ(CampWarRules::campBuff(0, 5), nullptr);
    const CampBattleWinningDataTemplate* capped = CampWarRules::campBuff(2, 14);
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(CampWarRules::percentOf(capped->rate), 100);
    EXPECT_EQ(CampWarRules::percentOf(capped->dmgrate), 50);
    // At the fifth attack none are left to make and the extra merit of 500 is due. The
    // cross-server war has no further step at 6, so the result is empty.
    EXPECT_EQ(CampWarRules::extraScore(false, 5)->attacksLeft, 0);
    EXPECT_EQ(CampWarRules::extraScore(false, 5)->score, 500);
    EXPECT_FALSE(CampWarRules::extraScore(true, 6));
    EXPECT_EQ(CampWarRules::moraleColour(false, 60), (Color{0, 205, 0}));
    EXPECT_EQ(CampWarRules::moraleColour(true, 20), (Color{255, 255, 0}));
    EXPECT_EQ(CampWarRules::moraleColour(false, -1), std::nullopt);
    EXPECT_EQ(CampWarRules::bloodPrice(false, 2), 400);
    EXPECT_EQ(CampWarRules::clearPrice(1), 75);
}

}  // namespace
}  // namespace zorvy
