/*
 * Checks the shipped tables as a whole: that they load, that their links and pictures resolve, and
 * that their keys and chains are in order. The first tests walk allTables(), so a newly listed
 * table comes under them without further code. The later ones read single tables for rules that a
 * general audit of links cannot express.
 */
#include <gmock/gmock.h>

#include "base/Resources.h"
#include "engine/art/PictureCatalogue.h"
#include "tables/AllTables.h"
#include "tables/ItemTables.h"
#include "tables/PlayerTables.h"
#include "tables/RewardTables.h"
#include "tables/TableAudit.h"
#include "tables/TaskTables.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using ShippedTablesTest = RunTest;

TEST_F(ShippedTablesTest, EveryFileIsListedAndLoadsWithoutFault) {
    std::vector<std::string> listed;
    for (const TableEntry& table : allTables()) {
        listed.push_back(table.type.path());
        EXPECT_GT(table.load().size(), 0u) << listed.back();
    }
    std::ranges::sort(listed);
    // The comparison works both ways: a file that no table lists fails, as does a listed table
    // without a file.
    EXPECT_THAT(listed, testing::ContainerEq(Resources::get().list("tables", ".csv")));
}

TEST_F(ShippedTablesTest, EveryReferenceLeadsToARow) {
    for (const std::string& broken : brokenReferences(allTables())) ADD_FAILURE() << broken;
}

TEST_F(ShippedTablesTest, EveryPictureThatATableNamesExists) {
    for (const NamedPicture& picture : namedPictures(allTables())) {
        if (const auto metrics = PictureCatalogue::get().measure(picture.name); !metrics) {
            ADD_FAILURE() << picture.place << ": " << metrics.error().message;
        }
    }
}

TEST_F(ShippedTablesTest, EveryPictureExists) {
    for (const NamedPicture& picture : namedPictures(allTables())) {
        EXPECT_TRUE(PictureCatalogue::get().exists(picture.name)) << picture.place << ": " << picture.name;
    }
}

TEST_F(ShippedTablesTest, RewardGroupKeysHaveNoGaps) {
    // Rows are in key order, so the last index equals the row count when the keys run 1, 2, 3
    // without a hole.
    EXPECT_EQ(GiftDataTemplate::all().back().index, GiftDataTemplate::rowCount());
    EXPECT_EQ(DropDataTemplate::all().back().index, DropDataTemplate::rowCount());
    EXPECT_EQ(AchievementGiftDataTemplate::all().back().index, AchievementGiftDataTemplate::rowCount());
}

TEST_F(ShippedTablesTest, EveryItemThatIsUsedGivesSomething) {
    for (const ItemTemplate& item : ItemTemplate::all()) {
        if (item.type == ItemType::Material) continue;
        // The item's type decides which table randomId points into: gift groups for Gift and
        // Usable, drop groups for the rest.
        const bool isGift = item.type == ItemType::Gift || item.type == ItemType::Usable;
        EXPECT_FALSE((isGift ? giftRewards(item.randomId) : dropRewards(item.randomId)).empty()) << item.id;
    }
}

TEST_F(ShippedTablesTest, BattlePositionsNeverCloseAgain) {
    // Equal neighbours pass; only a level with a lower posNum than the one before it fails.
    EXPECT_TRUE(std::ranges::is_sorted(LevelDataTemplate::all(), {}, &LevelDataTemplate::posNum));
}

TEST_F(ShippedTablesTest, EachAchievementGroupIsOneAscendingChain) {
    std::map<int, const AchievementDataTemplate*> lastOfGroup;
    for (const AchievementDataTemplate& row : AchievementDataTemplate::all()) {
        // The exchange stores this row as its group's latest and hands back the one before, which
        // is null for the first row of a group. That first row must have task_front 0.
        const AchievementDataTemplate* previous = std::exchange(lastOfGroup[row.groupid], &row);
        EXPECT_EQ(row.task_front, previous ? previous->ID : 0) << row.ID;
        if (previous) EXPECT_EQ(previous->task_next, row.ID);
    }
    for (const auto& [group, last] : lastOfGroup) EXPECT_EQ(last->task_next, 0) << last->ID;
}

}  // namespace
}  // namespace zorvy
