/*
 * Drives the comment page of one kind of ship against a fake server. The fixture installs the
 * screens, fills in the player, opens the page and settles, so each test begins with the first
 * list request already sent. From there a test pushes replies written as protobuf text, settles so
 * that the page redraws, and reads what is shown, sent or toasted. The kind the page was opened
 * with ties it all together: requests carry it as shipid, and a list under another shipid is
 * passed over.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "components/Install.h"
#include "engine/widgets/EditBox.h"
#include "model/fleet/TankInfo.h"
#include "model/player/PlayerData.h"
#include "protocol/ship_comment.pb.h"
#include "routes/FleetRoutes.h"
#include "routes/Router.h"
#include "screens/fleet/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

constexpr int kKind = 10100;

class ShipCommentsTest : public ScreenTest {
protected:
    // The player is filled in before the page opens. The userid is text here but goes out with a
    // comment as the number 100017.
    ShipCommentsTest() {
        installComponents();
        installFleet();
        TankInfo::get().init();
        PlayerData::get().userid = "100017";
        PlayerData::get().name = "舰长";
        PlayerData::get().level = 33;
        open(route::ShipComments{kKind});
        settle();
    }

    void write(const std::string& text) {
        dynamic_cast<EditBox*>(findShown("input"))->setText(text);
        tap("btn_post");
    }

    // Taking the toasts also empties them, so each check sees only what was said since the last
    // one.
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(ShipCommentsTest, ListsTheShownCommentsOfItsKindBestLikedFirstAndAsksAgainAfterALike) {
    ASSERT_EQ(server.sent<pb::DceShipCommentData>().size(), 1U);
    EXPECT_EQ(server.lastSent<pb::DceShipCommentData>().shipid(), kKind);

    server.push<pb::DseGTCShipCommentDate>(R"(shipid: 20100 cnum: 3
        shipcommnetdetail { cid: 9 name: "别的船" content: "不是这艘" ishow: true crank: 1 })");
    settle();
    EXPECT_FALSE(shows("不是这艘")) << "a list of another kind is not this one's";

    // Four comments, two of them shown: ishow must be present and true, so the absent one on
    // comment 6 hides it just as false hides comment 5.
    server.push<pb::DseGTCShipCommentDate>(R"(shipid: 10100 cnum: 2
        shipcommnetdetail { cid: 4 name: "乙" region: 2 level: 40 content: "第二" ishow: true crank: 2 }
        shipcommnetdetail { cid: 7 name: "甲" region: 1 level: 60 content: "第一" ishow: true crank: 1 likwnum: 5 }
        shipcommnetdetail { cid: 5 name: "丙" content: "藏起来的" ishow: false crank: 3 }
        shipcommnetdetail { cid: 6 name: "丁" content: "没说显示" crank: 4 })");
    settle();
    EXPECT_TRUE(shows("第一") && shows("第二") && shows("5赞") && shows("S2  Lv.40"));
    EXPECT_FALSE(shows("藏起来的") || shows("没说显示"));
    EXPECT_TRUE(shows("今日还可评论2次"));
    EXPECT_TRUE(shows("—— 最新评论 ——")) << "the liked one stands above the rest";

    tapInRow("第一", "btn_like");
    EXPECT_EQ(server.lastSent<pb::DcelikeCommment>().commentid(), 7);
    EXPECT_EQ(server.lastSent<pb::DcelikeCommment>().shipid(), kKind);
    // These counts are read with no settle between, so the new request has to leave while the
    // reply is still being handled. Only 1, for a like, and 2, for a post in the next test, bring
    // one.
    for (const int res : {0, 3, 4, -1}) server.push<pb::DseWtGRes>(fmt::format("res: {}", res));
    EXPECT_EQ(server.sent<pb::DceShipCommentData>().size(), 1U) << "a refusal brings no new list";
    server.push<pb::DseWtGRes>("res: 1");
    EXPECT_EQ(server.sent<pb::DceShipCommentData>().size(), 2U);
}

TEST_F(ShipCommentsTest, PostsACleanedCommentAsThePlayerWhileAnyAreLeft) {
    server.push<pb::DseGTCShipCommentDate>("shipid: 10100 cnum: 1");
    settle();
    EXPECT_TRUE(shows("还没有评论，来写下第一条吧"));

    // Text that is blank once trimmed earns a toast and goes no further, which the single
    // DceAddCommment counted after the next write confirms.
    write("  \n ");
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"请输入评论内容"});
    write(" 好船\n");
    ASSERT_EQ(server.sent<pb::DceAddCommment>().size(), 1U);
    const pb::DceAddCommment posted = server.lastSent<pb::DceAddCommment>();
    EXPECT_EQ(posted.shipid(), kKind);
    EXPECT_EQ(posted.commentdateail(), "好船");
    EXPECT_EQ(posted.commenuser().uid(), 100017);
    EXPECT_EQ(posted.commenuser().name(), "舰长");
    EXPECT_EQ(posted.commenuser().level(), 33);
    server.push<pb::DseWtGRes>("res: 2");
    EXPECT_EQ(server.sent<pb::DceShipCommentData>().size(), 2U);
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"评论成功"});

    // This list replaces the one with cnum 1, so the allowance drops to nothing and the write
    // below is stopped before anything is sent.
    server.push<pb::DseGTCShipCommentDate>("shipid: 10100");
    settle();
    write("再来一条");
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"今日的评论次数已用完"}) << "an absent count is none left";
    EXPECT_EQ(server.sent<pb::DceAddCommment>().size(), 1U);
}

}  // namespace
}  // namespace zorvy
