/*
 * Pushes switch records and activity flags as server messages and checks which activities open,
 * what they are named, what they cost and when they end. Records built by record() go in through
 * switchOn or pushSwitches, and the results are read back from switches, hub, the shop data and
 * the countdown timers. Order matters throughout: player and server fields are set before the push
 * that uses them, and the test clock is moved by advance or skip before a timed result is read.
 */
#include <google/protobuf/text_format.h>

#include "core/Config.h"
#include "core/Platform.h"
#include "core/ServerConfig.h"
#include "core/events/AppEvents.h"
#include "engine/text/Label.h"
#include "model/activity/ActivityTimers.h"
#include "model/activity/ExchangeActivities.h"
#include "model/player/AreaLinks.h"
#include "protocol/ranking.pb.h"
#include "tests/model/activity/ActivityTest.h"

namespace zorvy {
namespace {

using SwitchTest = ActivityTest;

TEST_F(SwitchTest, ARecordOpensOnlyWhenEveryFilterPasses) {
    Config::get().channel = Platform::CHAN_BRENVIK;
    Platform::get().CHANNEL = 13008;
    ServerConfig::get().REGION = 4;
    // Each row changes just the fields it names on top of a default record. A filter that is
    // absent lets the record through, but one that is present and empty closes it: no region field
    // opens, region '' does not. Both ends of the time window are inclusive, as the row with start
    // and end at kNow shows. Region entries are compared whole, so '2|44' does not match region 4.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"enable: false", false},
        {"group: 105", true},
        {"group: 22", false},
        {"group: 60", false},
        {"group: 100", false},
        {"group: 300", false},
        {"group: 301", false},
        {"group: 308", false},
        {fmt::format("start_time: {0} end_time: {0}", kNow), true},
        {fmt::format("start_time: {}", kNow + 1), false},
        {fmt::format("end_time: {}", kNow - 1), false},
        {"day: '1|3|5'", true},
        {"day: '10'", true},
        {"day: '0|2'", false},
        {"day: ''", false},
        {"channel: '2'", true},
        {"channel: '3'", false},
        {"region: '2|4'", true},
        {"region: '2|44'", false},
        {"region: ''", false},
        {"plat: '1|x|13008'", true},
        {"plat: '13009'", false},
        {"plat: ''", false},
    };
    for (const auto& [fields, opens] : cases) {
        pb::FuncSwitchData entry = record(TYPE_LIMIT_TANK);
        // MergeFromString keeps the fields that record() has set; ParseFromString would clear them
        // first, and each row would then test an almost empty record.
        ASSERT_TRUE(google::protobuf::TextFormat::MergeFromString(fields, &entry));
        EXPECT_EQ(LimitActivityData::judgeLimitActityIsOpen(entry), opens) << fields;
    }
}

TEST_F(SwitchTest, TheOpenRecordsFollowTheMessageAfterHalfASecond) {
    Heard<event::FunctionSwitch> lists;
    switchOn({record(TYPE_PARADETANK, "1")});
    // Three records shrink to one: the two of the parade group count once, with the later "2|x|30"
    // winning over "9", and group 22 adds none.
    pushSwitches({record(TYPE_PARADETANK, "9"), record(TYPE_PARADETANK, "2|x|30"), record(22)});
    EXPECT_EQ(lists.size(), 2u);
    // Right after the message the list is still empty while the hub already reads the new variant,
    // so the two must not be expected to change together. The 0.6 s below carries the list past
    // its delay.
    EXPECT_TRUE(switches.GetLimitActivityData().empty());
    EXPECT_EQ(hub.getParadeTankDataAndType().variant, 2);

    advance(0.6);
    EXPECT_EQ(switches.GetLimitActivityData().size(), 1u);
    EXPECT_THAT(hub.getParadeTankDataAndType().fields, testing::ElementsAre("2", "x", "30"));

    // The record stays in the list after its day has passed. It takes the Another_Day event to
    // make the parade variant go, so code that reads the list directly can still meet an expired
    // record.
    skip(kDay + 1);
    EXPECT_NE(switches.GetLimitActivityDataByID(TYPE_PARADETANK), nullptr);
    postEvent(event::Another_Day{});
    EXPECT_EQ(hub.getParadeTankDataAndType().variant, std::nullopt);
}

TEST_F(SwitchTest, TheParadeVariantIsTheFirstFieldAndOneWithoutFields) {
    // A first field that is not a number gives no variant, and the number behind it is not tried:
    // "x|2" yields nullopt, not 2.
    const std::pair<std::string, std::optional<int>> cases[] = {{"", 1}, {"3|x", 3}, {"x|2", std::nullopt}};
    for (const auto& [para, variant] : cases) {
        switchOn({record(TYPE_PARADETANK, para)});
        EXPECT_EQ(hub.getParadeTankDataAndType().variant, variant) << para;
    }
    pb::FuncSwitchData absent = record(TYPE_PARADETANK);
    // clear_para unsets the field, which protobuf keeps apart from a field set to an empty string.
    // Both cases must give variant 1.
    absent.clear_para();
    switchOn({absent});
    EXPECT_EQ(hub.getParadeTankDataAndType().variant, 1);
}

TEST_F(SwitchTest, RecordsAreNamedByGroupAndVariant) {
    switchOn({record(TYPE_WishingTree, "2|1|10"), record(TYPE_TreasureExchange, "7"), record(999),
              record(TYPE_SEVENFESTIVAL, "5")});
    EXPECT_EQ(ActivityLink::get().activityName(1), "圣诞许愿树");
    // The ids 1, 2 and 3 belong to the pushed records in their order. Group 999 has no name, so
    // its number is shown; id 5 belongs to none of the four records, so the id itself comes back
    // as text.
    EXPECT_EQ(switches.GetLimitActivityNameByActivityID(2), "宝物兑换");
    EXPECT_EQ(switches.GetLimitActivityNameByActivityID(3), "999");
    EXPECT_EQ(switches.GetLimitActivityNameByActivityID(5), "5");
    EXPECT_EQ(hub.getSevenFestivalName(), "春节七天乐");
}

TEST_F(SwitchTest, TheCampaignBadgeTakesTheFirstDoubleThatTheLevelAllows) {
    using Double = LimitActivityData::CampaignDouble;
    player.regtime = kNow;
    server.push<pb::DseActivityData>("newuserSpecial: 3");
    switchOn({});
    player.level = 6;
    // No double record is open yet, so this badge comes from the recruit bonus alone.
    EXPECT_EQ(switches.getCampaignDoubleStartAndType(), (Double{true, Double::RecruitExperience}));
    switchOn({record(TYPE_DOUBLE_Campaign), record(TYPE_DOUBLE_Exp)});
    // Both records are open and the recruit flags are unchanged, so level alone decides here.
    // Level 5 is too low even for the recruit bonus, 14 gets the experience badge, and from 14 to
    // 15 the drops badge takes its place.
    for (const auto& [level, badge] :
         {std::pair{5, Double{}}, {14, {true, Double::Experience}}, {15, {true, Double::Drops}}}) {
        player.level = level;
        EXPECT_EQ(switches.getCampaignDoubleStartAndType(), badge) << level;
    }
}

TEST_F(SwitchTest, ALaterSaleReplacesTheFirstAndEndsWithItsCountdown) {
    const ExchangeActivities& shops = ExchangeActivities::get();
    const ShopDataTemplate& goods = *ShopDataTemplate::find(66);
    switchOn({record(TYPE_SHOP_SALE, "1|8000|9000")});
    // The second field is a share of 10000: 25 * 8000 / 10000 = 20. The third one is kept apart as
    // the figure to show and does not enter the price.
    EXPECT_EQ(shops.priceOf(goods), 20);
    EXPECT_EQ(shops._shopSaleShow, 9000);
    EXPECT_EQ(shops.getShopSaleData().size(), 3u);
    EXPECT_FALSE(shops.checkShopSale(ShopType::Vip, 66));

    switchOn({record(TYPE_SHOP_SALE, "2|8000")});
    // A sale whose first field is 2 leaves these goods at their full price of 25, which also
    // proves that the earlier sale is gone.
    EXPECT_EQ(shops.priceOf(goods), 25);
    switchOn({record(TYPE_SHOP_SALE, "1|5000", 10)});
    // Half of 25 is 12.5, and the fraction is dropped.
    EXPECT_EQ(shops.priceOf(goods), 12);
    skip(10);
    // No new message arrives here. The sale ends by the clock, at the very second its 10 s are
    // over.
    EXPECT_EQ(shops.priceOf(goods), 25);
}

/// By the device's offset from UTC.
class EndTimeTest : public ActivityTest, public testing::WithParamInterface<int> {};

TEST_P(EndTimeTest, WindowsEndAtTheServersMidnightInAnyZone) {
    clock.setUtcOffset(GetParam());
    ServerConfig::get().ZONE = 8;
    // kNow is noon in the server's zone. The player registered 60 s before this midnight, hence on
    // the previous calendar day, while the server started on the current one.
    const int midnight = kNow - 12 * kSecondsPerHour;
    player.regtime = midnight - 60;
    player.serverstarttime = midnight + 100;
    server.push<pb::DseActivityData>("loginvip: 2 newuserSpecial: 2");
    switchOn({});

    // GetLaCDByID gives seconds left, so adding kNow turns them into a point in time. This holds
    // as long as the test does not move the clock.
    const auto endOf = [&](int type) { return hub.GetLaCDByID(type) + kNow; };
    // Days are counted from the midnight that began the registration day, at midnight - kDay.
    // Seven days from there end at midnight + 6 * kDay; counting from the second of registration
    // would end 60 s short of midnight + 7 * kDay.
    EXPECT_EQ(endOf(TYPE_CHALLENGE), midnight + 6 * kDay);
    EXPECT_EQ(endOf(TYPE_CONTINUSOUS_RECHARGE), midnight + 9 * kDay);
    EXPECT_EQ(endOf(TYPE_NEW_RECRUIT_CHARGE), midnight + kDay);
    EXPECT_EQ(endOf(TYPE_GIVE_VIP), midnight + 6 * kDay);
    // The contest counts from the server's start instead, so its seven days begin at today's
    // midnight.
    EXPECT_EQ(endOf(TYPE_FIGHT_RANK), midnight + 7 * kDay);
    EXPECT_EQ(hub.getFightRankTimeByTpye(2) + kNow, midnight + 3 * kDay);
    EXPECT_EQ(hub.getFightRankTimeByTpye(4), 0);

    switchOn({record(TYPE_SEVENDAY_ACT, "", 500), record(TYPE_SHOP, "", 700)});
    EXPECT_EQ(hub.GetLaCDByID(TYPE_SEVENDAY_ACT), 500);
    switchOn({});
    // The end taken from a TYPE_SHOP record outlives that record: an empty list does not reset it.
    EXPECT_EQ(hub.GetLaCDByID(TYPE_SHOP), 700);
}

TEST_F(SwitchTest, ClaimingTheFirstVipGiftStartsTheWaitForTheSecond) {
    ServerConfig::get().ZONE = 8;
    const int midnight = kNow - 12 * kSecondsPerHour;
    player.regtime = midnight - 60;
    server.push<pb::DseActivityData>("loginvip: 0");
    switchOn({});
    EXPECT_LE(hub.GetLaCDByID(TYPE_GIVE_VIP), 0);

    server.push<pb::DseActivityData>("loginvip: 2");
    // No switchOn call comes in between, so the flags message alone has to move the end.
    EXPECT_EQ(hub.GetLaCDByID(TYPE_GIVE_VIP) + kNow, midnight + 6 * kDay);
}

// The offsets are in seconds: a device at UTC and one in the same zone as the server.
INSTANTIATE_TEST_SUITE_P(Zones, EndTimeTest, testing::Values(0, 8 * kSecondsPerHour));

TEST_F(SwitchTest, AnOldServerHasNoPowerContestAndUnknownFlagsGiveNoEndTime) {
    // One second before 30 December 2017. Here -1 means that there is no end time, unlike 0, which
    // means no time left.
    player.serverstarttime = Time::dateToTime("2017-12-29 23:59:59");
    switchOn({});
    EXPECT_EQ(hub.GetLaCDByID(TYPE_FIGHT_RANK), -1);
    EXPECT_EQ(hub.GetLaCDByID(TYPE_GIVE_VIP), -1);
    EXPECT_FALSE(hub.isRunning(TYPE_CHALLENGE));
    EXPECT_TRUE(hub.getLoginRewardVisible());
    server.push<pb::DseActivityData>("luxurygift: true");
    EXPECT_FALSE(hub.getLoginRewardVisible());
}

TEST_F(SwitchTest, TheCountdownsShowTheTimeLeftAndThenSendThePlayerHome) {
    Heard<event::MenuOpt_BackHome> homes;
    switchOn({record(TYPE_LIMIT_TANK, "", 3601)});
    const auto period = make<Label>("period");
    const auto second = make<Label>("second");
    const auto whole = make<Label>();
    ActivityTimers& timers = ActivityTimers::get();
    timers.showFiveMinCD(*period, TYPE_LIMIT_TANK);
    timers.showFiveMinCD(*second, TYPE_LIMIT_TANK);
    // This label is written at once, while the two above keep their own text until a later tick.
    timers.showCountdownCD(*whole, TYPE_LIMIT_TANK, Color{0, 255, 0}, kTipsRed);
    EXPECT_EQ(whole->getString(), "01时00分01秒");
    advance(1.1);
    EXPECT_EQ(period->getString(), "period");
    advance(1);
    EXPECT_EQ(period->getString(), "剩余时间01:00:00");
    // A second label for the same activity does not take over from the first and stays untouched.
    EXPECT_EQ(second->getString(), "second");
    // After 2.1 s this label shows 3599 s, one less than the period label. Below an hour the hour
    // part is left out, and the second colour is in use.
    EXPECT_EQ(whole->getString(), "59分59秒");
    EXPECT_EQ(whole->getColor(), kTipsRed);

    // With this countdown cleared, the trip home can come just from showFiveMinCD, and it comes
    // once although two labels were passed.
    timers.clearCountdownCD();
    skip(3600);
    advance(1);
    EXPECT_EQ(homes.size(), 1u);
    timers.clearFiveMinCD();
    advance(2);
    EXPECT_EQ(homes.size(), 1u);
}

TEST_F(SwitchTest, TheRankingIsRefreshedMoreOftenTowardsTheEnd) {
    switchOn({record(TYPE_WOLF_CAVE, "", 620)});
    ActivityTimers::get().StarTickRankView(TYPE_WOLF_CAVE);
    const auto refreshesIn = [&](double seconds) {
        // Clearing first makes each count cover its own span and not the requests of earlier
        // calls.
        server.clearSent();
        advance(seconds);
        return server.sent<pb::DceRankList>().size();
    };
    // The 620 s left fall to 599.8 during this call without a request; the next 22 s, all below
    // ten minutes, bring two.
    EXPECT_EQ(refreshesIn(20.2), 0u);
    EXPECT_EQ(refreshesIn(22), 2u);
    EXPECT_EQ(server.lastSent<pb::DceRankList>().type(), 10);
    skip(560);
    // About 18 s are left at the start of this call, and two requests now fit into 8 s instead of
    // 22 s. The skip after it passes the end, which stops them.
    EXPECT_EQ(refreshesIn(8), 2u);
    skip(60);
    EXPECT_EQ(refreshesIn(8), 0u);
}

}  // namespace
}  // namespace zorvy
