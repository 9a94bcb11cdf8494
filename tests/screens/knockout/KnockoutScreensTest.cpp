/*
 * Drives the knockout tournament's screens through a simulated day and checks what they show,
 * which requests they send and which events they raise. A test sets the clock, opens the main
 * screen or a single panel, then feeds it server replies, posted events or taps, and reads back
 * labels, the sent messages and the shared tournament data. The screens pick their view from the
 * clock, so most checks hang on the exact second. The timetable the tests rely on is pick-up at
 * 12:00, bracket from 12:30, final from 12:34, end at 12:40.
 */
#include <fmt/format.h>

#include "components/Install.h"
#include "core/BattleStatus.h"
#include "core/ServerConfig.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/PlayerEvents.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "model/modes/TournamentCDHelper.h"
#include "model/modes/TournamentData.h"
#include "model/player/PlayerData.h"
#include "model/social/ChatData.h"
#include "model/social/ChatManage.h"
#include "model/social/FriendManage.h"
#include "protocol/battle.pb.h"
#include "routes/ActivityRoutes.h"
#include "screens/chat/Install.h"
#include "screens/knockout/Install.h"
#include "screens/knockout/KnockoutBracket.h"
#include "screens/knockout/KnockoutCountdown.h"
#include "screens/knockout/KnockoutFinal.h"
#include "screens/knockout/KnockoutHeads.h"
#include "screens/knockout/KnockoutPickup.h"
#include "screens/knockout/TournamentViewLogic.h"
#include "tables/ContestTables.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

using testing::HasSubstr;
using Step = TournamentStep;
using Kind = event::TournamentView::Kind;

// GoogleTest builds a new fixture for each test, so the constructor runs before every test body.
// The player's uid "100" must match the one seats() writes for the own seat, or the own seat would
// not be recognised. The large purse keeps gold checks out of the way; tests about a shortfall
// lower it themselves.
class KnockoutScreensTest : public ScreenTest {
protected:
    KnockoutScreensTest() {
        installComponents();
        installKnockout();
        ServerConfig::get().ZONE = 8;
        player.userid = "100";
        player.name = "本人";
        player.level = 45;
        player.gold = 10'000'000;
        contest.init();
    }

    /// A time of the test's first day, which starts at noon on the server's clock.
    static std::int64_t at(int hour, int minute, int second = 0) {
        // Hours are counted from noon of the first day and may run past 24: at(24 + 10, 0) is
        // kStartTime plus 22 hours, 10:00 on the second day. Hours before 12 give times ahead of
        // kStartTime, so at(11, 56) lies 240 seconds before it.
        return static_cast<std::int64_t>(kStartTime) + (hour - 12) * kSecondsPerHour + minute * 60 + second;
    }

    // Takes an absolute time and passes the difference to advance(), so fractions of a second
    // already elapsed do not add up over several calls.
    void goTo(std::int64_t time) { advance(static_cast<double>(time) - clock.now()); }

    /// The seats held by players "1" to "n", and the player on `ownSeat`, if any.
    static std::string seats(int taken, int ownSeat = 0) {
        std::string list;
        for (int seat = 1; seat <= TournamentData::kSeats; ++seat) {
            // With seats(7, 20), seat 3 gets uid "903", seat 20 gets "100" and seat 9 gets "0".
            // Every seat carries a name, free ones too, so the uid "0" alone marks a seat as free.
            // The own seat wins over `taken` when both cover the same number.
            const std::string uid = seat == ownSeat ? "100" : seat <= taken ? fmt::format("9{:02}", seat) : "0";
            list += fmt::format(R"(contestplayers {{ uid: "{}" name: "p{}" }} )", uid, seat);
        }
        return list;
    }

    // Moves the clock directly rather than through goTo(), so that the screen opens at the given
    // time, then settles it. The settling itself takes time, so the clock stands a little past
    // `time` on return. The reference must not be used once the screen has closed; tests look the
    // screen up by name after that.
    TournamentViewLogic& openMain(std::int64_t time) {
        clock.advance(static_cast<double>(time) - clock.now());
        open(route::Tournament{});
        settle();
        auto* main = dynamic_cast<TournamentViewLogic*>(ViewStack::get().getLogicLvByName("TournamentViewLogic").logic);
        EXPECT_NE(main, nullptr);
        return *main;
    }

    template <class Panel>
    static bool isShowing(const TournamentViewLogic& main) {
        // Asks for the panel's type, so a null panel or one of another class both give false.
        return dynamic_cast<Panel*>(main.shown()) != nullptr;
    }

    // These are the shared objects the screens read as well, so writing to a field here changes
    // what they show. Member initialisers run before the constructor body, which is why the
    // constructor can already use them.
    PlayerData& player = PlayerData::get();
    TournamentData& contest = TournamentData::get();
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(KnockoutScreensTest, EachStepShowsItsViewAndTheDayEndsInTheReview) {
    TournamentViewLogic& main = openMain(at(11, 56));
    EXPECT_TRUE(isShowing<TournamentView_cd>(main));
    EXPECT_EQ(contest._curMode, TournamentData::MODE::normal);

    goTo(at(12, 0, 1));
    EXPECT_TRUE(isShowing<TournamentView_fightPickup>(main));
    goTo(at(12, 30, 1));
    EXPECT_TRUE(isShowing<TournamentView_fightTeam>(main));
    // Keeps the pointer to show that the next step reuses the same panel; a check of the type
    // alone would also pass if the bracket were rebuilt at each step.
    const KnockoutPanel* bracket = main.shown();
    goTo(at(12, 31, 1));
    EXPECT_EQ(main.shown(), bracket) << "one bracket view for the four steps";
    goTo(at(12, 34, 1));
    EXPECT_TRUE(isShowing<TournamentView_fightFinal>(main));

    // Clears the log just before the end of the day, so that the request found below can only have
    // been sent after the switch to the review.
    server.clearSent();
    goTo(at(12, 40, 1));
    EXPECT_TRUE(isShowing<TournamentView_cd>(main));
    EXPECT_EQ(contest._curMode, TournamentData::MODE::review);
    advance(1);
    EXPECT_EQ(server.lastSent<pb::DceContestData>().type(), 2) << "the progress is asked for again";
}

TEST_F(KnockoutScreensTest, TheCountdownAndTheDuelCountFromTheSecondTheScreenOpens) {
    // The server's clock rounds to the nearest second: from 10:00:00.5 it reads 10:00:01.
    TournamentViewLogic& before = openMain(at(24 + 10, 0));
    advance(0.4);
    // The reading is already 10:00:01 here, and 12:00:00 less that is 01:59:59. The next half
    // second ends at 10:00:01.4, which still rounds to the same second; a further 0.2 gives
    // 10:00:01.6, which reads as 10:00:02 and moves the text on.
    EXPECT_THAT(textOf("Text_time_start"), HasSubstr("01:59:59")) << "at 10:00:00.9";
    advance(0.5);
    EXPECT_THAT(textOf("Text_time_start"), HasSubstr("01:59:59")) << "at 10:00:01.4";
    advance(0.2);
    EXPECT_THAT(textOf("Text_time_start"), HasSubstr("01:59:58"));
    before.closeView();
    settle();

    // Opened during a battle, the duel is owed; it plays if the battle closes while more than 50 seconds are left.
    int duelsDropped = 0;
    // The listener holds duelsDropped by reference, so the counter is declared first and outlives
    // the subscription.
    const Subscription heard = EventSystem::get().registerEventListener<event::TournamentView>(
        [&](const event::TournamentView& news) { duelsDropped += news.kind == Kind::BattleAnimEnd; });
    BattleStatus::get().isBattle = true;
    openMain(at(24 + 12, 31, 5));
    goTo(at(24 + 12, 31, 9));
    // The step ends at 12:32:00, so 12:31:09 leaves 51 seconds, the last whole second that is
    // still more than 50. One second later the duel would no longer be due.
    EXPECT_EQ(contest.getStep(), (TournamentSchedule::Moment{Step::fight16, 51}));
    BattleStatus::get().isBattle = false;
    postEvent(event::Battle_CompletelyExit{});
    EXPECT_EQ(duelsDropped, 0) << "the duel plays";
}

// The pick-up asks for the seats and the chip-in for the supports every five seconds. The second a view opens in is
// the first of them, whether the screen opens on its step or the step begins while the screen is open.
TEST_F(KnockoutScreensTest, TheViewsAskAgainEveryFiveSecondsFromTheSecondTheyOpenIn) {
    struct Opening {
        std::int64_t screenOpens, viewOpens;
        bool chipIn;
        const char* timeLine;
    };
    // The time line is what is left of the view's own step when it opens: the pick-up ends at
    // 12:30, so 12:05 leaves 25:00, and the chip-in ends at 12:37, so 12:34 leaves 03:00. The
    // second and fourth cases open the screen ten seconds early and let the step begin under it.
    // The times ascend because the loop moves one clock forward through them.
    const Opening openings[] = {
        {at(12, 5), at(12, 5), false, "25:00"},
        {at(12, 33, 50), at(12, 34), true, "03:00"},
        {at(12, 35), at(12, 35), true, "02:00"},
        {at(24 + 11, 59, 50), at(24 + 12, 0), false, "30:00"},
    };
    for (const Opening& opening : openings) {
        const std::string when = Time::toString(opening.viewOpens);
        // Counts requests of type 1 in whichever message the view uses: the support message for
        // the chip-in, the contest data for the pick-up. It reads the log afresh at each call, so
        // the counts below are totals since clearSent().
        const auto asked = [&] {
            if (opening.chipIn)
                return std::ranges::count(server.sent<pb::DceChampionSupport>(), 1, &pb::DceChampionSupport::type);
            return std::ranges::count(server.sent<pb::DceContestData>(), 1, &pb::DceContestData::type);
        };
        TournamentViewLogic& main = openMain(opening.screenOpens);
        goTo(opening.viewOpens);
        // Drops whatever was sent while opening, so that the counts cover the repeated requests
        // alone.
        server.clearSent();
        if (opening.chipIn) {
            ASSERT_TRUE(isShowing<TournamentView_fightFinal>(main)) << when;
            EXPECT_EQ(textOf("Text_final_2"), "竞猜阶段") << when << ": the step shows from the opening";
            EXPECT_THAT(textOf("Text_time_final_2"), HasSubstr(opening.timeLine)) << when;
        } else {
            ASSERT_TRUE(isShowing<TournamentView_fightPickup>(main)) << when;
            EXPECT_THAT(textOf("Text_time_32"), HasSubstr(opening.timeLine)) << when;
        }
        // The opening second counts as the first of five, so seconds 0 to 3 are four and nothing
        // is sent yet. Second 4 completes the first five, second 9 the next five.
        goTo(opening.viewOpens + 3);
        EXPECT_EQ(asked(), 0) << when;
        goTo(opening.viewOpens + 4);
        EXPECT_EQ(asked(), 1) << when;
        goTo(opening.viewOpens + 9);
        EXPECT_EQ(asked(), 2) << when;
        // Closes the screen so that the next case opens it anew instead of finding it on the
        // stack.
        main.closeView();
        settle();
    }
}

TEST_F(KnockoutScreensTest, TheCloseButtonLeavesTheReviewBeforeTheScreen) {
    TournamentViewLogic& main = openMain(at(13, 0));
    ASSERT_TRUE(isShowing<TournamentView_cd>(main));
    EXPECT_EQ(contest._curMode, TournamentData::MODE::review);

    // The review is a small stack of its own: countdown, final, bracket. The two events go down it
    // one level each, and back() climbs the same way, so it takes three calls to close the screen
    // from the bracket.
    postEvent(event::TournamentView{Kind::revew_last});
    EXPECT_TRUE(isShowing<TournamentView_fightFinal>(main));
    postEvent(event::TournamentView{Kind::review_team});
    EXPECT_TRUE(isShowing<TournamentView_fightTeam>(main));
    main.back();
    EXPECT_TRUE(isShowing<TournamentView_fightFinal>(main))
        << "the bracket of the last tournament returns to its final";
    main.back();
    EXPECT_TRUE(isShowing<TournamentView_cd>(main));
    main.back();
    settle();
    // The lookup goes through the view stack because `main` may no longer be touched after the
    // last back().
    EXPECT_EQ(ViewStack::get().getLogicLvByName("TournamentViewLogic").logic, nullptr);
}

TEST_F(KnockoutScreensTest, TheLastTournamentsFinalIsTitledAsTheFinal) {
    TournamentViewLogic& main = openMain(at(13, 0));
    postEvent(event::TournamentView{Kind::revew_last});
    ASSERT_TRUE(isShowing<TournamentView_fightFinal>(main));
    // One view class serves both the running final and the review, and the running one titles this
    // label with the support step. It is 13:00 here, so the title has to come from the mode and
    // not from the view's class.
    EXPECT_EQ(textOf("Text_final_2"), "决赛") << "the last tournament's final, not the support step";
    // Lets two seconds pass, so that a regular refresh of the view that put another title back
    // would be noticed.
    advance(2);
    EXPECT_EQ(textOf("Text_final_2"), "决赛");
    postEvent(event::TournamentView{Kind::review_team});
    main.back();
    ASSERT_TRUE(isShowing<TournamentView_fightFinal>(main));
    EXPECT_EQ(textOf("Text_final_2"), "决赛") << "back from the bracket of the last tournament";
}

TEST_F(KnockoutScreensTest, TheHomeButtonAloneLeadsBackToTheMainMenu) {
    openMain(at(11, 56));
    EXPECT_EQ(topBar(), "home close");
    // Created after the screen has opened, so that the one event counted below belongs to the home
    // button.
    const Heard<event::Menu_Show> menuShown;
    // The reply lists all 32 seats with uid "0", which is a full list without a single entrant.
    server.push<pb::DseContestData>("type: 1 " + seats(0));
    settle();
    tap("btn_home");
    settle();
    EXPECT_EQ(ViewStack::get().getLogicLvByName("TournamentViewLogic").logic, nullptr);
    EXPECT_EQ(menuShown.size(), 1u);
}

TEST_F(KnockoutScreensTest, ThePickUpStartEndsTheReview) {
    TournamentViewLogic& main = openMain(at(11, 50));
    // Enters the review by hand ten minutes before the pick-up; reaching noon must then both
    // replace the view and set the mode back to normal, although nobody pressed the back button.
    postEvent(event::TournamentView{Kind::revew_last});
    ASSERT_TRUE(isShowing<TournamentView_fightFinal>(main));
    goTo(at(12, 0, 1));
    EXPECT_TRUE(isShowing<TournamentView_fightPickup>(main));
    EXPECT_EQ(contest._curMode, TournamentData::MODE::normal);
}

TEST_F(KnockoutScreensTest, TheGridHasThirtyTwoPlacesAndTheOwnSeatIsTheOwnHead) {
    openMain(at(12, 5));
    // Seven strangers and the own player on seat 20 make the eight entrants of the label below;
    // the 24 seats with uid "0" are not counted.
    server.push<pb::DseContestData>("type: 1 " + seats(7, 20));
    settle();
    EXPECT_EQ(textOf("Text_join"), "参赛人数：8/32");
    EXPECT_EQ(textOf("Text_situation"), "当前状态：已参赛");
    EXPECT_EQ(contest._selfPos, 20);

    EXPECT_EQ(seatsOf(contest._pkgFightPickup).size(), 32U);
    // The record with a uid sits at index 35, past the last seat, so an over-long reply must be
    // cut to 32 even when the surplus holds a player.
    std::vector<pb::ContestPlayerInfo> many(40);
    many[35].set_uid("1234");
    EXPECT_EQ(seatsOf(many).size(), 32U) << "only the first 32 records are seats";

    tap("bg_tank_1");
    // The player already holds seat 20, so the tap ends in a message and does not offer another
    // seat.
    EXPECT_EQ(prompts.lastToast(), "每个玩家只能占据1个席位");
}

TEST_F(KnockoutScreensTest, AFreeSeatCostsGoldAfterAsking) {
    openMain(at(12, 5));
    server.push<pb::DseContestData>("type: 1 " + seats(7));
    settle();
    tap("bg_tank_1");
    EXPECT_NE(prompts.dialogText().find(std::to_string(TournamentData::goldOf(21))), std::string::npos);
    // The gold is taken away while the dialog is already open, so the check has to happen when the
    // player confirms, not just when the dialog is shown.
    player.gold = 1;
    prompts.pressRight();
    EXPECT_TRUE(server.sent<pb::DceBattleStart>().empty()) << "short of gold, nothing is fought";
}

TEST_F(KnockoutScreensTest, TheBracketOpensOnTheOwnGroupAndASwitchEndsTheTrails) {
    // The expected groups go round with the seat number rather than in blocks: seat 7 falls in
    // group 3, seat 8 in group 4, and seat 2 further down in group 2. Seat 0 means that the player
    // has no place, and the bracket then opens on group 1.
    for (const auto& [seat, group] : std::initializer_list<std::pair<int, int>>{{7, 3}, {8, 4}, {0, 1}}) {
        contest._selfPos = seat;
        TournamentView_fightTeam& bracket = openScreen<TournamentView_fightTeam>();
        EXPECT_EQ(bracket.shownGroup(), group) << seat;
        bracket.closeAtOnce();
    }
    // Arguments are the group and the place within it. The values fit a count through the rounds:
    // 16 fights with four to a group, then 8 with two, then 4 with one. Group 4, place 1 is 12 + 1
    // = 13; group 3, place 6 is 16 + 4 + 2 = 22; group 2, place 7 is 24 + 2 = 26.
    EXPECT_EQ(TournamentView_fightTeam::replayOf(2, 7), 26);
    EXPECT_EQ(TournamentView_fightTeam::replayOf(4, 1), 13);
    EXPECT_EQ(TournamentView_fightTeam::replayOf(3, 6), 22);

    // A trail that runs when the progress brings the player's own group back.
    contest._selfPos = 2;
    contest._totoalJoin = 0;
    TournamentView_fightTeam& bracket = openScreen<TournamentView_fightTeam>();
    // Leaves the own group 2 for group 1, so that the SyncData event has a group to switch back
    // from. The listener is registered after this call, which keeps removals caused by this first
    // switch out of the count.
    bracket.switchTeam(1);
    int removals = 0;
    const Subscription heard = EventSystem::get().registerEventListener<event::TournamentView>(
        [&](const event::TournamentView& news) { removals += news.kind == Kind::RemoveFxMove; });
    postEvent(event::TournamentView{Kind::SyncData});
    EXPECT_EQ(bracket.shownGroup(), 2);
    EXPECT_EQ(removals, 1);
}

TEST_F(KnockoutScreensTest, TheSupportDialogShowsWholeGoldAndChecksItBeforeSending) {
    player.level = 45;
    openScreen<TournamentView_SupportView>("200");
    settle();
    const std::int64_t reward = TournamentData::goldOf(17);
    // The amount works out at 72562.5 and is cut to whole gold. The dialog may show it in full or
    // shortened to 7.2万, tens of thousands with one decimal, and either form is accepted.
    EXPECT_EQ(reward, 72562);
    EXPECT_FALSE(shows("72562.5金币"));
    EXPECT_TRUE(shows(fmt::format("{}金币", reward)) || shows("7.2万金币"));

    // One gold short of the price must send nothing, while the exact price further down is enough,
    // so the two taps pin the limit from both sides.
    player.gold = TournamentData::goldOf(20) - 1;
    tap("Button_sure");
    settle();
    EXPECT_TRUE(server.sent<pb::DceChampionSupport>().empty());

    player.gold = TournamentData::goldOf(20);
    tap("Button_sure");
    settle();
    // The uid given when the dialog was opened has to come back as the supported player in the
    // request.
    EXPECT_EQ(server.lastSent<pb::DceChampionSupport>().supported(), "200");
}

TEST_F(KnockoutScreensTest, ASupportDialogClosesWithoutSendingWhenTheSemiFinalStarts) {
    openScreen<TournamentView_SupportView>("200");
    settle();
    postEvent(event::TournamentView{Kind::StartFightSemifinal});
    settle();
    EXPECT_EQ(findShown("Button_sure"), nullptr);
    EXPECT_TRUE(server.sent<pb::DceChampionSupport>().empty());
}

TEST_F(KnockoutScreensTest, ThePoolsSharesFollowTheStreak) {
    using Shares = TournamentView_RewardViewLogic::Shares;
    // The bonus grows by 10 for each win in the streak up to 50, and the champion's share by 1
    // from 5 up to 11, which it reaches at streak 6. The ending share follows no such line (6, 6,
    // 12, 15, 11), so it is checked value by value. Streaks 6 and 9 give the same result, which
    // shows that the table stops growing.
    const std::pair<int, Shares> cases[] = {{0, {5, 6, 0}},    {1, {6, 6, 10}},   {2, {7, 12, 20}},
                                            {5, {10, 15, 50}}, {6, {11, 11, 50}}, {9, {11, 11, 50}}};
    for (const auto& [streak, shares] : cases) {
        const Shares got = TournamentView_RewardViewLogic::sharesOf(streak);
        EXPECT_EQ(std::tie(got.champion, got.ending, got.bonus), std::tie(shares.champion, shares.ending, shares.bonus))
            << streak;
    }
    contest._pkgLastChampion.mutable_playerinfo()->set_uid("200");
    contest._pkgLastChampion.set_championtimes(2);
    contest._totoalgold = 123456789;
    openScreen<TournamentView_RewardViewLogic>();
    settle();
    EXPECT_EQ(textOf("Text_coin"), "123,456,789");
    EXPECT_TRUE(shows("当前连任2次，连任加成20%"));
    EXPECT_NE(textOf("Text_champion_coin").find("16%"), std::string::npos);
}

TEST_F(KnockoutScreensTest, ThePreviewListsThePlacesFromTheChampionThenTheSupports) {
    const auto rows = TournamentView_AwardViewLogic::rows();
    ASSERT_EQ(rows.size(), 8U);
    EXPECT_EQ(rows.front()->name, "荣获冠军");
    // Index 5 is the last of the places, reaching the final 32; the two rows after it belong to
    // the supports, ending with the wrong guess.
    EXPECT_EQ(rows[5]->name, "晋级32强");
    EXPECT_EQ(rows.back()->name, "竞猜错误");
}

TEST_F(KnockoutScreensTest, ShortAndOddListsAreDrawnAsEmptyPlaces) {
    TournamentViewLogic& main = openMain(at(12, 32, 10));
    ASSERT_TRUE(isShowing<TournamentView_fightTeam>(main));
    for (const char* reply : {"type: 2", R"(type: 2 contestplayers { uid: "1" } contestplayers { uid: "100" })",
                              R"(type: 7 res: 0 playerinfo { uid: "100" })", "type: -3 res: 0"}) {
        // Tells the two message types apart by their text: the fight replies in this list all have
        // a "res" field and the contest data replies have none.
        if (std::string_view(reply).find("res") == std::string_view::npos) {
            server.push<pb::DseContestData>(reply);
        } else {
            server.push<pb::DseContestFight>(reply);
        }
        // Ends a duel that may be covering the bracket, so that each odd reply really gets drawn
        // before the next one comes.
        postEvent(event::TournamentView{Kind::BattleAnimEnd});
        settle();
    }
    goTo(at(12, 36));
    ASSERT_TRUE(isShowing<TournamentView_fightFinal>(main));
    // The final gets the same treatment: a negative number of supporters, a supported uid that
    // matches nobody, and two players where four places are to be filled. The check is that the
    // view is still standing at 12:38:30.
    server.push<pb::DseChampionSupport>(R"(type: 1 supported: "x" championsupport { supporternum: -5 })");
    server.push<pb::DseContestFight>(R"(type: 4 playerinfo { uid: "100" } playerinfo { uid: "7" })");
    postEvent(event::TournamentView{Kind::BattleAnim_AllEnd});
    goTo(at(12, 38, 30));
    EXPECT_TRUE(isShowing<TournamentView_fightFinal>(main));
}

// A round that the server first answers without players ends the duel on an empty bracket; the answer to the
// round asked for again draws the players.
TEST_F(KnockoutScreensTest, TheRoundAskedForAgainFillsABracketThatCameEmpty) {
    server.push<pb::DseContestData>("type: 1 " + seats(24));
    TournamentViewLogic& main = openMain(at(12, 31, 10));
    ASSERT_TRUE(isShowing<TournamentView_fightTeam>(main));
    // The reply names a round but holds no players, and the duel is then ended on top of it; "p1"
    // must not show, or the second reply would prove nothing.
    server.push<pb::DseContestFight>("type: 1");
    postEvent(event::TournamentView{Kind::BattleAnimEnd});
    settle();
    EXPECT_FALSE(shows("p1"));
    std::string bracket = "type: 1";
    // A complete answer has 48 entries: the 32 seats followed by the 16 who fight on.
    for (int entry = 1; entry <= 48; ++entry)
        bracket += fmt::format(R"( playerinfo {{ uid: "9{:02}" name: "p{}" }})", entry, entry);
    server.push<pb::DseContestFight>(bracket);
    settle();
    EXPECT_TRUE(shows("p1"));

    // So too the final.
    goTo(at(12, 37, 10));
    ASSERT_TRUE(isShowing<TournamentView_fightFinal>(main));
    server.push<pb::DseContestFight>("type: 3");
    advance(5);
    // The duel has to be over before the second reply arrives, since an answer that comes under a
    // duel waits for its end.
    ASSERT_FALSE(main.duelShown());
    EXPECT_EQ(findShown("Button_check_f_1"), nullptr);
    server.push<pb::DseContestFight>(
        R"(type: 3 playerinfo { uid: "901" name: "f1" } playerinfo { uid: "902" name: "f2" } )"
        R"(playerinfo { uid: "903" name: "f3" } playerinfo { uid: "904" name: "f4" })");
    settle();
    EXPECT_NE(findShown("Button_check_f_1"), nullptr) << "the semi-final's replay";
}

// So too an answer that lacks those who fight in its round: the round of 8 with the seats alone, the final with the
// final four alone.
TEST_F(KnockoutScreensTest, TheRoundAskedForAgainCompletesABracketThatCameShort) {
    server.push<pb::DseContestData>("type: 1 " + seats(24));
    TournamentViewLogic& main = openMain(at(12, 32, 10));
    ASSERT_TRUE(isShowing<TournamentView_fightTeam>(main));
    const auto players = [](int count, const char* name) {
        std::string list = "type: 1";
        for (int entry = 1; entry <= count; ++entry)
            list += fmt::format(R"( playerinfo {{ uid: "9{:02}" name: "{}{}" }})", entry, name, entry);
        return list;
    };
    // The different name prefixes tell which reply is drawn: "s1" comes from the 32 seats alone,
    // "p1" from the full list of 48. The second must replace a bracket that already shows players,
    // not just fill an empty one.
    server.push<pb::DseContestFight>(players(32, "s"));
    postEvent(event::TournamentView{Kind::BattleAnimEnd});
    settle();
    ASSERT_TRUE(shows("s1"));
    server.push<pb::DseContestFight>(players(48, "p"));
    settle();
    EXPECT_TRUE(shows("p1"));

    goTo(at(12, 38, 10));
    ASSERT_TRUE(isShowing<TournamentView_fightFinal>(main));
    const std::string finalFour =
        R"(type: 4 playerinfo { uid: "901" } playerinfo { uid: "902" } playerinfo { uid: "903" } )"
        R"(playerinfo { uid: "904" })";
    server.push<pb::DseContestFight>(finalFour);
    advance(5);
    ASSERT_FALSE(main.duelShown());
    ASSERT_EQ(findShown("Button_check_f_3"), nullptr);
    // The list of the final grows as the bracket's does: the final four come first, then the two
    // who reached the final, 901 and 903. Only with those two does the final's replay button
    // appear.
    server.push<pb::DseContestFight>(finalFour + R"( playerinfo { uid: "901" } playerinfo { uid: "903" })");
    settle();
    EXPECT_NE(findShown("Button_check_f_3"), nullptr) << "the final's replay";
}

// Where the round before came empty just ahead of the next, the next round's answer that comes under its duel is
// drawn when the duel ends, so that the winners' moves play in sight.
TEST_F(KnockoutScreensTest, AnAnswerUnderTheDuelWaitsForItsEndEvenOnAnEmptyBracket) {
    server.push<pb::DseContestData>("type: 1 " + seats(24));
    TournamentViewLogic& main = openMain(at(12, 31, 50));
    ASSERT_TRUE(isShowing<TournamentView_fightTeam>(main));
    goTo(at(12, 31, 59));
    server.push<pb::DseContestFight>("type: 0");
    goTo(at(12, 32, 1));
    ASSERT_TRUE(main.duelShown());
    std::string bracket = "type: 1";
    for (int entry = 1; entry <= 49; ++entry) {
        // Entries 1 to 32 are the seats, 33 to 48 repeat seats 1 to 16 as the winners of the first
        // round, and 49 is seat 1 once more as a winner of the next. Entry 33 gives seat 1 and
        // entry 48 gives seat 16.
        const int seat = entry <= 32 ? entry : entry <= 48 ? entry - 32 : 1;
        bracket += fmt::format(R"( playerinfo {{ uid: "9{:02}" name: "p{}" }})", seat, seat);
    }
    server.push<pb::DseContestFight>(bracket);
    // Gives the screen a moment to handle the reply while the duel is still open. _fxUpgrade
    // records the moves already played, so an entry here would mean that the move ran unseen.
    advance(0.1);
    const std::string firstMoveOfTheRound = "109";
    EXPECT_FALSE(contest._fxUpgrade.contains(firstMoveOfTheRound)) << "played under the duel";
    postEvent(event::TournamentView{Kind::BattleAnimEnd});
    settle();
    EXPECT_TRUE(contest._fxUpgrade.contains(firstMoveOfTheRound));
}

// Out of the bracket, an empty place is greyed and marked as beaten as a player's head is.
TEST_F(KnockoutScreensTest, AHeadOutOfTheBracketIsGreyAndMarkedEvenOnAnEmptyPlace) {
    pb::ContestPlayerInfo someone;
    someone.set_uid("900");
    someone.set_name("p1");
    // Covers each pairing of a filled or empty record with being in or out. Grey and the beaten
    // mark depend on `alive` alone, whereas pic_rank, the sign of an empty place, depends on the
    // uid alone.
    for (const auto& [record, alive] : {std::pair{someone, false},
                                        {someone, true},
                                        {pb::ContestPlayerInfo{}, false},
                                        {pb::ContestPlayerInfo{}, true}}) {
        Tournament_Head& head = openScreen<Tournament_Head>(1, Tournament_Head::Head, 32);
        head.setPlayer(record);
        head.setLift(alive);
        Node& view = head.getView();
        EXPECT_EQ(view.findChild("leitai_lose")->isVisible(), !alive) << record.uid() << alive;
        EXPECT_EQ(view.findChild("bg_head")->isGrey(), !alive) << record.uid() << alive;
        EXPECT_EQ(view.findChild("pic_rank")->isVisible(), record.uid().empty()) << alive;
        head.closeAtOnce();
    }
}

// The chat's side button floats at the window's left edge over the knockout; even in the narrowest window the
// bracket's long names stand clear of it.
TEST_F(KnockoutScreensTest, TheBracketsNamesStandClearOfTheChatsSideButton) {
    FriendManage::get().init();
    ChatData::get().init();
    ChatManage::get().init();
    installChat();
    Director::get().setWinSize({960, 640});
    // The bracket is filled straight into the shared data before the screen opens, with the same
    // long name on all 32 seats, so that whichever group is shown has the widest labels.
    contest._pkgFightUpgrade.clear();
    for (int seat = 1; seat <= TournamentData::kSeats; ++seat) {
        pb::ContestPlayerInfo& holder = contest._pkgFightUpgrade.emplace_back();
        holder.set_uid(fmt::format("9{:02}", seat));
        holder.set_name("远洋舰队司令");
    }
    const TournamentViewLogic& main = openMain(at(12, 31, 30));
    ASSERT_TRUE(isShowing<TournamentView_fightTeam>(main));
    const Node* side = findShown("btn_open");
    ASSERT_TRUE(side);
    const Rect button = side->getWorldBox();
    int names = 0;
    // A std::function is used because the walk calls itself for the children. Returning at a
    // hidden node skips its whole subtree, so names inside hidden parts are neither measured nor
    // counted.
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.isVisible()) return;
        const auto* name = dynamic_cast<const Label*>(&node);
        if (name && node.getName() == "Text_name" && !name->getString().empty()) {
            ++names;
            EXPECT_TRUE(button.intersection(node.getWorldBox()).empty()) << names;
        }
        for (const Ref<Node>& child : node.getChildren()) visit(*child);
    };
    visit(main.shown()->getView());
    // Guards against an empty pass: if no name were found, none would overlap the button. Eight is
    // one group's share of the 32 seats.
    EXPECT_EQ(names, 8);
}

TEST_F(KnockoutScreensTest, TheEntryStandsFromFiveMinutesBeforeThePickUpToTheEndOfTheWindow) {
    TournamentCDHelper& entry = TournamentCDHelper::get();
    player.serverstarttime = static_cast<std::int64_t>(kStartTime) - 10 * kSecondsPerDay;
    entry.init();
    using Start = TournamentCDHelper::Start;
    // Each result pairs whether the knockout is running with the seconds left, and -1 means no
    // entry. All times fall on the second day: 9:00 is too early, 11:56 is 240 seconds before
    // noon, 12:10 leaves 1800 seconds to the end at 12:40, and 12:41 is past it.
    const std::pair<std::int64_t, Start> cases[] = {{at(12 + 21, 0), {false, -1}},
                                                    {at(12 + 23, 56), {false, 240}},
                                                    {at(12 + 24, 10), {true, 1800}},
                                                    {at(12 + 24, 41), {false, -1}}};
    for (const auto& [time, start] : cases) {
        clock.advance(static_cast<double>(time) - clock.now());
        EXPECT_EQ(entry.getTournamentStartTime(), start) << time;
        EXPECT_EQ(entry.isTournamentStart(), start.seconds >= 0) << time;
    }

    // The time is 12:10 on the third day, inside the window, so the closed flag alone takes the
    // entry away.
    player.contestclose = true;
    clock.advance(static_cast<double>(at(12 + 48, 10)) - clock.now());
    EXPECT_FALSE(entry.isTournamentStart());
}

// A server that closed the knockout and opens it again gives the entry back: when it falls due, and at once within
// the window.
TEST_F(KnockoutScreensTest, TheEntryComesBackWhenTheServerOpensTheKnockoutAgain) {
    player.serverstarttime = static_cast<std::int64_t>(kStartTime) - 10 * kSecondsPerDay;
    player.contestclose = true;
    const Heard<event::Tournament_Icon_Show> shown;
    // Plays one update of the player's record: the clock and the flag are set first, because the
    // event is what makes the entry look at them, and the second that follows lets it react.
    const auto hear = [this](std::int64_t time, bool closed) {
        clock.advance(static_cast<double>(time) - clock.now());
        player.contestclose = closed;
        postEvent(event::UserDataUpdate{});
        advance(1);
    };
    TournamentCDHelper::get().init();
    hear(at(12 + 21, 0), true);
    EXPECT_TRUE(shown.empty()) << "closed";
    hear(at(12 + 22, 0), false);
    EXPECT_TRUE(shown.empty()) << "not yet due";
    // No record arrives here. The clock alone reaches 11:55, so the entry must have been scheduled
    // by the update at 10:00 that opened the knockout.
    clock.advance(static_cast<double>(at(12 + 23, 55)) - clock.now());
    advance(1);
    EXPECT_EQ(shown.size(), 1u) << "due five minutes before the pick-up";

    hear(at(12 + 24, 10), true);
    hear(at(12 + 24, 11), false);
    EXPECT_EQ(shown.size(), 2u) << "opened again within the window";
    // The flag was already open, so this update changes nothing and must not announce the entry a
    // third time.
    hear(at(12 + 24, 12), false);
    EXPECT_EQ(shown.size(), 2u) << "a record that leaves it open";
}

}  // namespace
}  // namespace zorvy
