/*
 * Drives the login, account, role creation, head change, rename, opening video and service screens
 * with a fake server, fake HTTP answers and a clock that the tests move by hand. A test opens a
 * route, answers the request that the screen has sent, presses widgets by name or by label, and
 * checks what is shown, sent or stored. Models and settings such as PlayerData, Config and
 * Platform are reached through singletons, so a test sets them before it opens the screen that
 * reads them. Where a test runs several cases in one body, toasts and views from one case are
 * cleared before the next.
 */
#include "core/Camp.h"
#include "core/Config.h"
#include "core/DeviceHelper.h"
#include "core/Digest.h"
#include "core/Platform.h"
#include "core/SDKManager.h"
#include "core/ServerConfig.h"
#include "core/UserDefaultHelper.h"
#include "core/events/AccountEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "host/HostInfo.h"
#include "host/VideoPlayer.h"
#include "model/account/AccountData.h"
#include "model/account/RoleCreation.h"
#include "model/account/ServerChoiceHelper.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "net/NetLoadingViewLogic.h"
#include "protocol/player.pb.h"
#include "routes/LoginRoutes.h"
#include "screens/login/CampChooseView.h"
#include "screens/login/Install.h"
#include "screens/login/UserSetting.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/SceneHelper.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

struct LoginScreensTest : ScreenTest {
    LoginScreensTest() {
        AccountData::get().init();
        RoleCreation::get().init();
        installLogin();
    }

    // Answers the request at the path with status 200 and wraps the content in the envelope of
    // code and content. The content is pasted in as it stands, so it must be valid JSON itself:
    // "{}" goes out as {"code":0,"content":{}}.
    void reply(std::string_view path, std::string_view content) {
        host.http.answer(path, 200, fmt::format(R"({{"code":0,"content":{}}})", content));
        settle();
    }
    // Taps and then lets the screen come to rest. Tests that need to steer the time themselves use
    // tap() with advance() instead.
    void press(std::string_view name) {
        tap(name);
        settle();
    }
    // The field must be on the screen, as the pointer is followed unchecked. A widget that is no
    // EditBox throws std::bad_cast, which fails the test.
    void type(std::string_view field, std::string_view text) {
        dynamic_cast<EditBox&>(*findShown(field)).setText(text);
    }
    // Pushes the server's suggestion of a camp and lets time pass, so that the camp is chosen
    // before the test goes on.
    void recommend(int camp) {
        server.push<pb::DseRecommandCamp>(fmt::format("camp: {}", camp));
        advance(1);
    }
};

// The two sparks that circle the chosen camp's join button run round it fifteen inside its edges.
TEST_F(LoginScreensTest, TheChosenCampsSparksRunFifteenInsideItsJoinButton) {
    openScreen<CampChooseView>();
    recommend(2);
    Node& join = *findShown("Button_join2");
    std::vector<Node*> sparks;
    for (const Ref<Node>& child : join.getChildren()) {
        if (child->getName() == "around_particle") sparks.push_back(child.get());
    }
    ASSERT_EQ(sparks.size(), 2u);
    const Size size = join.getContentSize();
    // Both corners start at the first spark and only ever widen, so in the end they hold the box
    // round the paths of both sparks together.
    Vec2 lowest = sparks[0]->getPosition();
    Vec2 highest = lowest;
    // Fifty steps of .05 make 2.5 seconds, in which the two sparks between them must have touched
    // all four sides.
    for (int tick = 0; tick < 50; ++tick) {
        advance(.05);
        for (const Node* spark : sparks) {
            lowest = {std::min(lowest.x, spark->getPosition().x), std::min(lowest.y, spark->getPosition().y)};
            highest = {std::max(highest.x, spark->getPosition().x), std::max(highest.y, spark->getPosition().y)};
        }
    }
    // The positions are sampled, so a corner may be missed by a little; hence the half unit of
    // tolerance.
    EXPECT_NEAR(lowest.x, 15, .5f);
    EXPECT_NEAR(lowest.y, 15, .5f);
    EXPECT_NEAR(highest.x, size.width - 15, .5f);
    EXPECT_NEAR(highest.y, size.height - 15, .5f);
}

TEST_F(LoginScreensTest, AJoinButtonShrinksToNineTenthsWhilePressed) {
    openScreen<CampChooseView>();
    settle();
    for (const char* join : {"Button_join1", "Button_join2", "Button_join3"}) {
        EXPECT_FLOAT_EQ(dynamic_cast<Button&>(*findShown(join)).getPressedScale(), .9f) << join;
    }
}

TEST_F(LoginScreensTest, APickedServerSurvivesALateSuggestion) {
    // The saved role is written before the login opens, since the server list is expected to show
    // its name.
    UserDefaultHelper::get().setString("role_info_1", "-2*珊瑚海=怒涛·亚瑟,rolehead_icon1_2.png");
    open(route::Login{});
    // A second opening right after the first must still leave a login that works, as all the steps
    // below run on it.
    open(route::Login{});
    reply("/region/find",
          R"([{"id":1,"name":"中途岛","state":0},{"id":2,"name":"珊瑚海"},{"id":12,"name":"莱特湾","state":1}])");
    NetLoadingViewLogic::get().closeView();
    press("btn_serverlist");
    screenshot("login_roles");
    EXPECT_TRUE(shows("怒涛·亚瑟"));
    // Regions are grouped by tens of their id, so number 12 is found under 11 to 20.
    press("11-20区");
    screenshot("login_servers");
    press("12区 莱特湾");
    // This suggestion of region 1 comes after the player has picked 12, and must change neither
    // the label nor the stored choice.
    reply("/region/get", R"({"id":1,"name":"中途岛"})");
    screenshot("login_start");
    EXPECT_EQ(textOf("txt_server"), "12区 莱特湾");
    EXPECT_EQ(ServerChoiceHelper::getRegionIDByOpenID().id, 12);
}

// A tap on the server list before the region list has come asks again. The answer to the opening's request only fills
// the groups, and the list opens with the answer to the tap; after a lost request the next answer opens it.
TEST_F(LoginScreensTest, TheServerListOpensOnceWithTheAnswerToTheTap) {
    constexpr std::string_view kRegions = R"([{"id":1,"name":"中途岛","state":0}])";
    open(route::Login{});
    NetLoadingViewLogic::get().closeView();
    press("btn_serverlist");
    reply("/region/find", kRegions);
    // This answer belongs to the request made by the opening, so the list has to stay shut
    // although the regions are known by now.
    EXPECT_FALSE(findShown("btn_server_recommended"));
    reply("/region/find", kRegions);
    EXPECT_TRUE(findShown("btn_server_recommended"));
}

TEST_F(LoginScreensTest, AfterALostRegionListTheServerListOpensWithTheNextOne) {
    open(route::Login{});
    // Status 0 ends the opening's request without an answer. Nothing older is pending then, so a
    // single reply after the tap is enough, where the test above needs two.
    host.http.answer("/region/find", 0);
    settle();
    NetLoadingViewLogic::get().closeView();
    press("btn_serverlist");
    reply("/region/find", R"([{"id":1,"name":"中途岛","state":0}])");
    EXPECT_TRUE(findShown("btn_server_recommended"));
}

TEST_F(LoginScreensTest, AGuestBecomesAnAccountWithoutItsPasswordOnTheWire) {
    open(route::OwnAccount{});
    reply("/region/get", R"({"id":1,"name":"中途岛"})");
    screenshot("account_quick");
    press("Button_Tourist_Login");
    reply("/mix/login/tourist/get", R"({"new":0,"openid":"guest","nickname":"7"})");
    // The server sends only the 7 as the nickname; the word for a guest in front of it is added on
    // this side.
    EXPECT_EQ(textOf("Text_ZH_03"), "游客7");
    press("绑定");
    type("Text_ZH_02", "admiral");
    // The password and its repetition have to agree, so both fields get the same text.
    for (const char* field : {"Text_MM_02", "Text_QRMM_02"}) type(field, "secret1");
    screenshot("account_register");
    tap("Button_DL_04");
    // A request without a body reads as an empty text, in which the digest isn't found, so the
    // check below fails instead of the access.
    const std::string body = host.http.requests.back().body.value_or("");
    // Both checks are needed: the first shows that the password's MD5 digest is sent, the second
    // that the plain text isn't sent beside it.
    EXPECT_NE(body.find(md5Hex("secret1")), body.npos);
    EXPECT_EQ(body.find("secret1"), body.npos);
    reply("/mix/account/bind", R"({"openid":"guest"})");
    press("CheckBox_xlj_01");
    screenshot("account_current");
    EXPECT_EQ(textOf("Text_ZH_03"), "admiral");
    // Binding changes the name on show, but the login still counts as a visitor's.
    EXPECT_TRUE(AccountData::checkIsVisitor());
}

TEST_F(LoginScreensTest, TheAccountMenuStaysAsItWasLeftAndItsBoxShowsWhetherItIsOpen) {
    AccountData::saveUser("a", "ann");
    // Looks the box up anew at each call, because the screen is closed and opened again below and
    // a kept pointer would belong to the old one.
    const auto boxTicked = [this] { return dynamic_cast<Button&>(*findShown("CheckBox_xlj_01")).isSelected(); };
    open(route::OwnAccount{});
    reply("/region/get", R"({"id":1,"name":"中途岛"})");
    press("CheckBox_xlj_01");
    EXPECT_TRUE(findShown("Panel_xlt_01"));
    // The open menu and this button exclude each other: one is shown only while the other is away.
    EXPECT_FALSE(findShown("Button_DL_06"));
    EXPECT_TRUE(boxTicked());
    press("Img_srk_06");
    EXPECT_FALSE(findShown("Panel_xlt_01"));
    EXPECT_FALSE(boxTicked());

    press("CheckBox_xlj_01");
    // The screen is closed with its menu open. The next opening gets no answer to /region/get, and
    // the menu must be up all the same.
    ViewStack::get().getTopLogic()->closeView();
    settle();
    open(route::OwnAccount{});
    settle();
    EXPECT_TRUE(findShown("Panel_xlt_01"));
    EXPECT_FALSE(findShown("Button_DL_06"));
    EXPECT_TRUE(boxTicked());
}

TEST_F(LoginScreensTest, TheMailMarkBelongsToOneAccount) {
    AccountData::saveUser("a", "ann");
    open(route::AccountSettings{});
    reply("/mail/isbind", R"({"isbind":0})");
    screenshot("account_settings");
    press("Button_4");
    type("email_txt", "ann@sea.example");
    screenshot("account_mail");
    press("Button_sure");
    reply("/mix/account/mail/bind", "{}");
    // The button's label changes from binding to changing the mail once the account has one.
    EXPECT_TRUE(shows("修改邮箱"));
    AccountData::saveUser("b", "bob");
    // The mark was set while ann was the saved user; with bob saved it must read as unset, or he
    // would be taken to have her mail.
    EXPECT_FALSE(AccountData::hasBoundMail());
}

// Only the number 1 says that the account has its mail; a 1 written as a text does not.
TEST_F(LoginScreensTest, TheMailIsBoundOnlyWhenTheServerSaysTheNumberOne) {
    AccountData::saveUser("a", "ann");
    // The first entry spells out std::pair because the element type can't be deduced from bare
    // braces; the other entries are converted to it.
    for (const auto& [content, bound] : {std::pair{R"({"isbind":1})", true},
                                         {R"({"isbind":"1"})", false},
                                         {R"({"isbind":0})", false},
                                         {R"({})", false}}) {
        SCOPED_TRACE(content);
        open(route::AccountSettings{});
        reply("/mail/isbind", content);
        EXPECT_EQ(shows("修改邮箱"), bound);
        EXPECT_EQ(shows("绑定邮箱"), !bound);
        // Closing the screen makes the next round's opening ask the server again, so each content
        // is judged by itself.
        ViewStack::get().getTopLogic()->closeView();
        settle();
    }
}

// Binding from the settings is for a guest; a registered account is told that it is bound, and a store's says nothing.
TEST_F(LoginScreensTest, OnlyAGuestIsOfferedABinding) {
    FakePrompts& prompts = FakePrompts::install();
    // The cases share one AccountData and run in this order. The store's comes first, because it
    // saves nobody and would otherwise find the user of an earlier case.
    const struct {
        const char* who;
        std::function<void()> remember;
        bool offered;
        std::vector<std::string> toasts;
    } cases[] = {
        {"store", [] {}, false, {}},
        {"guest", [] { AccountData::saveGuest("g", "游客7", false); }, true, {}},
        {"account", [] { AccountData::saveUser("a", "ann"); }, false, {"账号已绑定"}},
    };
    for (const auto& [who, remember, offered, toasts] : cases) {
        SCOPED_TRACE(who);
        remember();
        open(route::AccountSettings{});
        settle();
        // Whether the opening asks for the mail depends on the account, so an answer is given only
        // if a request is waiting.
        if (host.http.waitingCount() > 0) reply("/mail/isbind", R"({"isbind":0})");
        // Drops what the opening itself may have said, so that the toasts compared below come from
        // the button alone.
        prompts.takeToasts();
        press("Button_2");
        EXPECT_EQ(ViewStack::get().getLogicLvByName("AccountBindViewLogic").logic != nullptr, offered);
        EXPECT_EQ(prompts.takeToasts(), toasts);
        // A binding screen may lie over the settings, so views are closed until none is left. The
        // limit of three keeps a view that refuses to close from hanging the test.
        for (int open = 0; open < 3 && ViewStack::get().getTopLogic(); ++open) {
            ViewStack::get().getTopLogic()->closeView();
            settle();
        }
    }
}

TEST_F(LoginScreensTest, DeletingARoleTakesTheExactWord) {
    int requests = 0;
    // Counts the requests for deletion, which leave the screen as events and not as messages to
    // the server.
    const auto hearing = EventSystem::get().registerEventListener<event::USER_CHANGE_KR>([&] { ++requests; });
    openScreen<KRDeleteUserViewLogic>();
    settle();
    press("Button_1");
    // Only leaving the membership gives its word away as the hint.
    ASSERT_TRUE(findShown("TextField_1"));
    EXPECT_EQ(dynamic_cast<EditBox&>(*findShown("TextField_1")).getPlaceholder(), "");
    // The word in small letters must not pass. The second try has spaces round it and passes, so
    // case matters while outer spaces are cut off; of two tries one is counted.
    type("TextField_1", "delete");
    press("Button_1");
    press("确认");
    type("TextField_1", " DELETE ");
    press("Button_1");
    EXPECT_EQ(requests, 1);
}

TEST_F(LoginScreensTest, ATakenNameStaysOnTheScreenAndTheCheckedNameIsSaved) {
    open(route::RoleCreation{});
    recommend(3);
    screenshot("role_camp");
    // Camp 3 is the one chosen by the suggestion, so the join button of camp 1 must not lead on to
    // the name. Sprite_2 chooses camp 2, whose own button then does.
    tap("Button_join1");
    EXPECT_FALSE(findShown("btn_dice"));
    tap("Sprite_2");
    tap("Button_join2");
    advance(1);
    tap("CheckBox_4");
    advance(2);
    screenshot("role_name");
    type("TextField_name", " 海狼 一号 ");
    FakePrompts& prompts = FakePrompts::install();
    // A code below 0 that the tables do not word refuses in silence; one above 0 has the general text.
    const std::pair<const char*, std::vector<std::string>> replies[] = {
        {"res: 1", {"该名字已被使用"}}, {"res: 77", {"创建角色 失败 77"}}, {"res: -5", {}}, {"res: 0", {}}};
    // A refusal must leave the screen usable: the same name is sent again each time, which makes
    // four requests for four replies.
    for (const auto& [result, toasts] : replies) {
        press("btn_Createroles");
        server.push<pb::DseCreateRole>(result);
        settle();
        EXPECT_EQ(prompts.takeToasts(), toasts) << result;
    }
    EXPECT_EQ(server.sent<pb::DceCreateRole>().size(), 4u);
    // The head is the camp's number followed by the portrait's: camp 2 and CheckBox_4 give 24.
    EXPECT_EQ(server.sent<pb::DceCreateRole>().back().head(), 24);
    // Only the outer spaces are cut off; the one between the words belongs to the name.
    EXPECT_EQ(ServerChoiceHelper::get().getRoleData().at(0).roleName, "海狼 一号");
    EXPECT_FALSE(ViewStack::get().getTopLogic());
}

TEST_F(LoginScreensTest, TheChosenCampsSparksCircleInsideItsJoinButtonAndSweepPastItsCardsEdges) {
    open(route::RoleCreation{});
    recommend(3);
    // Where each spark on the node goes over a few laps and sweeps: its lowest and highest x and y.
    struct Reach {
        const ParticleSystem* spark;
        // The limits start inside out, so the first position sampled replaces all four of them.
        float left = 1e9F, bottom = 1e9F, right = -1e9F, top = -1e9F;
    };
    // Picks the sparks by their type, as the node may have other children. The pointers own
    // nothing, so the screen must stay open while they are followed.
    const auto sparksOn = [this](std::string_view name) {
        std::vector<Reach> sparks;
        for (const Ref<Node>& child : findShown(name)->getChildren()) {
            if (const auto* spark = dynamic_cast<const ParticleSystem*>(child.get())) sparks.push_back({spark});
        }
        return sparks;
    };
    std::vector<Reach> join = sparksOn("Button_join3");
    std::vector<Reach> card = sparksOn("sparks_3");
    ASSERT_EQ(join.size(), 2u);
    ASSERT_EQ(card.size(), 2u);
    // Both pairs are followed in the same seven seconds, about 350 samples. Each is taken before
    // the clock moves, so the starting positions count too.
    for (double t = 0; t < 7; t += 0.02) {
        for (std::vector<Reach>* sparks : {&join, &card}) {
            for (Reach& each : *sparks) {
                const Vec2 at = each.spark->getPosition();
                each = {each.spark, std::min(each.left, at.x), std::min(each.bottom, at.y), std::max(each.right, at.x),
                        std::max(each.top, at.y)};
            }
        }
        advance(0.02);
    }
    // Round the join button, fifteen units inside its edges.
    constexpr float kInset = 15;
    const Size button = findShown("Button_join3")->getContentSize();
    for (const Reach& each : join) {
        // One unit of tolerance allows for a turning point that falls between two samples.
        EXPECT_NEAR(each.left, kInset, 1);
        EXPECT_NEAR(each.bottom, kInset, 1);
        EXPECT_NEAR(each.right, button.width - kInset, 1);
        EXPECT_NEAR(each.top, button.height - kInset, 1);
    }
    // Up and down the card's two sides, from a hundred units below it to ten above.
    const Size side = findShown("sparks_3")->getContentSize();
    for (std::size_t i = 0; i < card.size(); ++i) {
        // Equal lowest and highest x mean that the spark moves straight up and down.
        EXPECT_FLOAT_EQ(card[i].left, card[i].right) << i;
        EXPECT_NEAR(card[i].bottom, -100, 1) << i;
        EXPECT_NEAR(card[i].top, side.height + 10, 1) << i;
    }
    // The order of the two children is left open: whichever comes first, one spark runs along x 0
    // and the other along the full width.
    EXPECT_FLOAT_EQ(std::min(card[0].left, card[1].left), 0);
    EXPECT_FLOAT_EQ(std::max(card[0].left, card[1].left), side.width);
}

TEST_F(LoginScreensTest, TheNameFirstCreationSendsThePortraitsTagAndTellsTheStoreNothing) {
    // Counts both ways of telling the store about a new role, the call of its own and the user
    // report of kind Created. A total of 0 therefore rules out either; reports of another kind add
    // nothing.
    struct ReportCounter : SDKManager {
        void createPlayer() override { ++created; }
        void doSdkUserInfo(RoleReport kind) override { created += kind == RoleReport::Created ? 1 : 0; }
        int created = 0;
    };
    // The run takes ownership of the counter; the reference is kept to read the count at the end.
    const ReportCounter& store = run.provide<SDKManager>(std::make_unique<ReportCounter>());
    Config::get().roleCreation = Config::RoleCreation::NameFirst;
    open(route::RoleCreation{});
    tap("Button_Female");
    tap("portrait_3");
    type("TextField_Hint", "海燕");
    settle();
    screenshot("role_portraits");
    press("Button_Create");
    // In this flow the camp comes after the name and the portrait, so its suggestion is pushed
    // only now.
    recommend(3);
    screenshot("role_camp_last");
    tap("Button_join");
    // The female portrait 3 with camp 3 gives 309, unlike the two-digit heads of the flow that
    // starts with the camp.
    EXPECT_EQ(server.sent<pb::DceCreateRole>().at(0).head(), 309);
    server.push<pb::DseCreateRole>("res: 0");
    EXPECT_FALSE(ViewStack::get().getTopLogic());
    EXPECT_EQ(store.created, 0);
}

TEST_F(LoginScreensTest, AnotherHeadCostsThreeHundredDiamonds) {
    Config::get().roleCreation = Config::RoleCreation::CampFirstWithCards;
    PlayerData::get().camp = 3;
    open(route::ChangeHead{});
    advance(1);
    tap("card_2");
    // One diamond short and then exactly enough: both rounds press the same buttons, but only the
    // one with 300 may send a request.
    for (const int diamonds : {299, 300}) {
        PlayerData::get().cash = diamonds;
        press("btn_queding");
        press("btn_right");
    }
    screenshot("role_change_head");
    ASSERT_EQ(server.sent<pb::DceResetHead>().size(), 1u);
    // Camp 3 and card 2 make head 32.
    EXPECT_EQ(server.sent<pb::DceResetHead>()[0].newhead(), 32);
}

TEST_F(LoginScreensTest, EachHeadCardShowsTheHeadThatChoosingItGives) {
    Config::get().roleCreation = Config::RoleCreation::CampFirstWithCards;
    PlayerData::get().camp = CAMP_ID::JUSTICE;
    // Enough for the price of 300, so that the choice at the end goes through.
    PlayerData::get().cash = 1000;
    open(route::ChangeHead{});
    advance(1);
    for (int head = 1; head <= 4; ++head) {
        const std::string card = fmt::format("card_{}", head);
        tap(card);
        // The portrait is read only after the change of card has had time to finish.
        advance(1.5);
        const auto& portrait = dynamic_cast<Sprite&>(*findShown("img_person")).getPictureName();
        EXPECT_EQ(findShown(card)->child<Sprite>("role_pic").getPictureName(),
                  fmt::format("role_portrait_1_{}.png", head));
        EXPECT_EQ(portrait, fmt::format("campChoose_person_1_{}.png", head));
    }
    press("btn_queding");
    press("btn_right");
    // Card 4 was the last one tapped, and the camp's number is 1, as in the picture names above,
    // which makes 14.
    EXPECT_EQ(server.sent<pb::DceResetHead>().at(0).newhead(), 14);
}

TEST_F(LoginScreensTest, OnlyAnAcceptedHeadClosesTheHeadScreen) {
    FakePrompts& prompts = FakePrompts::install();
    PlayerData::get().camp = 3;
    open(route::ChangeHead{});
    advance(1);
    // Code 2 has words of its own, while 4 and -1 are refused in silence. In all three cases the
    // screen stays, so that another head can be chosen.
    for (const auto& [code, toasts] : {std::pair{2, std::vector<std::string>{"头像和阵营不匹配"}}, {4, {}}, {-1, {}}}) {
        server.push<pb::DseResetHead>(fmt::format("newHead: 32 res: {}", code));
        settle();
        EXPECT_EQ(prompts.takeToasts(), toasts) << code;
        EXPECT_TRUE(ViewStack::get().getTopLogic()) << code;
    }
    // Only the code differs from the replies above, so it alone decides that the screen closes.
    server.push<pb::DseResetHead>("newHead: 32 res: 0");
    settle();
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"更换成功"});
    EXPECT_FALSE(ViewStack::get().getTopLogic());
}

TEST_F(LoginScreensTest, ARenameAsksForDiamondsFirstAndPassesOnTheCheckedName) {
    // Declared before the screen opens, because the callback writes to it through a reference.
    std::string chosen;
    open(route::Rename{.cb = [&](const std::string& name) { chosen = name; }, .useRnd = true});
    settle();
    screenshot("rename");
    // Pressed before the test has typed a name: the missing diamonds are what the player hears
    // about first.
    press("Button_sure");
    EXPECT_TRUE(shows("钻石不足"));
    press("btn_left");
    PlayerData::get().cash = 100;
    // The outer spaces must be gone by the time the callback gets the name.
    type("TextField_input", " 第七舰队 ");
    press("Button_sure");
    press("btn_right");
    EXPECT_EQ(chosen, "第七舰队");
}

// A phone plays the opening video with no way to skip it; a desktop plays none, and waits for the skip button. Where
// it was asked for by a button, the screen closes at the end; otherwise it stays on the picture behind the video.
struct OpeningVideoTest : LoginScreensTest, testing::WithParamInterface<std::tuple<PlatformKind, bool>> {};
// Two platforms with two openers make four runs; the parameter holds the platform first and then
// whether a button asked for the video.
INSTANTIATE_TEST_SUITE_P(DevicesAndOpeners, OpeningVideoTest,
                         testing::Combine(testing::Values(PlatformKind::Desktop, PlatformKind::Android),
                                          testing::Bool()));

TEST_P(OpeningVideoTest, PlaysOnAPhoneAndWaitsForTheSkipButtonOnADesktop) {
    // A video that lasts three seconds of the test's clock and needs no file. Its one frame is 2
    // by 2 with four bytes a pixel, hence the 16 bytes.
    struct ShortVideo : Video {
        bool advance(double seconds) override {
            played += seconds;
            return true;
        }
        const VideoFrame& frame() const override { return picture; }
        void setPaused(bool) override {}
        bool hasEnded() const override { return played >= 3; }
        double played = 0;
        VideoFrame picture{2, 2, std::vector<std::uint8_t>(16, 200)};
    };
    // Counts the videos opened, which is how the test can tell that a desktop never asks for one.
    struct CountingPlayer : VideoPlayer {
        std::unique_ptr<Video> open(const std::filesystem::path&) override {
            ++opened;
            return std::make_unique<ShortVideo>();
        }
        int opened = 0;
    };
    const auto [platform, isBtnPlay] = GetParam();
    const bool desktop = platform == PlatformKind::Desktop;
    // A missing button and a disabled one both count as not offered; the cast of a null pointer
    // gives null.
    const auto skipOffered = [this] {
        auto* skip = dynamic_cast<Button*>(findShown("Button_1"));
        return skip && skip->isEnabled();
    };
    HostInfo::get().setPlatform(platform);
    const CountingPlayer& videos = run.provide<VideoPlayer>(std::make_unique<CountingPlayer>());
    open(route::OpeningVideo{.isBtnPlay = isBtnPlay});
    advance(0.02);
    EXPECT_EQ(skipOffered(), desktop);
    EXPECT_FALSE(findShown("Sprite_bg"));
    // With the step before, 2.02 seconds have passed, so the three-second video is still running
    // here.
    advance(2);
    screenshot(fmt::format("opening_video_{}_{}", desktop ? "desktop" : "phone", isBtnPlay));
    EXPECT_EQ(videos.opened, desktop ? 0 : 1);
    EXPECT_EQ(skipOffered(), desktop);
    if (desktop) tap("Button_1");
    // On a phone three more seconds make 5.02, well past the end. On a desktop nothing ends by
    // itself, so the tap has to do it and half a second is enough.
    advance(desktop ? 0.5 : 3);
    // An empty layer means that the screen has closed, which must happen exactly when a button had
    // asked for the video.
    EXPECT_EQ(SceneHelper::get().getLayer(VIDEO_LYAER).getChildren().empty(), isBtnPlay);
    if (!isBtnPlay) {
        screenshot(fmt::format("opening_video_{}_ended", desktop ? "desktop" : "phone"));
        EXPECT_TRUE(findShown("Sprite_bg"));
        EXPECT_EQ(skipOffered(), desktop);
    }
}

// The customer service's page is a setting of the build; one on the web server follows the server that the game uses.
TEST_F(LoginScreensTest, TheServicePageOpensInTheBrowser) {
    FakePrompts& prompts = FakePrompts::install();
    Config& config = Config::get();
    config.webUrl = "http://web.test/zorvy";
    // An address on the web is opened as it is, and the build's own setting is completed from the
    // webUrl set above. A file address opens nothing and brings the toast.
    const struct {
        std::string setting;
        std::vector<std::string> opened;
    } cases[] = {
        {buildServiceUrl(), {"http://web.test/zorvy/service.html"}},
        {"https://help.test/ask?game=z", {"https://help.test/ask?game=z"}},
        {"", {}},
        {"file:///etc/passwd", {}},
    };
    for (const auto& [setting, opened] : cases) {
        SCOPED_TRACE(setting);
        config.serviceUrl = setting;
        // The browser and the prompts outlive a round, so both are emptied before the next setting
        // is tried.
        host.browser.opened.clear();
        prompts.takeToasts();
        open(route::ServiceNotice{});
        settle();
        press("Button_3");
        EXPECT_EQ(host.browser.opened, opened);
        EXPECT_EQ(prompts.lastToast(), opened.empty() ? "客服页面暂时无法打开" : "");
        press("Button_close");
    }
}

// An edition, or a hot update, that brings its own loading picture and logo shows them behind the choice too.
TEST_F(LoginScreensTest, TheLoginChoiceShowsTheEditionsLoadingPictureAndLogo) {
    // The channel must be set before the screen opens, as it becomes part of the picture's path.
    Platform::get().CHANNEL = 13008;
    open(route::TXLoginSelect{});
    settle();
    const auto picture = [this](std::string_view name) {
        return dynamic_cast<Sprite&>(*findShown(name)).getPictureName();
    };
    EXPECT_EQ(picture("loading"), "img/loading/13008/loading.jpg");
    EXPECT_EQ(picture("logo"), IconInfo::getLogoIcon(13008));
    // Without this the check above could pass with no logo at all, since two empty names are
    // equal.
    EXPECT_FALSE(picture("logo").empty());
}

// A login with either account that does not come through leaves the choice open for another try; the store's news
// of a logged-in user closes it, and means nothing while no choice is open.
TEST_F(LoginScreensTest, TheLoginChoiceStaysForAnotherTryUntilTheStoreHasAUser) {
    // Only counts the calls and never reports a user, so each login stays without a result until
    // the test posts the event itself.
    struct Choices : SDKManager {
        void loginWithQQ() override { ++qq; }
        void loginWithWeChat() override { ++weChat; }
        int qq = 0;
        int weChat = 0;
    };
    const Choices& store = run.provide<SDKManager>(std::make_unique<Choices>());
    // Posted while no choice is open: it must neither fail nor bring up a view.
    postEvent(event::Tx_Login_Close{});
    settle();
    EXPECT_EQ(ViewStack::get().getTopLogic(), nullptr);

    open(route::TXLoginSelect{});
    settle();
    screenshot("login_choice");
    press("Button_qq");
    // The second press counts only if the first login has left the button in working order.
    press("Button_qq");
    press("Button_wechat");
    EXPECT_EQ(store.qq, 2);
    EXPECT_EQ(store.weChat, 1);
    ASSERT_TRUE(findShown("Button_qq"));

    postEvent(event::Tx_Login_Close{});
    settle();
    EXPECT_FALSE(findShown("Button_qq"));
}

}  // namespace
}  // namespace zorvy
