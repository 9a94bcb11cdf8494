/*
 * Checks how the game's SDK layer logs in, settles purchases, leaves the game and reports to
 * analytics, by looking at calls to the native bridge, web request bodies, prompts and events.
 * Tests of the store start an SDK by its helper name, play the native side's answers or the
 * desktop store's buttons, and push diamond balances as the server would. A purchase is pending
 * from buy until a large enough rise of the balance settles it, which the fixture hears as an
 * event. The last two tests need no SDK started and vary only the platform and the analytics
 * setting.
 */
#include <limits>

#include "core/events/AnalyticsEvents.h"
#include "protocol/player.pb.h"
#include "sdk/AppsFlyerIosHelper.h"
#include "sdk/BuglyManager.h"
#include "sdk/ChannelAnalytics.h"
#include "sdk/DesktopStore.h"
#include "sdk/RoleInfo.h"
#include "tests/sdk/SdkTest.h"

namespace zorvy {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ChannelSdkTest : public SdkTest {
protected:
    void pushDiamonds(std::int64_t diamonds) { server.push<pb::DseUserData>(fmt::format("cash: {}", diamonds)); }

    // Declared before the subscription whose handler writes to it, so it is built first and
    // destroyed last.
    std::vector<int> settled;
    Subscription listening = EventSystem::get().registerEventListener<event::Statistics_GetShopCash>(
        [this](const event::Statistics_GetShopCash& purchase) { settled.push_back(purchase.productId); });
};

TEST_F(ChannelSdkTest, ABuildWithoutAStoreUsesTheGamesOwnWays) {
    SDKManager& sdk = start("");
    bool asked = false;
    // Without a store, exit hands over to the callback it was given, and loginRequest returns true
    // where the QuickSdkHelper login below returns false.
    sdk.exit([&] { asked = true; });
    sdk.buy(1);
    EXPECT_TRUE(sdk.loginRequest());
    EXPECT_TRUE(asked);
    EXPECT_EQ(prompts.lastToast(), "当前平台不支持支付！");
}

TEST_F(ChannelSdkTest, AFailedLoginOffersAnotherTryAndAGoodOneLeadsToTheWebLogin) {
    SDKManager& sdk = start("QuickSdkHelper");
    sdk.login([] {});
    callBack("init", 0, "cancel");
    // A second failure while the first dialog is open adds no other. Dismissing that one dialog
    // tries again, which makes the second toLogin call.
    callBack("init", 0, "");
    EXPECT_EQ(prompts.dialogsOpened, 1);
    prompts.dismiss();
    EXPECT_EQ(host.bridge.callsTo("toLogin").size(), 2u);

    // The answer is split at the bars: the second part goes out as openid and the third as token,
    // and the token must not reach the log.
    callBack("init", 0, "success|someone|SECRET");
    EXPECT_EQ(serverListsOpened, 1);
    EXPECT_FALSE(sdk.loginRequest());
    EXPECT_THAT(lastWebBody(), AllOf(HasSubstr("region=7"), HasSubstr("openid=someone"), HasSubstr("token=SECRET"),
                                     Not(HasSubstr("uniqueCode"))));
    EXPECT_THAT(logLines, testing::Each(Not(HasSubstr("SECRET"))));

    // Once the web login has been made, another login request asks for a restart of the game.
    ServerConfig::get().WEB_LOGINED = true;
    sdk.loginRequest();
    EXPECT_TRUE(AppControl::get().restartRequested());
}

TEST_F(ChannelSdkTest, HandsPurchasesAndRolesToTheNativeObject) {
    SDKManager& sdk = start("QuickSdkHelper");
    sdk.buy(3, 101);
    sdk.doSdkUserInfo(RoleReport::LevelUp);
    EXPECT_EQ(sentValues("topay"), R"("1234988800","980钻石",98,3,"3_100000001234")");
    EXPECT_EQ(sentValues("setRole"), R"("7","七区","提督","100000001234","3","500",30,"",0,2)");

    // An id with no product behind it stops before the bridge, so the count of topay calls stays
    // at one.
    sdk.buy(99);
    EXPECT_EQ(host.bridge.callsTo("topay").size(), 1u);
}

TEST_F(ChannelSdkTest, APurchaseIsSettledOnlyWhenTheDiamondsRise) {
    start("QuickSdkHelper").buy(1);
    // Neither an unchanged balance, nor user data without diamonds, nor a fall to 100 settles the
    // purchase.
    pushDiamonds(500);
    server.push<pb::DseUserData>("level: 31");
    pushDiamonds(100);
    EXPECT_THAT(settled, ElementsAre());

    // The rise is measured from the latest balance, not from the 500 at the time of buying: 280 -
    // 100 is 180, the 60 bought and 120 of bonus. The next rise of 180 finds no purchase pending
    // and settles nothing.
    pushDiamonds(280);
    pushDiamonds(460);
    EXPECT_THAT(settled, ElementsAre(1));
    EXPECT_EQ(prompts.dialogsOpened, 1);
    EXPECT_EQ(prompts.dialogText(), "恭喜您已充值60钻石，额外获得120钻石首充奖励！");
    EXPECT_TRUE(prompts.dialogs.back().oneLine);
}

TEST_F(ChannelSdkTest, ACancelledPurchaseOrASmallerRiseIsNotReportedAsThePayment) {
    DesktopStore::install();
    SDKManager& sdk = start("QuickSdkHelper");
    sdk.buy(1);
    prompts.pressLeft();
    pushDiamonds(500 + 180);
    EXPECT_THAT(settled, ElementsAre()) << "a cancelled purchase waits for nothing";

    // The next purchase is measured from this balance. The push of 700 is a rise of 20, less than
    // the 60 bought, so it stays pending; 880 is then a rise of 180 from 700, which leaves the
    // bonus at 120.
    player.cash = 680;
    sdk.buy(1);
    pushDiamonds(680 + 20);
    EXPECT_THAT(settled, ElementsAre()) << "a reward smaller than the purchase";
    pushDiamonds(700 + 180);
    EXPECT_THAT(settled, ElementsAre(1));
    EXPECT_EQ(prompts.dialogText(), "恭喜您已充值60钻石，额外获得120钻石首充奖励！");

    // Figures at the ends of their range, which only a hostile server sends, make no rise.
    sdk.buy(1);
    // The distance from this lowest value up to 90244 is more than an int64 can hold, so a plain
    // subtraction would overflow.
    pushDiamonds(std::numeric_limits<std::int64_t>::min());
    pushDiamonds(90244);
    EXPECT_THAT(settled, ElementsAre(1));
}

TEST_F(ChannelSdkTest, ABonusIsAnnouncedOnlyWhenTheSumFits) {
    struct Rebate : ActivityLink {
        bool isChargeRebateOpen() const override { return true; }
    };
    SDKManager& sdk = start("QuickSdkHelper");
    const auto buyAndGain = [&](int diamonds) {
        sdk.buy(1);
        pushDiamonds(500 + diamonds);
    };
    // Every buy here is measured from 500 again. A first purchase of 60 has to bring 180, so 179
    // names no bonus; once product 1 is in rechargeList, 180 does not count as a first purchase
    // either.
    buyAndGain(179);
    player.rechargeList = {1};
    buyAndGain(180);
    buyAndGain(72);
    EXPECT_THAT(prompts.toasts, ElementsAre());
    // The same rise of 72 was silent while no rebate was open. With one open it is read as 60
    // bought and 12 extra, told in a toast instead of a dialog.
    run.provide<ActivityLink>(std::make_unique<Rebate>());
    buyAndGain(72);
    EXPECT_THAT(prompts.toasts, ElementsAre("充值成功,额外获得12钻石"));
    EXPECT_EQ(prompts.dialogsOpened, 0);
}

TEST_F(ChannelSdkTest, TheDesktopStoreLogsInPaysAndAsksBeforeLeaving) {
    DesktopStore::install();
    SDKManager& sdk = start("QuickSdkHelper");
    sdk.login([] {});
    EXPECT_EQ(serverListsOpened, 0);
    // The desktop login answers only after time has advanced, not within the login call.
    advance(0.1);
    EXPECT_EQ(serverListsOpened, 1);
    sdk.loginRequest();
    EXPECT_THAT(lastWebBody(), testing::ContainsRegex("openid=pc[0-9a-f]{16}&"));

    sdk.buy(3);
    prompts.pressRight();
    EXPECT_EQ(lastWebBody(), "uid=100000001234&productId=3&amount=98&orderId=1234988800");
    // The first payment fails on its 404 and the second succeeds, so the order of the toasts
    // matches each answer to its purchase.
    host.http.answer("http://web.test/desktop/pay", 404);
    sdk.buy(3);
    prompts.pressRight();
    answerWeb("/desktop/pay", "{}");
    EXPECT_THAT(prompts.toasts, ElementsAre("支付失败", "支付成功"));

    // The payment questions were counted as well, so the count starts afresh for the exit
    // question.
    prompts.dialogsOpened = 0;
    sdk.exit({});
    // The question opens only once time advances, so two calls before that must still bring a
    // single dialog.
    sdk.exit({});
    advance(0.1);
    EXPECT_EQ(prompts.dialogsOpened, 1);
    // The back key again, with the question showing, closes it; the next asks anew.
    sdk.exit({});
    EXPECT_TRUE(prompts.dialogs.empty());
    sdk.exit({});
    advance(0.1);
    EXPECT_EQ(prompts.dialogsOpened, 2);
    prompts.dismiss();
    sdk.exit({});
    advance(0.1);
    EXPECT_FALSE(AppLifecycle::get().quitRequested());
    prompts.pressRight();
    EXPECT_TRUE(AppLifecycle::get().quitRequested());
}

TEST_F(ChannelSdkTest, ReportsReachOnlyThePlatformsThatHaveTheirSdk) {
    const auto reportEverything = [] {
        // Installed again in each round, after the platform and the setting have been changed.
        ChannelAnalytics::install();
        Analytics::get().setEconomyData("创建军团(钻石)", 100, 1);
        Analytics::get().setAppsPlayerInfo(12, std::nullopt);
        Analytics::get().exitSdk();
        BuglyManager::setUserValue("v", "k");
    };
    HostInfo::get().setPlatform(PlatformKind::Android);
    reportEverything();
    EXPECT_TRUE(host.bridge.calls.empty());

    Config::get().analytics = true;
    reportEverything();
    EXPECT_EQ(host.bridge.calls.size(), 2u);
    // The raw string needs its json delimiter because the item name ends in a bracket followed by
    // a quote, which would close a plain one.
    EXPECT_EQ(sentJson("setEconomy"), R"json({"itemAmount":1,"itemName":"创建军团(钻石)","itemTotalPrice":100})json");

    HostInfo::get().setPlatform(PlatformKind::Ios);
    reportEverything();
    // Nothing here clears the recorded calls, so a count of one also means that the Android rounds
    // sent no exitSdk.
    EXPECT_EQ(host.bridge.callsTo("exitSdk").size(), 1u);
    EXPECT_EQ(sentJson("setAppsPlayerInfo"), R"({"level":12})");
    EXPECT_EQ(sentJson("setUserValue"), R"({"key":"k","value":"v"})");
}

TEST_F(ChannelSdkTest, TheAttributionReportsReachTheirHostClassOnIosAlone) {
    const auto reportAll = [] {
        AppsFlyerIosHelper::setAppsLoginWithAccountID({"7", "1", "3", "提督", 12});
        AppsFlyerIosHelper::setAppsPlayerInfo(std::nullopt, 317013);
        AppsFlyerIosHelper::setAppsPayment(3, "", 98);
    };
    HostInfo::get().setPlatform(PlatformKind::Android);
    reportAll();
    EXPECT_TRUE(host.bridge.calls.empty());

    HostInfo::get().setPlatform(PlatformKind::Ios);
    reportAll();
    ASSERT_EQ(host.bridge.calls.size(), 3u);
    for (const BridgeCall& call : host.bridge.calls) EXPECT_EQ(call.className, "AppsFlyerIosHelper") << call.method;
    EXPECT_EQ(sentJson("setAppsLoginWithAccountID"),
              R"({"accountIds":"7","accountTypes":"1","levels":12,"roleNames":"提督","serverIds":"3"})");
    // A value that is not given leaves its key out altogether, while the empty string of the
    // payment below is sent as it is.
    EXPECT_EQ(sentJson("setAppsPlayerInfo"), R"({"power":317013})");
    EXPECT_EQ(sentJson("setAppsPayment"), R"({"contentIds":3,"contentTypes":"","revenues":98})");
}

}  // namespace
}  // namespace zorvy
