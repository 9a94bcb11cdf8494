/*
 * Checks the mail list with battle reports: fetching and keeping a replay, the wording of
 * refusals, the age limit and the layout on a wide screen. Most tests put one defeat into the list
 * through openWithDefeat(), push battle replies for its id and watch the toasts and the replay
 * events.
 */
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/widgets/TableView.h"
#include "model/player/MailData.h"
#include "routes/Router.h"
#include "routes/SocialRoutes.h"
#include "screens/mail/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ScreenMetrics.h"

namespace zorvy {
namespace {

class MailScreenTest : public ScreenTest {
protected:
    MailScreenTest() {
        MailData::get().init();
        installMail();
    }

    // Lists one defeat that is age seconds old and opens the screen. Its id "m" is the one that
    // the battle replies must name, and the doubled braces are fmt's way of writing single ones.
    void openWithDefeat(int age) {
        server.push<pb::DseMailList>(
            fmt::format(R"(type: 0 maillist {{ id: "m" mailid: 2 paramlist: "甲" paramlist: "77" time: {} }})",
                        Time::getTime() - age));
        open(route::Mail{});
        settle();
    }

    // As a member initialiser this runs before the constructor's body, so the fake prompts are in
    // place when the mail screens are installed.
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(MailScreenTest, AReportIsFetchedUntilItHasCome) {
    Heard<event::Battle_ArenaOrRob_Battlelog> replays;
    openWithDefeat(60);
    EXPECT_TRUE(findShown("button4"));
    // The first reply names no attacker and so doesn't count as the report; the second tap has to
    // ask again. The third tap plays the report kept from the second reply, which makes two
    // requests but two replays.
    for (const char* attacker : {"", "attacker { camp: 1 }"}) {
        tap("button2");
        server.push<pb::DseMailBattleReply>(fmt::format(R"(res: 0 mailid: "m" {})", attacker));
        settle();
    }
    tap("button2");
    EXPECT_EQ(server.sent<pb::DceMailBattleReply>().size(), 2u);
    EXPECT_EQ(replays.size(), 2u);
}

TEST_F(MailScreenTest, AReplayFollowsItsStarsAndOneWithoutStarsEndsWithoutAResult) {
    Heard<event::Battle_ArenaOrRob_Battlelog> replays;
    openWithDefeat(60);
    // No star and a star of 0 are different results: the first must stay unset and not turn into
    // 0.
    const std::pair<const char*, std::optional<int>> cases[] = {{"", std::nullopt}, {"star: 0", 0}, {"star: 2", 2}};
    for (const auto& [star, expected] : cases) {
        server.push<pb::DseMailBattleReply>(fmt::format(R"(res: 0 mailid: "m" attacker {{ camp: 1 }} {})", star));
        settle();
        ASSERT_FALSE(replays.empty()) << star;
        EXPECT_EQ(replays.back().reply.star, expected) << star;
        // Cleared so that the single replay expected below can only come from the tap, which plays
        // the kept report.
        replays.clear();
        tap("button2");
        ASSERT_EQ(replays.size(), 1u) << star;
        EXPECT_EQ(replays.back().reply.star, expected) << "kept: " << star;
        replays.clear();
    }
}

TEST_F(MailScreenTest, ARefusedReplayIsWordedOnlyWhereItsCodeHasWords) {
    Heard<event::Battle_ArenaOrRob_Battlelog> replays;
    openWithDefeat(60);
    // The last case is accepted with 0, but its attacker has only a name and no camp; it is worded
    // as expired and starts no replay.
    const std::pair<const char*, const char*> cases[] = {
        {"res: 1", "该战报已失效"}, {"res: 2", "战报不存在"}, {"res: 3", ""}, {"res: -1", ""},
        {"res: 0", "该战报已过期"},
    };
    for (const auto& [reply, toast] : cases) {
        server.push<pb::DseMailBattleReply>(fmt::format(R"({} mailid: "m" attacker {{ name: "甲" }})", reply));
        settle();
        EXPECT_EQ(prompts.lastToast(), toast) << reply;
        prompts.takeToasts();
    }
    EXPECT_TRUE(replays.empty());
}

TEST_F(MailScreenTest, AnOldReportOffersNeitherReplayNorRevenge) {
    // A report exactly as old as the limit is already too old. Its text stays readable, and only
    // the two buttons go.
    openWithDefeat(MailData::MAIL_LIMIT_TIME);
    EXPECT_TRUE(shows("甲在竞技场击败了您"));
    EXPECT_FALSE(findShown("button2"));
    EXPECT_FALSE(findShown("button4"));
}

TEST_F(MailScreenTest, MailsGrowWithAWideScreenAndSoDoesTheRoomBetweenThem) {
    for (const float scale : {1.f, 1.1f}) {
        // Set before the screen opens, so that the rows are laid out with this scale.
        ScreenMetrics::get().PartScaleFactor = scale;
        server.push<pb::DseMailList>(fmt::format(R"(type: 0 maillist {{ id: "a" mailid: 2 time: {0} }}
                                                     maillist {{ id: "b" mailid: 2 time: {1} }})",
                                                 Time::getTime() - 60, Time::getTime() - 120));
        open(route::Mail{});
        settle();
        const auto& table = dynamic_cast<TableView&>(*findShown("Panel_15"));
        // The table's cell is only a holder; the mail itself is its child with the tag 100. Null
        // means that the row isn't there.
        const auto rowAt = [&table](int index) -> const Node* {
            const TableViewCell* holder = table.cellAtIndex(index);
            return holder ? holder->findChildByTag(100) : nullptr;
        };
        const Node* first = rowAt(0);
        const Node* second = rowAt(1);
        ASSERT_TRUE(first && second) << scale;
        EXPECT_FLOAT_EQ(first->getScaleX(), scale);
        EXPECT_NEAR(first->getWorldBox().height, first->getContentSize().height * scale, 0.01) << scale;
        // The gap runs from the lower edge of the first row to the upper edge of the second: 10
        // units at scale 1, 11 at 1.1.
        EXPECT_NEAR(first->getWorldBox().y - second->getWorldBox().top(), 10 * scale, 0.01) << scale;
        postEvent(event::MenuOpt_ClearVO{});
        settle();
    }
    // The metrics outlive this test, so the scale is put back for those that follow.
    ScreenMetrics::get().PartScaleFactor = 1;
}

}  // namespace
}  // namespace zorvy
