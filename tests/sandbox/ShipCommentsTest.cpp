/*
 * Follows one ship's comment board through the requests that read it, like a comment and post to
 * it. Every step acts on the state that the earlier ones left, so the final reading adds up the
 * likes and posts made before it.
 */
#include "protocol/ship_comment.pb.h"
#include "tests/sandbox/SandboxTest.h"

namespace zorvy::sandbox {
namespace {

using ShipCommentsTest = SandboxTest;

TEST_F(ShipCommentsTest, AKindOpensWithCommentsAndThePlayerLikesEachOnceAndPostsThreeADay) {
    start(PlayerKind::Veteran);
    request("DceShipCommentData", "shipid: 10100");
    // Copied, because the next request drops the received messages that `last` refers into.
    const pb::DseGTCShipCommentDate opened = last<pb::DseGTCShipCommentDate>();
    ASSERT_EQ(opened.shipcommnetdetail_size(), 3);
    EXPECT_EQ(opened.cnum(), 3);
    EXPECT_EQ(opened.shipcommnetdetail(0).crank(), 1);
    EXPECT_GE(opened.shipcommnetdetail(0).likwnum(), opened.shipcommnetdetail(1).likwnum());

    const int leastLiked = opened.shipcommnetdetail(2).cid();
    request("DcelikeCommment", "shipid: 10100 commentid: " + std::to_string(leastLiked));
    EXPECT_EQ(last<pb::DseWtGRes>().res(), 1);
    request("DcelikeCommment", "shipid: 10100 commentid: " + std::to_string(leastLiked));
    EXPECT_EQ(last<pb::DseWtGRes>().res(), 3) << "a second like of the same comment";
    // An unknown comment gets the same refusal, 3, as a second like.
    request("DcelikeCommment", "shipid: 10100 commentid: 99999");
    EXPECT_EQ(last<pb::DseWtGRes>().res(), 3);

    // Empty text is refused with 4 and uses up no post: the three that follow still succeed with
    // 2.
    request("DceAddCommment", R"(shipid: 10100 commentdateail: "")");
    EXPECT_EQ(last<pb::DseWtGRes>().res(), 4);
    for (int post = 0; post < 3; ++post) {
        request("DceAddCommment", R"(shipid: 10100 commentdateail: "好船" commenuser { name: "冒名" })");
        EXPECT_EQ(last<pb::DseWtGRes>().res(), 2);
    }
    request("DceAddCommment", R"(shipid: 10100 commentdateail: "第四条")");
    EXPECT_EQ(last<pb::DseWtGRes>().res(), 4);

    request("DceShipCommentData", "shipid: 10100");
    const pb::DseGTCShipCommentDate now = last<pb::DseGTCShipCommentDate>();
    EXPECT_EQ(now.shipcommnetdetail_size(), 6);
    // `cnum` counts the posts left: 3 at first, 0 after three.
    EXPECT_EQ(now.cnum(), 0);
    for (const pb::ShipGTCCommentDetail& comment : now.shipcommnetdetail()) {
        EXPECT_NE(comment.name(), "冒名") << "the author is the player as the server knows them";
        EXPECT_EQ(comment.islkie(), comment.cid() == leastLiked);
    }
}

}  // namespace
}  // namespace zorvy::sandbox
