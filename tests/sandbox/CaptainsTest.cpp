/*
 * Checks how commanders are composed from pieces, retired and recruited. Requests go through the
 * sandbox, and their effect is read from the result code, the list of commanders and the player's
 * holdings.
 */
#include "protocol/captain.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Captains.h"
#include "tools/sandbox/features/LineUp.h"

namespace zorvy::sandbox {
namespace {

using CaptainsTest = SandboxTest;

constexpr int kPieceOf417 = 417;

TEST_F(CaptainsTest, OneKeyComposeMakesEveryCommanderWhomThePiecesMakeWhole) {
    start(PlayerKind::Veteran);
    const int before = captains().size();
    // Uses up whatever the veteran's own pieces can make, so that the next call shows the effect
    // of the 65 new ones alone.
    request("DceChargeCaptain", "id: 0 spirit: false");
    const int nothingWhole = captains().size();
    give({RewardKind::CaptainPiece, kPieceOf417, 65});
    request("DceChargeCaptain", "id: 0 spirit: false");
    EXPECT_EQ(last<pb::DseChargeCaptain>().res(), kDone);
    EXPECT_EQ(captains().size(), nothingWhole + 1);
    // 30 of the 65 are spent. The 35 left would be enough again, but a commander already owned is
    // not made twice.
    EXPECT_EQ(holding(RewardKind::CaptainPiece, kPieceOf417), 35);
    EXPECT_GE(nothingWhole, before);

    request("DceChargeCaptain", "id: 41700 spirit: false");
    EXPECT_NE(last<pb::DseChargeCaptain>().res(), kDone);  // owned already
}

TEST_F(CaptainsTest, RetiringChargesWhatTheButtonSaysAndFiringRefusesAnAppointedCommander) {
    start(PlayerKind::Veteran);
    const std::string appointed = battleLine()[0].captionid();
    request("DceRetireCaptain", fmt::format("id: '{}' type: 1", appointed));
    EXPECT_EQ(last<pb::DseRetireCaptain>().res(), 11);

    const pb::CaptainData& spare = captains()[captains().size() - 1];
    // Copied before the request, because retiring removes the entry that spare refers to.
    const std::string id = spare.id();
    const std::int64_t diamonds = holding(RewardKind::Diamond);
    request("DceRetireCaptain", fmt::format("id: '{}' type: 2", id));
    EXPECT_EQ(last<pb::DseRetireCaptain>().res(), kDone);
    EXPECT_EQ(holding(RewardKind::Diamond), diamonds - 250);
    EXPECT_EQ(findById(captains(), id), nullptr);
}

TEST_F(CaptainsTest, TheSeniorRecruitIsFreeOncePerCoolDownAndTenAreNever) {
    start(PlayerKind::Veteran);
    request("DceRecruitCaptain", "id: 3 mode: 1 bten: false");
    EXPECT_EQ(last<pb::DseRecruitCaptain>().res(), kDone);
    EXPECT_EQ(last<pb::DseRecruitCaptain>().idlist_size(), 1);
    // The clock has not moved since the free recruit, so the cool-down still holds.
    request("DceRecruitCaptain", "id: 3 mode: 1 bten: false");
    EXPECT_NE(last<pb::DseRecruitCaptain>().res(), kDone);
    request("DceRecruitCaptain", "id: 3 mode: 1 bten: true");
    EXPECT_NE(last<pb::DseRecruitCaptain>().res(), kDone);
    request("DceRecruitCaptain", "id: 3 mode: 2 bten: true");
    EXPECT_EQ(last<pb::DseRecruitCaptain>().idlist_size(), 10);
    // Runs parallel to idlist, one flag for each of the ten.
    EXPECT_EQ(last<pb::DseRecruitCaptain>().ispiecelist_size(), 10);
}

}  // namespace
}  // namespace zorvy::sandbox
