/*
 * Checks how the player's record follows the server's messages and what each change sets off. A
 * record updates just the fields that it carries, and the model compares old and new values to
 * decide on events, views, menu dots and requests. The first record fills the model without
 * counting as a change, so tests of a change push at least two. The rest covers the day change,
 * recharge lists, renaming, guild bonuses and the hint for the next feature, with time taken from
 * a clock that the tests control.
 */
#include "model/player/PlayerData.h"

#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/UserDefaultHelper.h"
#include "core/Wallet.h"
#include "core/events/ActivityEvents.h"
#include "core/events/AnalyticsEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/player/AreaLinks.h"
#include "model/player/NextFunctionData.h"
#include "protocol/military_rank.pb.h"
#include "protocol/player.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/session.pb.h"
#include "routes/PlayerRoutes.h"
#include "tables/PlayerTables.h"
#include "tables/VipTables.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerDataTest : public ModelTest {
protected:
    PlayerDataTest() { player.init(); }

    void pushRecord(std::string_view fields) { server.push<pb::DseUserData>(fields); }

    // The view is watched from before init() on, so a promotion shown too early would be counted
    // as well.
    Opened<route::MilitaryLevelup> promotions;
};

TEST_F(PlayerDataTest, ARecordChangesOnlyTheFieldsThatItCarries) {
    pushRecord(R"(name: "远航" level: 12 gold: 5000000000 zone: 8 createrole: true)");
    // A false that is sent is a value and is applied, whereas the name, level and gold are absent
    // and stay. The gold must also survive as more than 32 bits.
    pushRecord("cash: 30 createrole: false");

    EXPECT_EQ(player.name, "远航");
    EXPECT_EQ(player.level, 12);
    EXPECT_FALSE(player.createrole);
    EXPECT_EQ(ServerConfig::get().ZONE, 8);
    EXPECT_TRUE(canEnoughToPay(5'000'000'000, 30));
}

TEST_F(PlayerDataTest, TheServersZoneIsEightHoursEastUnlessARecordNamesIt) {
    pushRecord("level: 12");
    EXPECT_EQ(ServerConfig::get().ZONE, 8);
    pushRecord("zone: 0");
    // Zone 0 is a real zone and not the same as none: a later record without a zone must not bring
    // back the default of 8.
    pushRecord("level: 13");
    EXPECT_EQ(ServerConfig::get().ZONE, 0);
}

TEST_F(PlayerDataTest, TheFirstRecordStartsTheGameAndIsNoChange) {
    Heard<event::UserLevelUp> levelUps;
    Heard<event::UpdatePieceData> partChanges;
    EXPECT_FALSE(player.getGameIsStart());

    // Level, rank and parts all rise from their starting values here, yet nothing is announced.
    pushRecord("level: 30 militaryrank: 5 genericparts: 7");
    EXPECT_TRUE(player.getGameIsStart());
    EXPECT_THAT(levelUps, IsEmpty());
    EXPECT_THAT(promotions, IsEmpty());
    EXPECT_THAT(partChanges, IsEmpty());

    pushRecord("level: 32 militaryrank: 6 genericparts: 8");
    pushRecord("level: 32 militaryrank: 6 genericparts: 8");
    // A rise over two levels is one event with the old and the new level, and the repeated record
    // adds none.
    EXPECT_THAT(levelUps, ElementsAre(testing::FieldsAre(30, 32)));
    EXPECT_EQ(promotions.size(), 1u);
    EXPECT_EQ(partChanges.size(), 1u);
}

TEST_F(PlayerDataTest, MilestonesOfAnExactLevelAreMissedByAJump) {
    Heard<event::ShowTaskBtn> taskButtons;
    Heard<event::Statistics_upgradeLevel> milestones;
    Heard<event::Notice_MainUI_Check> menuChecks;
    const auto battleSpeed = [] {
        return UserDefaultHelper::get().getInteger(UserDefaultHelper::KEY::BATTLE_SPEED, 0);
    };

    // The levels skip those at which the task button and the battle speed are set off, and the
    // model does not make up for it. Reaching 20 exactly then reports the milestone, and going on
    // to 25 does not report it again.
    for (const int level : {4, 7, 15, 17, 19}) pushRecord(fmt::format("level: {}", level));
    EXPECT_EQ(battleSpeed(), 0);
    EXPECT_THAT(taskButtons, IsEmpty());
    EXPECT_THAT(milestones, IsEmpty());
    EXPECT_EQ(menuChecks.size(), 1u);
    EXPECT_EQ(dots.take(MenuNotice::tech), true);

    for (const int level : {20, 25}) pushRecord(fmt::format("level: {}", level));
    EXPECT_THAT(milestones, ElementsAre(testing::FieldsAre(20)));
    EXPECT_EQ(battleSpeed(), 2);
}

TEST_F(PlayerDataTest, OnlyFallingDiamondsCountAsSpent) {
    struct Activities : ActivityLink {
        void setExpenseRewardCost(std::int64_t diamonds) override { spent.push_back(diamonds); }
        std::vector<std::int64_t> spent;
    };
    const Activities& activities = run.provide<ActivityLink>(std::make_unique<Activities>());

    for (const int cash : {500, 200, 900, 900}) pushRecord(fmt::format("cash: {}", cash));
    // Only the step from 500 to 200 is spending, with a cost of 300. The first value, the rise to
    // 900 and the unchanged value report nothing.
    EXPECT_THAT(activities.spent, ElementsAre(300));
}

TEST_F(PlayerDataTest, TheRoleIsAnnouncedOnceItHasAName) {
    Heard<event::RoleNamed> roles;
    ServerConfig::get().UID = "100000000001";

    // A name equal to the user id means that the player has not chosen one yet, so the role is not
    // announced.
    pushRecord(R"(name: "100000000001")");
    pushRecord(R"(name: "远航" camp: 2 head: 23)");
    // The name is known by now, so a further record must not announce the role a second time.
    pushRecord("level: 2");
    EXPECT_THAT(roles, ElementsAre(testing::FieldsAre("远航", "rolehead_icon2_3.png")));
}

TEST_F(PlayerDataTest, NumbersBeyondTheTablesUseTheLastRowOrChangeNothing) {
    pushRecord("militaryrank: 2");
    // Level and VIP level are capped to the last rows of their tables, 200 and 15, for the oil
    // limit. The rank is treated differently: it finds no row, and the name from rank 2 stays.
    pushRecord("level: 2147483647 viplevel: 20 militaryrank: 2147483647");

    EXPECT_EQ(player.oilMax, 120 + LevelDataTemplate::find(200)->oilLimitAdd + VipTemplate::find(15)->oilLimitAdd);
    EXPECT_EQ(player.militaryName, "一级士官");
    EXPECT_FALSE(player.CanMilitaryUp());
}

TEST_F(PlayerDataTest, ARankSumsThePrivilegesOfAllRanksBelow) {
    struct Case {
        int rank;
        double normalExp, normalGold, eliteExp, supplyGold;
        int oil;
    };
    // The ranks go down from case to case, so the sums must be built anew for each record. If they
    // were added to the old ones, rank 8 would show more than rank 17, and rank 0 would not return
    // to zero.
    for (const Case& c : {Case{17, 0.05, 0.05, 0.05, 0.12, 5}, {8, 0.02, 0.05, 0.02, 0.06, 5}, {0, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.rank);
        pushRecord(fmt::format("militaryrank: {}", c.rank));
        EXPECT_DOUBLE_EQ(player.militaryNorExpAdded, c.normalExp);
        EXPECT_DOUBLE_EQ(player.militaryNorGoldAdded, c.normalGold);
        EXPECT_DOUBLE_EQ(player.militaryAdvExpAdded, c.eliteExp);
        EXPECT_DOUBLE_EQ(player.militaryGoldAdded, c.supplyGold);
        EXPECT_EQ(player.militaryOilAdded, c.oil);
    }
}

TEST_F(PlayerDataTest, TheMilitaryDotShowsAnUntakenRewardOrAnAffordablePromotion) {
    // A true flag means that the reward has been taken, so the first three cases depend on the
    // promotion alone: 49999 gold is one short, 50000 is enough, and rank 17 has no further
    // promotion whatever the player owns. In the last case the flag is absent, and the untaken
    // reward lights the dot.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"militaryrank: 4 honour: 2500 gold: 49999", "hasreward: true", false},
        {"militaryrank: 4 honour: 2500 gold: 50000", "hasreward: true", true},
        {"militaryrank: 17 honour: 999999 gold: 99999999", "hasreward: true", false},
        {"militaryrank: 17", "", true},
    };
    for (const auto& [record, rankData, lit] : cases) {
        pushRecord(record);
        server.push<pb::DseMilitaryRankData>(rankData);
        EXPECT_EQ(dots.take(MenuNotice::military), lit) << record;
    }
}

TEST_F(PlayerDataTest, TheDayIsThatOfTheServersZone) {
    // Noon in UTC+8 is still the day before in UTC-10.
    const int today = static_cast<int>(kStartTime) / kSecondsPerDay;
    // The device's day is now one behind the server's. If the model went by the device, the first
    // record would ask for a new day and the second would not.
    clock.setUtcOffset(-10 * kSecondsPerHour);

    pushRecord(fmt::format("zone: 8 dataday: {}", today));
    EXPECT_THAT(server.sentNames(), IsEmpty());
    pushRecord(fmt::format("dataday: {}", today - 1));
    EXPECT_THAT(server.sentNames(), ElementsAre("DceNewDay"));
}

TEST_F(PlayerDataTest, TheServersAgeCountsCalendarDays) {
    // The opening day counts as day 1, and midnight starts the next: a server opened one second
    // before today's midnight is on day 2. From 30 December to 15 January are 16 days, which gives
    // 17. An opening in the future gives 0.
    const std::pair<const char*, int> cases[] = {
        {"2018-1-15-0:0:0", 1},   {"2018-1-14-23:59:59", 2}, {"2017-12-30-9:0:0", 17},
        {"2016-2-10-9:0:0", 706}, {"2018-3-1-0:0:0", 0},
    };
    pushRecord("zone: 8");
    for (const auto& [opening, days] : cases) {
        player.serverstarttime = Time::dateToTime(opening);
        EXPECT_EQ(player.getServerStartDays(), days) << opening;
    }
}

TEST_F(PlayerDataTest, ANewDayResetsTheDailyStateOnlyWhenTheServerSaysSo) {
    Heard<event::Another_Day> answers;
    Heard<event::Another_Day_Real> newDays;

    // A refused day change is still answered with Another_Day, but it leaves the reward flag alone
    // and asks for no data.
    server.push<pb::DseNewDay>("res: false");
    EXPECT_TRUE(player.military_hasreward);
    EXPECT_THAT(server.sentNames(), IsEmpty());

    server.push<pb::DseNewDay>(fmt::format("res: true time: {}", kStartTime + 600));
    EXPECT_FALSE(player.military_hasreward);
    EXPECT_EQ(Time::getTime(), kStartTime + 600);
    EXPECT_THAT(server.sentNames(), ElementsAre("DceDailyMissionData", "DceShopData", "DceRecruitCaptainData",
                                                "DceRandomShopReqItemList", "DceRandomShopReqRefreshCount"));
    // Both replies post the general event, and only the accepted one posts the event for a real
    // new day.
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(newDays.size(), 1u);
}

TEST_F(PlayerDataTest, PremiumCardsChangeOnlyWithBothListsAndEveryListIsTold) {
    const Heard<event::Recharge_Update> told;
    server.push<pb::DseRechargeCardList>("rechargecardtimelist: 30 isaddawardlist: true");
    // The two lists describe the same cards, so a message with only one of them is ignored and the
    // stored pair stays matched.
    server.push<pb::DseRechargeCardList>("rechargecardtimelist: 29");
    server.push<pb::DseRechargeCardList>("isaddawardlist: false");
    EXPECT_THAT(player.superCardTimeList, ElementsAre(30));
    EXPECT_THAT(player.superCardAwardList, ElementsAre(true));

    server.push<pb::DseFirstChargeList>("firstchargelist: 1 firstchargelist: 7");
    // Unlike the premium cards, this list is replaced by what the message carries, so a message
    // without it empties it.
    server.push<pb::DseFirstChargeList>("firstchargelistbytime: 2");
    EXPECT_TRUE(player.rechargeList.empty());
    server.push<pb::DseMonthCardData>("id: 7 lefttime: 12 received: true");
    // Absent fields count as zero and false here, which ends the card.
    server.push<pb::DseMonthCardData>("id: 7");
    EXPECT_EQ(player.monthCardLeftTime, 0);
    EXPECT_FALSE(player.monthCardFlag);
    // Three, two and two messages make seven: even those that changed nothing are announced.
    EXPECT_EQ(told.size(), 7u);
}

TEST_F(PlayerDataTest, ARefusedRenameSaysWhyAndKeepsTheName) {
    // Of these codes one opens the dialog about diamonds and the others show a toast; the unknown
    // 9 is shown as a number.
    for (const int code : {1, 2, 3, 9}) server.push<pb::DseRename>(fmt::format(R"(newname: "新名" res: {})", code));
    EXPECT_EQ(player.name, "");
    EXPECT_THAT(prompts.takeToasts(), ElementsAre("输入名字为空", "名字已存在", "9"));
    EXPECT_EQ(prompts.dialogText(), "钻石不足，是否前往充值？");

    // A negative code is a success, and the new name is taken from this reply without waiting for
    // a record.
    server.push<pb::DseRename>(R"(newname: "新名" res: -1)");
    EXPECT_EQ(player.name, "新名");
    EXPECT_EQ(prompts.lastToast(), "改名成功");
}

TEST_F(PlayerDataTest, GuildSciencesWithoutALevelKeepTheirBonus) {
    player.parserGuildScience(std::vector{13, 2});
    // This list has a level of 0 for the first science and no entry for the second; neither may
    // clear the bonus set before.
    player.parserGuildScience(std::vector{0});
    EXPECT_DOUBLE_EQ(player.added_gs_PveGold, 0.14);
    EXPECT_DOUBLE_EQ(player.added_gs_PveExp, 0.02);
}

TEST_F(PlayerDataTest, TheHintNamesTheNextFeatureAboveThePlayersLevel) {
    // The next feature must lie above the present level: at 15 it is the one of level 16, which
    // has two names. A level of 0 with empty names means that there is no hint, as at 5 and at 35.
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {5, 0, "", ""}, {6, 8, "每日签到", ""}, {15, 16, "任务", "战役扫荡"}, {35, 0, "", ""}};
    const NextFunctionData& hint = NextFunctionData::get();
    for (const auto& [level, opensAt, first, second] : cases) {
        player.level = level;
        EXPECT_EQ(hint.getNextFuncLevel(), opensAt);
        EXPECT_EQ(hint.getNextFuncName1(), first);
        EXPECT_EQ(hint.getNextFuncName2(), second);
    }
}

}  // namespace
}  // namespace zorvy
