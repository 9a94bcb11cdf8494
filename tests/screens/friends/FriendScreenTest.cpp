#include "core/events/SocialEvents.h"
#include "core/events/ViewEvents.h"
#include "model/social/FriendManage.h"
#include "protocol/friend.pb.h"
#include "screens/friends/Install.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

using FriendScreenTest = ScreenTest;

TEST_F(FriendScreenTest, StaysClosedAfterGoingHomeAndOpensAgainOnRequest) {
    FriendManage::get().init();
    installFriends();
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

}  // namespace
}  // namespace zorvy
