/*
 * Exercises the table reader on small tables made up here rather than on shipped content. The
 * fixture writes CSV text into a temporary folder that Resources searches, and the row types then
 * load it through the same path as real tables. Between them the tests cover cell parsing, key
 * lookup, fault messages, a missing file and the audit of links. The fault test alone passes its
 * text straight to LoadedTable.
 */
#include "tables/Table.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "base/Resources.h"
#include "tables/Reward.h"
#include "tables/TableAudit.h"
#include "tests/support/RunTest.h"
#include "tests/support/TemporaryFolder.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct EveryCell : Table<EveryCell> {
    COLUMN(int, id);
    COLUMN(std::int64_t, big);
    COLUMN(double, rate);
    COLUMN(bool, on);
    COLUMN(RewardKind, kind);
    COLUMN(std::string, text);
    COLUMN(std::optional<int>, maybe);
    COLUMN(std::vector<std::string>, words);
    COLUMN(std::vector<std::vector<int>>, grid);
    COLUMN_SERIES(int, k, 2);
    // The header is "class", a C++ keyword that no field can be called, so the column name is
    // given apart from the field name.
    COLUMN_AS(int, grade, "class");
};

struct Price : Table<Price> {
    COLUMN(int, count);
    COLUMN(int, cost);
};

// Without a column name refersTo looks for the key of Price; with "cost" it looks in that column.
// things takes its meaning from the entry of kinds at the same position.
struct Offer : Table<Offer> {
    COLUMN(int, id);
    COLUMN(std::vector<int>, counts, refersTo("Price"));
    COLUMN(int, cost, refersTo("Price", "cost"));
    COLUMN(std::vector<RewardKind>, kinds);
    COLUMN(std::vector<int>, things, rewardIdOf("kinds"));
    COLUMN(int, model, picture("ship_{}.png"));
};

class TableTest : public RunTest {
protected:
    TableTest() {
        std::filesystem::create_directories(folder_.path() / "tables");
        Resources::get().addFolder(folder_.path());
    }

    template <class Row>
    TableEntry write(std::string_view csv) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a load can read it.
        std::ofstream(folder_.path() / Row::rowType().path()) << csv;
        return {Row::rowType(), &Row::loaded};
    }

private:
    TemporaryFolder folder_;
};

TEST_F(TableTest, ReadsEveryKindOfCellAsASpreadsheetSavesIt) {
    // The text has a byte order mark, columns in another order than the fields, a line break
    // inside quotes, a blank line, and a last row without a line end.
    write<EveryCell>(
        "\xEF\xBB\xBFid,class,big,rate,on,kind,text,maybe,words,grid,k1,k2\r\n"
        "1,7,5000000000,0.25,1,3,\"say \"\"a,b\"\"\\nthen\r\nstop\",0,x;y|a\\|b|,1;2||3,-1,9\r\n"
        "\r\n"
        "2,,,,,,,,,,,");

    const EveryCell& full = *EveryCell::find(1);
    EXPECT_EQ(full.grade, 7);
    EXPECT_EQ(full.big, 5'000'000'000);
    EXPECT_EQ(full.rate, 0.25);
    EXPECT_TRUE(full.on);
    EXPECT_EQ(full.kind, RewardKind::Gold);
    EXPECT_EQ(full.text, "say \"a,b\"\nthen\nstop");
    EXPECT_EQ(full.maybe, 0);
    // A backslash keeps a bar inside its word, and the bar at the end opens one more, empty word.
    // A wholly empty cell gives an empty list instead.
    EXPECT_THAT(full.words, ElementsAre("x;y", "a|b", ""));
    EXPECT_THAT(full.grid, ElementsAre(ElementsAre(1, 2), IsEmpty(), ElementsAre(3)));
    EXPECT_THAT(full.k, ElementsAre(-1, 9));

    const EveryCell& empty = *EveryCell::find(2);
    EXPECT_EQ(empty.big, 0);
    EXPECT_EQ(empty.maybe, std::nullopt);
    EXPECT_THAT(empty.words, IsEmpty());
}

TEST_F(TableTest, LooksUpKeysThatHaveGapsAndNoOrder) {
    write<Price>("count,cost\n10,300\n0,100\n3,300\n");

    EXPECT_EQ(Price::rowCount(), 3);
    EXPECT_EQ(Price::all().front().count, 0);
    EXPECT_EQ(Price::find(2), nullptr);
    // Cut down to 32 bits this key would be 3, which exists, so the lookup must compare the full
    // width.
    EXPECT_EQ(Price::find((std::int64_t{1} << 32) + 3), nullptr);
    EXPECT_EQ(Price::findOrLast(-5), Price::find(0));
    // A missing key falls back to the nearest lower one, so 9 gives the row of 3. Below the first
    // key the first row is given.
    EXPECT_EQ(Price::findOrLast(9), Price::find(3));
    EXPECT_EQ(Price::findOrLast(99), Price::find(10));
    EXPECT_THAT(Price::where(&Price::cost, 300), ElementsAre(Price::find(3), Price::find(10)));
}

TEST_F(TableTest, NamesTheFileLineAndColumnOfEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"count,cost\n1,5\n2,5x\n", R"(:3: column cost: "5x" is not a 32-bit whole number)"},
        {"count,cost\n1,3000000000\n", R"(:2: column cost: "3000000000" is not a 32-bit whole number)"},
        {"count,cost\n,5\n", R"(:2: column count: the key "" is not a whole number)"},
        {"count,cost\n1,5\n\n1,6\n", ":4: the key 1 is used twice"},
        {"count,cost\n1,5,6\n", ":2: 3 cells under 2 columns"},
        {"count,cost\n1,\"5\n", ":2: a quote is never closed"},
        {"count\n1\n", ":1: column cost is missing"},
        {"count,cost,note\n", ":1: column note is unknown or repeated"},
        {"", ": the file is empty"},
    };
    for (const auto& [csv, fault] : cases) {
        // ElementsAre with one entry also asserts that each text yields a single fault.
        EXPECT_THAT(LoadedTable(Price::rowType(), csv).faults(), ElementsAre(std::string("tables/Price.csv") + fault));
    }
}

TEST_F(TableTest, AMissingFileIsAProgrammingErrorAndAnEmptyTable) {
    EXPECT_EQ(Price::findOrLast(1), nullptr);
    EXPECT_THAT(Price::all(), IsEmpty());
    // Both calls above meet the missing file, yet it is reported once.
    EXPECT_EQ(takeProgrammingErrors().size(), 1u);
}

TEST_F(TableTest, TheAuditFollowsEveryKindOfLink) {
    const TableEntry tables[] = {
        write<Price>("count,cost\n1,100\n2,200\n"),
        write<Offer>("id,counts,cost,kinds,things,model\n"
                     "1,1|2|0|-1,200,3,77,5\n"
                     "2,2|3,2,3|11,77|88,5\n"),
    };

    EXPECT_THAT(brokenReferences(tables),
                ElementsAre("tables/Offer.csv:3: column counts: 3 is not in Price",
                            "tables/Offer.csv:3: column cost: 2 is not in Price",
                            "tables/Offer.csv:3: column things: 88 is not in TankDataTemplate"));
    // Both offers name model 5, and the picture is listed once.
    EXPECT_THAT(namedPictures(tables), ElementsAre(testing::Field(&NamedPicture::name, "ship_5.png")));
}

}  // namespace
}  // namespace zorvy
