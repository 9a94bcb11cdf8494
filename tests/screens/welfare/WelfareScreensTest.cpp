#include <climits>

#include "core/Prompts.h"
#include "core/SDKManager.h"
#include "core/Tutorial.h"
#include "core/events/ActivityEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/activity/LimitActivityManager.h"
#include "model/player/PlayerData.h"
#include "net/WebInfo.h"
#include "protocol/invite_code.pb.h"
#include "protocol/system.pb.h"
#include "protocol/welfare.pb.h"
#include "routes/WelfareRoutes.h"
#include "screens/welfare/ActivityRechargeVipPanel.h"
#include "screens/welfare/Install.h"
#include "screens/welfare/VipRewardLookViewLogic.h"
#include "tests/support/FakeServerClock.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

struct WelfareScreensTest : ScreenTest {
    WelfareScreensTest() {
        ActivityData::get().init();
        ActivityManager::get().init();
        installWelfare();
        player.level = 20;
    }

    void show(int id, std::string_view flags) {
        server.push<pb::DseActivityData>(flags);
        open(route::Welfare{id});
        settle();
    }
    void press(std::string_view name) {
        tap(name);
        settle();
    }
    /// The claim button of the list row with that title.
    Button& claimButton(std::string_view title) { return findShown(title)->getParent()->child<Button>("btn_receive"); }

    PlayerData& player = PlayerData::get();
};

TEST_F(WelfareScreensTest, AFinishedSignInCycleStartsOverOnItsFirstDay) {
    show(WelfareId::TYPE_SIGNINREWARD, "signin: 7 signin_received: true");
    EXPECT_FALSE(claimButton("签到第7天").isVisible());
    press("btn_close");

    show(WelfareId::TYPE_SIGNINREWARD, "signin: 7 signin_received: false");
    EXPECT_TRUE(claimButton("签到第1天").isEnabled());
    EXPECT_FALSE(claimButton("签到第2天").isEnabled());
}

// A day's status line carries its remarks one after the other, and only a day that is due can be claimed.
TEST_F(WelfareScreensTest, AMonthDaysStatusAppendsItsRemarksAndOffersTheClaimOnlyWhenDue) {
    struct Case {
        std::string_view flags;
        int vip;
        std::string_view day;
        std::string_view status;
        bool claimable;
    };
    for (const Case& c : {
             Case{"monthsigntake: 0 monthsign_cantake: 1", 0, "第3天", "本月累计第3天可领取(还差2天)升级至VIP2领取双倍",
                  false},
             Case{"monthsigntake: 0 monthsign_cantake: 1", 5, "第1天", "本月累计第1天可领取当前VIP等级可领取双倍",
                  true},
             Case{"monthsigntake: 3 monthsign_cantake: 2", 2, "第3天", "本月累计第3天可领取当前VIP等级可领取双倍",
                  true},
             Case{"monthsigntake: 3 monthsign_cantake: 3", 0, "第4天", "本月累计第4天可领取(还差1天)", false},
         }) {
        player.viplevel = c.vip;
        show(WelfareId::TYPE_MONTHLYSIGNIN, c.flags);
        press(c.day);
        EXPECT_EQ(textOf("txt_status"), c.status) << c.flags << c.day;
        EXPECT_EQ(findShown("btn_receive") != nullptr, c.claimable) << c.flags << c.day;
        EXPECT_EQ(findShown("btn_ok") != nullptr, !c.claimable) << c.flags << c.day;
        // Its own buttons are the only ways out.
        EXPECT_FALSE(ViewStack::get().getTopLogic()->getView().findChild("btn_close")) << c.flags << c.day;
        if (c.status.find("升级至") != std::string_view::npos) screenshot("welfare_month_day_status");
        press(c.claimable ? "btn_cancel" : "btn_ok");
        press("btn_close");
    }
}

// A day that pays ship pieces says so, and does not read as whole ships.
TEST_F(WelfareScreensTest, AMonthDayOfShipPiecesIsNamedAsThePieces) {
    show(WelfareId::TYPE_MONTHLYSIGNIN, "monthsigntake: 4 monthsign_cantake: 1");
    press("第5天");
    EXPECT_EQ(textOf("txt_name"), "巴尔的摩级碎片");
    EXPECT_EQ(textOf("txt_desc"), "集齐30个碎片可合成战舰巴尔的摩级。");
}

TEST_F(WelfareScreensTest, TheMonthlyTabLeftOpenIntoANewMonthShowsThatMonthsDays) {
    FakeServerClock::install().setTime(1512057598);  // 23:59:58 on the last of November
    show(WelfareId::TYPE_MONTHLYSIGNIN, "monthsigntake: 3 monthsign_cantake: 3");
    EXPECT_TRUE(shows("11月签到"));
    advance(3);
    server.push<pb::DseActivityData>("monthsigntake: 0 monthsign_cantake: 1");
    settle();
    EXPECT_TRUE(shows("12月签到"));
    EXPECT_TRUE(shows("本月已累计签到0天"));
}

// No activity data comes as a hand-out's hours begin or end, so the tab follows the clock itself.
TEST_F(WelfareScreensTest, TheOilTabLeftOpenShowsTheHandOutOfTheHour) {
    FakeServerClock& clock = FakeServerClock::install();
    clock.setTime(1512021598);  // 13:59:58 on the last of November
    show(WelfareId::TYPE_NOONOIL, "oil_noon: true");
    const auto active = [&] {
        const auto* receive = dynamic_cast<const Button*>(findShown("btn_receive"));
        return receive && receive->isEnabled() && !findShown("Sprite_yilingqu");
    };
    EXPECT_FALSE(active());
    advance(3);
    EXPECT_TRUE(active()) << "between the hand-outs a tap says so";
    clock.setTime(1512036000);  // 18:00
    advance(1);
    EXPECT_TRUE(active());
    EXPECT_TRUE(findShown("img_arrow"));
    screenshot("welfare_oil_evening");
    tap("btn_receive");
    EXPECT_EQ(server.sent<pb::DceActivity>().back().id(), WelfareId::TYPE_EVENINGOIL);
}

TEST_F(WelfareScreensTest, TheInvitationTiersRestWithTheNextTierAtTheFootOfTheList) {
    show(WelfareId::TYPE_INVITEFRIEND, "");
    TableView& tiers = dynamic_cast<TableView&>(*findShown("Panel_listview"));
    EXPECT_EQ(tiers.getContentOffset().y, tiers.getMinOffset().y);

    // Scrolled away to the bottom, a fresh exchange list brings the list back up to the next tier.
    tiers.jumpToBottom();
    server.push<pb::DseRecruitData>("points: 300 exchanges: [1, 2, 3, 4, 5, 6, 7, 8, 9]");
    settle();
    EXPECT_LT(tiers.getContentOffset().y, tiers.getMaxOffset().y);
    EXPECT_GT(tiers.getContentOffset().y, tiers.getMinOffset().y);
    EXPECT_TRUE(tiers.cellAtIndex(9)) << "the next tier is in view";
    EXPECT_FALSE(tiers.cellAtIndex(10)) << "no tier below the next is in view";

    server.push<pb::DseRecruitData>(
        "points: 300 exchanges: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]");
    settle();
    EXPECT_EQ(tiers.getContentOffset().y, tiers.getMaxOffset().y);
}

TEST_F(WelfareScreensTest, TheTutorialIsLedToTheFirstLevelReward) {
    struct AtLevelReward : Tutorial {
        bool isGuide68Step() const override { return true; }
        bool isGuide70Step() const override { return true; }
    };
    run.provide<Tutorial>(std::make_unique<AtLevelReward>());
    Heard<event::Guide_Set_Location> places;
    Heard<event::Guide_Next> nexts;
    show(WelfareId::TYPE_GROWUP, "level: 0");
    EXPECT_FALSE(claimButton("达到12级可领取").isEnabled());

    const event::GuideTarget hole = places.back().locations.front().pos;
    EXPECT_EQ(hole.get(), &claimButton("达到10级可领取"));
    server.push<pb::DseActivityData>("level: 10");
    server.push<pb::DseActivity>("res: 0 id: 4");
    settle();
    press("txt_hint");
    EXPECT_EQ(nexts.size(), 1u);
}

TEST_F(WelfareScreensTest, AGiftPreviewShowsEveryRewardInOneLineWithinItsPanel) {
    // The gift of VIP 15 holds six rewards, one more than a line of the award lists.
    open(route::ActivityRewardInfoPanel{.actID = 87, .isGift = true});
    advance(2);
    const Rect panel = findShown("Panel_1")->getWorldBox();
    std::vector<Rect> icons;
    for (const char* name : {"750000金币", "技能手册", "小原油桶", "特级钥匙", "训练弹药", "高级万能零件"}) {
        const Node* icon = findShown(name);
        while (icon && icon->getName() != "Panel_item") icon = icon->getParent();
        ASSERT_TRUE(icon) << name;
        icons.push_back(icon->getWorldBox());
    }
    for (const Rect& icon : icons) {
        EXPECT_EQ(icon.center().y, icons.front().center().y);
        EXPECT_EQ(icon.intersection(panel), icon) << "cut by the panel";
    }
}

TEST_F(WelfareScreensTest, TheLastLevelRewardAndTheLastPayoutCloseTheCentre) {
    player.level = 200;
    show(WelfareId::TYPE_LEVELREWARD, "level: 195");
    server.push<pb::DseActivityData>("level: 200");
    server.push<pb::DseActivity>("res: 0 id: 4");
    advance(2);
    EXPECT_FALSE(ActivityManager::get()._isOpen);
    EXPECT_TRUE(shows("恭喜获得"));
    press("txt_hint");

    show(WelfareId::TYPE_GROWUP, "growup: true growup_received: [1, 2, 3, 4, 5, 6, 7, 8]");
    settle();
    EXPECT_FALSE(ActivityManager::get()._isOpen);
}

TEST_F(WelfareScreensTest, FirstRechargeOpensOnTheClaimableTierAndPrefersTheResetOffer) {
    show(WelfareId::TYPE_FIRSTRECHARGE, "firstrechargerange: 10022");
    // The tier that it opens on is the only sign of a gift waiting; the tiers carry no marks.
    EXPECT_EQ(findShown("red_dot"), nullptr);
    press("Button_1");
    EXPECT_EQ(server.lastSent<pb::DceActivity>().type(), 2);
    server.push<pb::DseActivity>("res: 2 id: 7");
    advance(2);

    server.push<pb::DseActivityData>("firstrechargerange: 12122 first2rechargerange2: 12022");
    press("Button_1");
    EXPECT_EQ(server.lastSent<pb::DceActivity>().type(), 22);
}

// The purchase that earns a tier tells of its bonus diamonds in a dialog above every screen, in the same moment: the
// gift's notice waits until that has been read rather than fade in beneath it, text on text.
TEST_F(WelfareScreensTest, TheFirstRechargeNoticeWaitsForTheBonusDialogAbove) {
    struct Store : SDKManager {
        bool isTellingBonus() const override { return Prompts::get().isDialogOpen(bonus); }
        DialogId bonus = 0;
    };
    Store& store = run.provide<SDKManager>(std::make_unique<Store>());
    const auto noticeOpen = [] {
        return ViewStack::get().getLogicLvByName("Activity_FirstChargeNoticeViewLogic").logic != nullptr;
    };
    server.push<pb::DseActivityData>("firstrechargerange: 12222");
    store.bonus = showDialog({.title = "温馨提示", .content = "额外获得", .rightText = "确定", .topmost = true});
    server.push<pb::DseActivityData>("firstrechargerange: 12220");
    for (int frame = 0; frame < 40; ++frame) {
        advance(1.0 / 60);
        ASSERT_FALSE(noticeOpen()) << "frame " << frame;
    }
    tap("确定");
    EXPECT_FALSE(noticeOpen()) << "while the dialog leaves";
    settle();
    EXPECT_TRUE(noticeOpen());
    EXPECT_TRUE(shows("首充礼包"));

    // With nothing above it, an earned tier brings its notice at once.
    tap("Button_close");
    settle();
    server.push<pb::DseActivityData>("firstrechargerange: 12200");
    EXPECT_TRUE(noticeOpen());
}

TEST_F(WelfareScreensTest, AGiftOfVipPointsAnnouncesOnlyARealRise) {
    open(route::ActivityGiveVip{});
    server.push<pb::DseActivityData>("loginvip: 2");
    player.viplevel = 15;
    player.totalbuy = 100'000'000;
    server.push<pb::DseActivity>("res: 0 id: 11");
    settle();
    EXPECT_TRUE(shows("恭喜您获得100点VIP积分，您已提升到VIP1！"));

    server.push<pb::DseActivityData>("loginvip: 7");
    server.push<pb::DseActivity>("res: 0 id: 11");
    // The second word waits until the first has been read.
    advance(1.5);
    EXPECT_TRUE(shows("恭喜您获得200点VIP积分！"));
    EXPECT_EQ(textOf("txt_countdown"), "已领取");
}

// The words over the VIP points name the days of the registration on which they may be taken, as the countdown
// counts them: the second gift opens a week after the registration's day began, which is its eighth day.
TEST_F(WelfareScreensTest, TheVipPointsGiftNamesTheDaysOnWhichItOpens) {
    LimitActivityManager::get().init();
    player.regtime = static_cast<int>(kStartTime);  // noon of the registration's day
    server.push<pb::DseActivityData>("loginvip: 2");
    clock.advance(6.0 * kSecondsPerDay);
    open(route::ActivityGiveVip{});
    settle();
    EXPECT_TRUE(shows("第2天与第8天登录，免费领取VIP积分"));
    EXPECT_NE(textOf("txt_countdown"), "可领取") << "noon of the seventh day";
    clock.advance(0.5 * kSecondsPerDay);
    advance(1.5);
    EXPECT_EQ(textOf("txt_countdown"), "可领取") << "the eighth day";
}

TEST_F(WelfareScreensTest, RatingOpensOnlyAWebAddressOfTheStore) {
    show(WelfareId::TYPE_EVALUATE, "");
    for (const char* page :
         {"file:///etc/passwd", "javascript:alert(1)", "itms-apps://app", "https://store.example/z"}) {
        WebInfo::get().request({}, {});
        host.http.answer("/version", 200, fmt::format(R"({{"code":0,"content":{{"update":"{}"}}}})", page));
        settle();
        press("btn_go");
        // Refused as already given, so that the centre stays open; an answer of 0, or none, closes it.
        server.push<pb::DseFiveStarJudge>("res: 1");
    }
    EXPECT_THAT(host.browser.opened, testing::ElementsAre("https://store.example/z"));
    EXPECT_EQ(server.sent<pb::DceFiveStarJudge>().size(), 4u);
}

TEST_F(WelfareScreensTest, TheCentreNamesItselfWithoutAResourceStrip) {
    show(WelfareId::TYPE_SUPER_MONTH_CARD, "");
    EXPECT_EQ(topBar(), "福利中心 close");
}

// The preview of the VIP gifts and the prompt to recharge for them are put away by their own buttons only.
TEST_F(WelfareScreensTest, TheVipPopupsHaveNoCloseButtonOfTheirFrame) {
    const std::pair<std::function<void()>, std::string_view> popups[] = {
        {[] { openScreen<VipRewardLookViewLogic>(3); }, "btn_sure"},
        {[] { openScreen<ActivityRechargeVipPanel>(3); }, "Button_cancel"},
    };
    for (const auto& [openPopup, putAway] : popups) {
        openPopup();
        settle();
        ASSERT_TRUE(findShown(putAway)) << putAway;
        EXPECT_FALSE(findShown("btn_close")) << putAway;
        press(putAway);
        EXPECT_FALSE(findShown(putAway)) << putAway;
    }
}

TEST_F(WelfareScreensTest, EveryTabSurvivesAbsurdFlags) {
    for (const int id : {1, 3, 4, 5, 6, 8, 9, 15, 99, 101, 12345}) {
        show(id, "level: 0");
        screenshot(fmt::format("welfare_{}", id));
        for (const int number : {INT_MAX, INT_MIN}) {
            server.push<pb::DseActivityData>(fmt::format(
                "signin: {0} start_received_days: {0} monthsigntake: {0} monthsign_cantake: {0} loginvip: {0}",
                number));
        }
        postEvent(event::Activity_CloseView{});
        settle();
        EXPECT_FALSE(ActivityManager::get()._isOpen) << id;
    }
}

}  // namespace
}  // namespace zorvy
