/*
 * Checks the crew store and the rules built on it, from server pushes to the sorted lists, style
 * groups, figures and refunds that the views show. Members are added by a push and then read back
 * from CrewData by record id or crew id, while CrewRules works on a single record or table row.
 * The list queries combine the member's own state with the battle line pushed for the ship, so
 * ownership and fitting must be set up before asking.
 */
#include "core/Lang.h"
#include "core/events/CrewEvents.h"
#include "model/gear/CrewData.h"
#include "model/gear/CrewRules.h"
#include "tables/CrewTables.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

class CrewTest : public FleetTest {
protected:
    CrewTest() { crews.init(); }

    // The text in more replaces the default instead of adding to it, so callers that pass it state
    // the level again. The pointer looked up is dereferenced unchecked, which relies on the push
    // having stored the member.
    const pb::CrewData& hire(const std::string& sid, int crewid, const std::string& more = "level: 1") {
        server.push<pb::DseCrewAdd>(fmt::format("crewlist {{ id: '{}' crewid: {} {} }}", sid, crewid, more));
        return *crews.getCrewBySID(sid);
    }

    static Texts idsOf(const CrewData::List& list) {
        Texts sids;
        for (const CrewItem& item : list) sids.push_back(item.crew->id());
        return sids;
    }

    CrewData& crews = CrewData::get();
};

TEST_F(CrewTest, PushesChangeOnlyKnownMembersAndEmptyOnesRaiseNothing) {
    hire("11", 3101);
    hire("12", 3102);
    // Recording starts after the two hires, so the count below covers just the pushes that follow.
    // Each push that changes something raises one event, however many members it names.
    record<event::CrewInfoUpdate>("update");
    server.push<pb::DseCrewAdd>();
    server.push<pb::DseCrewUpdate>();
    server.push<pb::DseCrewDelete>();
    EXPECT_TRUE(heard.empty());

    server.push<pb::DseCrewUpdate>("crewlist { id: '99' } crewlist { id: '12' crewid: 3102 level: 7 }");
    server.push<pb::DseCrewDelete>("id: '99' id: '11'");
    EXPECT_EQ(crews.getCrewCount(), 1);
    EXPECT_EQ(crews.getCrewByID(3102)->level(), 7);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(CrewTest, ListsAreOrderedAndLeaveOutWhomTheyMust) {
    hire("100", 3101);
    hire("99", 3101);
    hire("20", 3102, "level: 5");
    hire("30", 5103, "level: 2 lock: true");
    hire("40", 3201, "level: 1 assemble: true");
    hire("50", 77);
    // The assembled member leads, then 5103 ahead of the 31xx members, then level 5 ahead of level
    // 1. Ids of equal members compare as numbers, so 99 precedes 100, which text order would
    // reverse. Crew id 77 has no table row and is left out.
    EXPECT_EQ(idsOf(crews.getCrewListForCrewView()), (Texts{"40", "30", "20", "99", "100"}));
    // The locked 30 and the assembled 40 may not be dismissed. The retire list below also drops 99
    // and 100, which are still at level 1.
    EXPECT_EQ(idsOf(crews.getCrewListForFireView()), (Texts{"20", "99", "100"}));
    EXPECT_EQ(idsOf(crews.getCrewListForRetireView()), (Texts{"20"}));
    EXPECT_EQ(idsOf(crews.getChangeCrewList({CrewType::Gunner, false, "", 3})), (Texts{"20"}));
    // The third field names the member to be replaced, so 99 is not offered as a substitute for
    // itself.
    EXPECT_EQ(idsOf(crews.getChangeCrewList({CrewType::Gunner, true, "99", 1})), (Texts{"40", "100"}));
    EXPECT_EQ(idsOf(crews.getChangeCrewListByStyleTab({CrewType::Gunner, true, "", 1}, {2})), (Texts{"40"}));
}

TEST_F(CrewTest, CompletePiecesComeFirstThenTheNearestToComplete) {
    server.push<pb::DseCrewPieceList>(R"(crewpiecelist { crewpieceid: 510101 count: 3 }
        crewpiecelist { crewpieceid: 510201 count: 29 } crewpiecelist { crewpieceid: 310201 count: 10 }
        crewpiecelist { crewpieceid: 310101 count: 10 } crewpiecelist { crewpieceid: 7 count: 99 })");
    std::vector<int> order;
    for (const CrewPieceItem& piece : crews.getCrewPieceList()) order.push_back(piece.row->CrewId);
    // 3101 and 3102 are complete with 10 pieces and come in id order. 5102 has 29 pieces and still
    // follows them, since progress is measured against each row's own need; 5101 with 3 is
    // furthest away. Piece 7 matches no row.
    EXPECT_EQ(order, (std::vector{3101, 3102, 5102, 5101}));
    EXPECT_TRUE(crews.isCrewRedTipsAvailable());
}

TEST_F(CrewTest, StylesNeedTheirMembersAndDecideWhoIsBetter) {
    own("t1", 10100);
    // The record id is the crew id as text, so the expected lists below can be read as crew ids.
    for (const int crewid : {3102, 3103, 5104, 5105, 5204, 5202, 5102, 3202}) hire(std::to_string(crewid), crewid);
    server.push<pb::DseBattleTankList>("battletanklist { tankid: 't1' crewlist: ['3102', '3103', '5104', '5105'] }");

    const CrewGroups groups = crews.getGroupListOfTankByTankSid("t1");
    EXPECT_EQ(groups.all.size(), 2u);
    // The crew aboard touches two styles, but only the one with 5104 and 5105 has enough members
    // to be active.
    ASSERT_EQ(groups.active.size(), 1u);
    EXPECT_EQ(groups.active[0].ownList, (std::vector{5104, 5105}));
    EXPECT_EQ(crews.getGroupInfoByCrewSidAndId("3102", 5101).gunnerAttribute, 3);
    EXPECT_EQ(crews.getGroupInfoByCrewSidAndId("3102", 4101).gunnerAttribute, 1);
    const CrewData::List better = crews.getChangeCrewListForBetter({CrewType::Gunner, false, "3102", 3}, "t1");
    // 3202 is not offered for 3102, while 5102 and 5202 are. Between those two the ranking runs
    // one way: 5102 improves on 5202.
    EXPECT_EQ(idsOf(better), (Texts{"5102", "5202"}));
    EXPECT_EQ(better[0].itemType, CrewFromType::crew);
    EXPECT_EQ(idsOf(crews.getChangeCrewListForBetter({CrewType::Gunner, false, "5202", 3}, "t1")), (Texts{"5102"}));
}

TEST_F(CrewTest, FiguresAndRankLimits) {
    // One rank opens for each full ten levels, so 15 gives 1 and 99 gives 9; from level 100 the
    // limit stays at 10.
    for (const auto& [level, rank] : {std::pair{9, 0}, {10, 1}, {15, 1}, {99, 9}, {100, 10}, {150, 10}}) {
        EXPECT_EQ(CrewRules::getMilitaryLevelLimit(level), rank) << level;
    }
    const GearFigures young = CrewRules::getCrewAttributeInfo(hire("11", 3101, "level: 10"));
    EXPECT_EQ(young.upgradeValue, 448);
    EXPECT_EQ(young.remouldValue, 0);
    EXPECT_EQ(young.remouldValueNv, 0.8);
    const GearFigures top = CrewRules::getCrewAttributeInfo(hire("12", 3101, "level: 200 militarylevel: 10"));
    // A next value of 0 means that nothing is left to raise.
    EXPECT_EQ(top.upgradeValueNv, 0);
    EXPECT_EQ(top.remouldValueNv, 0);
    const auto& absurd = hire("13", 3101, "level: 2147483647 militarylevel: 2147483647");
    // Levels far outside the tables end at a fixed ceiling and do not wrap round, and the refund
    // stays positive for the same record.
    EXPECT_EQ(CrewRules::getCrewAttributeInfo(absurd).upgradeValue, kBeyondLimit);
    EXPECT_GT(crews.getRetireDropItemsBySID("13")->gold, 0);
}

TEST_F(CrewTest, SpecialitiesShowTheirNamesAndValuesInTheirUnits) {
    const CrewSpecialityDataTemplate& hp = *CrewSpecialityDataTemplate::find(9);
    const CrewSpecialityDataTemplate& hpShare = *CrewSpecialityDataTemplate::find(10);
    // A name of two characters is spread with spaces to the width of the four-character names.
    EXPECT_EQ(CrewRules::getSpecialName(hp), "生    命");
    EXPECT_EQ(CrewRules::getSpecialName(*CrewSpecialityDataTemplate::find(1)), "穿甲攻击");
    EXPECT_EQ(CrewRules::getSpecialValueText(hp, 330), "+330");
    // Shares are stored in hundredths of a percent: 420 / 100 gives 4.2%, and 400 gives 4% with no
    // trailing zero.
    EXPECT_EQ(CrewRules::getSpecialValueText(hpShare, 420), "4.2%");
    EXPECT_EQ(CrewRules::getSpecialValueText(hpShare, 400), "4%");
    EXPECT_EQ(CrewRules::getStyleName(4), getLang("sailor_Detail_storm"));
    EXPECT_EQ(CrewRules::getStyleName(99), "");
}

TEST_F(CrewTest, RetiringReturnsEverythingAndDismissingFourFifths) {
    hire("11", 3101, "level: 3 militarylevel: 2 rebuildcard: 7");
    hire("12", 3101);
    EXPECT_EQ(crews.getRetireDropItemsBySID("11"), (CrewReturns{20607, 103, 290, 7}));
    // Dismissing returns four fifths, rounded up: 20607 * 0.8 = 16485.6 becomes 16486, and 103 *
    // 0.8 = 82.4 becomes 83. Member 12 adds the 400, and the unknown 99 adds nothing.
    EXPECT_EQ(crews.getFireDropItemBySIDList({"11", "12", "99"}), (CrewReturns{16486, 83, 232 + 400, 6}));
}

}  // namespace
}  // namespace zorvy
