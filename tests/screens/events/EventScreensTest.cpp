/*
 * Checks the views of the event activities: the challenge, the double periods, the limited
 * expedition and the contest's rewards and ranking. Activities are switched on by records and
 * opened by an event, after which replies are pushed and rows, texts or requests are read; the
 * contest's views are built directly. Times are set relative to kNow, and the models are shared
 * through get(), so the fixture initialises them for every test.
 */
#include "components/Install.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/events/LimitActivityEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "model/activity/EventActivities.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/modes/ExpeditionData.h"
#include "model/player/PlayerData.h"
#include "protocol/activity_challenge.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/ranking.pb.h"
#include "screens/events/Install.h"
#include "screens/events/LA_FightRankViewLogic.h"
#include "screens/expedition/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

struct EventScreensTest : ScreenTest, ActivityType {
    static constexpr int kNow = static_cast<int>(kStartTime);

    EventScreensTest() {
        LimitActivityData::get().init();
        LimitActivityManager::get().init();
        EventActivities::get().init();
        ExpeditionData::get().init();
        installComponents();
        installEvents();
        installExpedition();
        PlayerData::get().level = 80;
        // Registered at the test's present: the challenge counts its period from this moment, and
        // another test moves it eight days back to end it.
        PlayerData::get().regtime = kNow;
    }

    /// Sends these records, each a week from a minute ago unless it says otherwise.
    void switchOn(const std::vector<pb::FuncSwitchData>& records) {
        pb::DseFuncSwitch message;
        for (pb::FuncSwitchData record : records) {
            // A zero time means unset here, so a start or end of 0 cannot be sent through this
            // helper. The loop copies the record, as the defaults are written into it.
            if (record.start_time() == 0) record.set_start_time(kNow - 60);
            if (record.end_time() == 0) record.set_end_time(kNow + 7 * kSecondsPerDay);
            record.set_day("-1");
            record.set_channel("-1");
            record.set_plat("-1");
            record.set_region("-1");
            *message.add_funcswitch() = record;
        }
        server.push(message);
        // Posted after the push, so that whatever refreshes on these events finds the new records.
        postEvent(event::LimitActivity_ClickUpdate{});
        postEvent(event::LimitActivity_UpdateData{});
        settle();
    }
    static pb::FuncSwitchData record(int id, int group, bool enable = true) {
        pb::FuncSwitchData data;
        data.set_id(id);
        data.set_group(group);
        data.set_enable(enable);
        return data;
    }

    void openActivity(int type) {
        postEvent(event::LimitActivity_OpenView{type});
        settle();
    }

    FakePrompts& prompts = FakePrompts::install();
};

constexpr std::string_view kFirstStage = "通关第1章-仙台海域争夺战";
constexpr std::string_view kSecondStage = "通关第2章-关岛之战";
constexpr std::string_view kThirdStage = "通关第3章-爪哇海之战";

// Completion counts the entries of the list whatever their values; a claim in the list wins over completion.
TEST_F(EventScreensTest, TheChallengeClaimsOnlyACompletedRowThatIsNotClaimed) {
    switchOn({record(1, TYPE_CHALLENGE)});
    openActivity(TYPE_CHALLENGE);
    ASSERT_EQ(server.sent<pb::DceLimitFightData>().size(), 1u);
    // Two entries complete the first two stages although both say 7, and recvedlist marks the
    // second as claimed. The rows thus show one of each state: 1 can be claimed, 2 is claimed, 3
    // is not completed.
    server.push<pb::DseLimitFightData>("limitfightlist: 7 limitfightlist: 7 recvedlist: 2");
    settle();

    EXPECT_FALSE(inRow(kFirstStage, "Sprite_isGet")->isVisible());
    EXPECT_TRUE(inRow(kSecondStage, "Sprite_isGet")->isVisible());
    EXPECT_FALSE(inRow(kSecondStage, "Button_exchange")->isVisible());
    tapInRow(kThirdStage, "Button_exchange");
    EXPECT_TRUE(server.sent<pb::DceGetLimitFight>().empty());
    tapInRow(kFirstStage, "Button_exchange");
    EXPECT_EQ(server.lastSent<pb::DceGetLimitFight>().id(), 1);

    // Result 3 refuses the claim: it brings a toast and must not mark the row as claimed.
    server.push<pb::DseGetLimitFight>("res: 3");
    settle();
    EXPECT_EQ(prompts.lastToast(), "已领取奖励");
    EXPECT_FALSE(inRow(kFirstStage, "Sprite_isGet")->isVisible());
    screenshot("events_challenge");
}

TEST_F(EventScreensTest, AChallengeOverRefusesAClaimAndCountsDownToNothing) {
    // Eight days after registration the challenge is over, with no switch record involved. The
    // first row is completed below, so nothing but the ended period can refuse its claim.
    PlayerData::get().regtime = kNow - 8 * kSecondsPerDay;
    switchOn({});
    openActivity(TYPE_CHALLENGE);
    server.push<pb::DseLimitFightData>("limitfightlist: 1");
    settle();
    EXPECT_NE(textOf("Text_11").find("0秒"), std::string::npos) << textOf("Text_11");
    tapInRow(kFirstStage, "Button_exchange");
    EXPECT_EQ(prompts.lastToast(), "活动已结束");
    EXPECT_TRUE(server.sent<pb::DceGetLimitFight>().empty());
}

// Only the last record 43 decides, and only while it is enabled and running.
TEST_F(EventScreensTest, TheCrazyDoubleTakesItsPeriodFromTheLastRecord43) {
    pb::FuncSwitchData over = record(43, TYPE_CRAZYDOUBLE);
    over.set_end_time(kNow - 1);
    // Its group is 99, so the case that ends with it shows that the period is found by the id 43
    // and not by the group.
    pb::FuncSwitchData later = record(43, 99);
    later.set_start_time(kNow - kSecondsPerDay);
    const std::vector<std::pair<std::vector<pb::FuncSwitchData>, bool>> cases = {
        {{record(43, TYPE_CRAZYDOUBLE)}, true},
        {{record(43, TYPE_CRAZYDOUBLE), record(43, TYPE_CRAZYDOUBLE, false)}, false},
        {{record(43, TYPE_CRAZYDOUBLE, false), later}, true},
        {{over}, false},
    };
    for (const auto& [records, filled] : cases) {
        switchOn(records);
        openActivity(TYPE_CRAZYDOUBLE);
        ASSERT_TRUE(findShown("Panel_3"));
        // Without a valid period the laid-out text keeps its %s, so a text other than the raw
        // pattern means that the period was filled in. The view itself opens in every case.
        EXPECT_EQ(textOf("Text_time") != "活动时间：%s", filled) << records.size() << textOf("Text_time");
        tap("Button_close");
        settle();
    }
}

TEST_F(EventScreensTest, TheExperienceDoubleClosesWhenItsOwnPeriodEnds) {
    pb::FuncSwitchData experience = record(2, TYPE_DOUBLE_Exp);
    // Ends three seconds from now, while the campaign's record runs for a week; after five seconds
    // the panel must be gone although the other double is still on.
    experience.set_end_time(kNow + 3);
    switchOn({record(1, TYPE_DOUBLE_Campaign), experience});
    openActivity(TYPE_DOUBLE_Exp);
    EXPECT_TRUE(findShown("Panel_4_1"));
    EXPECT_FALSE(findShown("Panel_4_2"));
    screenshot("events_double_experience");
    advance(5);
    EXPECT_FALSE(findShown("Panel_4_1"));
}

TEST_F(EventScreensTest, TheLimitedExpeditionOffersOneResetADay) {
    switchOn({record(1, TYPE_EXPEDITION)});
    // resettimes counts the resets already used. With 2 used against one a day the text reads 0/1
    // and not -1/1, and the refusal comes before any dialog.
    server.push<pb::DseExpeditionEnter>("resettimes: 2");
    openActivity(TYPE_EXPEDITION);
    EXPECT_EQ(textOf("Text_7"), "重置次数：0/1");
    tap("Button_Reset");
    EXPECT_EQ(prompts.lastToast(), "您今日已经重置过横扫千军");
    EXPECT_TRUE(prompts.dialogs.empty());

    server.push<pb::DseExpeditionEnter>("resettimes: 0");
    settle();
    EXPECT_EQ(textOf("Text_7"), "重置次数：1/1");
    tap("Button_Reset");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    prompts.pressRight();
    EXPECT_EQ(server.sent<pb::DceExpeditionReset>().size(), 1u);
    // The count stays at 1/1 after this reply; above it was a pushed resettimes that changed it.
    server.push<pb::DseExpeditionReset>("res: 0");
    settle();
    EXPECT_EQ(prompts.lastToast(), "重置成功");
    EXPECT_EQ(textOf("Text_7"), "重置次数：1/1");
}

// Going on closes the notice, and the overview that opens after it asks for the run once.
TEST_F(EventScreensTest, TheLimitedExpeditionGoesOnToTheOverview) {
    switchOn({record(1, TYPE_EXPEDITION)});
    openActivity(TYPE_EXPEDITION);
    tap("Button_Forward");
    settle();
    EXPECT_FALSE(findShown("Button_Reset"));
    EXPECT_TRUE(findShown("Button_Explain"));
    EXPECT_EQ(server.sent<pb::DceExpeditionEnter>().size(), 1u);
}

/// The boxes of the reward icons shown within a node, in the order of their slots.
void collectIcons(Node& node, std::vector<Rect>& boxes) {
    // A hidden node ends the search of its whole branch, and an icon is not searched further, so
    // each icon gives one box.
    if (!node.isVisible()) return;
    if (dynamic_cast<Comp_ItemIconNode*>(node.getOwner())) return boxes.push_back(node.getWorldBox());
    for (const Ref<Node>& child : node.getChildren()) collectIcons(*child, boxes);
}

// Finds the visible reward row that stands highest, or null where there is none. World y grows
// upwards, so the larger y wins; on a tie the earlier child stays.
GeneralRewardNode* topRewardRow(Node& node) {
    GeneralRewardNode* top = nullptr;
    if (!node.isVisible()) return top;
    if (auto* row = dynamic_cast<GeneralRewardNode*>(node.getOwner())) return row;
    for (const Ref<Node>& child : node.getChildren()) {
        GeneralRewardNode* found = topRewardRow(*child);
        if (found && (!top || found->getView().getWorldBox().y > top->getView().getWorldBox().y)) top = found;
    }
    return top;
}

// Beside a rank the contest shows up to five rewards, each in the place and at the size it has in a shorter row.
TEST_F(EventScreensTest, TheContestsRankRowsHoldFiveRewardsInPlacesOfTheirOwn) {
    using enum RewardKind;
    // Two more than fit, so the row has to stop at the fifth.
    const std::vector<Reward> seven{{Diamond, 0, 1000},          {Gold, 0, 2000000}, {Item, 1003, 20}, {Item, 1016, 20},
                                    {GuildContribution, 0, 300}, {Item, 1005, 2},    {Item, 1006, 3}};
    for (const float width : {960.f, 1386.f}) {
        // Set before the view is made, so that it is laid out for this width.
        Director::get().setWinSize({width, 640});
        make<LA_FightRankAward>(1)->openView();
        settle();
        GeneralRewardNode* row = topRewardRow(Director::get().getScene());
        ASSERT_TRUE(row);
        const Rect cell = row->getView().getWorldBox();
        row->UpdateInfo({.itemList = seven, .id = 1});
        std::vector<Rect> five;
        collectIcons(row->getView(), five);
        ASSERT_EQ(five.size(), 5u) << width;
        EXPECT_LE(five.back().right(), cell.right()) << width;
        // Neighbours may touch but not overlap.
        for (std::size_t i = 1; i < five.size(); ++i) EXPECT_LE(five[i - 1].right(), five[i].x) << width << " " << i;
        screenshot(fmt::format("contest_rank_rewards_{}", width));
        // The five boxes above are the reference. The same row is filled again with 1 to 4
        // rewards: icons left from the fuller list would raise the count, and a row that spread or
        // scaled its icons by their number would miss the places.
        for (std::size_t count = 1; count < 5; ++count) {
            row->UpdateInfo({.itemList = {seven.begin(), seven.begin() + static_cast<std::ptrdiff_t>(count)}, .id = 1});
            std::vector<Rect> icons;
            collectIcons(row->getView(), icons);
            ASSERT_EQ(icons.size(), count) << width;
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(icons[i], five[i]) << width << " " << count << " " << i;
        }
        tap("Button_1");
        settle();
    }
}

// The reward popup of a box lays the gift's icons in a row centred on its panel, their middles 134 apart.
TEST_F(EventScreensTest, TheContestsRewardPopupCentresItsIconsAtTheirPitch) {
    make<LA_FightRankReward>(1, 389)->openView();
    settle();
    const Node* panel = findShown("Panel_2");
    ASSERT_TRUE(panel);
    std::vector<Rect> icons;
    collectIcons(*const_cast<Node*>(panel), icons);
    ASSERT_EQ(icons.size(), 4u);
    const auto middle = [](const Rect& box) { return box.x + box.width / 2; };
    for (std::size_t i = 1; i < icons.size(); ++i) EXPECT_NEAR(middle(icons[i]) - middle(icons[i - 1]), 134, .5) << i;
    const Rect room = panel->getWorldBox();
    // Four icons 134 apart stand at -201, -67, 67 and 201 from the panel's middle, so the mean of
    // the first and last is that middle.
    EXPECT_NEAR((middle(icons.front()) + middle(icons.back())) / 2, room.x + room.width / 2, .5);
}

// In the arena's mode the full ranking names its computer opponents and gives their power from the arena's table, as
// the top ten do; elsewhere an entry shows what it carries.
TEST_F(EventScreensTest, TheContestsArenaRankingNamesItsComputerOpponents) {
    pb::DseRankList reply;
    // The first entry has a short number, no name and a power of 5; in the arena's mode the table
    // must supply both name and power. The second carries its own, which stay.
    for (const auto& [uid, name, power] : {std::tuple{"37", "", 5}, std::tuple{"100200300", "深海霸主", 777}}) {
        pb::RankPlayer& entry = *reply.mutable_data()->add_list();
        entry.set_uid(uid);
        // Read after the entry was added, so the ranks are 1 and 2.
        entry.set_rank(reply.data().list_size());
        entry.set_name(name);
        entry.set_score(9);
        entry.set_power(power);
    }
    // In mode 0 the table's name and power must stay away even for number 37, so they are listed
    // as hidden there.
    const struct {
        int kind;
        int mode;
        std::vector<std::string_view> shown;
        std::vector<std::string_view> hidden;
    } cases[] = {
        {5, 2, {"亨利·克拉克", "20,348", "深海霸主", "777"}, {}},
        {1, 0, {"深海霸主", "777"}, {"亨利·克拉克", "20,348"}},
    };
    for (const auto& c : cases) {
        make<LA_FightRankBViewLogic>(reply, c.kind, c.mode)->openView();
        settle();
        for (std::string_view text : c.shown) EXPECT_TRUE(findShown(text)) << c.kind << " " << text;
        for (std::string_view text : c.hidden) EXPECT_FALSE(findShown(text)) << c.kind << " " << text;
        if (c.mode == 2) screenshot("contest_arena_ranking");
        tap("Button_close");
        settle();
    }
}

}  // namespace
}  // namespace zorvy
