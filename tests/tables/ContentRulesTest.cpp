// The shape that the shipped content keeps, since the rules and the tables that are given in full count on it.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>

#include "tables/ArenaTables.h"
#include "tables/CampaignTables.h"
#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/EventActivityTables.h"
#include "tables/ExchangeTables.h"
#include "tables/GuardTables.h"
#include "tables/GuildTables.h"
#include "tables/LuckActivityTables.h"
#include "tables/MedalTables.h"
#include "tables/NpcTables.h"
#include "tables/PartsTables.h"
#include "tables/PlunderTables.h"
#include "tables/RewardTables.h"
#include "tables/ShipTables.h"
#include "tables/ShopTables.h"
#include "tables/SkillTables.h"
#include "tables/StageIds.h"
#include "tables/VipTables.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using ContentRulesTest = RunTest;

TEST_F(ContentRulesTest, ShipKindsSpanEveryTypeAndQualityWithRemouldsPiecesAndSkills) {
    std::set<ShipType> types;
    std::set<Nation> nations;
    std::set<int> qualities;
    int kinds = 0;
    for (const TankDataTemplate& row : TankDataTemplate::all()) {
        // A row whose transformTankId is its own id is a base kind. Remoulds carry their base's id
        // there, so they are passed over until the second loop.
        if (row.transformTankId != row.id) continue;
        ++kinds;
        types.insert(row.tankType);
        nations.insert(row.country);
        qualities.insert(row.quality);
        EXPECT_FALSE(row.name.empty()) << row.id;
        EXPECT_FALSE(row.tankDesc.empty()) << row.id;
        // The base row counts itself, so a count above 1 means that at least one remould points to
        // it.
        EXPECT_GT(std::ranges::count(TankDataTemplate::all(), row.id, &TankDataTemplate::transformTankId), 1) << row.id;
        // Ship and piece must name each other: pieceId leads to the piece, whose tankId leads
        // back. The assertion stops the test before a null piece is read.
        const TankPieceDataTemplate* piece = TankPieceDataTemplate::find(row.pieceId);
        ASSERT_TRUE(piece) << row.id;
        EXPECT_EQ(piece->tankId, row.id);
        EXPECT_TRUE(SkillDataTemplate::find(row.normalSkill)) << row.id;
        EXPECT_TRUE(SkillDataTemplate::find(row.rageSkill)) << row.id;
    }
    EXPECT_GE(kinds, 40);
    // Base rows pass this trivially; the check is for remoulds, which must lead to a row that
    // exists and share its modelId.
    for (const TankDataTemplate& row : TankDataTemplate::all()) {
        const TankDataTemplate* base = TankDataTemplate::find(row.transformTankId);
        ASSERT_TRUE(base) << row.id;
        EXPECT_EQ(row.modelId, base->modelId) << row.id;
    }
    for (const NpcDataTemplate& ship : NpcDataTemplate::all()) {
        // One column holds a positive value and the other exactly -1. A ship with both set, with
        // neither, or with 0 in place of the -1 fails.
        EXPECT_TRUE((ship.fire > 0 && ship.explosion == -1) || (ship.explosion > 0 && ship.fire == -1)) << ship.id;
    }
    // A std::set is walked in ascending order, so this list must also follow the numeric order of
    // the enum. A sixth type would fail here, while the superset check on qualities lets further
    // ones in.
    EXPECT_THAT(types, testing::ElementsAre(ShipType::Cruiser, ShipType::Submarine, ShipType::Carrier,
                                            ShipType::Battleship, ShipType::Destroyer));
    EXPECT_GE(nations.size(), 5u);
    EXPECT_THAT(qualities, testing::IsSupersetOf(
                               {Quality::White, Quality::Green, Quality::Blue, Quality::Purple, Quality::Orange}));
}

TEST_F(ContentRulesTest, EveryIdThatAFullyGivenTableNamesIsThere) {
    EXPECT_EQ(SpecialTankTemplate::rowCount(), 12);
    std::set<int> commanders;
    for (const CaptainDataTemplate& row : CaptainDataTemplate::all()) {
        // The last two digits of the id are the rank. An id of 10103 would be rank 3 of the
        // commander whose first row is 10100, and would need pieceId 101.
        const int rank = row.id % 100;
        const int first = row.id - rank;
        commanders.insert(first);
        EXPECT_EQ(row.defaultcaptainid, first) << row.id;
        EXPECT_EQ(row.pieceId * 100, first) << row.id;
        // Below orange a commander stops at rank 5; an orange one turns red at rank 6.
        const bool promotes = rank < 5 || (rank == 5 && CaptainDataTemplate::find(first)->quality >= Quality::Orange);
        // transformId names the row one rank up and is 0 where promotion ends. The quality that
        // decides whether rank 5 goes on is read from the commander's first row, not from the row
        // at hand.
        EXPECT_EQ(row.transformId, promotes ? row.id + 1 : 0) << row.id;
    }
    EXPECT_GE(commanders.size(), 81u);
    // With 81 commanders this asks for 567 rows. The total includes a rank 6 row even for
    // commanders whose promotion ends at rank 5.
    EXPECT_EQ(std::ssize(commanders) * 7, CaptainDataTemplate::rowCount()) << "ranks 0 to 6 of each";
    EXPECT_GE(CrewDataTemplate::rowCount(), 45);
    const auto medals = std::ranges::count_if(MedalDataTemplate::all(), [](const MedalDataTemplate& row) {
        return row.id < 10901 || row.id > 10908;  // the experience medals are fodder
    });
    EXPECT_GE(medals, 31);
    EXPECT_EQ(FirstBattleShipDataTemplate::rowCount(), 16);
    for (const FirstBattleShipDataTemplate& ship : FirstBattleShipDataTemplate::all()) {
        EXPECT_TRUE(TankDataTemplate::firstWhere(&TankDataTemplate::modelId, ship.modelId)) << ship.id;
    }
}

TEST_F(ContentRulesTest, TheCampaignKeepsItsWholeShape) {
    ASSERT_EQ(AreaDataTemplate::rowCount(), 20);
    EXPECT_EQ(AreaDataTemplate::all().front().id, kFirstArea);
    EXPECT_EQ(AreaDataTemplate::all().back().id, 29);
    ASSERT_EQ(CampaignDataTemplate::rowCount(), 80);
    // A player tells campaigns and stages apart by their names alone, on the chart and in every goal that names one.
    std::set<std::string> names;
    for (const CampaignDataTemplate& row : CampaignDataTemplate::all()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.id << " " << row.name;
    }
    // Emptying the set lets a stage bear the name of a campaign; only repeats within one table
    // fail.
    names.clear();
    for (const StageDataTemplate& row : StageDataTemplate::all()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.id << " " << row.name;
    }
    // With 80 rows in the table and ids 1 to 80 all found, there is no room for another campaign
    // id.
    for (int campaign = 1; campaign <= 80; ++campaign) {
        EXPECT_TRUE(CampaignDataTemplate::find(campaign)) << campaign;
        EXPECT_TRUE(StageDataTemplate::find(normalStageId(areaOfCampaign(campaign), campaign, 1))) << campaign;
        EXPECT_TRUE(StageSpecialDataTemplate::find(eliteStageId(campaign))) << campaign;
    }
    // The loop above goes from a campaign to its first stage; this one goes back from each stage
    // id and checks that the area written in it is the one its campaign belongs to.
    for (const StageDataTemplate& stage : StageDataTemplate::all()) {
        const StageIdParts parts = parserStageID(stage.id);
        EXPECT_EQ(parts.area, areaOfCampaign(parts.campaign)) << stage.id;
        EXPECT_TRUE(CampaignDataTemplate::find(parts.campaign)) << stage.id;
    }
    EXPECT_FALSE(StageSpecialDataTemplate::find(eliteStageId(81)));
    for (const GetTankTemplate& sources : GetTankTemplate::all()) {
        // dropType and dropId are parallel lists read by the same index. Type 1 is looked up among
        // the normal stages and type 2 among the special ones; entries of other types are not
        // checked.
        for (std::size_t i = 0; i < sources.dropType.size(); ++i) {
            if (sources.dropType[i] == 1) EXPECT_TRUE(StageDataTemplate::find(sources.dropId[i])) << sources.ID;
            if (sources.dropType[i] == 2) EXPECT_TRUE(StageSpecialDataTemplate::find(sources.dropId[i])) << sources.ID;
        }
    }
    EXPECT_TRUE(StageDataStarRewardTemplate::find(110500));
    EXPECT_FALSE(StageDataStarRewardTemplate::find(110400));
}

// A player looks for the goal's stage on the chart by the chapter and the campaign that the goal names.
TEST_F(ContentRulesTest, EachLimitedChallengeGoalNamesTheChapterAndCampaignOfItsStage) {
    ASSERT_EQ(LimitFightTemplate::rowCount(), 7);
    for (const LimitFightTemplate& goal : LimitFightTemplate::all()) {
        const StageIdParts parts = parserStageID(goal.stageId);
        ASSERT_TRUE(StageDataTemplate::find(goal.stageId)) << goal.id;
        // Areas are numbered from kFirstArea but chapters from 1, hence the shift: a stage in area
        // kFirstArea + 2 needs a name that starts with "第3章-".
        const std::string chapter = fmt::format("第{}章-", parts.area - kFirstArea + 1);
        EXPECT_TRUE(goal.name.starts_with(chapter)) << goal.name;
        EXPECT_THAT(goal.name, testing::HasSubstr(CampaignDataTemplate::findOrBlank(parts.campaign).name)) << goal.id;
    }
}

TEST_F(ContentRulesTest, TheStarChestsFollowTheirRules) {
    ASSERT_EQ(StageDataStarRewardTemplate::rowCount(), 80);
    for (int campaign = 1; campaign <= 80; ++campaign) {
        // A campaign's chests are keyed by a stage id whose stage number is 0.
        const auto* chests = StageDataStarRewardTemplate::find(normalStageId(areaOfCampaign(campaign), campaign, 0));
        ASSERT_TRUE(chests) << campaign;
        // The chests open at one, two and three steps: 6, 12 and 18 stars in campaign 1, 10, 20
        // and 30 in campaigns 2 to 4, and 13, 26 and 39 from campaign 5 on.
        const int step = campaign == 1 ? 6 : campaign <= 4 ? 10 : 13;
        EXPECT_THAT(chests->starnum, testing::ElementsAre(step, 2 * step, 3 * step)) << campaign;
        // Each chest has a block of 80 ids: 1352 to 1431 for the first, 1512 to 1591 for the
        // second and 1432 to 1511 for the third. The last two blocks are not in chest order, so
        // sorting a row's ids would swap its rewards.
        EXPECT_THAT(chests->staraward, testing::ElementsAre(1351 + campaign, 1511 + campaign, 1431 + campaign));
        EXPECT_EQ(chests->sid, campaign);
    }
    ASSERT_EQ(StageSpecialDataRewardTemplate::rowCount(), 20);
    for (int k = 1; k <= 20; ++k) {
        const auto* chests = StageSpecialDataRewardTemplate::find(100 + k);
        ASSERT_TRUE(chests) << k;
        // Row 101 takes the elite stages of campaigns 1 to 4 and row 120 those of 77 to 80, so the
        // twenty rows share out all 80 without overlap.
        EXPECT_THAT(chests->stagelist, testing::ElementsAre(eliteStageId(4 * k - 3), eliteStageId(4 * k - 2),
                                                            eliteStageId(4 * k - 1), eliteStageId(4 * k)));
        EXPECT_THAT(chests->starnum, testing::ElementsAre(4, 8, 12));
        // These blocks of 20 start right after the campaign chests end at 1591, and again the
        // second chest's block, 1632 to 1651, lies above the third's, 1612 to 1631.
        EXPECT_THAT(chests->staraward, testing::ElementsAre(1591 + k, 1631 + k, 1611 + k));
    }
}

TEST_F(ContentRulesTest, MatchingBandsCoverEveryLevelFromTheirFirst) {
    EXPECT_EQ(OreRobLevelLimitTemplate::all().front().level, 28);
    for (int level = 28; level <= 70; ++level) {
        const auto* band = OreRobLevelLimitTemplate::find(level);
        ASSERT_TRUE(band) << level;
        // The band reaches four levels either way but not below 28: level 30 gets 28 to 34. The
        // upper edge has no such stop, so level 70 reaches 74.
        EXPECT_EQ(band->lowLimit, std::max(28, level - 4)) << level;
        EXPECT_EQ(band->highLimit, level + 4) << level;
    }
    // Levels 19 to 200 are 182 levels, so the count and the two ends together leave no room for a
    // gap.
    ASSERT_EQ(RobberyLevelLimitTemplate::rowCount(), 182);
    EXPECT_EQ(RobberyLevelLimitTemplate::all().front().level, 19);
    EXPECT_EQ(RobberyLevelLimitTemplate::all().back().level, 200);
}

TEST_F(ContentRulesTest, ShopLimitsAreDailyWeeklyOrOnce) {
    ShopDataTemplate goods;
    // One blank row is reused and only countLimit changes: 10005 reads as 5 a week, -2 as a single
    // unit, -1 as no limit, which gives an empty optional, and 3 as it stands.
    for (const auto& [limit, units, weekly] : {std::tuple{10005, std::optional(5), true},
                                               {-2, std::optional(1), false},
                                               {-1, std::optional<int>(), false},
                                               {3, std::optional(3), false}}) {
        goods.countLimit = limit;
        EXPECT_EQ(goods.unitLimit(), units) << limit;
        EXPECT_EQ(goods.hasWeeklyLimit(), weekly) << limit;
    }
}

TEST_F(ContentRulesTest, EachWaveOfTheGuardPaysByItsRule) {
    ASSERT_EQ(DefenceStageRewardDataTemplate::rowCount(), 170);
    for (int wave = 1; wave <= 170; ++wave) {
        const DefenceStageRewardDataTemplate* row = DefenceStageRewardDataTemplate::find(wave);
        ASSERT_TRUE(row) << wave;
        // Gold climbs by 100 a wave from 500 to 2900 at wave 25, then stays at 3000 through wave
        // 100 and at 5000 after it.
        EXPECT_EQ(row->gold, wave <= 25 ? 500 + 100 * (wave - 1) : wave <= 100 ? 3000 : 5000) << wave;
        // Only every fifth wave drops something: wave 5 gives group 126 and wave 170 group 159.
        // The others hold -1.
        EXPECT_EQ(row->drop, wave % 5 == 0 ? 125 + wave / 5 : -1) << wave;
    }
    EXPECT_FALSE(DefenceStageRewardDataTemplate::find(0));
    EXPECT_FALSE(DefenceStageRewardDataTemplate::find(171));
}

TEST_F(ContentRulesTest, ABuffsStatusFollowsTheBlockOfItsId) {
    // The ids sit on both sides of the block edges, such as 140 and 141 or 160 and 161, where an
    // off-by-one would show. The negative id makes sure that the sign is not dropped before the
    // lookup.
    for (const auto& [id, status] : {std::pair{130, BuffStatus::None},
                                     {131, BuffStatus::RageAdd},
                                     {140, BuffStatus::RageAdd},
                                     {141, BuffStatus::RageSub},
                                     {160, BuffStatus::RageUnabled},
                                     {161, BuffStatus::RageDisabled},
                                     {180, BuffStatus::TankDisabled},
                                     {181, BuffStatus::None},
                                     {-131, BuffStatus::None}}) {
        EXPECT_EQ(getBuffEffectType(id), status) << id;
    }
}

TEST_F(ContentRulesTest, LaddersHaveTheirRuledLengths) {
    EXPECT_EQ(TankUpgradeTemplate::rowCount(), 200);
    EXPECT_EQ(CaptainUpgradeDataTemplate::rowCount(), 200);
    EXPECT_EQ(CrewUpgradeDataTemplate::rowCount(), 200);
    EXPECT_EQ(PartsUpgradeDataTemplate::rowCount(), 600);
    EXPECT_EQ(MedalexpDataTemplate::rowCount(), 100);
    // The VIP ladder starts at level 0, so 16 rows end at level 15.
    EXPECT_EQ(VipTemplate::rowCount(), 16);
    EXPECT_EQ(VipTemplate::all().front().level, 0);
    EXPECT_EQ(VipTemplate::all().back().level, 15);
    EXPECT_EQ(GuildTemplate::rowCount(), 30);
    EXPECT_EQ(ArenaScoreDataTemplate::rowCount(), 221);
}

TEST_F(ContentRulesTest, EachParadeSetSailsFifteenFormationsWhosePoolsHoldTheirShip) {
    for (const int set : {1, 2}) {
        std::set<int> orders;
        for (const ParadeTankTemplate* row : ParadeTankTemplate::where(&ParadeTankTemplate::type, set)) {
            orders.insert(row->order);
            EXPECT_EQ(row->limint, 600) << row->ID;
            EXPECT_EQ(row->shipsea.size(), 5u) << row->ID;
            // The free and the paid pool must each offer pieces of the formation's own ship. A
            // piece id times 100 is the ship id, so item 123 would match tankid 12300. An empty
            // pool fails too, as any_of finds nothing in it.
            for (const int pool : {row->dropfree, row->dropcost}) {
                const auto prizes = ParadeDataTemplate::where(&ParadeDataTemplate::id, pool);
                EXPECT_TRUE(std::ranges::any_of(prizes,
                                                [&](const ParadeDataTemplate* prize) {
                                                    return prize->type == RewardKind::TankPiece &&
                                                           prize->item * 100 == row->tankid;
                                                }))
                    << row->ID << " pool " << pool;
            }
        }
        EXPECT_EQ(orders.size(), 15u) << set;
    }
    // A formation that both sets sail is the same formation in each.
    for (const ParadeTankTemplate& second : ParadeTankTemplate::all()) {
        if (second.type != 2) continue;
        for (const ParadeTankTemplate& first : ParadeTankTemplate::all()) {
            // Formations are paired by ship, and a ship that sails in one set only is not
            // compared.
            if (first.type != 1 || first.tankid != second.tankid) continue;
            EXPECT_EQ(first.order, second.order) << first.ID;
            EXPECT_EQ(first.dropfree, second.dropfree) << first.ID;
            EXPECT_EQ(first.velocity, second.velocity) << first.ID;
        }
    }
    // With 15 distinct orders in each set, a total of 30 rules out a repeated order within a set
    // and a row of a third type.
    EXPECT_EQ(ParadeTankTemplate::rowCount(), 30);
}

TEST_F(ContentRulesTest, TheTreasureExchangeAsksEachVariantsOwnPendant) {
    EXPECT_EQ(TreasureExchangeTemplate::rowCount(), 48);
    for (const TreasureExchangeTemplate& row : TreasureExchangeTemplate::all()) {
        EXPECT_EQ(row.propid5, row.activityType == 2 ? 1072 : 1071) << row.index;
        // Times is -1 or a positive count; a 0 would fail.
        EXPECT_TRUE(row.times == -1 || row.times > 0) << row.index;
        EXPECT_FALSE(row.needs().empty()) << row.index;
    }
    EXPECT_FALSE(dropRewards(61501).empty()) << "the wishing tree lists what its wishes bring";
}

}  // namespace
}  // namespace zorvy
