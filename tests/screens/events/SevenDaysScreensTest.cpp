/*
 * Checks the seven-day views: the festival with its two gifts a day, the contest with its reward
 * boxes and tabs, and the new player's tasks with their daily offer. Each works from a day number,
 * which the festival takes from the start of its switch record, the contest from the server's
 * start and the tasks from how many days the server has sent. Tests set that basis, open the view,
 * push replies and tap; some open a single festival row directly to compare its texts.
 */
#include "components/Install.h"
#include "core/events/LimitActivityEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/TableView.h"
#include "model/activity/EventActivities.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/player/PlayerData.h"
#include "protocol/activity_challenge.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/ranking.pb.h"
#include "screens/events/Install.h"
#include "screens/events/LA_FightRankViewLogic.h"
#include "screens/events/LA_SevenFestivalViewLogic.h"
#include "tables/ItemTables.h"
#include "tables/RewardTables.h"
#include "tables/SevenDayTables.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

struct SevenDaysScreensTest : ScreenTest, ActivityType {
    static constexpr int kNow = static_cast<int>(kStartTime);

    SevenDaysScreensTest() {
        LimitActivityData::get().init();
        LimitActivityManager::get().init();
        EventActivities::get().init();
        installComponents();
        installEvents();
        PlayerData::get().level = 80;
        PlayerData::get().regtime = kNow;
    }

    // Sends one record whose seven days began startedAgo seconds before now, ending one second
    // short of the eighth. Thirty hours ago means day 30 / 24 + 1 = 2, with 138 hours less a
    // second to go.
    void switchOn(int group, int startedAgo) {
        pb::DseFuncSwitch message;
        pb::FuncSwitchData& record = *message.add_funcswitch();
        record.set_id(1);
        record.set_group(group);
        record.set_enable(true);
        record.set_start_time(kNow - startedAgo);
        record.set_end_time(kNow - startedAgo + 7 * kSecondsPerDay - 1);
        // The mutable calls give pointers into the record, so writing through them sets its four
        // filters.
        for (auto* filter :
             {record.mutable_day(), record.mutable_channel(), record.mutable_plat(), record.mutable_region()}) {
            *filter = "-1";
        }
        server.push(message);
        postEvent(event::LimitActivity_ClickUpdate{});
        postEvent(event::LimitActivity_UpdateData{});
        settle();
    }

    void openActivity(int type) {
        postEvent(event::LimitActivity_OpenView{type});
        settle();
    }

    FakePrompts& prompts = FakePrompts::install();
};

// Thirty hours in: the first day is over, the second current, the third to come.
TEST_F(SevenDaysScreensTest, TheFestivalClaimsOnlyTodayAndMarksWhatIsOverOrTaken) {
    switchOn(TYPE_SEVENFESTIVAL, 30 * kSecondsPerHour);
    openActivity(TYPE_SEVENFESTIVAL);
    EXPECT_EQ(server.sent<pb::DceSevenDaysData>().size(), 1u);
    // Only the second day's VIP gift is claimed; with no list for the normal gifts, none of those
    // is. So the second row keeps its first button, while the first row, being over, loses it.
    server.push<pb::DseSevenDaysData>("viprewardlist: [false, true]");
    settle();

    EXPECT_TRUE(inRow("1/14", "Sprite_1_1")->isVisible());
    EXPECT_FALSE(inRow("1/14", "Button_1")->isVisible());
    EXPECT_TRUE(inRow("1/15", "Sprite_2")->isVisible());
    EXPECT_FALSE(inRow("1/15", "Button_2")->isVisible());

    // A day to come answers with its date and sends nothing, so the first request seen is the one
    // for the second day.
    tapInRow("1/16", "Button_1");
    settle();
    EXPECT_EQ(prompts.lastToast(), "1/16可领取");
    EXPECT_TRUE(server.sent<pb::DceSevenDays>().empty());

    tapInRow("1/15", "Button_1");
    settle();
    EXPECT_FALSE(server.lastSent<pb::DceSevenDays>().vip());
    // A refusal must not mark the gift as claimed; the same button is tapped again below.
    server.push<pb::DseSevenDays>("res: 4");
    settle();
    EXPECT_EQ(prompts.lastToast(), "VIP等级不足");

    // Left open past the second day, its normal gift has expired; its VIP gift stays claimed.
    clock.advance(20 * kSecondsPerHour);
    // 30 + 20 hours is 50, the third day. Only the clock has moved and nothing was settled in
    // between, so the tap itself must find the gift expired; then the row shows the mark and no
    // second request goes out.
    tapInRow("1/15", "Button_1");
    settle();
    EXPECT_EQ(prompts.lastToast(), "已过期");
    EXPECT_TRUE(inRow("1/15", "Sprite_1_1")->isVisible());
    EXPECT_TRUE(inRow("1/15", "Sprite_2")->isVisible());
    EXPECT_EQ(server.sent<pb::DceSevenDays>().size(), 1u);
    screenshot("events_festival");
}

// On the fifth day the list moves on by two whole days, so that no day stands cut at its left edge.
TEST_F(SevenDaysScreensTest, OnTheFifthDayTheFestivalListMovesOnByTwoWholeDays) {
    switchOn(TYPE_SEVENFESTIVAL, 4 * kSecondsPerDay + 60);
    openActivity(TYPE_SEVENFESTIVAL);
    server.push<pb::DseSevenDaysData>("");
    settle();
    const auto& list = dynamic_cast<const TableView&>(*findShown("Panel_3"));
    const float day = list.getInnerSize().width / 7;
    // The list must have more than two days of room to move, or its end would limit the offset and
    // hide where it was meant to stop.
    ASSERT_GT(list.getInnerSize().width - list.getContentSize().width, 2 * day);
    // Moving on shifts the content to the left, hence the minus: two sevenths of the inner width.
    EXPECT_FLOAT_EQ(list.getContentOffset().x, -2 * day);
}

TEST_F(SevenDaysScreensTest, AFestivalDayWithoutAGiftReadsAsInAFreshRowAlsoInAReusedOne) {
    switchOn(TYPE_SEVENFESTIVAL, 60);
    const SevenDaysTemplate* firstDay = SevenDaysTemplate::find(1);
    ASSERT_TRUE(firstDay);
    // A copy, so the shared table row keeps its gift.
    SevenDaysTemplate empty = *firstDay;
    empty.reward = 0;
    const auto nameOf = [](LA_SevenFestivalNode& row) {
        const Label& name = row.text("Text_name_1");
        return std::pair{name.getString(), name.getTextColor()};
    };
    // One row starts without a gift, the other shows one first. The checks before the update make
    // sure that they differ, as otherwise equality afterwards would say nothing about text or
    // colour left over.
    auto& fresh = openScreen<LA_SevenFestivalNode>(&empty);
    auto& reused = openScreen<LA_SevenFestivalNode>(firstDay);
    settle();
    ASSERT_EQ(nameOf(fresh).first, "--");
    ASSERT_NE(nameOf(reused), nameOf(fresh));
    reused.UpdateInfo(&empty);
    EXPECT_EQ(nameOf(reused), nameOf(fresh));
    EXPECT_FALSE(reused.node("icon_1").isVisible());
}

// The first gift of the tables whose shown reward is of that kind.
int giftOfKind(RewardKind kind) {
    // Looks only at the first reward of each gift, the one a festival row names, and passes over
    // gifts that give nothing. Returns 0 if no gift leads with the kind, which the caller asserts
    // against.
    for (const GiftDataTemplate& row : GiftDataTemplate::all()) {
        const std::vector<Reward> rewards = giftRewards(row.id);
        if (!rewards.empty() && rewards.front().type == kind) return row.id;
    }
    return 0;
}

// Gold and diamonds are named by their count, anything else by the item of its number, or "--" where no item has it.
TEST_F(SevenDaysScreensTest, AFestivalRewardIsNamedByItsCountOrByTheItemOfItsNumber) {
    switchOn(TYPE_SEVENFESTIVAL, 60);
    SevenDaysTemplate day = *SevenDaysTemplate::find(1);
    struct Case {
        RewardKind kind;
        const char* unit;  ///< after the count; none where the reward has no item of its number
    };
    for (const Case each : {Case{RewardKind::Gold, "金币"}, Case{RewardKind::Diamond, "钻石"},
                            Case{RewardKind::Technology, nullptr}, Case{RewardKind::TankPiece, nullptr}}) {
        // The row gets a pointer to this one copy, so each row is closed before the next case
        // changes it.
        day.reward = giftOfKind(each.kind);
        ASSERT_NE(day.reward, 0) << "kind " << static_cast<int>(each.kind);
        auto& row = openScreen<LA_SevenFestivalNode>(&day);
        settle();
        // A gold reward of 100000 reads "100000金币"; the two kinds without a unit have no item
        // under their number and read "--".
        const std::string expected =
            each.unit ? std::to_string(giftRewards(day.reward).front().count) + each.unit : "--";
        EXPECT_EQ(row.text("Text_name_1").getString(), expected) << "kind " << static_cast<int>(each.kind);
        row.closeView();
        settle();
    }
}

// Every gift of the shipped festival is of a kind that its row names, so no day reads "--" under its icon.
TEST_F(SevenDaysScreensTest, EveryShippedFestivalRewardHasItsName) {
    switchOn(TYPE_SEVENFESTIVAL, 60);
    ASSERT_EQ(SevenDaysTemplate::all().size(), 7u);
    for (const SevenDaysTemplate& day : SevenDaysTemplate::all()) {
        auto& row = openScreen<LA_SevenFestivalNode>(&day);
        settle();
        // Both gifts of a day are checked, each against the label it fills.
        for (const auto& [gift, name] :
             {std::pair{day.reward, "Text_name_1"}, std::pair{day.vipreward, "Text_name_2"}}) {
            const std::vector<Reward> rewards = giftRewards(gift);
            ASSERT_FALSE(rewards.empty()) << "day " << day.day << " " << name;
            const Reward& reward = rewards.front();
            // An item counts as named only if the item table has its number; for the other three
            // kinds the kind alone is enough here.
            const bool named = reward.type == RewardKind::Gold || reward.type == RewardKind::Diamond ||
                               reward.type == RewardKind::Drawing ||
                               (reward.type == RewardKind::Item && ItemTemplate::find(reward.id));
            EXPECT_TRUE(named) << "day " << day.day << " " << name << " gives kind " << static_cast<int>(reward.type);
            EXPECT_NE(row.text(name).getString(), "--") << "day " << day.day << " " << name;
        }
        row.closeView();
        settle();
    }
    // What a player sees on the first days and on the fifth.
    struct Case {
        int day;
        const char* normal;
        const char* vip;
    };
    // Day 1 shows both forms side by side: a count with its unit and a plain name.
    for (const Case each :
         {Case{1, "100000金币", "中级特工令"}, Case{2, "科技点礼包", "特级宝箱"}, Case{5, "科技图纸", "高级零件箱"}}) {
        auto& row = openScreen<LA_SevenFestivalNode>(SevenDaysTemplate::find(each.day));
        settle();
        EXPECT_EQ(row.text("Text_name_1").getString(), each.normal) << "day " << each.day;
        EXPECT_EQ(row.text("Text_name_2").getString(), each.vip) << "day " << each.day;
        row.closeView();
        settle();
    }
}

TEST_F(SevenDaysScreensTest, ContestBoxesWaitForTheFirstStateBeforeTheyCanBeClaimed) {
    // The last tab opens three days after the server's start; one day has passed, so the toast at
    // the end says 2.
    PlayerData::get().serverstarttime = kNow - kSecondsPerDay;
    switchOn(TYPE_SHOP, 60);
    openActivity(TYPE_FIGHT_RANK);
    EXPECT_EQ(server.sent<pb::DceFightCompetitionData>().size(), 1u);
    // Opening sends two requests, one for the contest's state and one for the ranking of type 5.
    EXPECT_EQ(server.lastSent<pb::DceRankList>().type(), 5);
    // Two rankings lower the busy cover of both requests, while the contest's state is still to come.
    for (int reply = 0; reply < 2; ++reply) {
        server.push<pb::DseRankList>("score: 40000 rank: 3 data { list { uid: \"37\" score: 50000 } }");
    }
    settle();
    EXPECT_EQ(textOf("txt_rank1"), "当前排名：3");
    EXPECT_EQ(textOf("txt_canyucount"), "40000");

    // Without the state the tap opens a popup instead of claiming, and no request is sent.
    tap("btn_bonus1");
    settle();
    ASSERT_TRUE(findShown("btn3"));
    EXPECT_TRUE(server.sent<pb::DceFightCompetitionAward>().empty());
    tap("btn3");
    settle();

    // A state without star flags offers nothing either; the server sends every flag, false ones included.
    server.push<pb::DseFightCompetitionData>("poweraward: [false, false, false]");
    settle();
    tap("btn_bonus1");
    settle();
    EXPECT_TRUE(server.sent<pb::DceFightCompetitionAward>().empty());
    tap("btn3");
    settle();
    // Now every list has its three flags. The score of 40000 reaches the first box and its flag is
    // false, so the tap claims; the index counts from 0.
    server.push<pb::DseFightCompetitionData>(
        "poweraward: [false, false, false] staraward: [false, false, false] arenaaward: [false, false, false]");
    settle();
    tap("btn_bonus1");
    settle();
    EXPECT_EQ(server.lastSent<pb::DceFightCompetitionAward>().type(), 1);
    EXPECT_EQ(server.lastSent<pb::DceFightCompetitionAward>().index(), 0);
    server.push<pb::DseFightCompetitionAward>("res: 0");
    settle();
    tap("btn3");
    settle();
    // 40000 does not reach the second box, so a popup opens and the number of claims stays at one.
    // In the next test 70000 does reach it.
    tap("btn_bonus2");
    settle();
    EXPECT_TRUE(findShown("btn1"));
    EXPECT_EQ(server.sent<pb::DceFightCompetitionAward>().size(), 1u);
    tap("btn1");
    settle();

    tap("CheckBox_4");
    EXPECT_EQ(prompts.lastToast(), "2天后开启");
    screenshot("events_power_contest");
}

// A tapped tab keeps the old highlight until its ranking arrives; a box that can be claimed sparkles behind itself
// at twice the size of the sparks' frames.
TEST_F(SevenDaysScreensTest, TheContestMovesItsTabWithItsRankingAndSparklesBehindAClaimableBox) {
    PlayerData::get().serverstarttime = kNow;
    openScreen<LA_FightRankViewLogic>();
    settle();
    // The flags stand in the order of the boxes, and true means claimed. The third box lies beyond
    // the score of 70000, so its false flag does not make it claimable.
    server.push<pb::DseFightCompetitionData>("poweraward: [false, true, false] staraward: [false, false, false]");
    server.push<pb::DseRankList>("score: 70000 rank: 3");
    settle();
    auto& power = dynamic_cast<CheckBox&>(*findShown("CheckBox_1"));
    auto& stars = dynamic_cast<CheckBox&>(*findShown("CheckBox_2"));
    auto& arena = dynamic_cast<CheckBox&>(*findShown("CheckBox_4"));
    EXPECT_TRUE(power.isSelected());

    Node& box = *findShown("btn_bonus1");
    std::vector<const Sprite*> sparks;
    // The sparks are siblings of the box, not its children, so they are told apart by picture
    // name. Only the prefix is compared, so it does not matter which frame is on show.
    for (const Ref<Node>& child : box.getParent()->getChildren()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (sprite && sprite->isVisible() && sprite->getPictureName().starts_with("huodonglizi_frame_"))
            sparks.push_back(sprite);
    }
    ASSERT_EQ(sparks.size(), 1u) << "of the two boxes reached, only the first is still to claim";
    EXPECT_EQ(sparks[0]->getScaleX(), 2);
    EXPECT_EQ(sparks[0]->getScaleY(), 2);
    EXPECT_LT(sparks[0]->getZOrder(), box.getZOrder());
    screenshot("events_power_contest_sparks");

    tap("CheckBox_2");
    // Checked before settling and before any reply: the request goes out with the tap, while the
    // highlight waits.
    EXPECT_EQ(server.lastSent<pb::DceRankList>().type(), 1);
    EXPECT_TRUE(power.isSelected());
    EXPECT_FALSE(stars.isSelected());
    server.push<pb::DseRankList>("score: 250 rank: 9");
    settle();
    EXPECT_FALSE(power.isSelected());
    EXPECT_TRUE(stars.isSelected());
    EXPECT_EQ(textOf("txt_canyu"), "战役星");

    // The server started just now, so all three days are still to pass; a tab that is not open
    // must not move the highlight at all.
    tap("CheckBox_4");
    EXPECT_EQ(prompts.lastToast(), "3天后开启");
    EXPECT_TRUE(stars.isSelected());
    EXPECT_FALSE(arena.isSelected());
}

TEST_F(SevenDaysScreensTest, ATaskClaimNamesItsPlaceInItsTabAndOnlyTodayHasTheOffer) {
    // Two days are sent, so day 2 is the current one. getinfo 1 marks a reward that can be
    // claimed: events 23 and 33 light the mark of day 2, while day 1, with only 2 and 0, stays
    // dark.
    server.push<pb::DseNewUserSevenData>(R"(
        newssersevenDate { canbuyShop: true
          newsserseveninfo { newusersevendetail { eventid: 1 getinfo: 2 } }
          newsserseveninfo { newusersevendetail { eventid: 11 getinfo: 0 } } }
        newssersevenDate { canbuyShop: true
          newsserseveninfo { newusersevendetail { eventid: 23 getinfo: 1 } }
          newsserseveninfo {
            newusersevendetail { eventid: 30 getinfo: 2 } newusersevendetail { eventid: 31 getinfo: 2 }
            newusersevendetail { eventid: 32 getinfo: 0 } newusersevendetail { eventid: 33 nowper: 1 getinfo: 1 } } })");
    switchOn(TYPE_SHOP, 60);
    openActivity(TYPE_SEVENDAY_ACT);
    // The view opens on day 1, which is no longer current, so the offer's tab is missing until day
    // 2 is chosen.
    EXPECT_FALSE(findShown("cb_type3"));
    EXPECT_TRUE(findShown("img_tishi2"));
    EXPECT_FALSE(findShown("img_tishi1"));
    EXPECT_EQ(textOf("txt_title_Copy"), "0/7");

    tap("btn4");
    EXPECT_EQ(prompts.lastToast(), "该天任务尚未开启");
    tap("btn2");
    settle();
    EXPECT_TRUE(findShown("cb_type3"));
    tap("cb_type2");
    settle();
    // Event 32 has getinfo 0, so its row offers the way to the task and no claim.
    ASSERT_TRUE(inRow("4艘战舰达到20级", "btn_qianwang"));
    EXPECT_TRUE(inRow("4艘战舰达到20级", "btn_qianwang")->isVisible());
    EXPECT_FALSE(inRow("4艘战舰达到20级", "btn_lingqu")->isVisible());
    tapInRow("5艘战舰达到25级", "btn_lingqu");
    settle();
    EXPECT_EQ(server.lastSent<pb::DcegetSevenAward>().eventid(), 33);
    // The place counts from 1 within the tab, over all its tasks: 30, 31, 32 and 33 make 33 the
    // fourth. The index of a contest box, by contrast, counts from 0.
    EXPECT_EQ(server.lastSent<pb::DcegetSevenAward>().indexnum(), 4);
    EXPECT_EQ(textOf("txt_zhanjian"), "战舰升级");
}

// A push redraws the offer on show: one bought meanwhile can no longer be bought, and once the next day has come
// the day before has no offer, so its tasks show in its place.
TEST_F(SevenDaysScreensTest, APushRedrawsTheOfferOnShow) {
    // Writes a message of count days, each with one task in both tabs: two days give events 1 and
    // 11, then 2 and 12. The number of days decides which is current, and canBuy applies to all of
    // them.
    const auto days = [](int count, bool canBuy) {
        std::string message;
        for (int day = 1; day <= count; ++day) {
            message += fmt::format(
                "newssersevenDate {{ canbuyShop: {} newsserseveninfo {{ newusersevendetail {{ eventid: {} }} }} "
                "newsserseveninfo {{ newusersevendetail {{ eventid: {} }} }} }} ",
                canBuy ? "true" : "false", day, day + 10);
        }
        return message;
    };
    server.push<pb::DseNewUserSevenData>(days(1, true));
    switchOn(TYPE_SHOP, 60);
    openActivity(TYPE_SEVENDAY_ACT);
    tap("cb_type3");
    settle();
    // Looked up anew at each call, since a push may change what is shown; a missing button counts
    // as not buyable, as the cast of null gives null.
    const auto buyable = [this] {
        auto* buy = dynamic_cast<Button*>(findShown("btn_goumai"));
        return buy && buy->isEnabled();
    };
    EXPECT_TRUE(buyable());

    server.push<pb::DseNewUserSevenData>(days(1, false));
    settle();
    EXPECT_FALSE(buyable());
    EXPECT_TRUE(findShown("txt_yishouwan"));

    // canBuy is true again, so the offer can vanish only because day 2 is now current while the
    // view stays on day 1.
    server.push<pb::DseNewUserSevenData>(days(2, true));
    settle();
    EXPECT_FALSE(findShown("cb_type3"));
    EXPECT_FALSE(findShown("Panel_type3"));
    EXPECT_TRUE(findShown("Panel_type1"));
}

// Before the server has opened any day there is no current day, so no tab and no offer can be chosen.
TEST_F(SevenDaysScreensTest, WithNoDayOpenTheTabsChooseNothing) {
    // An empty message holds zero days, so the opening itself already gives the toast for a day
    // that is not open.
    server.push<pb::DseNewUserSevenData>("");
    switchOn(TYPE_SHOP, 60);
    openActivity(TYPE_SEVENDAY_ACT);
    EXPECT_EQ(prompts.lastToast(), "该天任务尚未开启");
    for (const char* tab : {"cb_type1", "cb_type3"}) {
        // Tapped only where it is shown, as a tab may be hidden here; either way no panel may come
        // up.
        if (findShown(tab)) tap(tab);
        settle();
    }
    EXPECT_FALSE(findShown("Panel_type1"));
    EXPECT_FALSE(findShown("Panel_type3"));
    EXPECT_FALSE(findShown("cb_type3"));
}

}  // namespace
}  // namespace zorvy
