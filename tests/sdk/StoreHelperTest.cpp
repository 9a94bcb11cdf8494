/*
 * Checks the channel helpers by what they ask of the host and the web server. One parameterized
 * test takes every row of kStores through the same path of account switch, login, payment and
 * exit, and the row says where that store differs. The StoreHelperTest cases cover what does not
 * fit the table, such as dropped logins, the loading overlay, role reports and the calls of
 * YijieInterface. The order matters within a test, because callBack and sentJson look at the
 * latest call of a method.
 */
#include "core/Utils.h"
#include "net/NetLoadingViewLogic.h"
#include "sdk/YijieInterface.h"
#include "tests/sdk/SdkTest.h"

namespace zorvy {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Who ends the game on exit. With GameAsks the helper runs the game's own callback and nothing
// quits; with Saves it quits after the savingBeforeExit signal; with Abrupt it quits without that
// signal.
enum class Leaving { GameAsks, Saves, Abrupt };

struct StoreCase {
    const char* helper;
    const char* switchCalls;  ///< What the first login after a change of account asks of the host.
    const char* billPath;     ///< Null for a store that is paid directly.
    const char* payment;      ///< Part of the pay record, or of the bill's request, for the 98-yuan product.
    Leaving leaving;
};

// The tested purchase is buy(3, 101). Its price of 98 yuan appears in the unit that the store
// takes: 98 for Oppo, 98.00 for HuaWei, 980 for Tencent, 9800 for Baidu. The 101 shows up where a
// store passes the second argument through, as in the _0_101 of CoolPad.
const StoreCase kStores[] = {
    {"AmigoAndroidHelper", "login(I)V", "/aimgo/billno", "gionee", Leaving::Saves},
    {"BaiduAndroidHelper", "logout()V login(II)V", nullptr, R"("totalAmount":9800)", Leaving::Saves},
    {"BrenvikAndroidHelper", "logout(I)V", nullptr, "http://web.test/billno/create/common?extra=100000001234_open_7_3_",
     Leaving::Saves},
    {"CCAndroidHelper", "login(III)V", nullptr, R"("vipLevel":3)", Leaving::Saves},
    {"CoolPadAndroidHelper", "logout(I)V", nullptr, R"(_0_101","notifyuri")", Leaving::GameAsks},
    {"HuaWeiAndroidHelper", "logout(I)V", "/huawei/billo/creat", "amount=98.00", Leaving::GameAsks},
    {"MeizuAndroidHelper", "logout(I)V", "/meizu/billno", "openid=open&itemid=3", Leaving::Saves},
    {"OppoAndroidHelper", "logout(I)V", nullptr, R"("orderCount":98,"payurl":"pay.test/oppo/payCallback")",
     Leaving::Saves},
    {"QiHooAndroidHelper", "logout(I)V", nullptr, R"("notifyuri2":"pay.test/qihoo/payCallback")", Leaving::Abrupt},
    {"QuickAndroidHelper", "logout(I)V", nullptr, R"(||101","gameBalance":"500")", Leaving::Saves},
    {"TencentAndroidHelper", "logout(I)V", nullptr, R"("amount":"980")", Leaving::GameAsks},
    {"TessorinAndroidHelper", "logout(I)V", nullptr, R"("amount":98,"count":1)", Leaving::Saves},
    {"UCAndroidHelper", "logout(I)V", "/uc/billno", "AMOUNT=98.00", Leaving::Saves},
    {"VivoAndroidHelper", "logout(I)V", "/vivo/billno", "19006", Leaving::Abrupt},
    {"XiaoMiAndroidHelper", "logout(I)V", nullptr, R"("vipLevel":"vip3")", Leaving::GameAsks},
    {"BrenvikIosHelper", "logout", nullptr, R"("isMorePay":1)", Leaving::GameAsks},
    {"DrusselIosHelper", "logout", nullptr, R"("serverid":"7")", Leaving::GameAsks},
    {"KYIosHelper", "logout", "/kueiyong/billno", "sdk_productAmount=98", Leaving::GameAsks},
    {"MulvaneIosHelper", "logout", nullptr, "_idfa_101", Leaving::GameAsks},
    {"PPIosHelper", "logout", "/pp/billno", "notify_url=pay.test", Leaving::GameAsks},
    {"QuickIosHelper", "logout", nullptr, R"("payurl":"http://pay.test/billno/create/quickios")", Leaving::GameAsks},
    {"TessorinIosHelper", "logout", nullptr, R"("serverid":"")", Leaving::GameAsks},
    {"VantrelIosHelper", "logout", nullptr, R"("amount":9800)", Leaving::GameAsks},
};

class EveryStoreTest : public SdkTest, public testing::WithParamInterface<StoreCase> {
protected:
    // Must be declared before sdk, whose initializer reads store.helper; members are initialized
    // in the order of declaration.
    const StoreCase& store = GetParam();
    SDKManager& sdk = start(store.helper);
};

TEST_P(EveryStoreTest, SwitchesAccountLogsInPaysAndLeaves) {
    settings.setBool(KEY::SWITCH_ACCOUNT, true);
    // Forgets the calls made while the helper was installed, so that only those of loginRequest
    // are compared.
    host.bridge.calls.clear();
    EXPECT_FALSE(sdk.loginRequest());
    std::string asked;
    std::string lastMethod;
    for (const BridgeCall& call : host.bridge.calls) {
        // Collects method and signature, as in "logout()V login(II)V" for Baidu; iOS calls have no
        // signature and give a bare "logout". The last such method is kept, because its first
        // argument is the callback that brings the login result, even when that method is logout.
        if (call.method.starts_with("log")) asked += (lastMethod = call.method) + call.signature + " ";
    }
    EXPECT_EQ(trim(asked), store.switchCalls);
    // The request uses up the switch flag for every store in the table but Amigo, where it stays
    // set.
    EXPECT_EQ(settings.getBool(KEY::SWITCH_ACCOUNT), std::string_view(store.helper) == "AmigoAndroidHelper");

    // The account is given under both keys, so one text serves stores that read either. The token
    // is a word that the log check below can search for.
    callBack(lastMethod, 0, R"({"uid":"someone","userId":"someone","token":"SECRET"})");
    // PP's store result has to be exchanged for an openid before the game's login request goes
    // out.
    if (std::string_view(store.helper) == "PPIosHelper") answerWeb("/ppoenid", R"({"openid":"someone"})");
    EXPECT_THAT(lastWebBody(), HasSubstr("openid=someone&token="));
    EXPECT_EQ(settings.getString(KEY::OPEN_ID), "someone");
    EXPECT_EQ(serverListsOpened, 1);
    EXPECT_THAT(logLines, testing::Each(Not(HasSubstr("SECRET"))));

    sdk.buy(3, 101);
    if (store.billPath) {
        EXPECT_THAT(lastWebBody(), HasSubstr(store.payment));
        // The store reads the order with the types that the web server gave it.
        answerWeb(store.billPath, R"({"amount":98,"paid":false,"sign":"abc"})");
    }
    // For a store with a bill, pay must carry the server's order unchanged: 98 stays a number and
    // false a boolean, not quoted text. The row's payment text was then already checked in the
    // bill request.
    EXPECT_THAT(sentJson("pay"),
                HasSubstr(store.billPath ? R"({"amount":98,"paid":false,"sign":"abc"})" : store.payment));

    bool gameAsked = false;
    bool saved = false;
    const auto saving = AppControl::get().savingBeforeExit.connect([&] { saved = true; });
    sdk.exit([&] { gameAsked = true; });
    // When the game was not asked, the helper has called the host's exit and waits for the
    // player's answer, which this gives.
    if (!gameAsked) callBack("exit", 0);
    EXPECT_EQ(gameAsked, store.leaving == Leaving::GameAsks);
    EXPECT_EQ(saved, store.leaving == Leaving::Saves);
    EXPECT_EQ(AppLifecycle::get().quitRequested(), !gameAsked);
}

// The helper's name becomes the test's name. GoogleTest accepts only unique names of letters,
// digits and underscores there, so a helper can have one row.
INSTANTIATE_TEST_SUITE_P(, EveryStoreTest, testing::ValuesIn(kStores),
                         [](const auto& test) { return test.param.helper; });

class StoreHelperTest : public SdkTest {
protected:
    NetLoadingViewLogic& overlay = NetLoadingViewLogic::get();
};

TEST_F(StoreHelperTest, ALoginThatNobodyWaitsForIsDropped) {
    // An empty callback means that no one waits for the result, so the store's later answer must
    // change neither the open id nor the screen.
    start("MeizuAndroidHelper").login({});
    callBack("login", 0, R"({"uid":"someone","token":"t"})");
    EXPECT_EQ(settings.getString(KEY::OPEN_ID), "");
    EXPECT_EQ(serverListsOpened, 0);
}

TEST_F(StoreHelperTest, ThePassThroughTextHasItsElevenFields) {
    start("QuickAndroidHelper").buy(3);
    const Report record = readReport(sentJson("pay"));
    // The ninth field repeats the record's own OrderID. The last holds the second argument of buy,
    // or the product where that is left out: "3" here, but "101" after buy(3, 101), as the Quick
    // row of kStores shows.
    EXPECT_THAT(split(record["extrasParams"], '|'),
                ElementsAre(kUid, "open", "7", "3", "", "uuid", "default", "default", record["OrderID"], "", "3"));
    EXPECT_THAT(record["OrderID"], testing::MatchesRegex("1515988800[0-9]{1,3}"));
}

TEST_F(StoreHelperTest, TheAggregatorPayRecordsGiveTheirFiguresAsWholeNumbers) {
    for (const char* helper : {"QuickAndroidHelper", "QuickIosHelper", "CCAndroidHelper"}) {
        SDKManager& sdk = start(helper);
        sdk.buy(3);
        // The comma after each figure is part of the check, since 98.0 or a quoted "98" would not
        // match. Product 3 counts its 980 diamonds, while product 8 counts as one card.
        EXPECT_THAT(sentJson("pay"), AllOf(HasSubstr(R"("amount":98,)"), HasSubstr(R"("goodsID":3,"goodsName":"钻石")"),
                                           HasSubstr(R"("orderCount":980,)")))
            << helper;
        sdk.buy(8);
        EXPECT_THAT(sentJson("pay"), HasSubstr(R"("goodsName":"月卡","orderCount":1,)")) << helper;
    }
    // The loop ended with CCAndroidHelper, so this is its record. It gives the VIP level as a
    // number, where QuickAndroidHelper writes the text "Vip3".
    EXPECT_THAT(sentJson("pay"), AllOf(HasSubstr(R"("roleCreateTime":0,)"), HasSubstr(R"("vipLevel":3)")));
    start("QuickAndroidHelper").buy(8);
    EXPECT_THAT(sentJson("pay"), HasSubstr(R"("vipLevel":"Vip3")"));
}

TEST_F(StoreHelperTest, ARoleBeforeItsFirstRecordIsReportedAsRegisteredAtZero) {
    const struct {
        const char* helper;
        const char* method;
        const char* time;
    } kReports[] = {
        {"CCAndroidHelper", "setUserInfo", R"("roleCreateTime":0,)"},
        {"QiHooAndroidHelper", "setUserInfo", R"("roleCreateTime":0,)"},
        {"QuickAndroidHelper", "setRole", R"("roleCreateTime":0,)"},
        {"QuickIosHelper", "setUserInfo", R"("roleCreateTime":0,)"},
        {"UCAndroidHelper", "setGameInfo", R"("roleCTimeM":0,)"},
        {"YijieAndroidHelper", "setDataString", R"("roleCTime":0,)"},
    };
    for (const auto& report : kReports) {
        start(report.helper).doSdkUserInfo(RoleReport::ServerChosen);
        const BridgeCall call = lastCall(report.method);
        // The record travels in one of three ways: spread over the arguments of a call without a
        // signature, as the single JSON argument, or as the last of several arguments, as with
        // setDataString.
        const std::string sent = call.signature.empty() || call.arguments.size() == 1
                                     ? sentJson(report.method)
                                     : std::get<std::string>(call.arguments.back().value);
        EXPECT_THAT(sent, HasSubstr(report.time)) << report.helper;
    }
}

TEST_F(StoreHelperTest, RoleReportsKeepTheKindsTypeAndSurviveABadName) {
    SDKManager& sdk = start("QiHooAndroidHelper");
    // A lone 0xFF byte is never valid UTF-8, so the name cannot be written to JSON as it stands;
    // the report must still go out.
    player.name = "\xFF";
    sdk.doSdkUserInfo(RoleReport::ServerChosen);
    EXPECT_THAT(sentJson("setUserInfo"), AllOf(HasSubstr(R"("_isCreateRole":"1")"), HasSubstr(R"("partyId":"1100")"),
                                               Not(HasSubstr("partyMember"))));
    // The same key holds the text "1" for ServerChosen and the number 1 for EnteredGame.
    sdk.doSdkUserInfo(RoleReport::EnteredGame);
    EXPECT_THAT(sentJson("setUserInfo"), HasSubstr(R"("_isCreateRole":1,)"));
}

TEST_F(StoreHelperTest, CoolPadPaysWithTheTokensOfTheWebLogin) {
    SDKManager& sdk = start("CoolPadAndroidHelper");
    // The text is split at the bar into the access and the refresh token. With no third piece,
    // expiresIn is left out of the record.
    sdk.paramHandler("a|r");
    sdk.buy(1);
    EXPECT_THAT(sentJson("pay"), AllOf(HasSubstr(R"("accessToken":"a")"), HasSubstr(R"("refreshToken":"r")"),
                                       Not(HasSubstr("expiresIn"))));
}

TEST_F(StoreHelperTest, TencentOffersItsChoiceOnlyWhenNobodyIsLoggedIn) {
    int choices = 0;
    Router::get().add<route::TXLoginSelect>([&] { ++choices; });
    SDKManager& sdk = start("TencentAndroidHelper");
    callBack("initSdk", 0, R"({"uid":"","token":"","code":0})");
    callBack("initSdk", 0, R"({"uid":"qq","token":"t","code":1})");
    // Of the two answers only the one without an account opens the choice. The other does not open
    // the server list either; the web login goes out when loginRequest is called.
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(serverListsOpened, 0);
    sdk.loginRequest();
    EXPECT_THAT(lastWebBody(), HasSubstr("uniqueCode=1&type=1"));
}

TEST_F(StoreHelperTest, TheOverlayFallsHoweverAStepEnds) {
    SDKManager& vantrel = start("VantrelIosHelper");
    vantrel.login({});
    EXPECT_TRUE(overlay.isShow());
    callBack("login", 0);
    EXPECT_FALSE(overlay.isShow()) << "a dropped result";
    vantrel.login([] {});
    // The store never answers this login, so time alone has to bring the overlay down.
    advance(21);
    EXPECT_FALSE(overlay.isShow()) << "an abandoned login";

    // An empty optional stands for a bridge call that failed. No callback will follow, so the
    // helper has to lower the overlay itself.
    host.bridge.answer("pay", std::nullopt);
    start("DrusselIosHelper").buy(1);
    EXPECT_FALSE(overlay.isShow()) << "a failed call";

    start("PPIosHelper").login([] {});
    callBack("login", 0, R"({"token":"t"})");
    // The store has answered, but the overlay stays up for the token exchange that follows, and
    // must fall when that fails too.
    EXPECT_TRUE(overlay.isShow());
    host.http.answer("/ppoenid", 0);
    EXPECT_FALSE(overlay.isShow()) << "a failed exchange";
}

TEST_F(StoreHelperTest, PPLogsInWithTheTokenOfTheSettingsAndNotTheStores) {
    Config::get().ppLoginToken = "24680";
    SDKManager& sdk = start("PPIosHelper");
    sdk.login([] {});
    callBack("login", 0, R"({"token":"STORE"})");
    // The store's token serves for the exchange alone; the login request further down carries
    // ppLoginToken.
    EXPECT_THAT(lastWebBody(), HasSubstr("token=STORE"));
    answerWeb("/ppoenid", R"({"openid":"someone"})");
    sdk.loginRequest();
    EXPECT_THAT(lastWebBody(), AllOf(HasSubstr("openid=someone&token=24680"), Not(HasSubstr("STORE"))));
}

TEST_F(StoreHelperTest, OnePackageVersionPaysThroughTheAppStore) {
    host.bridge.answer("hasIOSVersion", "true");
    host.bridge.answer("getPackageVersion", "1.0.4");
    settings.setString(KEY::OPEN_ID, "me");
    settings.setString(KEY::ROLE_LEVEL, R"([{"openid":"other","level":9},{"openid":"me","level":40}])");
    start("BrenvikIosHelper").buy(3);
    // The entry that matches OPEN_ID has level 40, yet 25 is what initSdk receives.
    EXPECT_EQ(sentJson("initSdk"), R"({"level":25})");
    EXPECT_EQ(sentValues("buyWithProductId"), R"("com.gostravin.ship_3")");
    // The purchase takes the place of the store's own payment and is not made besides it.
    EXPECT_TRUE(host.bridge.callsTo("pay").empty());
}

TEST_F(StoreHelperTest, YijieAcceptsOnlyALoginThatItsServerConfirms) {
    start("YijieAndroidHelper").login([] {});
    const std::string success =
        R"({"result":"success","productCode":"p","channelId":"c","channelUserId":"a b","token":"x+/="})";
    callBack("setLoginListener", 0, success);
    // The long URL part also checks the encoding: a space becomes a plus sign, and "x+/=" becomes
    // x%2B%2F%3D. The body " 0" is refused because of its space; only an exact "0" confirms the
    // login.
    host.http.answer("/login/check.html?app=p&sdk=c&uin=a+b&sess=x%2B%2F%3D", 200, " 0");
    EXPECT_EQ(settings.getString(KEY::OPEN_ID), "");
    prompts.pressRight();
    callBack("setLoginListener", 0, "not JSON");
    prompts.pressRight();
    // One login was asked for by the test and one by each dialog's right button, after the refused
    // check and after the unreadable result.
    EXPECT_EQ(host.bridge.callsTo("login").size(), 3u);

    callBack("setLoginListener", 0, success);
    host.http.answer("/login/check.html", 200, "0");
    EXPECT_EQ(settings.getString(KEY::OPEN_ID), "a b");
    EXPECT_EQ(serverListsOpened, 1);
}

TEST_F(StoreHelperTest, YijiePaysReportsAndLeaves) {
    SDKManager& sdk = start("YijieAndroidHelper");
    sdk.buy(8);
    // The signature has six parameters but five values appear, because the last int stands for the
    // callback, which sentValues skips. The fourth value joins product and player id.
    EXPECT_EQ(sentValues("pay"), R"(980,"月卡",1,"8_100000001234","http://web.test/yijiepay")");
    EXPECT_EQ(lastCall("pay").signature, "(ILjava/lang/String;ILjava/lang/String;Ljava/lang/String;I)V");

    const auto role = [this] { return std::get<std::string>(lastCall("setDataString").arguments.at(1).value); };
    sdk.doSdkUserInfo(RoleReport::Created);
    sdk.doSdkUserInfo(RoleReport::Exit);
    // The Exit report came after Created, yet the last call still holds the creation key, whose
    // trailing space is part of it.
    EXPECT_THAT(sentValues("setDataString"), AllOf(HasSubstr("\"createrole \""), HasSubstr("无帮派")));
    player.regtime = 1500000000;
    sdk.doSdkUserInfo(RoleReport::LevelUp);
    EXPECT_THAT(role(), HasSubstr(R"("roleCTime":1500000000,)"));

    sdk.exit({});
    // The callback runs twice on one exit call: "noExit" keeps the game running, while "noProvide"
    // quits although the game passed no callback.
    callBack("exit", 0, R"({"result":"noExit"})");
    EXPECT_FALSE(AppLifecycle::get().quitRequested());
    callBack("exit", 0, R"({"result":"noProvide"})");
    EXPECT_TRUE(AppLifecycle::get().quitRequested());
}

// The adapter's calls that no helper makes yet must still reach the adapter's methods in its argument order.
TEST_F(StoreHelperTest, TheAggregatorsAdapterIsCalledWithItsOwnSignatures) {
    namespace yj = YijieInterface;
    // Distinct values make a swap visible. The signatures cannot tell two ints or two strings
    // apart, so the value checks after the loop pin the order: charge takes the name before the
    // price, payExtend the price first.
    const yj::Payment payment{.price = 980, .name = "月卡", .count = 1, .callbackInfo = "info", .callbackUrl = "url"};
    const std::tuple<std::function<void()>, const char*, const char*> calls[] = {
        {[&] { yj::charge(payment, {}); }, "charge", "(Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;I)V"},
        {[&] { yj::payExtend(payment, "code", "more", {}); }, "payExtend",
         "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;I)V"},
        {[] { yj::setPayResultExtendListener({}); }, "setPayResultExtendListener", "(I)V"},
        {[] { yj::setRoleData("1", "提督", "30", "7", "七区"); }, "setRoleData",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { yj::setDataInt("k", 1); }, "setDataInt", "(Ljava/lang/String;I)V"},
        {[] { yj::setDataBoolean("k", true); }, "setDataBoolean", "(Ljava/lang/String;Z)V"},
        {[] { yj::setDataFloat("k", 1.5); }, "setDataFloat", "(Ljava/lang/String;F)V"},
        {[] { yj::extend("data", 2, {}); }, "extend", "(Ljava/lang/String;II)V"},
        {[] { yj::isMusicEnable(); }, "isMusicEnabled", "()Z"},
    };
    for (const auto& [call, method, signature] : calls) {
        call();
        EXPECT_EQ(lastCall(method).className, "com/snowfish/cn/ganga/base/SFLuaAdaper") << method;
        EXPECT_EQ(lastCall(method).signature, signature);
    }
    EXPECT_EQ(sentValues("payExtend"), R"(980,"月卡","code","more",1,"info","url")");
    EXPECT_EQ(sentValues("charge"), R"("月卡",980,1,"info","url")");

    host.bridge.answer("isMusicEnabled", "true");
    EXPECT_TRUE(yj::isMusicEnable());
    host.bridge.answer("isMusicEnabled", "false");
    EXPECT_FALSE(yj::isMusicEnable());
    // A failed call counts as music switched off.
    host.bridge.answer("isMusicEnabled", std::nullopt);
    EXPECT_FALSE(yj::isMusicEnable());
}

}  // namespace
}  // namespace zorvy
