/*
 * Runs the guild war screens against a fake server and a clock the tests move, and checks
 * captions, visible buttons, positions on screen and the requests that go out. A typical test sets
 * the player's place in the guild with join, moves the time with arriveAt and opens the main
 * screen with openWar, in that order, because openWar pushes again the guild record that join
 * stored and branches on the war's current stage. It then pushes further answers or posts events,
 * lets the frames settle and looks nodes up by name. Other tests write straight into the shared
 * player and war models and open a single screen, or call a function that builds rows or rankings
 * without any screen. The expected day numbers and countdowns rest on the daily rhythm the tests
 * use: battle from 10:00 to 22:00, an award hour until 23:00, then the next round's preparation.
 */
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "components/Install.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildWarData.h"
#include "model/player/PlayerData.h"
#include "protocol/replay.pb.h"
#include "protocol/shop.pb.h"
#include "routes/GuildRoutes.h"
#include "routes/Router.h"
#include "routes/ShopRoutes.h"
#include "screens/guildwar/GuildWar_BattleLog.h"
#include "screens/guildwar/GuildWar_GvG_Team.h"
#include "screens/guildwar/GuildWar_History.h"
#include "screens/guildwar/GuildWar_PlayerBattle.h"
#include "screens/guildwar/GuildWar_Progress.h"
#include "screens/guildwar/GuildWar_Rank.h"
#include "screens/guildwar/GuildWar_Shop.h"
#include "screens/guildwar/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class GuildWarScreensTest : public ScreenTest {
protected:
    // The models are reached through get(), so one test's answers would otherwise meet the next
    // test's screens; both are initialised here before anything is pushed. The uid is the one that
    // kRegistered lists first, which is what makes the player a participant wherever that constant
    // is used.
    GuildWarScreensTest() {
        installComponents();
        installGuildWar();
        ServerConfig::get().ZONE = 8;
        player.userid = "1000001";
        player.name = "本人";
        player.level = 50;
        GuildInfo::get().init();
        war.init();
    }

    // Puts the player into guild "10001" at the given position. Tests that give the own guild a
    // score, a star count or a bracket slot must use this same id, or the screens will not
    // recognise it as the player's.
    void join(int position) {
        guildRecord_ = fmt::format(R"(id: "10001" pos: {})", position);
        server.push<pb::DseGuildData>(guildRecord_);
        server.push<pb::DseGuildApplyList>("");
    }

    // The time is set before the event is posted, so whoever handles the event already reads the
    // new time. It may be called again while a screen is open, to carry that screen over a change
    // of step.
    void arriveAt(std::string_view time) {
        server.setServerTime(Time::dateToTime(time));
        postEvent(event::BaseScene_Done{});
    }

    /// Opens the main screen on the model's data, the participants being those uids.
    void openWar(std::string_view participants) {
        // The answers go in two waves with three seconds of clock between them, so a test that
        // starts at 22:59:40 stands at 22:59:43 or later when this returns. Tests that wait for a
        // stage to change have to count that in.
        war.openView();
        server.push<pb::DseGuildBattleData>("enable: 1");
        server.push<pb::DseGuildBattleMemberData>(participants);
        server.push<pb::DseGuildBattleNotify>("");
        server.push<pb::DseGuildBattlePlayoffData>("");
        server.push<pb::DseGuildMemberList>("");
        // The comparison relies on the order of the WARSTEP values: an opponent is answered only
        // for stages that come after registration. A test that needs an opponent's answer during
        // registration has to push it itself.
        if (war._curStage > WARSTEP::JOIN) server.push<pb::DseGuildBattleEnemyData>("");
        advance(1);
        // What the guild and the war asked for once more, and the war again a moment later.
        server.push<pb::DseGuildData>(guildRecord_);
        server.push<pb::DseGuildBattleData>("enable: 1");
        advance(2);
        server.push<pb::DseGuildBattleMemberData>(participants);
        server.push<pb::DseGuildBattlePlayoffData>("");
        if (war._curStage > WARSTEP::JOIN) server.push<pb::DseGuildBattleEnemyData>("");
        settle();
        settle();
    }

    // A false result means only that findShown found nothing under that name: a hidden node, one
    // scrolled out of its list and one that does not exist look the same. When a node is renamed
    // in a layout, the expectations that it is not visible must be renamed with it, since they
    // would go on passing.
    bool visible(std::string_view name) const { return findShown(name) != nullptr; }

    // Kept as text because openWar pushes the same record a second time; join must therefore have
    // run for the guild to stay the same through the opening.
    std::string guildRecord_;
    PlayerData& player = PlayerData::get();
    GuildWarData& war = GuildWarData::get();
};

// Message text for the participants: the test player and one other. It is meant for tests where
// only being registered matters; those that count attacks, stars or levels write their own list.
constexpr char kRegistered[] = R"(memberlist { uid: "1000001" } memberlist { uid: "2" })";

// The two marks exclude each other: a plain member sees the stamp that the guild is registered,
// the leader sees the cancel button in its stead. The list button and the line telling the player
// to get ready appear for both.
TEST_F(GuildWarScreensTest, RegistrationShowsAMemberTheStampAndAnOfficerTheCancel) {
    struct Case {
        int position;
        bool stamp, cancel;
    };
    for (const Case each : {Case{GuildInfo::kMember, true, false}, Case{GuildInfo::kLeader, false, true}}) {
        join(each.position);
        arriveAt("2018-2-2 12:00:00");
        openWar(kRegistered);
        EXPECT_EQ(textOf("Text_start_time"), "报名阶段");
        EXPECT_EQ(visible("Sprite_119"), each.stamp) << each.position;
        EXPECT_EQ(visible("Button_quit"), each.cancel) << each.position;
        EXPECT_TRUE(visible("Button_list"));
        EXPECT_FALSE(visible("Button_join"));
        EXPECT_TRUE(shows("您处在参赛列表中，请做好战斗准备"));
        screenshot("guildwar_registration");
        // Both positions run within one test, so the screen is closed and settled before the next
        // pass opens it again; otherwise the lookups by name could find nodes of the earlier
        // screen.
        pressBack();
        settle();
    }
}

// The exchange shop asks for the expedition's offers as it opens; the war's button only opens it.
TEST_F(GuildWarScreensTest, TheShopButtonOpensThePrestigeShop) {
    Opened<route::CurrencyShop> shops;
    join(GuildInfo::kMember);
    arriveAt("2018-2-2 12:00:00");
    openWar(kRegistered);
    // Opening the war sends requests of its own. They are dropped here so that the checks below
    // see only what the tap on the shop button sends.
    server.clearSent();
    tap("Button_shop");
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops.back().page, 2);
    EXPECT_TRUE(server.sent<pb::DceRandomShopReqItemList>().empty());
    EXPECT_TRUE(server.sent<pb::DceRandomShopReqRefreshCount>().empty());
}

// A round begins at 23:00 on the evening before its battle, the first one on 3 January. On 15
// January at 23:30 twelve evenings have followed that one, so the screen names round 13.
TEST_F(GuildWarScreensTest, TheQualifierNamesItsRoundAndOpponent) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 23:30:00");
    openWar(kRegistered);
    EXPECT_EQ(textOf("Text_start_time"), "第13轮");
    EXPECT_EQ(textOf("Text_war_info_1"), "比赛准备中...");

    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "20001" guildname: "北海" region: 3 })");
    // The opponent's line is put together from the region number and the guild's name, so region 3
    // and 北海 give [3区]北海.
    EXPECT_EQ(textOf("Text_war_info_2"), "本轮比赛对手：[3区]北海");
    for (const char* line : {"Text_war_info_1", "Text_war_info_2"}) {
        const TextEffects& effects = dynamic_cast<const Label&>(*findShown(line)).getEffects();
        EXPECT_GT(effects.outlineWidth, 0) << line;
        EXPECT_EQ(effects.outlineColor, palette::black) << line;
    }
    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "20001" guildname: "北海" region: 3 })");
    // The model is changed behind the screen's back to get an answer that has arrived but carries
    // no guild. No message announces such a change, so the update event is posted by hand; the
    // screen then reads the model again and words the round as a bye, 轮空.
    war._pkgGuildWarEnemyData.clear_guilddata();
    postEvent(event::GuildWarView{event::GuildWarView::Kind::EnemyData_update});
    EXPECT_EQ(textOf("Text_war_info_2"), "本轮比赛对手：轮空");

    // An opponent whose id names no guild is a bye too, though the fields it lacks are kept from the last one.
    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "20001" guildname: "北海" region: 3 })");
    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "0" })");
    EXPECT_EQ(textOf("Text_war_info_2"), "本轮比赛对手：轮空");
}

// Even the leader gets neither the enter nor the join button once the qualifier runs without the
// guild. Text_249 is checked as well because it carries the call to get ready when the guild is
// registered, and it must not stay on beside the notice.
TEST_F(GuildWarScreensTest, AGuildThatDidNotRegisterSeesTheQualifierFromOutside) {
    join(GuildInfo::kLeader);
    arriveAt("2018-1-15 12:00:00");
    openWar("");
    EXPECT_TRUE(visible("Text_cant_join"));
    EXPECT_FALSE(visible("Button_enter"));
    EXPECT_FALSE(visible("Button_join"));
    EXPECT_EQ(textOf("Text_249"), "");
}

// Ahead of the first season the panel only announces it: nothing can be registered, entered or cancelled yet.
TEST_F(GuildWarScreensTest, BeforeTheFirstSeasonThePanelAnnouncesItsOpening) {
    join(GuildInfo::kLeader);
    arriveAt("2017-9-20 12:00:00");
    openWar("");
    // FREE stands for the time before the first season here and, in the bracket's table of cases
    // further down, for the day after a final. The stage alone therefore does not tell the two
    // apart.
    ASSERT_EQ(war._curStage, WARSTEP::FREE);
    EXPECT_TRUE(visible("Panel_1"));
    EXPECT_EQ(textOf("Text_war_info_1"), "第1赛季军团战将于10月1日开启");
    EXPECT_EQ(textOf("Text_war_info_2"), "请做好准备！");
    for (const char* name : {"Button_join", "Button_quit", "Button_enter", "Button_list", "Panel_team", "Panel_like"})
        EXPECT_FALSE(visible(name)) << name;
}

// The participants come after the screen has laid the qualifier out as for a guild that did not register.
TEST_F(GuildWarScreensTest, ParticipantsArrivingLateTakeBackTheNoticeOfNoRegistration) {
    struct Case {
        const char* time;
        bool enter;
    };
    // One case falls into the battle hours and one into the award hour after them. In both the
    // notice has to give way to the call to get ready, but the enter button may return only while
    // the battle runs.
    for (const Case each : {Case{"2018-1-15 12:00:00", true}, Case{"2018-1-16 22:30:00", false}}) {
        join(GuildInfo::kDeputy);
        arriveAt(each.time);
        openWar("");
        ASSERT_TRUE(visible("Text_cant_join")) << each.time;
        server.push<pb::DseGuildBattleMemberData>(kRegistered);
        settle();
        EXPECT_FALSE(visible("Text_cant_join")) << each.time;
        EXPECT_EQ(visible("Button_enter"), each.enter) << each.time;
        EXPECT_EQ(textOf("Text_249"), "您处在参赛列表中，请做好战斗准备") << each.time;
        pressBack();
        settle();
    }
}

// The leader registers and keeps the screen open into the qualifier, before the participants are asked for again.
TEST_F(GuildWarScreensTest, AGuildThatJustRegisteredEntersTheQualifierAsRegistered) {
    join(GuildInfo::kLeader);
    arriveAt("2018-1-3 22:59:40");
    openWar("");
    // The guild's members come with their names and power, while the answer to the registration
    // lists bare uids. Both uids occur in the member list, and the model then counts two
    // participants.
    server.push<pb::DseGuildMemberList>(R"(memberlist { uid: "1000001" name: "本人" power: 900 level: 50 }
                                            memberlist { uid: "2" name: "二副" power: 800 level: 45 })");
    server.push<pb::DseGuildBattleApply>(R"(memberlist: "1000001" memberlist: "2")");
    settle();
    ASSERT_EQ(war._curStage, WARSTEP::JOIN);
    ASSERT_EQ(war.getJoinCnt(), 2);

    // From 22:59:40, the three seconds of openWar and these twenty lead to 23:00:03 at least, past
    // the end of registration at 23:00. No new list of participants is pushed on the way, so the
    // screen must take the registration from the model.
    advance(20);
    ASSERT_EQ(war._curStage, WARSTEP::PICKUP);
    EXPECT_FALSE(visible("Text_cant_join"));
    EXPECT_TRUE(visible("Button_enter"));
    EXPECT_EQ(textOf("Text_249"), "您处在参赛列表中，请做好战斗准备");
}

// What the server said of an opponent while the guilds registered names none for the first round: until the round's
// own answer comes the opponent is unknown, not a bye.
TEST_F(GuildWarScreensTest, TheFirstRoundWaitsForItsOwnOpponentRatherThanShowingABye) {
    join(GuildInfo::kLeader);
    arriveAt("2018-1-3 22:59:40");
    openWar(kRegistered);
    // openWar pushes no opponent while registration lasts, so the early answer is given here. It
    // has to be in the model before the stage changes, or the test would not show that it is
    // disregarded afterwards.
    server.push<pb::DseGuildBattleEnemyData>("");
    ASSERT_EQ(war._curStage, WARSTEP::JOIN);

    advance(21);
    ASSERT_EQ(war._curStage, WARSTEP::PICKUP);
    EXPECT_EQ(textOf("Text_war_info_1"), "比赛准备中...");
    // An empty line means that the opponent is not known yet; a bye would read 轮空. The answer
    // pushed next is the round's own and fills the line.
    EXPECT_EQ(textOf("Text_war_info_2"), "");
    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "20001" guildname: "北海" region: 3 })");
    EXPECT_EQ(textOf("Text_war_info_2"), "本轮比赛对手：[3区]北海");
}

// The client's clock is rounded to the second: as it reads the first round's start the server may still count the
// last second of registration and name no opponent, so the opponent is asked for a moment later.
TEST_F(GuildWarScreensTest, TheFirstRoundsOpponentIsAskedForOnceTheRoundHasSurelyBegun) {
    join(GuildInfo::kLeader);
    arriveAt("2018-1-3 22:59:40");
    openWar(kRegistered);
    server.clearSent();
    // Steps of a tenth stop the loop within a tenth of a second after the stage changes, which the
    // delays measured below depend on. Fewer than twenty seconds remain, so the limit of 300
    // steps, thirty seconds, is reached only if the stage does not change, and then the assertion
    // after the loop fails.
    for (int tenth = 0; tenth < 300 && war._curStage == WARSTEP::JOIN; ++tenth) advance(0.1);
    ASSERT_EQ(war._curStage, WARSTEP::PICKUP);

    // The request has to fall between 0.8 and 1.2 seconds after the loop stopped. The first check
    // catches one that is sent too early, the second one that is left out or sent twice.
    advance(0.8);
    EXPECT_TRUE(server.sent<pb::DceGuildBattleEnemyData>().empty());
    advance(0.4);
    EXPECT_EQ(server.sent<pb::DceGuildBattleEnemyData>().size(), 1U);
}

// The deployment notice is on offer from the qualifier's first second, also to a screen that was open through it.
TEST_F(GuildWarScreensTest, TheDeploymentButtonComesWithTheQualifiersFirstSecond) {
    join(GuildInfo::kLeader);
    arriveAt("2018-1-3 22:59:40");
    openWar(kRegistered);
    EXPECT_FALSE(visible("Button_deploy"));
    for (int tenth = 0; tenth < 300 && war._curStage == WARSTEP::JOIN; ++tenth) advance(0.1);
    ASSERT_EQ(war._curStage, WARSTEP::PICKUP);
    // Nothing is advanced or settled between the change of stage and this check, so the button has
    // to appear together with the change and not with some later refresh.
    EXPECT_TRUE(visible("Button_deploy"));
}

// The calendar shows the next season as soon as the final is over, but the deployment notice stays on offer for the
// hour after it, until the worship begins.
TEST_F(GuildWarScreensTest, TheDeploymentButtonStaysForTheHourAfterTheFinal) {
    // Each moment is the time at which the screen is opened, and the check comes at least three
    // seconds later, after the waits in openWar. The last moment with the button is therefore set
    // ten seconds ahead of midnight, so that the check still falls before it.
    const struct {
        const char* at;
        bool offered;
    } moments[] = {{"2018-1-21 22:30:00", true},
                   {"2018-1-21 23:00:05", true},
                   {"2018-1-21 23:59:50", true},
                   {"2018-1-22 00:00:05", false},
                   {"2018-1-25 12:00:00", false}};
    join(GuildInfo::kLeader);
    for (const auto& moment : moments) {
        arriveAt(moment.at);
        openWar(kRegistered);
        EXPECT_EQ(visible("Button_deploy"), moment.offered) << moment.at;
        pressBack();
        settle();
    }
}

// In the worship after the final the champion's rays spin steadily round, a turn in each two and a half seconds.
TEST_F(GuildWarScreensTest, TheChampionsRaysTurnOnceInTwoAndAHalfSeconds) {
    join(GuildInfo::kLeader);
    arriveAt("2018-1-25 12:00:00");
    openWar(kRegistered);
    ASSERT_TRUE(visible("Panel_like"));
    const Node* rays = findShown("mbquanguang2");
    ASSERT_NE(rays, nullptr);
    const float before = rays->getRotation();
    // Half a second is a fifth of the two and a half seconds for a turn, so the rays should move
    // on by 360 / 5 = 72 degrees.
    advance(0.5);
    // Adding 360 before taking the remainder keeps the difference positive if the angle wraps in
    // between: from 350 to 62 is -288, which becomes 72. The tolerance of one degree leaves room
    // for the length of the frames.
    EXPECT_NEAR(std::fmod(rays->getRotation() - before + 360, 360), 72, 1);
}

// Opened again in the round's first moment, the screen waits for that same later ask rather than one of its own.
TEST_F(GuildWarScreensTest, OpeningInTheFirstRoundsFirstMomentWaitsForTheLaterAsk) {
    join(GuildInfo::kLeader);
    arriveAt("2018-1-3 22:59:40");
    openWar(kRegistered);
    // The screen is closed while registration still runs. The loop below then shows that the war's
    // stage moves on without it.
    pressBack();
    settle();
    for (int tenth = 0; tenth < 300 && war._curStage == WARSTEP::JOIN; ++tenth) advance(0.1);
    ASSERT_EQ(war._curStage, WARSTEP::PICKUP);
    server.clearSent();

    war.openView();
    // After 0.5 seconds an opponent asked for by the opening itself would already show. After 1.2
    // seconds in all exactly one request must be there, so the reopened screen neither replaces
    // the later one nor adds to it.
    advance(0.5);
    EXPECT_TRUE(server.sent<pb::DceGuildBattleEnemyData>().empty());
    advance(0.7);
    EXPECT_EQ(server.sent<pb::DceGuildBattleEnemyData>().size(), 1U);
}

// The screen stays open while the day's match ends; the leader's cancel stays on through the qualifier, and refuses.
TEST_F(GuildWarScreensTest, TheEnterButtonGoesWithTheMatchAndTheCancelOnlyRefuses) {
    FakePrompts& prompts = FakePrompts::install();
    join(GuildInfo::kLeader);
    arriveAt("2018-1-15 21:58:00");
    openWar(kRegistered);
    // The stage names the part of the season and the step the part of the day. The enter button
    // follows the step: it is there in BATTLE and gone in AWARD, while the stage stays the same.
    ASSERT_EQ(war._curStep, WARSTEP::BATTLE);
    ASSERT_TRUE(visible("Button_enter"));
    server.clearSent();
    tap("Button_quit");
    EXPECT_EQ(prompts.lastToast(), "报名已经截止");
    EXPECT_EQ(prompts.dialogText(), "");
    // The refusal is decided on the client: there is a toast, no dialog to confirm and no message
    // to the server.
    EXPECT_TRUE(server.sentNames().empty());

    // The clock crosses 22:00, the end of the battle, with the screen still open, so the same
    // screen has to change its panel instead of being built anew.
    arriveAt("2018-1-15 22:00:30");
    settle();
    ASSERT_EQ(war._curStep, WARSTEP::AWARD);
    EXPECT_TRUE(visible("Panel_3"));
    EXPECT_TRUE(visible("Button_check"));
    EXPECT_FALSE(visible("Button_enter"));
    EXPECT_TRUE(visible("Button_quit"));
}

// The bracket's slots come after the screen has laid out the day's round.
TEST_F(GuildWarScreensTest, TheReportsOfTheGuildsRoundComeWithTheBracketsSlots) {
    join(GuildInfo::kLeader);
    arriveAt("2018-1-18 12:00:00");
    openWar(kRegistered);
    ASSERT_EQ(war._curStage, WARSTEP::UPGRADE);
    ASSERT_FALSE(visible("Button_report"));
    std::string slots = R"(guildlist: "10001")";
    // The own guild takes the first of the sixteen slots and the rest get made-up ids. The report
    // button depends on the player's guild being in the bracket, so it can appear only once this
    // answer is in.
    for (int slot = 2; slot <= 16; ++slot) slots += fmt::format(R"( guildlist: "g{}")", slot);
    server.push<pb::DseGuildBattlePlayoffData>(slots);
    settle();
    EXPECT_TRUE(visible("Button_report"));
}

TEST_F(GuildWarScreensTest, TheDaysResultWordsAChangeOfScoreBeyondTheRangeOfAScore) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-16 22:30:00");
    openWar(kRegistered);
    ASSERT_TRUE(visible("Panel_3"));
    // The scores lie at both ends of the 32-bit range. The change is -2147483648 - 2147483647 =
    // -4294967295, which needs a wider type than the scores themselves; worked out in 32 bits, the
    // arrow would show a wrong number.
    server.push<pb::DseGuildBattleData>("enable: 1 guildscore: -2147483648 oldguildscore: 2147483647");
    settle();
    EXPECT_NE(textOf("Text_end_points_1").find("-2147483648  ↓4294967295"), std::string::npos)
        << textOf("Text_end_points_1");
}

TEST_F(GuildWarScreensTest, TheDaysResultCountsAByeAsAWin) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-16 22:30:00");
    openWar(kRegistered);
    ASSERT_TRUE(visible("Panel_3"));
    // The own guild has two stars. Against an opponent with five that is a loss, while an opponent
    // with guild id 0 is a bye and counts as a win whatever the stars are.
    server.push<pb::DseGuildBattleData>(R"(enable: 1 guilddata { guildid: "10001" star: 2 })");
    struct Case {
        const char* enemy;
        bool won;
    };
    for (const Case each : {Case{R"(guilddata { guildid: "20001" star: 5 })", false},
                            Case{R"(guilddata { guildid: "0" })", true}, Case{"", true}}) {
        server.push<pb::DseGuildBattleEnemyData>(each.enemy);
        settle();
        // The names of the two nodes run against the result as it is checked here: Sprite_lose is
        // shown for a win and Sprite_win when the day was not won. Go by these expectations and
        // not by the names when changing the result panel.
        EXPECT_EQ(visible("Sprite_lose"), each.won) << each.enemy;
        EXPECT_EQ(visible("Sprite_win"), !each.won) << each.enemy;
    }
}

// A season of the server's own dates, of two qualifier days: in the award hour of the second the opponent is gone,
// and the stars decide.
TEST_F(GuildWarScreensTest, OnTheLastQualifierDayOfAShortSeasonNoOpponentIsNoWin) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 22:30:00");
    openWar(R"(memberlist { uid: "1000001" star: 3 } memberlist { uid: "2" })");
    // The dates are days since the epoch, and 17532 is 1 January 2018. Registration on 17544 is
    // thus 13 January, the qualifier runs on 14 and 15 January and the final rounds from 16 to 19
    // January. The 15th, round 12 in the usual calendar, becomes the second and last qualifier
    // day.
    server.push<pb::DseGuildBattleData>(R"(enable: 1 guilddata { guildid: "10001" star: 1 } applystartdate: 17544
                                            applyendate: 17544 regularstartdate: 17545 regularenddate: 17546
                                            playoffstartdate: 17547 playoffenddate: 17550)");
    server.push<pb::DseGuildBattleEnemyData>("");
    settle();
    ASSERT_EQ(war._pickupDay, 2);
    ASSERT_TRUE(visible("Panel_3"));
    EXPECT_FALSE(visible("Sprite_lose"));
    // Sprite_win stands for a day that was not won, as in the test of the bye before this one, so
    // the same lack of an opponent has the opposite outcome here.
    EXPECT_TRUE(visible("Sprite_win"));
}

TEST_F(GuildWarScreensTest, TheMapCountsBoughtAttacksOnlyOfMembersWhoHaveATotal) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 12:00:00");
    openWar(R"(memberlist { uid: "1000001" attacktimes: 2 allattacktimes: 4 }
               memberlist { uid: "2" attacktimes: 1 } memberlist { uid: "3" attacktimes: 2 allattacktimes: 2 })");
    server.push<pb::DseGuildBattleData>(R"(enable: 1 guilddata { guildid: "10001" guildname: "深蓝" region: 1 })");
    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "20001" guildname: "北海" region: 3 }
                                                enemylist { uid: "9" star: 3 } enemylist { uid: "8" star: 1 })");
    openScreen<GuildWar_PlayerBattle>().UpdateList();
    settle();
    // A little more than a second is advanced so that the countdown has ticked at least once
    // before its text is read.
    advance(1.1);
    // The attacks of the three members add up to 2 + 1 + 2 = 5. Each member has two free ones,
    // which makes 6, and the total of 4 of the first adds two bought ones. The member without a
    // total must count as none bought; taking 0 - 2 would wrongly lower the sum.
    EXPECT_EQ(textOf("Text_points_progress_1"), "5/(6+2)");
    // Two opponents with two free attacks each make 4, and the bracketed form is dropped because
    // none were bought.
    EXPECT_EQ(textOf("Text_points_progress_2"), "0/4");
    // The own side's points are the stars taken from the opponents, 3 + 1.
    EXPECT_EQ(textOf("Text_points_1"), "4");
    // rfind with position 0 tests how the text begins. The time that follows depends on the clock
    // and is left out of the comparison.
    EXPECT_EQ(textOf("Text_finish_time").rfind("距离本轮军团战结束：", 0), 0u);
    const Node* defender = findShown("Text_player_name");
    ASSERT_TRUE(defender);
    const TextEffects& effects = dynamic_cast<const Label&>(*defender).getEffects();
    EXPECT_GT(effects.outlineWidth, 0);
    EXPECT_EQ(effects.outlineColor, (Color{50, 50, 50}));
    EXPECT_EQ(effects.shadowColor, (Color{0, 0, 0, 150}));
    EXPECT_EQ(effects.shadowOffset, (Vec2{2, -2}));
    screenshot("guildwar_map");

    // The next round's opponent is nobody: its title is empty, and its banner opens no card.
    EXPECT_FALSE(textOf("Text_agname_2").empty());
    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "0" })");
    settle();
    EXPECT_EQ(textOf("Text_agname_2"), "");
    tap("ag_logo_2");
    EXPECT_EQ(findShown("Text_ag_name"), nullptr);
}

// However many attacks a large guild has bought, each side's count of attacks stands on one line beside its bar, on
// the narrowest window and the usual one.
TEST_F(GuildWarScreensTest, TheAttacksOfAGuildThatBoughtManyFitTheirLine) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 12:00:00");
    std::string own = R"(memberlist { uid: "1000001" attacktimes: 6 allattacktimes: 6 })";
    std::string enemies;
    // With the player there are 30 own members and 29 opponents, each with six attacks of which
    // four are bought. That gives 180/(60+120) and 174/(58+116), the long captions whose width is
    // at issue. The opponents' uids are shifted by 100 so that they do not coincide with those of
    // the own side.
    for (int member = 2; member <= 30; ++member) {
        own += fmt::format(R"( memberlist {{ uid: "{}" attacktimes: 6 allattacktimes: 6 }})", member);
        enemies += fmt::format(R"( enemylist {{ uid: "{}" star: 3 attacktimes: 6 allattacktimes: 6 }})", member + 100);
    }
    openWar(own);
    server.push<pb::DseGuildBattleData>(R"(enable: 1 guilddata { guildid: "10001" guildname: "深蓝" region: 1 })");
    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "20001" guildname: "北海" region: 3 })" + enemies);
    for (const float width : {960.f, 1136.f}) {
        // The window's size is set before the map is opened, so the screen is laid out for that
        // width from the start; for the same reason the map is closed at the end of each pass.
        Director::get().setWinSize({width, 640});
        GuildWar_PlayerBattle& map = openScreen<GuildWar_PlayerBattle>();
        map.UpdateList();
        settle();
        advance(1.1);
        for (const char* side : {"1", "2"}) {
            const auto* attacks = dynamic_cast<const Label*>(findShown(fmt::format("Text_points_progress_{}", side)));
            ASSERT_TRUE(attacks) << width;
            // One operand is made a std::string so that the texts are compared; two plain
            // character pointers would be compared by address.
            EXPECT_EQ(attacks->getString(), side == std::string("1") ? "180/(60+120)" : "174/(58+116)") << width;
            EXPECT_EQ(attacks->getLineCount(), 1) << width << " " << side;
            const Rect box = attacks->getWorldBox();
            const Rect bar = findShown(fmt::format("LoadingBar_{}", side))->getWorldBox();
            // Each caption may stand on either side of its bar but must not reach into it. The
            // check after this one keeps it at least 32 units away from the middle of the window.
            EXPECT_TRUE(box.right() <= bar.x || box.x >= bar.right()) << width << " " << side;
            // Clear of the middle of the header, where the two sides meet.
            EXPECT_TRUE(box.right() <= width / 2 - 32 || box.x >= width / 2 + 32) << width << " " << side;
        }
        screenshot(fmt::format("guildwar_map_attacks_{}", width));
        map.closeView();
        settle();
    }
}

TEST_F(GuildWarScreensTest, TheMapCountsATotalOfAttacksAtTheEndOfItsRangeAsNoneBought) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 12:00:00");
    // Taking the two free attacks from a total of -2147483648 would leave the 32-bit range. Such a
    // total must count as no purchase, which leaves the plain 2/2 for a single member.
    openWar(R"(memberlist { uid: "1000001" attacktimes: 2 allattacktimes: -2147483648 })");
    server.push<pb::DseGuildBattleData>(R"(enable: 1 guilddata { guildid: "10001" guildname: "深蓝" region: 1 })");
    openScreen<GuildWar_PlayerBattle>().UpdateList();
    settle();
    advance(1.1);
    EXPECT_EQ(textOf("Text_points_progress_1"), "2/2");
}

TEST_F(GuildWarScreensTest, AnAttackBeyondABestAtTheEndOfItsRangeFliesTheMostStars) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 12:00:00");
    openWar(kRegistered);
    openScreen<GuildWar_PlayerBattle>().UpdateList();
    settle();
    const Node* fix = findShown("Panel_Fix");
    ASSERT_TRUE(fix);
    // The flying stars are added as children of this panel, so the number of children before and
    // after the event tells how many were launched.
    const std::size_t before = fix->getChildren().size();
    // The gain is the new stars less the earlier best. From the lowest to the highest int that
    // difference overflows an int, yet the screen has to arrive at three stars, neither none nor a
    // huge number.
    postEvent(event::GuildWarOpt{.type = event::GuildWarOpt::Type::War_attack_update_delayEnd,
                                 .starTemp = std::numeric_limits<int>::max(),
                                 .starLast = std::numeric_limits<int>::min()});
    advance(.3);
    EXPECT_EQ(fix->getChildren().size(), before + 3);
}

// The map marks the button of the side that it opens on; each ship stands above its place on the sea, and the arrows
// of a node's popup scroll the sea by that place so that it comes into view.
TEST_F(GuildWarScreensTest, TheMapMarksItsSideAndScrollsByThePlacesOfItsShips) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 12:00:00");
    openWar(R"(memberlist { uid: "1000001" name: "本人" level: 50 power: 900 }
               memberlist { uid: "2" name: "队友" level: 40 power: 800 })");
    for (const bool own : {false, true}) {
        // The tag is read as the map opens: false shows the opponents' side and marks it with
        // Panel_36, true the own side with Panel_37. The map is closed after the first pass only,
        // because the rest of the test needs the one that shows the own ships.
        war._batTag = own;
        GuildWar_PlayerBattle& map = openScreen<GuildWar_PlayerBattle>();
        map.UpdateList();
        settle();
        EXPECT_EQ(visible("Panel_36"), !own) << own;
        EXPECT_EQ(visible("Panel_37"), own) << own;
        if (!own) map.closeView();
        settle();
    }
    screenshot("guildwar_map_own_side");

    auto& sea = dynamic_cast<ScrollView&>(*findShown("Panel_2")->getChildren().front());
    // The ship's centre is turned into the coordinates of the scrolled container, so the result is
    // its place on the sea and does not change with the scroll position.
    const auto shipOf = [&](const char* name) {
        return sea.getContainer().convertToNodeSpace(inRow(name, "Node_1")->getWorldBox().center());
    };
    EXPECT_NEAR(shipOf("本人 50级").x, 192, 1);
    EXPECT_NEAR(shipOf("队友 40级").x, 318, 1);

    // The second place lies 318 across: 13 per cent of the way, less seven tenths of its distance to 20.
    postEvent(event::GuildWarOpt{.type = event::GuildWarOpt::Type::BattlePos_update, .targetUid = "2"});
    advance(1);
    // 318 / 2448 is 12.99 per cent. The distance to 20 is 7.01, and seven tenths of it are 4.91,
    // so the sea must be scrolled by about 8.08 per cent of its room. The offset starts at its
    // maximum and falls as the view moves across, hence the subtraction.
    const float p = 318.f / 2448 * 100;
    const float room = sea.getMaxOffset().x - sea.getMinOffset().x;
    EXPECT_NEAR(sea.getContentOffset().x, sea.getMaxOffset().x - room * (p - .7f * (20 - p)) / 100, 1);
}

// The countdown stands over the sea, and any ship may scroll beneath it: the stars of the highest places stay below.
TEST_F(GuildWarScreensTest, TheStarsOfTheHighestShipsStayBelowTheCountdown) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 12:00:00");
    std::string members;
    // Each member gets a name and a level of its own, so that the caption, n1 41级 for the first,
    // finds exactly one ship. Every member has three stars, so there is a star to measure on each
    // ship.
    for (int place = 1; place <= 7; ++place)
        members += fmt::format(R"(memberlist {{ uid: "{0}" name: "n{0}" level: {1} power: {2} star: 3 }})", place,
                               40 + place, 900 - place);
    openWar(members);
    openScreen<GuildWar_PlayerBattle>().UpdateList();
    tap("Button_switch_1");
    settle();
    // The y of a world box is its lower edge, since y grows upwards. A star is clear of the
    // countdown when its top is no higher than this value.
    const float countdownBottom = findShown("Text_finish_time")->getWorldBox().y;
    for (int place = 1; place <= 7; ++place) {
        const Node* star = inRow(fmt::format("n{} {}级", place, 40 + place), "icon_player_star_1_2");
        ASSERT_NE(star, nullptr) << place;
        EXPECT_LE(star->getWorldBox().top(), countdownBottom) << place;
    }
}

TEST_F(GuildWarScreensTest, ABoughtAttackShowsOnTheOwnNodeWithoutFreshParticipants) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 12:00:00");
    openWar(R"(memberlist { uid: "1000001" name: "本人" level: 50 attacktimes: 0 allattacktimes: 2 }
               memberlist { uid: "2" name: "队友" level: 40 attacktimes: 0 allattacktimes: 2 })");
    war._batTag = true;
    openScreen<GuildWar_PlayerBattle>().UpdateList();
    settle();
    // Reads three marks of a member's node: the third slot, then the first and the second attack
    // left. inRow also returns icons that are hidden, so the flag of each icon is read instead of
    // testing whether it was found.
    const auto marks = [this](const char* name) {
        std::vector<bool> shown;
        for (const char* mark : {"icon_player_atk_2_3", "icon_player_atk_1_1", "icon_player_atk_1_2"})
            shown.push_back(inRow(name, mark)->isVisible());
        return shown;
    };
    ASSERT_EQ(marks("本人 50级"), (std::vector{false, false, false}));

    // Both free attacks used; the purchase adds a third slot and one attack left.
    server.push<pb::DseGuildBattleData>("enable: 1 attacktimes: 0");
    // Code 0 reports that the purchase went through. No new list of participants follows, so the
    // own node must be brought up to date from the model, and the team-mate's node must stay as it
    // was.
    server.push<pb::DseGuildBattleBuy>("res: 0");
    settle();
    EXPECT_EQ(marks("本人 50级"), (std::vector{true, true, false}));
    EXPECT_EQ(marks("队友 40级"), (std::vector{false, false, false}));
}

TEST_F(GuildWarScreensTest, BeforeTheFinalTheMapCountsDownToTheFinalAndNotToTheNextSeason) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-21 9:00:00");
    openWar(kRegistered);
    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "20001" guildname: "北海" region: 3 })");
    // Day 4 of the final rounds is the day of the final, and at 9:00 its battle is still an hour
    // off. The countdown must name the next round then, and the next season's registration only
    // once the battle is over.
    ASSERT_EQ(war._upgradeDay, 4);
    war._batTag = false;
    postEvent(event::GuildWarView{event::GuildWarView::Kind::updgrade_enterBattle});
    settle();
    advance(1.1);
    EXPECT_EQ(textOf("Text_finish_time").rfind("距离下轮军团战开启：", 0), 0u);

    arriveAt("2018-1-21 22:30:00");
    advance(1.1);
    EXPECT_EQ(textOf("Text_finish_time").rfind("距离下期军团战报名：", 0), 0u);
}

TEST_F(GuildWarScreensTest, ReportsAreNewestFirstAndOnlyTheTwentyNewestReplay) {
    const std::int64_t now = Time::getTime();
    for (int i = 0; i < 25; ++i) {
        pb::GuildBattleRecord& record = war._BattleRecord.emplace_back();
        // The records with i from 0 to 21 are attacks and the last three are defences. The time
        // rises with i, so the last ones added are the newest and the function has to reverse
        // their order.
        record.set_type(i >= 22 ? 2 : 1);
        record.set_time(static_cast<std::int32_t>(now - 1000 + i));
        for (const char* param : {"本人", "1", "北海", "", "2", "1", "1"}) record.add_param(param);
    }
    war._BattleRecord.emplace_back().set_type(3);
    war._BattleRecord.back().set_time(static_cast<std::int32_t>(now - 5000));

    const std::vector<GuildWarReport> attacks = GuildWar_BattleLog::reportsOf(1);
    ASSERT_EQ(attacks.size(), 22u);
    // The limit of twenty runs over attacks and defences together. The twenty newest are i = 5 to
    // 24; three of them are defences, which leaves 17 attacks that can be replayed and five that
    // cannot. A limit for each list would give 20 here.
    EXPECT_EQ(std::ranges::count_if(attacks, [](const GuildWarReport& r) { return r._replay; }), 17);
    EXPECT_GT(attacks.front().record.time(), attacks.back().record.time());
    const std::vector<GuildWarReport> defences = GuildWar_BattleLog::reportsOf(2);
    EXPECT_EQ(defences.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(defences, [](const GuildWarReport& r) { return r._replay && r._star == 0; }));

    openScreen<GuildWar_BattleLog>();
    server.push<pb::DseGuildBattleRecordList>("");
    // The records counted above are replaced by a single one, so the lookups by name can only meet
    // this report. The event is posted by hand because the model was changed without a message.
    war._BattleRecord.clear();
    pb::GuildBattleRecord& own = war._BattleRecord.emplace_back();
    own.set_type(1);
    // 5400 seconds are one hour and thirty minutes, which the report words as 1时30分之前.
    own.set_time(static_cast<std::int32_t>(now - 5400));
    for (const char* param : {"本人", "2", "北海", "", "0", "0", "0"}) own.add_param(param);
    postEvent(event::GuildWarView{event::GuildWarView::Kind::update_battleRecord});
    settle();
    EXPECT_EQ(textOf("text2"), "您对2区[北海]军团守卫军发起了攻击，未能突破防线，一无所获。");
    EXPECT_EQ(textOf("text1_time"), "1时30分之前");
    EXPECT_TRUE(visible("Image_1"));
    screenshot("guildwar_reports");
}

TEST_F(GuildWarScreensTest, AReportIsReplayedUnlessItsCodeIsAbove0) {
    const Heard<event::Battle_GuildWar> battles;
    openScreen<GuildWar_BattleLog>();
    server.push<pb::DseBattleReply>("res: 1");
    server.push<pb::DseMailBattleReply>("res: 1");
    EXPECT_TRUE(battles.empty());
    for (const char* played : {"res: 0", "res: -1"}) {
        // A report may be answered by either of two messages, and both must follow the same rule.
        // The two codes played through both give four battles, and the answer without a code after
        // the loop makes the fifth.
        server.push<pb::DseBattleReply>(played);
        server.push<pb::DseMailBattleReply>(played);
    }
    server.push<pb::DseMailBattleReply>("");
    EXPECT_EQ(battles.size(), 5u);
}

TEST_F(GuildWarScreensTest, AfterTheFinalTheGuildRankingFollowsTheBracket) {
    // The guild "g5" is the player's, so that the own rank can be read from the bracket too.
    server.push<pb::DseGuildData>(R"(id: "g5" pos: 1)");
    arriveAt("2018-1-22 12:00:00");
    pb::DseGuildBattlePlayoffData& bracket = war._pkgBattlePlayoff;
    for (int slot = 1; slot <= 16; ++slot) bracket.add_guildlist(fmt::format("g{}", slot));
    // The odd slot wins each match, up to the final, which the even one takes.
    std::vector<std::string> slots(bracket.guildlist().begin(), bracket.guildlist().end());
    for (int match = 1; match <= 15; ++match) {
        // Match m is played between slots[2m - 2] and slots[2m - 1], and its winner is appended
        // for the next round. The first round leaves g1, g3, g5 and so on to g15, the second g1,
        // g5, g9 and g13, the semi-finals g1 and g9. In the final, match 15, the index is 29
        // instead of 28, so g9 wins.
        const std::string winner = slots[2 * match - (match == 15 ? 1 : 2)];
        bracket.add_guildresultlist()->set_winner(winner);
        slots.push_back(winner);
    }
    war._curTmpIdx = 5;
    pb::DseGuildRankList answer;
    answer.set_rank(7);
    // The answer has the guilds out of order and mixed with two that are not in the bracket.
    // Sorted by how far they came, the champion g9 is followed by g1, g5, g3 and g2, and then x1
    // and x2 keep the order of the answer.
    for (const char* id : {"x1", "g2", "g1", "g9", "g5", "g3", "x2"}) answer.add_guildlist()->set_guildid(id);

    // The event carries only a pointer to the answer, so the answer has to outlive the call.
    const GuildWar_Rank::Parsed parsed =
        GuildWar_Rank::getParseData({.type = event::GuildWarOpt::Type::update_RankUI, .guilds = &answer});
    std::vector<std::string> order;
    for (const GuildRankEntry& entry : parsed.guilds) order.push_back(entry.guild.guildid());
    EXPECT_EQ(order, (std::vector<std::string>{"g9", "g1", "g5", "g3", "g2", "x1", "x2"}));
    // The answer gives rank 7, but g5 reached the last four, and the bracket takes precedence over
    // the server's number.
    EXPECT_EQ(parsed.ownRank, "当前排名4强");
    EXPECT_EQ(parsed.guilds[4].rankSeason, 5);
}

TEST_F(GuildWarScreensTest, TheScheduleDatesTheMatchingToTheEveAndCountsToTheBattle) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 23:30:00");
    server.push<pb::DseGuildBattleMemberData>(kRegistered);
    struct Case {
        const char* enemy;  ///< null: none has arrived yet
        const char* line2;
        const char* desc;
    };
    // The order of the cases matters: the first needs a model that has received no opponent, and
    // each answer stays in the model for the next pass.
    for (const Case each : {Case{nullptr, "", "请做好比赛准备"},
                            Case{R"(guilddata { guildid: "20001" guildname: "北海" region: 3 })",
                                 "已匹配对手:\n[3区]北海", "请做好比赛准备"},
                            Case{R"(guilddata { guildid: "0" })", "已匹配对手:\n轮空", ""}}) {
        if (each.enemy) server.push<pb::DseGuildBattleEnemyData>(each.enemy);
        std::string win;
        int season = 0;
        const std::vector<GuildWarProgressRow> rows = buildProgressRows(win, season, "胜场：%s");
        const auto current = std::ranges::find_if(rows, [](const GuildWarProgressRow& row) { return row.current; });
        ASSERT_NE(current, rows.end());
        EXPECT_EQ(current->day, 13);
        EXPECT_EQ(current->date, "1月15日");
        // The step in progress ends at midnight, and ten more hours lead to the battle at 10:00.
        // The row adds one second to the war's own figure, so at 23:30 it counts about ten and a
        // half hours.
        EXPECT_EQ(current->cd, war._cdStep + 1 + 10 * kSecondsPerHour);
        EXPECT_EQ(current->line2, each.line2) << each.line2;
        EXPECT_EQ(current->desc, each.desc) << each.line2;
        // One row for the registration and one for each of the eighteen rounds. The first is dated
        // 3 January and the last 20 January, the eve of the final.
        EXPECT_EQ(rows.size(), 1u + 18u);
        EXPECT_EQ(rows.front().line1, "已报名");
    }
}

// The day in progress stands a row and a half below the top, with the days before it; a schedule without one, or
// whose day is near its start, shows its first rows whole, wherever the player had scrolled.
TEST_F(GuildWarScreensTest, TheScheduleScrollsTheDayInProgressIntoViewAndOtherwiseShowsItsTop) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 23:30:00");
    server.push<pb::DseGuildBattleMemberData>(kRegistered);
    openScreen<GuildWar_Progress>();
    settle();
    TableView& days = dynamic_cast<TableView&>(*findShown("Panel_3"));
    // The expected offset is measured against the height of the view. The row figures below add up
    // to 13 + 7 - 19 - 0.7 + 0.5 = 0.8, so the list has to stand at 91 * 0.8 = 72.8 less that
    // height.
    const float view = days.getContentSize().height;
    // The thirteenth of eighteen days, in a list of short rows and the day's tall one.
    EXPECT_NEAR(days.getContentOffset().y, 91 * (13 + 7 - 19 - .7f + .5f) - view, .5f);

    for (const char* time : {"2018-1-3 23:30:00", "2018-2-2 12:00:00"}) {
        server.setServerTime(Time::dateToTime(time));
        // The list is first moved halfway, so that the check shows the refill bringing it back to
        // the top. The lowest offset is the one at which the first row is in view.
        days.setContentOffset({0, days.getMinOffset().y / 2});
        server.push<pb::DseGuildBattleHistoryData>("");
        EXPECT_FLOAT_EQ(days.getContentOffset().y, days.getMinOffset().y) << time;
    }
}

// The rows that the new step builds count from the model's figures, which hold for the rest of their second: the
// day's countdown starts from the whole hours to the battle and does not lose a second to the tick that follows.
TEST_F(GuildWarScreensTest, TheScheduleCountsTheNextStepFromItsFirstSecond) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-4 22:59:50");
    server.push<pb::DseGuildBattleMemberData>(kRegistered);
    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "20001" guildname: "北海" region: 3 })");
    openScreen<GuildWar_Progress>();
    settle();
    // Ten seconds are left to 23:00 and the limit allows twenty. The steps of a tenth leave most
    // of the new step's first second ahead, which the next checks need.
    for (int tenth = 0; tenth < 200 && war._curStep != WARSTEP::REMATCH; ++tenth) advance(0.1);
    ASSERT_EQ(war._curStep, WARSTEP::REMATCH);
    // From 23:00 to 10:00 are eleven hours. The caption drops the seconds, so a countdown that is
    // short by a single second would already read 10时59分; this makes the text a sharp test of the
    // first tick.
    EXPECT_EQ(textOf("Text_line3_2"), "剩余11时00分");
    // Scrolled out of view and back, the day is filled again, and its countdown goes on as it was.
    TableView& days = dynamic_cast<TableView&>(*findShown("Panel_3"));
    const Vec2 atTheDay = days.getContentOffset();
    days.setContentOffset({0, 0});
    nextFrame();
    days.setContentOffset(atTheDay);
    nextFrame();
    EXPECT_EQ(textOf("Text_line3_2"), "剩余11时00分");
    advance(1);
    EXPECT_EQ(textOf("Text_line3_2"), "剩余10时59分");
}

// The day's countdown keeps to the war's own: when the rows are built as a second begins, ahead of the clock's tick
// for it, and after the day has been out of view for a while.
TEST_F(GuildWarScreensTest, TheScheduleKeepsToTheWarsCountWhenBuiltAsASecondBeginsAndOutOfView) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-4 21:30:00");
    server.push<pb::DseGuildBattleMemberData>(kRegistered);
    server.push<pb::DseGuildBattleEnemyData>(R"(guilddata { guildid: "20001" guildname: "北海" region: 3 })");
    openScreen<GuildWar_Progress>();
    settle();
    ASSERT_EQ(war._curStep, WARSTEP::BATTLE);
    // Reads the war's count anew at each call, so the row is compared with the figure of that
    // moment and not with one remembered from the start.
    const auto warsCount = [this] { return "剩余" + Time::FormatTimeAsDayMax2(war._cdStep); };
    ASSERT_EQ(textOf("Text_line3_2"), warsCount());

    // Only the clock is moved, by hundredths, until the second changes; no frame runs in between.
    // The answer pushed next thus makes the screen build its rows in a second whose tick has not
    // been delivered yet.
    const std::int64_t second = Time::getTime();
    while (Time::getTime() == second) clock.advance(.01);
    server.push<pb::DseGuildBattleHistoryData>("");
    nextFrame();
    EXPECT_EQ(textOf("Text_line3_2"), warsCount());

    TableView& days = dynamic_cast<TableView&>(*findShown("Panel_3"));
    const Vec2 atTheDay = days.getContentOffset();
    days.setContentOffset({0, 0});
    nextFrame();
    // The day's row must really have left the list, or the wait that follows would only test a row
    // that kept ticking.
    ASSERT_EQ(findShown("Text_line3_2"), nullptr);
    // More than a minute passes, so a row that resumed from its old figure would differ from the
    // war's count even in its minutes.
    advance(65);
    days.setContentOffset(atTheDay);
    nextFrame();
    EXPECT_EQ(textOf("Text_line3_2"), warsCount());
}

TEST_F(GuildWarScreensTest, AScheduleFromAScrambledCalendarListsNoMoreThanItsDays) {
    join(GuildInfo::kDeputy);
    arriveAt("2018-1-15 23:30:00");
    server.push<pb::DseGuildBattleMemberData>(kRegistered);
    // Days since the epoch for the registration, and the ends of their range for the other stages.
    for (const char* days : {"regularstartdate: -2147483648 regularenddate: 17546 playoffstartdate: 17547 "
                             "playoffenddate: 2147483647",
                             "regularstartdate: 17545 regularenddate: 17546 playoffstartdate: -2147483648 "
                             "playoffenddate: 2147483647"}) {
        // The dates at the ends of the 32-bit range put the stages up to some four billion days
        // apart. Counting a row for each day would not come to an end in any useful time, and a
        // 32-bit difference would overflow, so the list must stop at 64 day rows beside the first.
        server.push<pb::DseGuildBattleData>(fmt::format("enable: 1 applystartdate: 17544 applyendate: 17544 {}", days));
        std::string win;
        int season = 0;
        EXPECT_LE(buildProgressRows(win, season, "胜场：%s").size(), 1u + 64u) << days;
    }
}

TEST_F(GuildWarScreensTest, TheHallOfFameTagsTheHalvesOnlyOnASplitServer) {
    struct Case {
        int ownHalf;
        // The season labels of the rows of 3区-新, 2区-下 and 1区-上, from the top.
        std::vector<std::string> seasons;
    };
    for (const Case& each :
         {Case{GuildWarData::kUpperHalf, {"第3届冠军[下半区]", "第2届冠军[下半区]", "第2届冠军[上半区]"}},
          Case{GuildWarData::kNoHalves, {"第3届冠军", "第2届冠军", "第2届冠军"}}}) {
        SCOPED_TRACE(each.ownHalf);
        // The own half decides whether the labels carry a half at all. Which half a champion gets
        // comes from the list it arrived in: the list with globalid 1 is tagged 上半区, the one with
        // globalid 2 下半区.
        war._regionIndex = each.ownHalf;
        // The model outlives the screen, so without this the second case would begin with the
        // champions of the first, and Text_7, which is on show only until the lists arrive, could
        // not be checked.
        war._pkgChampionList.clear();
        openScreen<GuildWar_History>();
        settle();
        EXPECT_TRUE(visible("Text_7"));
        server.push<pb::DseGuildBattleChampionList>(
            R"(globalid: 1 championlist { guildname: "上" region: 1 score: 2 medal: 0 })");
        server.push<pb::DseGuildBattleChampionList>(
            R"(globalid: 2 championlist { guildname: "下" region: 2 score: 2 } championlist { guildname: "新" region: 3 score: 3 })");
        settle();
        EXPECT_FALSE(visible("Text_7"));
        // Starts above any row, and each row must then lie below the one before it. The expected
        // order is the later season first and, within the second season, the lower half before the
        // upper one, although the list of the upper half arrived first.
        float above = std::numeric_limits<float>::max();
        for (std::size_t row = 0; const char* name : {"3区-新", "2区-下", "1区-上"}) {
            const auto* season = inRow<Label>(name, "Text_1");
            ASSERT_NE(season, nullptr) << name;
            EXPECT_EQ(season->getString(), each.seasons[row++]) << name;
            const float middle = season->getWorldBox().center().y;
            EXPECT_LT(middle, above) << name;
            above = middle;
        }
        postEvent(event::MenuOpt_ClearVO{});
        settle();
    }
}

TEST_F(GuildWarScreensTest, TheShopSellsForPrestige) {
    player.prestige = 4321;
    openScreen<GuildWar_Shop>();
    settle();
    EXPECT_EQ(server.sentNames().back(), "DceShopData");
    EXPECT_EQ(textOf("Text_join_time_Copy"), "4321");
    screenshot("guildwar_shop");
}

TEST_F(GuildWarScreensTest, EachFullScreenHasTheHomeButtonAndNoTitle) {
    join(0);
    // The openings are stored as functions so that each runs only when its turn comes; the event
    // at the end of the loop clears the screen away before the next one opens.
    const std::vector<std::pair<std::string, std::function<void()>>> screens{
        {"GuildWarViewLogic", [this] { openWar(kRegistered); }},
        {"GuildWar_ChooseMember", [] { open(route::GuildWar_ChooseMember{}); }},
        {"GuildWar_WorshipJoinList", [] { open(route::GuildWar_WorshipJoinList{}); }},
        {"GuildWar_PlayerBattle", [] { openScreen<GuildWar_PlayerBattle>(); }},
        {"GuildWar_Shop", [] { openScreen<GuildWar_Shop>(); }},
    };
    for (const auto& [name, openIt] : screens) {
        openIt();
        settle();
        EXPECT_EQ(topBar(), "home close") << name;
        postEvent(event::MenuOpt_ClearVO{});
        settle();
    }
}

TEST_F(GuildWarScreensTest, ASupportCountsAtOnceOnTheBracketWithoutFreshData) {
    war._curStage = WARSTEP::UPGRADE;
    war._curStep = WARSTEP::REMATCH_A;
    war._upgradeDay = 1;
    FakePrompts& prompts = FakePrompts::install();
    // The player is initialised before the gold is set, so that the amount is not lost again. It
    // is large enough for the support to be paid for.
    player.init();
    player.gold = 1000000;
    for (int slot = 1; slot <= 16; ++slot) {
        const std::string id = fmt::format("g{}", slot);
        war._pkgBattlePlayoff.add_guildlist(id);
        pb::GuildBattleData& guild = *war._pkgBattlePlayoff.add_guilddatalist();
        guild.set_guildid(id);
        guild.set_guildname(fmt::format("军团{}", slot));
        guild.set_region(1);
        // The guild in slot n starts with 10 + n supporters: 11 for g1 and 12 for g2. After one
        // more for g1 both show 12, so the count of g2 tells whether only the supported guild was
        // changed.
        guild.set_supportnum(10 + slot);
    }
    auto& bracket = openScreen<GuildWar_GvG_Team>();
    bracket.UpdateInfo();
    settle();
    const auto count = [&bracket](const char* position) {
        return bracket.node(position).child<Label>("Text_support").getString();
    };
    ASSERT_EQ(count("ProjectNode_10"), "支持：11");

    ASSERT_TRUE(visible("Button_guess_1"));
    tap("Button_guess_1");
    ASSERT_NE(prompts.dialogText(), "");
    // The tap only brings up the question; the request goes out when the player confirms it with
    // the right button.
    prompts.pressRight();
    ASSERT_FALSE(server.sentNames().empty());
    ASSERT_EQ(server.sentNames().back(), "DceGuildBattleSupport");
    // The answer names the supported guild but not its new count. The model adds one itself, 11 +
    // 1 = 12, and the open bracket has to show that without the bracket being pushed again.
    server.push<pb::DseGuildBattleSupport>(R"(res: 0 guildid: "g1")");
    settle();
    EXPECT_EQ(war.getSupportByUID("g1"), 12);
    EXPECT_EQ(count("ProjectNode_10"), "支持：12");
    EXPECT_EQ(count("ProjectNode_11"), "支持：12");  // the second guild had 12 already
    EXPECT_FALSE(visible("Button_guess_2"));
    EXPECT_TRUE(visible("Text_support_1"));
    screenshot("guildwar_bracket_supported");
}

// The own guild "10001" stands in slot 1 and wins every round that is decided; the first guild of every match wins.
TEST_F(GuildWarScreensTest, TheBracketFollowsItsDayAndStep) {
    join(2);
    // Rebuilds the bracket as it stands after the given number of rounds: 16 starting slots and
    // then 8, 4, 2 and 1 for the winners, 31 in all. Undecided slots hold "0". The old data is
    // cleared first, since the lists would otherwise grow with each case.
    const auto decide = [this](int rounds) {
        war._pkgBattlePlayoff.Clear();
        std::vector<std::string> slots(31, "0");
        for (int slot = 1; slot <= 16; ++slot) slots[slot - 1] = slot == 1 ? "10001" : fmt::format("g{}", slot);
        // Where the winners of each round stand: round r fills the slots from kWinners[r - 1] up to kWinners[r].
        constexpr int kWinners[] = {17, 25, 29, 31, 32};
        for (int round = 1; round <= rounds; ++round) {
            // A winner's slot takes the first guild of its match: slot 17 reads index 0, which is
            // slot 1, slot 18 reads index 2, which is slot 3, and slot 25 reads index 16, which is
            // slot 17. The rounds must be filled in order because each one reads the slots of the
            // round before.
            for (int slot = kWinners[round - 1]; slot < kWinners[round]; ++slot)
                slots[slot - 1] = slots[2 * (slot - 16) - 2];
        }
        for (const std::string& id : slots) war._pkgBattlePlayoff.add_guildlist(id);
        for (int slot = 1; slot <= 16; ++slot) {
            pb::GuildBattleData& guild = *war._pkgBattlePlayoff.add_guilddatalist();
            guild.set_guildid(slots[slot - 1]);
            guild.set_guildname(fmt::format("军团{}", slot));
        }
    };
    // Sets whether the player takes part by building the own side of the map from a list with or
    // without the player's uid, without a message from the server.
    const auto registered = [this](bool yes) {
        pb::DseGuildBattleMemberData members;
        if (yes) members.add_memberlist()->set_uid(player.userid);
        war.ownMap = GuildWarMap::of(GuildWarMap::Side::Own, members.memberlist(), members.npclist());
    };
    war._curStage = WARSTEP::UPGRADE;
    war._upgradeDay = 0;
    war._curStep = WARSTEP::REMATCH;
    decide(0);
    auto& bracket = openScreen<GuildWar_GvG_Team>();
    bracket.UpdateInfo();
    settle();
    // Taken before the first case as the normal height of the third result button. Only the
    // review, the last case, may raise it, and by 40.
    const float thirdResultY = bracket.node("Button_check_f_3").getPosition().y;

    using S = WARSTEP;
    // The title moves on to the next round at different steps: after the first day it still reads
    // 16进8 in the award hour and changes with the rematch, while after the second the semi-final
    // is named from the award hour on. Participants get the enter button where a match is due, and
    // others are offered support in its place. The tabs belong to the first two rounds and the
    // review.
    const struct {
        int day;
        WARSTEP step;
        int decided;
        bool registered;
        bool review;
        std::string title;
        std::string enter;     ///< the enter button's caption; empty while it is hidden
        std::string supports;  ///< the positions offered support
        std::string results;   ///< the result buttons shown
        bool tabs;
    } cases[] = {
        {0, S::REMATCH, 0, true, false, "16进8", "查看对手", "", "", true},
        {0, S::REMATCH, 0, false, false, "16进8", "", "1234", "", true},
        {1, S::BATTLE, 0, true, false, "16进8", "进入比赛", "", "", true},
        {1, S::AWARD, 1, false, false, "16进8", "", "56", "12", true},
        {1, S::REMATCH, 1, true, false, "8进4", "查看对手", "", "12", true},
        // The group's winner is known while its battle step still runs: the enter button and the third result.
        {2, S::BATTLE, 2, true, false, "8进4", "进入比赛", "", "123", true},
        {2, S::AWARD, 2, false, false, "半决赛", "", "1234", "", false},
        {3, S::REMATCH, 3, true, false, "决赛", "查看对手", "", "12", false},
        {4, S::AWARD, 4, true, false, "本期结束", "", "", "123", false},
        {5, S::FREE, 4, false, false, "本期结束", "", "", "123", false},
        {4, S::AWARD, 4, false, true, "分组战况", "", "", "123", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("day {} step {}", test.day, static_cast<int>(test.step)));
        war._curStage = test.step == S::FREE ? S::FREE : S::UPGRADE;
        war._curStep = test.step;
        war._upgradeDay = test.day;
        // The model has to be complete, with stage, step, day, bracket and registration, before
        // UpdateInfo lays the screen out from it. One bracket screen serves all the cases, so each
        // also checks that nothing is left over from the one before.
        decide(test.decided);
        registered(test.registered);
        bracket.UpdateInfo(test.review);
        settle();
        EXPECT_EQ(textOf("Text_156"), test.title);
        // The caption is read only while the button is shown, so that an empty expectation stands
        // for a hidden button.
        EXPECT_EQ(visible("Button_situation") ? bracket.button("Button_situation").getCaption() : "", test.enter);
        std::string supports, results;
        for (int position = 1; position <= 6; ++position) {
            if (visible(fmt::format("Button_guess_{}", position))) supports += std::to_string(position);
            if (position <= 3 && visible(fmt::format("Button_check_f_{}", position)))
                results += std::to_string(position);
        }
        EXPECT_EQ(supports, test.supports);
        EXPECT_EQ(results, test.results);
        EXPECT_EQ(visible("CheckBox_1"), test.tabs);
        EXPECT_EQ(bracket.node("Button_check_f_3").getPosition().y, thirdResultY + (test.review ? 40 : 0));
        // Where both buttons are on show they may touch by at most four units in one direction, so
        // neither covers the other's tap area. The case whose group winner is known while the
        // battle still runs is one that brings them together.
        if (visible("Button_situation") && visible("Button_check_f_3")) {
            const Rect shared = bracket.node("Button_situation")
                                    .getWorldBox()
                                    .intersection(bracket.node("Button_check_f_3").getWorldBox());
            EXPECT_TRUE(shared.width <= 4 || shared.height <= 4) << shared.width << "x" << shared.height;
        }
    }
    screenshot("guildwar_bracket_review");
}

}  // namespace
}  // namespace zorvy
