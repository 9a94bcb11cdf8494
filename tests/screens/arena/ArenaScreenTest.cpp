/*
 * Plays the server to the arena screen and to the list of challenge modes: messages are pushed,
 * and the tests read the labels, cards and events that result. A test enters the arena first and
 * then pushes a list or a record, since the screen gets its contents from those. Several tests
 * change the player's data or the clock directly and check that the open screen follows. Timing
 * checks stop at fractions of a second on purpose, to catch a label that counts by itself instead
 * of by the rounded server clock.
 */
#include <fmt/format.h>

#include "components/Install.h"
#include "core/GuideType.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/ShopEvents.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/player/PlayerData.h"
#include "routes/ArenaRoutes.h"
#include "screens/arena/Install.h"
#include "tables/ContestTables.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

// Longer than four digits, so it counts as a player and not as a computer opponent.
constexpr char kOwnUid[] = "100000000001";

/// The places from `first` to `last`, held by the computer opponents of those numbers and by the player.
std::string ladder(int first, int last, int ownPlace) {
    // Each place becomes one entry whose uid is its number, except the player's. An `ownPlace`
    // outside the range, such as 0, leaves the player out.
    std::string list;
    for (int place = first; place <= last; ++place) {
        list += fmt::format(R"(list {{ uid: "{}" rank: {} }} )", place == ownPlace ? kOwnUid : std::to_string(place),
                            place);
    }
    return list;
}

class ArenaScreenTest : public ScreenTest {
protected:
    ArenaScreenTest() {
        // The components and the arena's model have to be ready before the first push. Level and
        // token are just enough to enter and to challenge once; tests lower or raise them from
        // here.
        installComponents();
        installArena();
        ArenaManage::get().init();
        player.userid = kOwnUid;
        player.level = ArenaManage::kOpenLevel;
        player.rob = 1;
    }

    // Opening only asks; the pushed `res: 0` is the server's consent.
    void enter() {
        ArenaManage::get().openView();
        server.push<pb::DseEnterArena>("res: 0");
        settle();
    }
    // The top list has twelve places, two more than the screen may offer, so a missing cut at ten
    // would show in the count.
    void list(const std::string& targets, int ownPlace = 0) {
        server.push<pb::DseArenaList>(
            fmt::format("top10list {{ {} }} target8list {{ {} }}", ladder(1, 12, ownPlace), targets));
    }
    // Looked up on each call; the arena must be on screen with its list.
    TableView& cards() { return dynamic_cast<TableView&>(*findShown("ListView_pk")); }
    std::string onCard(int index, std::string_view label) {
        return std::string(cards().cellAtIndex(index)->child<Label>(label).getString());
    }

    PlayerData& player = PlayerData::get();
};

TEST_F(ArenaScreenTest, OffersTheTopTenUntilThePlayerIsBelowThem) {
    struct Case {
        int ownPlace;
        int cards;
        const char* first;
    };
    enter();
    // Cards run from the lowest place up and leave the player out. At place 7 the top ten gives 9
    // cards, beginning with 10. At 11 the targets 5 to 12 are used instead: 8 places less the
    // player's own make 7 cards, beginning with 12. Place 0 means unranked and gets the whole top
    // ten.
    for (const Case each : {Case{7, 9, "10"}, Case{10, 9, "9"}, Case{0, 10, "10"}, Case{11, 7, "12"}}) {
        list(ladder(5, 12, each.ownPlace), each.ownPlace);
        EXPECT_EQ(cards().getCellCount(), each.cards) << each.ownPlace;
        EXPECT_EQ(onCard(0, "text1"), each.first) << each.ownPlace;
    }
    server.push<pb::DseArenaList>("");
    EXPECT_TRUE(shows("暂无可挑战的对手"));
}

TEST_F(ArenaScreenTest, TheTopBarHasTheHomeButtonWithoutATitle) {
    enter();
    EXPECT_EQ(topBar(), "home oil gold gem close");
    list(ladder(5, 12, 0));
    settle();
    // The recorder must exist before the tap to hear its event.
    const Heard<event::MenuOpt_BackHome> backHome;
    tap("btn_home");
    EXPECT_EQ(backHome.size(), 1u);
}

TEST_F(ArenaScreenTest, ShortUidsAreComputerOpponents) {
    enter();
    // The player's entry at place 2001 makes the screen use this target list. Uid 1999 takes its
    // name from the table and not the "x" sent, while 10000, one digit longer, keeps the name
    // sent. 9999 counts as short and shows no name. Extreme values for camp, head and rank must
    // still give a card.
    list(ladder(2001, 2001, 2001) + R"(list { uid: "1999" name: "x" rank: 9 }
        list { uid: "10000" name: "海狼" rank: 8 camp: 2147483647 head: -5 } list { uid: "9999" rank: -7 })");
    EXPECT_EQ(onCard(0, "text2"), ArenaNPCDataTemplate::find(1999)->name);
    EXPECT_EQ(onCard(1, "text2"), "海狼");
    EXPECT_EQ(onCard(2, "text2"), "");
}

TEST_F(ArenaScreenTest, TheTutorialWaitsForACardAndIsReleasedEvenWithoutAToken) {
    Heard<event::Guide_Wanna> offers;
    Heard<event::Guide_Exit> exits;
    Heard<event::Battle_Enter> battles;
    enter();
    // Entering alone offers nothing, as there is no card yet for the tutorial to point at.
    EXPECT_TRUE(offers.empty());
    list(ladder(20, 21, 21));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].keys, std::vector<int>{GuideType::ArenaView_Challenge});

    settle();
    tap("button");
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(std::tuple(battles[0].targetID, battles[0].rank, battles[0].selfrank), std::tuple("20", 20, 21));

    // Without a token the tap starts no second battle, yet it still releases the tutorial: two
    // taps, two exits.
    Opened<route::GrabPlunderUsePanel> tokenPanels;
    player.rob = 0;
    tap("button");
    EXPECT_EQ(battles.size(), 1u);
    EXPECT_EQ(exits.size(), 2u);
}

TEST_F(ArenaScreenTest, TheCountdownFollowsTheClockAndEndsAtTheSettlement) {
    enter();
    server.push<pb::DseArenaData>("rank: 21 score: 7");
    EXPECT_EQ(textOf("txt_meirijiangli"), "荣誉 94  勇气 459");

    // Each second of the server's clock (which rounds to the nearest) shows its own count, down to the settlement.
    const auto settlement = Time::getTime() + ArenaManage::get().allTime;
    for (const std::int64_t left : {100, 2, 1, 0}) {
        // Stops 0.6 s before the wanted second and lets 0.2 s pass. For 100 left, the clock goes
        // from 100.6 to 100.4 s before the settlement, which rounds from 101 to 100, so the label
        // has to change within that short step.
        clock.advance(static_cast<double>(settlement - left) - 0.6 - clock.now());
        advance(0.2);
        EXPECT_EQ(textOf("txt_fajiangshijian_new"), Time::gap(left, Time::GapForm::Full)) << left;
    }
    // Well past the settlement the count stays at zero and does not turn negative.
    clock.advance(200);
    advance(3);
    EXPECT_EQ(textOf("txt_fajiangshijian_new"), Time::gap(0, Time::GapForm::Full));
}

TEST_F(ArenaScreenTest, ARecordOrACardWithoutAPlaceShowsWhatPlaceHundredEarns) {
    enter();
    const ArenaManage::DailyPay pay = ArenaManage::getScoreByRank(100);
    // With no rank in the message, the pay shown is that of place 100.
    server.push<pb::DseArenaData>("score: 7");
    EXPECT_EQ(textOf("txt_meirijiangli"), fmt::format("荣誉 {}  勇气 {}", pay.honor, pay.score));
    server.push<pb::DseArenaList>(R"(top10list { list { uid: "1999" } })");
    EXPECT_EQ(onCard(0, "text5"), std::to_string(pay.honor));
}

// A token item used, or a battle ended, changes the tokens without a new arena record.
TEST_F(ArenaScreenTest, TheTokensLeftFollowWhatChangesThemWhileOpen) {
    enter();
    EXPECT_EQ(textOf("text_lefttimes"), "1");
    // No arena record is pushed here, so the new number can reach the label only through the event
    // that follows.
    player.rob = 11;
    postEvent(event::Bag_UseSuccess{});
    EXPECT_EQ(textOf("text_lefttimes"), "11");
    player.rob = 10;
    postEvent(event::Update_Arena_Rob{});
    EXPECT_EQ(textOf("text_lefttimes"), "10");
}

TEST_F(ArenaScreenTest, TheChallengeListRefusesAModeBelowItsLevel) {
    // One level short: the mode is listed with its opening level, but a tap must not send a
    // request.
    player.level = ArenaManage::kOpenLevel - 1;
    open(route::Contend{});
    settle();
    EXPECT_TRUE(shows("15级开启"));
    tap("mode_arena");
    EXPECT_TRUE(server.sent<pb::DceEnterArena>().empty());
}

// The next token's wait goes down with the seconds of the server's clock (which rounds to the nearest), however long
// after a second the screen opened.
TEST_F(ArenaScreenTest, TheChallengeListsWaitForTheNextTokenFollowsTheClock) {
    const auto next = static_cast<std::int64_t>(clock.now()) + 4;
    // The player's data holds the time from which recovery runs, so the full recovery time is
    // taken off to make the token due at `next`.
    player.robrecovertime = next - GrabTreasureManager::RECOVERY_TIME;
    advance(0.3);
    open(route::Contend{});
    settle();
    for (const std::int64_t left : {3, 2, 1, 0}) {
        // Moves to 0.4 s before each second, which rounds up to it. With the token due 4 s after
        // the start, the first stop is at 0.6 s, rounded to 1, leaving 3.
        advance(static_cast<double>(next - left) - 0.4 - clock.now());
        EXPECT_EQ(textOf("txt_recovery"), "下一枚挑战令恢复：" + Time::gap(left, Time::GapForm::Full)) << left;
    }
}

}  // namespace
}  // namespace zorvy
