/*
 * Feeds welfare flags and claim replies into the activity model and checks the list of entries,
 * the reward hints, the toasts and the screens that follow. Flags build up across messages, so a
 * claim or a later case is judged by what earlier pushes left behind. Each test therefore pushes
 * the flags first, then the claim, and reads the outcome from the model or from the recorded
 * events.
 */
#include "core/events/ActivityEvents.h"
#include "core/events/AppEvents.h"
#include "model/player/AreaLinks.h"
#include "routes/WelfareRoutes.h"
#include "tests/model/activity/ActivityTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Deriving from WelfareId lets the tests use its names without a qualifier.
class WelfareTest : public ActivityTest, public WelfareId {
protected:
    // Keeps the order of the list, so ElementsAre checks the sequence of entries as well as which
    // ones are there.
    std::vector<int> listed() const {
        std::vector<int> ids;
        for (const ActivityData::Entry& entry : welfare.GetActivityList()) ids.push_back(entry.id);
        return ids;
    }
    void flags(std::string_view fields) { server.push<pb::DseActivityData>(fields); }
    void claimed(int id) { server.push<pb::DseActivity>(fmt::format("res: 0 id: {}", id)); }

    ActivityManager& rules = ActivityManager::get();
};

TEST_F(WelfareTest, FlagsAreMergedAndAskedForEachDay) {
    Heard<event::Activity_Icon_Redpoint> dot;
    flags("signin: 3 growup_received: [1, 2]");
    flags("growup_received: [1, 2, 3] firstrechargerange: 12022");
    flags("firstrechargerange: 12122");
    EXPECT_EQ(welfare._dataFlag.signin(), 3);
    // A repeated field in a new message replaces the old one. Plain protobuf merging would append
    // and give 1, 2, 1, 2, 3. The signin value, which the later messages do not carry, survives.
    EXPECT_THAT(welfare._dataFlag.growup_received(), ElementsAre(1, 2, 3));
    ASSERT_EQ(dot.size(), 3u);
    // Each message raises one event, and the last one changes firstrechargerange alone, so the dot
    // goes out because of that field.
    EXPECT_THAT((std::array{dot[0].visible, dot[1].visible, dot[2].visible}), ElementsAre(false, true, false));

    postEvent(event::Another_Day{});
    EXPECT_THAT(server.sentNames(), ElementsAre("DceActivityData"));
}

TEST_F(WelfareTest, EntriesComeWithTheLevelAndGoWhenUsedUp) {
    player.level = 7;
    switchOn({record(SwitchGroup::InviteFriend), record(SwitchGroup::FiveStar)});
    EXPECT_THAT(listed(), ElementsAre(101, 1, 6, 8, 4, 9));

    player.level = 20;
    player.viplevel = 1;
    // Entries go in two ways here: the empty push withdraws the switch records, and the flags
    // below mark rewards as used up.
    switchOn({});
    flags("start_received_days: 30 level: 200 growup_received: [1, 2, 3, 4, 5, 6, 7, 8]");
    EXPECT_THAT(listed(), ElementsAre(101, 1, 5, 3, 8, 15));
}

TEST_F(WelfareTest, AFinalClaimLeadsAwayFromItsEntry) {
    Opened<route::ActivityRewardInfoPanel> panels;
    Heard<event::Activity_UpdateByID> moves;
    Heard<event::Activity_CloseView> closings;
    flags("start_received_days: 29 level: 195");
    claimed(TYPE_STARTSERVER);
    claimed(TYPE_LEVELREWARD);
    // At 29 days and level 195 something is still left to claim, so neither reply may move the
    // player on.
    EXPECT_THAT(moves, IsEmpty());
    EXPECT_THAT(closings, IsEmpty());

    flags("start_received_days: 30 level: 200");
    claimed(TYPE_STARTSERVER);
    claimed(TYPE_LEVELREWARD);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].id, TYPE_MONTHLYSIGNIN);
    // Four claims have opened three panels so far: the last one waits in the callback of the close
    // event, so that it opens after the view has closed.
    EXPECT_EQ(panels.size(), 3u);
    ASSERT_EQ(closings.size(), 1u);
    closings[0].callback();
    EXPECT_EQ(panels.back().actID, TYPE_LEVELREWARD);
}

TEST_F(WelfareTest, ToastsNameWhatAClaimGave) {
    for (const auto& [day, doubled] : {std::pair{1, true}, {2, false}, {9, false}, {5, true}, {26, false}}) {
        rules._isVipDouble = doubled ? ActivityManager::MonthClaim::Normal : ActivityManager::MonthClaim::VipTopUp;
        flags(fmt::format("monthsigntake: {}", day));
        claimed(TYPE_MONTHLYSIGNIN);
    }
    // The amount is used for one toast. Of the two claims that follow, just one is announced.
    rules.TakeGrowUpRewardData = {20, 3000};
    claimed(TYPE_GROWUP);
    claimed(TYPE_GROWUP);
    EXPECT_THAT(prompts.toasts, ElementsAre("恭喜您获得了100000金币", "恭喜您获得了小原油桶", "恭喜您获得了技能手册x2",
                                            "恭喜您获得了巴尔的摩级碎片x4", "获得3000钻石"));
}

TEST_F(WelfareTest, OilWaitsDuringItsWindows) {
    flags("oil_evening: true");
    // The loop relies on the test clock starting at noon. Skipping after the check keeps the clock
    // in step with the counter.
    for (int hour = 12; hour < 24; ++hour) {
        EXPECT_EQ(rules.GetIsHaveReward(TYPE_NOONOIL), hour < 14 || hour == 21 || hour == 22) << hour;
        skip(kSecondsPerHour);
    }
}

TEST_F(WelfareTest, LevelRewardsAndThePlanWaitOnlyWhileOneIsDue) {
    // The rows build on each other because flags are merged, so their order matters: {10, ""}
    // still has level 0 claimed and is due, and {15, ""} has level 12 claimed. From the fifth row
    // on the level rewards are claimed up to 200, so what waits at level 20 comes from the plan.
    const std::tuple<int, const char*, bool> cases[] = {
        {9, "level: 0", false},
        {10, "", true},
        {14, "level: 12", false},
        {15, "", true},
        {200, "level: 200", false},
        {20, "growup: true", true},
        {24, "growup_received: 1", false},
    };
    for (const auto& [level, fields, waits] : cases) {
        player.level = level;
        flags(fields);
        EXPECT_EQ(ActivityLink::get().hasLevelReward(), waits) << level;
    }
}

TEST_F(WelfareTest, InvitationRewardsAreOfferedInOrder) {
    server.push<pb::DseRecruitData>("exchanges: 1");
    server.push<pb::DseRecruitData>("points: 10 exchanges: 3");
    // Unlike growup_received, exchanges add up over messages. Had 3 replaced 1, the first reward
    // would be next again instead of the second.
    EXPECT_EQ(welfare.getInviteFriendIndex(), 2);
    EXPECT_TRUE(rules.GetIsHaveReward(TYPE_INVITEFRIEND));
    server.push<pb::DseRecruitData>("exchanges: [2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]");
    // Index 0 means that all 18 rewards are taken.
    EXPECT_EQ(welfare.getInviteFriendIndex(), 0);
    EXPECT_FALSE(rules.GetIsHaveReward(TYPE_INVITEFRIEND));
}

}  // namespace
}  // namespace zorvy
