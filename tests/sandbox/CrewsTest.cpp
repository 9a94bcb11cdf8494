/*
 * Drives crew requests through the sandbox server the way a client would, from composing and
 * retiring to serving on a ship and rebuilding specials. The tests prepare a player, edit the
 * stored state through helpers such as addCrew and give, and commit before sending the requests
 * that depend on those edits. The result code of the last reply is then checked against the
 * holdings, the battle line or the stored crew.
 */
#include "protocol/crew.pb.h"
#include "protocol/formation.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Crews.h"
#include "tools/sandbox/features/LineUp.h"

namespace zorvy::sandbox {
namespace {

using CrewsTest = SandboxTest;

// Looks up by template number, not by the crew's own id, and gives the first match or null. The
// pointer leads into the list that crews() yields, so use it before that list changes.
const pb::CrewData* crewOf(int templateId) {
    for (const pb::CrewData& crew : crews()) {
        if (crew.crewid() == templateId) return &crew;
    }
    return nullptr;
}

TEST_F(CrewsTest, ComposingTakesThePiecesAndTheNewCrewIsPushedBeforeTheReply) {
    start(PlayerKind::New);
    give({RewardKind::CrewPiece, 310101, 9});
    commit();
    // Ten pieces make one crew: nine are refused with 14 and stay in the holdings, so adding one
    // more is enough for the second try and leaves zero.
    request("DceCrewCharge", "crewid: 3101");
    EXPECT_EQ(last<pb::DseCrewCharge>().res(), 14);
    give({RewardKind::CrewPiece, 310101, 1});
    commit();
    request("DceCrewCharge", "crewid: 3101");
    EXPECT_EQ(last<pb::DseCrewCharge>().res(), kDone);
    const std::vector<std::string> names = receivedNames();
    const auto added = std::ranges::find(names, "DseCrewAdd");
    ASSERT_NE(added, names.end());
    EXPECT_LT(added, std::ranges::find(names, "DseCrewCharge"));
    EXPECT_EQ(holding(RewardKind::CrewPiece, 310101), 0);
    EXPECT_NE(crewOf(3101), nullptr);
}

TEST_F(CrewsTest, RetiringReturnsAllThatWasSpentAndDismissingFourFifthsAndTheBadges) {
    start(PlayerKind::New);
    pb::CrewData& trained = addCrew(3101);
    trained.set_level(2);
    trained.set_militarylevel(1);
    // The ids are copied as strings because the requests below remove the crews they come from.
    const std::string trainedId = trained.id();
    const std::string freshId = addCrew(3101).id();
    give(diamonds(4000));
    commit();
    const std::int64_t cash = holding(RewardKind::Diamond);
    const std::int64_t gold = holding(RewardKind::Gold);
    const std::int64_t badges = holding(RewardKind::VeteranBadge);
    request("DceCrewReduce", R"(id: ")" + trainedId + R"(" type: 1)");
    EXPECT_EQ(last<pb::DseCrewReduce>().res(), kDone);
    // Type 1 costs the 4000 diamonds given above and hands back what the training is worth: 9855
    // gold and 100 badges.
    EXPECT_EQ(holding(RewardKind::Gold), gold + 9855);
    EXPECT_EQ(holding(RewardKind::VeteranBadge), badges + 100);
    EXPECT_EQ(holding(RewardKind::Diamond), cash - 4000);

    request("DceCrewReduce", R"(id: ")" + freshId + R"(" type: 2)");
    EXPECT_EQ(last<pb::DseCrewReduce>().res(), kDone);
    // The fresh crew was never trained, so the 200 badges come from its dismissal alone. The empty
    // list afterwards shows that type 1 removed its crew too.
    EXPECT_EQ(holding(RewardKind::VeteranBadge), badges + 100 + 200);
    EXPECT_EQ(crews().size(), 0);
}

TEST_F(CrewsTest, AGunnerServesOnlyOnAShipThatTakesItsAttack) {
    start(PlayerKind::Veteran);
    request("DceAutoUnEquipBattleTank", "pos: 0 type: 2");
    EXPECT_EQ(last<pb::DseAutoUnEquipBattleTank>().res(), kDone);
    EXPECT_EQ(battleLine()[0].crewlist(0), "0");
    // The slot already holds "0", the mark of an empty place, so there is nothing left to take
    // off.
    request("DceAutoUnEquipBattleTank", "pos: 0 type: 2");
    EXPECT_EQ(last<pb::DseAutoUnEquipBattleTank>().res(), 24);

    const std::string wrongGunner = addCrew(3102).id();
    commit();
    request("DceCrewEquip", R"(id: ")" + wrongGunner + R"(" pos: 0)");
    EXPECT_EQ(last<pb::DseCrewEquip>().res(), 17) << "an explosive gunner on a ship that takes armour-piercing ones";
    // The wrong gunner is free at this point, so the automatic choice has to pass it over and fill
    // the slot with another.
    request("DceAutoEquipBattleTank", "pos: 0 type: 2");
    EXPECT_EQ(last<pb::DseAutoEquipBattleTank>().res(), kDone);
    EXPECT_NE(battleLine()[0].crewlist(0), "0");
    EXPECT_NE(battleLine()[0].crewlist(0), wrongGunner);
}

TEST_F(CrewsTest, ARebuildIsPaidAndItsCandidatesWaitUntilOneIsKept) {
    start(PlayerKind::New);
    pb::CrewData& crew = addCrew(3101);
    crew.set_level(30);
    crew.set_militarylevel(3);
    crew.set_specialid1(13101);
    crew.set_specialvalue1(20);
    const std::string id = crew.id();
    give(gold(20000));
    give(item(1169, 2));
    commit();
    request("DceCrewRebuild", R"(id: ")" + id + R"(" index: 2 type: 1)");
    EXPECT_EQ(last<pb::DseCrewRebuild>().res(), 12) << "the second slot is not open";
    request("DceCrewRebuild", R"(id: ")" + id + R"(" index: 1 type: 1 specialid: 13101)");
    ASSERT_EQ(last<pb::DseCrewRebuild>().res(), kDone);
    const pb::CrewSpecial candidates = last<pb::DseCrewRebuild>().special();
    ASSERT_EQ(candidates.specialid_size(), 2);
    EXPECT_EQ(findById(crews(), id)->rebuildtimes(), 1);

    // The order counts from one while the candidate list counts from zero, so order 2 goes with
    // specialid(1) and attrnum(1).
    request("DceCrewRebuildSave",
            R"(id: ")" + id + R"(" index: 1 order: 2 specialid: )" + std::to_string(candidates.specialid(1)));
    EXPECT_EQ(last<pb::DseCrewRebuildSave>().res(), kDone);
    const pb::CrewData& kept = *findById(crews(), id);
    EXPECT_EQ(kept.specialid1(), candidates.specialid(1));
    EXPECT_EQ(kept.specialvalue1(), candidates.attrnum(1));
    EXPECT_EQ(kept.speciallist_size(), 0);
    // Keeping one candidate emptied the waiting list, so there is nothing left to give up.
    request("DceCrewSpecialGiveUp", R"(id: ")" + id + R"(" index: 1)");
    EXPECT_EQ(last<pb::DseCrewSpecialGiveUp>().res(), 12);
}

}  // namespace
}  // namespace zorvy::sandbox
