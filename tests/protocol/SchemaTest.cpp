// The bytes here are worked out by hand, so that a renumbered or retyped field cannot go unnoticed.
#include <gtest/gtest.h>

#include <string>

#include "protocol/battle.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/global_arena.pb.h"
#include "protocol/global_contest.pb.h"
#include "protocol/gold_island.pb.h"
#include "protocol/guild_war.pb.h"
#include "protocol/invite_code.pb.h"
#include "protocol/player.pb.h"
#include "protocol/replay.pb.h"
#include "protocol/session.pb.h"
#include "protocol/ship_comment.pb.h"
#include "tests/protocol/Bytes.h"

namespace zorvy {
namespace {

template <class Message>
Message decode(const std::string& hex) {
    Message message;
    EXPECT_TRUE(message.ParseFromString(hexBytes(hex)));
    return message;
}

TEST(Schema, DecodesABattleRecord) {
    const std::string bytes =
        "0A 29 0A 27 "              // info, its only round
        "08 01 12 23 "              // roundid 1, its only action
        "0A 01 61 10 E9 07 "        // by "a" with skill 1001
        "22 16 0A 01 62 10 F4 03 "  // on "b" of 500 hp:
        "18 00 28 01 30 01 "        // none left after a critical hit
        "38 D8 04 "                 // of 600,
        "42 05 08 83 01 10 02 "     // with buff 131 for two rounds
        "2A 03 0A 01 63";           // and "c" moves up
    const auto push = decode<pb::DseBattleInfo>(bytes);

    ASSERT_EQ(push.info().roundlist_size(), 1);
    ASSERT_EQ(push.info().roundlist(0).actionlist_size(), 1);
    EXPECT_EQ(push.info().roundlist(0).actionlist(0).ShortDebugString(),
              R"(tankid: "a" skillid: 1001 targetlist { id: "b" maxhp: 500 hp: 0 cri: true hit: true damage: 600 )"
              R"(bufflist { id: 131 round: 2 } } enemylist { id: "c" })");

    // Shared into chat, the record goes back as it came, the hit points of 0 included.
    pb::DceBattleRecord share;
    *share.mutable_info() = push.info();
    EXPECT_EQ(share.info().SerializeAsString(), hexBytes(bytes).substr(2));
}

TEST(Schema, SendsASharedSideBackAsItCame) {
    // A level of 0 that is present, and a ship with its last field (93) and one that only the server knows (100).
    const std::string side = "0A 01 37 12 0B 0A 01 61 40 00 E8 05 09 A0 06 01 30 00";
    const auto start = decode<pb::DseBattleStart>("18 00 22 12 " + side);
    ASSERT_EQ(start.atkplayer().tanklist_size(), 1);
    EXPECT_EQ(start.atkplayer().tanklist(0).defendperexp(), 9);
    EXPECT_TRUE(start.has_result());
    EXPECT_FALSE(start.has_star());

    pb::DceBattleRecord share;
    *share.mutable_attacker() = start.atkplayer();
    EXPECT_EQ(share.SerializeAsString(), hexBytes("1A 12 " + side));
}

TEST(Schema, HoldsGoldBeyond32Bits) {
    const auto user = decode<pb::DseUserData>("20 3C 38 80 80 80 80 20 40 05 D0 01 01 EA 01 02 31 32 B8 02 03");
    EXPECT_EQ(user.ShortDebugString(), R"(level: 60 gold: 8589934592 cash: 5 createrole: true guildid: "12" badge: 3)");
}

TEST(Schema, NeedsEveryFieldOfTheAuthenticationResult) {
    EXPECT_EQ(decode<pb::DseAuthState>("08 00 10 02 18 5A").ShortDebugString(), "pass: false type: 2 leftMin: 90");

    pb::DseAuthState partial;
    ASSERT_TRUE(partial.ParsePartialFromString(hexBytes("08 01")));
    EXPECT_FALSE(partial.IsInitialized());
}

// Numbers that a reader could easily shift by one: gaps, fields far down a long message, and the ones that only our
// own servers agree on.
TEST(Schema, PlacesTheFieldsThatAreEasyToMiscount) {
    // No field 2; the daily times are text.
    EXPECT_EQ(decode<pb::DseGuildBattleData>("18 02 28 A0 9C 01 52 05 32 30 3A 30 30 D0 01 03").ShortDebugString(),
              R"(attackbuytimes: 2 applyendate: 20000 starttime: "20:00" oldrank: 3)");
    // The escort invitation sits between the mine's invitation and the unread reports.
    EXPECT_EQ(decode<pb::DseUpdateMineralData>("40 0A 48 E8 07 50 02").ShortDebugString(),
              "lastinvitetime: 10 lastinviteEscorttime: 1000 unreadmail: 2");
    // No field 6; a list of whole numbers is not packed.
    EXPECT_EQ(decode<pb::DceRecruitDataWorld>("2A 02 41 42 38 01 38 03").ShortDebugString(),
              R"(beinvitor: "AB" exchanges: 1 exchanges: 3)");
    EXPECT_EQ(decode<pb::DseExpeditionEnter>("28 64 58 01 58 00 A8 01 01").ShortDebugString(),
              "attackadd: 100 used: true used: false resettimes: 1");
    EXPECT_EQ(decode<pb::DseActiveTips>("08 01 A0 01 E8 07 E0 02 01").ShortDebugString(),
              "friendsys: true guildchat: 1000 newuserseven: true");
    EXPECT_EQ(decode<pb::DseGlobalContestBattleData>("20 00 28 07").ShortDebugString(), "round: 0 globalid: 7");
}

TEST(Schema, SwapsScoreAndWinBetweenTheTwoArenaBattles) {
    EXPECT_EQ(decode<pb::DseGlobalArenaAttack>("30 32 38 01").ShortDebugString(), "score: 50 win: true");
    EXPECT_EQ(decode<pb::DseGlobalArenaChallenge>("30 01 38 32").ShortDebugString(), "win: true score: 50");
}

TEST(Schema, GivesCommentsTheirDefaults) {
    const auto comments = decode<pb::DseGTCShipCommentDate>("12 00");
    EXPECT_EQ(comments.cnum(), 3);
    ASSERT_EQ(comments.shipcommnetdetail_size(), 1);
    EXPECT_TRUE(comments.shipcommnetdetail(0).ishow());
}

}  // namespace
}  // namespace zorvy
