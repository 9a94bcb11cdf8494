/*
 * Opens the friends page by event, feeds it the lists a server would send, and checks which panel
 * is shown, which tab is marked, and how the rows are placed. Most tests go through one helper
 * that opens the page and sends all its lists before settling. Tests that go round in a loop close
 * the page with the clear event at the end of a round, so that the next one opens it afresh.
 */
#include <fmt/format.h>

#include "core/events/SocialEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "model/social/FriendManage.h"
#include "protocol/friend.pb.h"
#include "screens/friends/Install.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ScreenMetrics.h"

namespace zorvy {
namespace {

class FriendScreenTest : public ScreenTest {
protected:
    FriendScreenTest() {
        FriendManage::get().init();
        installFriends();
    }

    /// Opens the page over that many friends and that many invitations.
    void openWith(int friends, int invitations) {
        // The page is asked for first and the lists follow, since it is the replies that bring it
        // up. With an invitation waiting it lands on the verify page.
        postEvent(event::Friend_Open{});
        // Some tests call this more than once, and the text is appended to below, so without the
        // clear the friends of the round before would be sent again.
        friendList.clear();
        std::string invitedList;
        for (int i = 1; i <= friends; ++i) {
            // The doubled braces are format's escape for single ones, so with i at 2 this gives a
            // friendlist entry with uid "f2" and name "友2".
            friendList += fmt::format(R"(friendlist {{ info {{ uid: "f{0}" name: "友{0}" level: 30 }} }} )", i);
        }
        for (int i = 1; i <= invitations; ++i) {
            invitedList += fmt::format(R"(invitedlist {{ invitedinfo {{ uid: "i{0}" name: "邀{0}" }} }} )", i);
        }
        server.push<pb::DseFriendList>(friendList);
        server.push<pb::DseInvitedList>(invitedList);
        server.push<pb::DseRecommandInviteList>(fmt::format("friendnum: {}", friends));
        server.push<pb::DseRecvRobTimesList>("");
        server.push<pb::DseEnemyList>("");
        settle();
    }

    // Kept after opening so that a test can send the very same friends again as a refresh.
    std::string friendList;

    // Tabs are numbered from 1 and looked up under the left panel.
    Button& tabButton(int tab) const { return findShown("p_left")->child<Button>(fmt::format("btn_{}", tab)); }
    bool marked(int tab) const { return tabButton(tab).isSelected(); }
};

TEST_F(FriendScreenTest, StaysClosedAfterGoingHomeAndOpensAgainOnRequest) {
    // The same reply is used three times: it shows the page after an open request, but must not
    // bring it back once the player has gone home.
    const auto receiveList = [this] {
        server.push<pb::DseRecommandInviteList>("friendnum: 0");
        settle();
    };
    postEvent(event::Friend_Open{});
    receiveList();
    EXPECT_TRUE(findShown("panel_invite_fix"));

    postEvent(event::MenuOpt_ClearVO{});
    receiveList();
    EXPECT_FALSE(findShown("panel_invite_fix"));

    postEvent(event::Friend_Open{});
    receiveList();
    EXPECT_TRUE(findShown("panel_invite_fix"));
}

TEST_F(FriendScreenTest, TheVerifyPageMarksNoTabWhenItOpensAndLeavesTheFriendsTabMarkedFromItsButton) {
    openWith(3, 2);
    ASSERT_TRUE(findShown("panel_conform_fix"));
    // The page got here by itself because invitations were waiting, not through a tab, so none of
    // the four is lit.
    for (int tab = 1; tab <= 4; ++tab) EXPECT_FALSE(marked(tab)) << tab;

    // Tapped by position, at the centre of the button's box on the screen. The friends page it
    // turns to holds the button that leads back to the verify page, this time with tab 1 still
    // marked.
    Input::get().tap(tabButton(1).getWorldBox().center());
    settle();
    ASSERT_TRUE(findShown("panel_myfriends_fix"));
    tap("btn_confirm");
    settle();
    EXPECT_TRUE(findShown("panel_conform_fix"));
    EXPECT_TRUE(marked(1));
    screenshot("friends_verify_from_button");
}

TEST_F(FriendScreenTest, TheLastInvitationAnsweredTurnsToTheFriendsPageWithItsTabLit) {
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        openWith(3, 1);
        ASSERT_TRUE(findShown("panel_conform_fix"));
        ASSERT_FALSE(marked(1));
        // The emptied invitation list arrives before the answer itself, and the two are settled
        // together, so the page turns once both are known.
        server.push<pb::DseInvitedList>("");
        if (accepted) {
            server.push<pb::DseAddFriend>("result: 0");
        } else {
            server.push<pb::DseRefuseInvite>(R"(result: 0 name: "邀1")");
        }
        settle();
        EXPECT_TRUE(findShown("panel_myfriends_fix"));
        for (int tab = 1; tab <= 4; ++tab) EXPECT_EQ(marked(tab), tab == 1) << tab;
        // Closes the page so that the refused round also starts from the verify page with no tab
        // marked.
        postEvent(event::MenuOpt_ClearVO{});
        settle();
    }
}

TEST_F(FriendScreenTest, AFriendWearingAFrameShowsTheHeadOnTheCampsBackgroundInThePlainFrame) {
    openWith(1, 0);
    // Sends friend f1 again, now with a camp and a frame. The camp picks the background, 2 giving
    // headframe_bg_2.png, while the picture in front stays headframe_0.png although headframe is
    // 2.
    server.push<pb::DseFriendList>(
        R"(friendlist { info { uid: "f1" name: "友1" level: 30 head: 21 camp: 2 headframe: 2 } })");
    settle();
    const auto pictureOf = [this](std::string_view name) {
        const auto* sprite = dynamic_cast<Sprite*>(findShown(name));
        return sprite ? sprite->getPictureName() : "";
    };
    EXPECT_EQ(pictureOf("portrait_camp"), "headframe_bg_2.png");
    EXPECT_EQ(pictureOf("portrait_frame"), "headframe_0.png");
}

TEST_F(FriendScreenTest, NewsOfTheWholePageStartsTheListAgainWhileARefreshOfItsRowsKeepsItsPlace) {
    openWith(12, 0);
    auto& list = dynamic_cast<ScrollView&>(*findShown("list_panel"));
    const Vec2 start = list.getContentOffset();
    // Twelve rows must overflow the list. If they did not, both limits would be equal, the halfway
    // point would be the start, and the two outcomes below could not be told apart.
    ASSERT_NE(list.getMinOffset().y, list.getMaxOffset().y);
    const Vec2 scrolled{start.x, (list.getMinOffset().y + list.getMaxOffset().y) / 2};
    // The hourly friend list refreshes the rows; new invitations are news of the whole page.
    for (const bool friends : {true, false}) {
        list.setContentOffset(scrolled);
        if (friends) {
            server.push<pb::DseFriendList>(friendList);
        } else {
            // Even an empty invitation list counts as news of the whole page and sends the list
            // back to its start.
            server.push<pb::DseInvitedList>("");
        }
        settle();
        EXPECT_FLOAT_EQ(list.getContentOffset().y, friends ? scrolled.y : start.y) << friends;
    }
}

TEST_F(FriendScreenTest, RowsGrowWithAWideScreenAndSoDoesTheRoomBetweenThem) {
    for (const float scale : {1.f, 1.1f}) {
        // Set before the page opens, so that the rows are built at this scale.
        ScreenMetrics::get().PartScaleFactor = scale;
        openWith(3, 0);
        const auto& table = dynamic_cast<TableView&>(*findShown("list_panel"));
        const auto rowAt = [&table](int index) -> const Node* {
            // A row that has no cell at the moment gives null here, and the assertion below then
            // stops the test before anything is read from it.
            const TableViewCell* holder = table.cellAtIndex(index);
            return holder ? holder->findChildByTag(100) : nullptr;
        };
        const Node* first = rowAt(0);
        const Node* second = rowAt(1);
        ASSERT_TRUE(first && second) << scale;
        EXPECT_FLOAT_EQ(first->getScaleX(), scale);
        // At 1.1 a row is 183.7 high and the room below it 8.8.
        EXPECT_NEAR(first->getWorldBox().height, 167 * scale, 0.01) << scale;
        // The y of a box is its lower edge, so this is the distance from the bottom of the first
        // row down to the top of the second.
        EXPECT_NEAR(first->getWorldBox().y - second->getWorldBox().top(), 8 * scale, 0.01) << scale;
        // Scaled or not, a row spans the list.
        EXPECT_NEAR(first->getWorldBox().width, table.getContentSize().width - 10, 0.01) << scale;
        postEvent(event::MenuOpt_ClearVO{});
        settle();
    }
    // The metrics are shared through get(), so the factor is put back to 1.
    ScreenMetrics::get().PartScaleFactor = 1;
}

}  // namespace
}  // namespace zorvy
