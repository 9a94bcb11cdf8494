/*
 * Checks the two-way table between packet numbers, message names and message objects. The
 * assertions at the top settle the compile-time side when the test is built. The tests then walk
 * the list of types, go from number to object and back, compare a sample of names, and try numbers
 * and messages that have no entry.
 */
#include "protocol/ProtocolMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "protocol/reward.pb.h"

namespace zorvy {
namespace {

static_assert(pb::packetTypeOf<pb::DseFuncSwitch> == 512);
static_assert(pb::Request<pb::DceActivity> && !pb::ServerMessage<pb::DceActivity>);
static_assert(pb::ServerMessage<pb::DseWorldBossStatus> && !pb::Request<pb::DseWorldBossStatus>);
static_assert(!pb::Request<pb::DropList> && !pb::ServerMessage<pb::DropList>);

TEST(ProtocolMgr, HoldsBothRangesWithoutGaps) {
    std::vector<int> expected;
    // Both upper ends are included: 442 numbers from 512 and 402 from 1024, so 844 in all,
    // compared in ascending order.
    for (int type = 512; type <= 953; ++type) expected.push_back(type);
    for (int type = 1024; type <= 1425; ++type) expected.push_back(type);

    const auto types = ProtocolMgr::packetTypes();
    EXPECT_EQ(std::vector<int>(types.begin(), types.end()), expected);
}

TEST(ProtocolMgr, LeadsFromEveryTypeToItsOwnMessageAndBack) {
    for (const pb::PacketType type : ProtocolMgr::packetTypes()) {
        const auto message = ProtocolMgr::newMessage(type);
        // Stops here on a null message, since the next line dereferences it.
        ASSERT_TRUE(message) << type;
        EXPECT_EQ(ProtocolMgr::typeOf(*message), type);
        EXPECT_TRUE(ProtocolMgr::nameOf(type).starts_with(type < 1024 ? "Dse" : "Dce")) << type;
    }
}

TEST(ProtocolMgr, KeepsTheNumbersThatServersKnow) {
    const std::pair<int, std::string> known[] = {
        {575, "DseSpecialSupplyAward"},
        {576, "DseRechargeManners"},
        {589, "DseBattleInfo"},
        {592, "DseBattleStart"},
        {828, "DseHeartbeat"},
        {936, "DseAuthState"},
        {941, "DseNewDay"},
        {947, "DseUserData"},
        {953, "DseWorldBossStatus"},
        {1024, "DceActivity"},
        {1099, "DceBattleStart"},
        {1155, "DceRecycle"},
        {1309, "DceHeartbeat"},
        {1326, "DceEnterArena"},
        {1414, "DceNewDay"},
        {1425, "DceWorldBossStatus"},
    };
    for (const auto& [type, name] : known) EXPECT_EQ(ProtocolMgr::nameOf(type), name);
}

TEST(ProtocolMgr, FindsNothingForWhatDoesNotTravel) {
    // 511, 954, 1023 and 1426 sit one step outside the ranges; 65536 + 512 would pass for 512 if
    // the number were cut to 16 bits.
    for (const int type : {-1, 0, 511, 954, 1023, 1426, 65536 + 512}) {
        EXPECT_FALSE(ProtocolMgr::newMessage(type)) << type;
        EXPECT_EQ(ProtocolMgr::nameOf(type), "");
    }
    EXPECT_FALSE(ProtocolMgr::typeOf(pb::DropList()));
    EXPECT_FALSE(ProtocolMgr::typeNamed("DseChatBattle"));
}

}  // namespace
}  // namespace zorvy
