/*
 * Sends ship, piece, exchange and comment messages through the fake server and checks what
 * TankInfo makes of them. The ships are kept in an order and found both by their own id and by
 * template, so an added, changed or deleted record has to leave all three views in agreement.
 * Requests such as locking are remembered, because a reply may leave out what it is about. Toasts
 * are taken out as they are checked, so each check sees only new ones.
 */
#include "core/events/FleetEvents.h"
#include "model/player/PlayerData.h"
#include "model/player/TaskData.h"
#include "protocol/ship.pb.h"
#include "protocol/task.pb.h"
#include "tables/ShipTables.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

using TankInfoTest = FleetTest;

TEST_F(TankInfoTest, PushesKeepTheOrderAndBothLookUps) {
    server.push<pb::DseTankList>(R"(tanklist { id: "ship1" tankid: 10100 } tanklist { id: "ship2" tankid: 52000 }
                                    tanklist { id: "ship3" tankid: 10100 })");
    own("ship4", 10303);
    // An id that is already owned updates its record, which is why the count below is 3 and not 4.
    server.push<pb::DseAddTank>(R"(tank { id: "ship3" tankid: 10100 level: 7 })");
    // A message without a ship adds nothing.
    server.push<pb::DseAddTank>();
    server.push<pb::DseDelTank>(R"(deltanklist: ["ship1", "never"])");

    ASSERT_EQ(ships.GetMaxTankCount(), 3);
    EXPECT_EQ(ships.getTankList()[0]->id(), "ship2");
    EXPECT_EQ(ships.getTankByID("ship1"), nullptr);
    EXPECT_EQ(ships.getTankByID("ship3")->level(), 7);
    EXPECT_EQ(ships.getTankIdsByType(10100), Texts{"ship3"});
    // The look-up by kind ignores the remould step: 10301 finds a ship of template 10303.
    EXPECT_EQ(ships.getTankSameKindIdsByType(10301), Texts{"ship4"});
    EXPECT_TRUE(ships.getTankSameKindIdsByType(10400).empty());

    own("ghost", 99999);
    // A ship without a template stays in the full list, but having no known quality it is left out
    // of the filtered one.
    EXPECT_EQ(ships.getTankList().size(), 4u);
    EXPECT_EQ(ships.getTankList({Quality::Orange}).size(), 1u);
}

TEST_F(TankInfoTest, ARemouldedShipIsFoundUnderItsNewTemplateOnly) {
    server.push<pb::DseTankList>(R"(tanklist { id: "ship1" tankid: 10100 } tanklist { id: "ship2" tankid: 10100 })");
    // Both messages can change a template, and each must take the ship out of the old template's
    // index as well as put it into the new one.
    server.push<pb::DseUpdateTank>(R"(tanks { id: "ship1" tankid: 10101 })");
    server.push<pb::DseAddTank>(R"(tank { id: "ship2" tankid: 10102 })");

    EXPECT_TRUE(ships.getTankIdsByType(10100).empty());
    EXPECT_EQ(ships.getTankIdsByType(10101), Texts{"ship1"});
    EXPECT_EQ(ships.getTankIdsByType(10102), Texts{"ship2"});
    EXPECT_EQ(ships.getTankList()[0]->id(), "ship1");
}

TEST_F(TankInfoTest, OnlyASuccessfulReplyLocksAShipAndACodeBelowZeroSaysNothing) {
    own("ship1", 10100);
    // A code with a text shows it, an unknown one shows its number, and a negative or missing code
    // does nothing.
    for (const char* failure : {"res: 3", "res: 9", "res: -1", ""}) {
        server.push<pb::DseLockTank>(fmt::format("tankid: 'ship1' type: 0 {}", failure));
    }
    EXPECT_FALSE(ships.getTankByID("ship1")->lock());
    EXPECT_EQ(prompts.takeToasts(), (Texts{"战舰已上阵", "9"}));

    server.push<pb::DseLockTank>("tankid: 'ship1' type: 0 res: 0");
    EXPECT_TRUE(ships.getTankByID("ship1")->lock());
    // The negative code keeps the lock even though type 2 would release it.
    server.push<pb::DseLockTank>("tankid: 'ship1' type: 2 res: -1");
    EXPECT_TRUE(ships.getTankByID("ship1")->lock());
    server.push<pb::DseLockTank>("tankid: 'ship1' type: 2 res: 0");
    EXPECT_FALSE(ships.getTankByID("ship1")->lock());
    EXPECT_EQ(prompts.takeToasts(), (Texts{"战舰已被锁定", "战舰已解锁"}));
}

TEST_F(TankInfoTest, ALockReplyThatNamesNoShipOrKindIsAboutTheOneAsked) {
    own("ship1", 10100, 1, "lock: true");
    own("ship2", 10100);
    ships.reqLockTank("ship1", false);
    // A request to unlock carries 1, whereas the replies that unlock carry 2.
    EXPECT_EQ(server.lastSent<pb::DceLockTank>().type(), 1);
    // Neither ship nor kind is named, so both come from the last request.
    server.push<pb::DseLockTank>("res: 0");
    EXPECT_FALSE(ships.getTankByID("ship1")->lock());

    ships.reqLockTank("ship2", true);
    // Only the ship is missing here, and it must be the one asked about last, not ship1.
    server.push<pb::DseLockTank>("type: 0 res: 0");
    EXPECT_TRUE(ships.getTankByID("ship2")->lock());
    EXPECT_FALSE(ships.getTankByID("ship1")->lock());
    EXPECT_EQ(prompts.takeToasts(), (Texts{"战舰已解锁", "战舰已被锁定"}));
}

TEST_F(TankInfoTest, ATrainingCountsOnceOrTenTimesTowardsTheDailyMission) {
    PlayerData::get().level = 80;
    TaskData& tasks = TaskData::get();
    tasks.init();
    const int mission = static_cast<int>(DailyMission::TankTrain);
    // A record with nothing but its id starts the mission again from no times done.
    const auto fresh = [&] {
        server.push<pb::DseDailyMissionData>(fmt::format("dailymissionlist {{ id: {} }}", mission));
    };

    fresh();
    ships.reqTankTrain("ship1", 2, false);
    // No reply has been pushed: the request itself counts.
    EXPECT_EQ(tasks.getMissionState(mission).times, 1);
    fresh();
    ships.reqTankTrain("ship1", 3, true);
    EXPECT_EQ(tasks.getMissionState(mission).times, 3) << "ten trainings fill a mission of three";

    const auto sent = server.sent<pb::DceTrain>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].tankid(), "ship1");
    EXPECT_EQ(sent[0].type(), 2);
    EXPECT_FALSE(sent[0].ten());
    EXPECT_TRUE(sent[1].ten());
}

TEST_F(TankInfoTest, PiecesComposeWholeShips) {
    server.push<pb::DseTankPieceList>("tankpiecelist { id: 101 count: 65 } tankpiecelist { id: 999 count: 90 }");
    // A ship of kind 101 takes 30 pieces, so 65 make two and leave 5. The unknown kind 999 adds
    // none.
    EXPECT_EQ(ships.GetTankCompoundInfo(ComposeKind::Exclusive).ships, 2);

    // Despite its name the message carries the number that remains: kind 101 now has 30, just
    // enough for one ship. Kind 113 isn't held, so its 50 aren't added.
    server.push<pb::DseDelTankPiece>("tankpiecelist { id: 101 count: 30 } tankpiecelist { id: 113 count: 50 }");
    const auto entries = ships.getTankChargeList(ComposeKind::Exclusive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].full);
    EXPECT_EQ(ships.getTankPieceCountByTankID(11300), 0);

    server.push<pb::DseDelTankPiece>("tankpiecelist { id: 101 count: 29 }");
    EXPECT_FALSE(ships.GetTankCompoundInfo(ComposeKind::Exclusive).possible);
    // A missing count reads as 0, which removes the entry altogether.
    server.push<pb::DseDelTankPiece>("tankpiecelist { id: 101 }");
    EXPECT_EQ(ships.getTankPieceNodeByID(101), nullptr);
}

TEST_F(TankInfoTest, ExchangesGrowDearerAndSomeNeedAVipLevel) {
    const TankChargeDataTemplate& offer = *TankChargeDataTemplate::find(10400);
    // The first exchange raises the price from 80 to 88, it stops at 192, and a negative count is
    // treated as none.
    for (const auto& [times, price] : {std::pair{0, 80}, {1, 88}, {30, 192}, {INT_MAX, 192}, {-5, 80}}) {
        server.push<pb::DseTankChargeCount>(fmt::format("tankchargedata {{ id: 10400 count: {} }}", times));
        EXPECT_EQ(ships.getExchangePrice(offer), price) << times;
    }

    // The loop ended on the negative count, so the price is back at 80 and these parts cover it;
    // only the VIP level is missing.
    player.advgenericparts = 80;
    EXPECT_FALSE(ships.GetTankCompoundInfo(ComposeKind::Advanced).possible);
    player.viplevel = 9;
    EXPECT_TRUE(ships.GetTankCompoundInfo(ComposeKind::Advanced).possible);
    EXPECT_FALSE(ships.GetTankCompoundInfo(ComposeKind::Normal).possible);
    player.genericparts = 60;
    EXPECT_TRUE(ships.GetTankCompoundInfo(ComposeKind::Normal).possible);
}

TEST_F(TankInfoTest, TheCursorWrapsAndSurvivesLostShips) {
    TankCursor& cursor = ships.cursor;
    EXPECT_EQ(cursor.getTankItr(), nullptr);

    for (const char* sid : {"ship1", "ship2", "ship3"}) own(sid, 10100);
    cursor.setTankItr();
    // The step is 1 unless given, and from the last ship it wraps to the first. An empty id goes
    // on from where the cursor stands.
    EXPECT_EQ(cursor.getTankItr("ship3")->id(), "ship1");
    EXPECT_EQ(cursor.getTankItr({}, -1)->id(), "ship3");

    // The starting id isn't in the list. Both ships are still taken, and a step of 0 then gives
    // the last of them.
    EXPECT_EQ(cursor.setTankItrWithList({ships.getTankByID("ship2"), ships.getTankByID("ship1")}, "other"), 2);
    EXPECT_EQ(cursor.getTankItr({}, 0)->id(), "ship1");

    field({"ship3", "0", "ship2"});
    // The empty place isn't counted. From ship2, last on the line, the next step wraps to ship3.
    EXPECT_EQ(cursor.setTankItrWithFrom(ShipListSource::BattleLine, "ship2"), 2);
    EXPECT_EQ(cursor.getTankItr()->id(), "ship3");

    cursor.setTankItr({}, 1);
    server.push<pb::DseDelTank>("deltanklist: ['ship1', 'ship2']");
    // ship3 is still owned, yet the answer is null, so callers have to check for it.
    EXPECT_EQ(cursor.getTankItr(), nullptr);
}

TEST_F(TankInfoTest, ASeparatorFollowsTheLikedComments) {
    const auto rowsFor = [](const std::vector<int>& likesByRank) {
        pb::DseGTCShipCommentDate message;
        // A comment that isn't to be shown comes first and must not appear in the rows.
        message.add_shipcommnetdetail()->set_ishow(false);
        // The ranks are added from last to first, so the rows come out right only if they are
        // sorted.
        for (int rank = std::ssize(likesByRank); rank >= 1; --rank) {
            pb::ShipGTCCommentDetail& comment = *message.add_shipcommnetdetail();
            comment.set_ishow(true);
            comment.set_crank(rank);
            comment.set_likwnum(likesByRank[rank - 1]);
        }
        std::string rows;
        for (const ShipCommentRow& row : TankInfo::getShipCommentonData(message)) {
            // The state picks the letter: 0 is a comment, 1 the separator, 2 the end.
            rows += fmt::format("{}{} ", "c-E"[static_cast<int>(row.state)], row.comment.crank());
        }
        return rows;
    };
    EXPECT_EQ(rowsFor({}), "E1 ");
    // Comments keep their rank, while separator and end carry their row number: two liked comments
    // put the separator in row 3, and three more put the end in row 7.
    EXPECT_EQ(rowsFor({9, 4, 0, 0, 0}), "c1 c2 -3 c3 c4 c5 E7 ");
    EXPECT_EQ(rowsFor({9, 4}), "c1 c2 E3 ");
    // At most three liked comments stand above the separator, so the fourth falls below it. With
    // {9, 4} nothing would follow, and the separator is dropped.
    EXPECT_EQ(rowsFor({9, 4, 2, 1}), "c1 c2 c3 -4 c4 E6 ");
}

TEST_F(TankInfoTest, ReturnsAreToldInOrderAndZerosLeftOut) {
    // Gold is named first here but ships are told first, so the order is that of the messages, not
    // of the fields.
    showTankReturns({.gold = 801, .tank = 4, .tankTrain = 2});
    EXPECT_EQ(prompts.takeToasts(), (Texts{"获得:4艘战舰", "获得:801金币", "获得:2训练弹药"}));
}

}  // namespace
}  // namespace zorvy
