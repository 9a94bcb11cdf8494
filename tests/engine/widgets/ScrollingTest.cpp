/*
 * Checks the scrolling widgets through simulated touches, wheel turns and taps. The drag helper
 * plays a finger over several frames, and addTable builds a table whose callbacks read the
 * fixture's row count and record touched cells, so a test can change `rows`, reload and see what a
 * tap hits. Offsets are those of the content's lower left corner: a vertical list starts at view
 * height minus content height and reaches its end at 0.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;

constexpr Size kView{200, 200};

class ScrollingTest : public RunTest {
protected:
    /// Over ten frames; with `rest`, the finger stands still before it lifts.
    void drag(Vec2 from, Vec2 way, bool rest = true) {
        input.touchBegan(from);
        for (int step = 1; step <= 10; ++step) {
            input.touchMoved(from + way * (step / 10.f));
            nextFrame();
        }
        // Half a second of standing still takes the speed out of the drag, so the content stays
        // where the finger left it. Without it the release is a fling.
        if (rest) advance(0.5);
        input.touchEnded(from + way);
    }

    /// Cells of 50 by 50.
    TableView& addTable(ScrollDirection direction, FillOrder order = FillOrder::TopDown) {
        TableView& table = scene.add<TableView>(kView, direction);
        table.setFillOrder(order);
        // Reads `rows` anew at each call, so a test changes the length of the table by setting it
        // and reloading.
        table.cellsCount = [this] { return rows; };
        table.cellSize = [](int) { return Size(50, 50); };
        table.tableCell = [this, &table](int index) {
            // Catches a table that asks for a row that no longer exists, also after a reload from
            // inside onCell.
            EXPECT_LT(index, rows);
            // Held in a Ref across onCell, which may reload the table and rearrange its cells.
            Ref<TableViewCell> cell = table.dequeueCell();
            if (onCell) onCell(index);
            return cell ? cell : make<TableViewCell>();
        };
        table.cellTouched = [this](TableViewCell& cell) { touched.push_back(cell.getIndex()); };
        // Must come after the callbacks are set, because the reload is what asks them for count,
        // sizes and cells.
        table.reloadData();
        return table;
    }

    Node& scene = Director::get().getScene();
    Input& input = Input::get();
    int rows = 10;
    std::vector<int> touched;
    std::function<void(int)> onCell;
};

TEST_F(ScrollingTest, ADragCancelsTheClickOfAChildButAShakyTapDoesNot) {
    ScrollView& view = scene.add<ScrollView>(kView);
    view.setInnerSize({200, 1000});
    // The top of the content shows first: 200 - 1000 = -800. Dragging up by 100 brings it to -700.
    EXPECT_EQ(view.getContentOffset(), Vec2(0, -800));
    int clicks = 0;
    setOnClick(view.getContainer().add<Panel>(Size(200, 1000)), [&] { ++clicks; });

    drag({100, 50}, {0, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view.getContentOffset().y, -700, 0.1);
    // The finger strays by less than 6 in all, which still counts as a tap although it is held for
    // a while.
    drag({100, 50}, {3, 5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollingTest, AFlingCoastsIsCaughtWithoutAClickAndNeverRestsOutside) {
    TableView& table = addTable(ScrollDirection::Vertical);
    drag({100, 20}, {0, 100}, false);
    advance(0.1);
    // Ten rows of 50 start at 200 - 500 = -300, and the drag alone reaches -200. Passing -180
    // shows that the table went on by itself.
    EXPECT_GT(table.getContentOffset().y, -180);
    // This touch only stops the coasting table, so no cell may hear of it.
    input.tap({100, 100});
    EXPECT_FALSE(table.isMoving());
    EXPECT_TRUE(touched.empty());

    drag({100, 20}, {0, 500}, false);
    // Pulled past its end, the table may lie outside its range for a moment, but must return to
    // exactly 0 and then stop moving.
    EXPECT_GT(table.getContentOffset().y, 0);
    advance(2);
    EXPECT_EQ(table.getContentOffset().y, 0);
    EXPECT_EQ(Director::get().countMovingNodes(), 0u);
}

TEST_F(ScrollingTest, NestedViewsShareDragsByAxisAndASliderKeepsItsOwn) {
    ScrollView& outer = scene.add<ScrollView>(kView);
    outer.setInnerSize({200, 400});
    // At offset 0 the lower half of the content fills the view, so positions in the content are
    // also those on the screen.
    outer.jumpToBottom();
    ScrollView& strip = outer.getContainer().add<ScrollView>(Size(200, 100), ScrollDirection::Horizontal);
    strip.setInnerSize({600, 100});
    Slider& slider = outer.getContainer().add<Slider>();
    slider.setContentSize({200, 40});
    slider.setPosition({100, 150});

    drag({100, 150}, {50, -40});
    // The slider spans 0 to 200 and the finger ends at x 150, hence 75 percent. The downward part
    // of the drag must not reach the outer view, which is checked below.
    EXPECT_FLOAT_EQ(slider.getPercent(), 75);
    // Starts on the strip and goes mostly sideways, so the strip takes the whole drag and the
    // outer view ignores the 30 downwards.
    drag({150, 50}, {-100, -30});
    EXPECT_NEAR(strip.getContentOffset().x, -100, 0.1);
    EXPECT_EQ(outer.getContentOffset().y, 0);
    // Starts on the strip too, but goes mostly down: the strip hands it over and keeps its place.
    drag({100, 90}, {-30, -80});
    EXPECT_NEAR(strip.getContentOffset().x, -100, 0.1);
    EXPECT_NEAR(outer.getContentOffset().y, -80, 0.1);
}

TEST_F(ScrollingTest, TheWheelScrollsUnlessSomethingCoversTheView) {
    TableView& table = addTable(ScrollDirection::Vertical);
    // Turns more than enough to go from -300 to the end, where the offset must stop at 0.
    input.wheelTurned({100, 100}, {0, -9});
    advance(1);
    EXPECT_EQ(table.getContentOffset().y, 0);
    setTouchEnabled(scene.add<Panel>(kView), true);
    // The opposite direction would lead away from the end, so an offset that stays 0 means that
    // the panel kept the wheel from the table.
    input.wheelTurned({100, 100}, {0, 1});
    advance(1);
    EXPECT_EQ(table.getContentOffset().y, 0);
}

TEST_F(ScrollingTest, ATableStartsAtItsFirstCellWhateverItsLength) {
    struct Case {
        ScrollDirection direction;
        FillOrder order;
        Vec2 firstCell;
    };
    for (const Case& each : {Case{ScrollDirection::Vertical, FillOrder::TopDown, {25, 175}},
                             Case{ScrollDirection::Vertical, FillOrder::BottomUp, {25, 25}},
                             Case{ScrollDirection::Horizontal, FillOrder::TopDown, {25, 100}}}) {
        // Two rows are 100 long and leave half the view empty; ten are 500 long and have to
        // scroll. The first cell must lie in the same place in both cases.
        for (const int count : {2, 10}) {
            rows = count;
            TableView& table = addTable(each.direction, each.order);
            input.tap(each.firstCell);
            // The exchange also empties the list for the next round.
            EXPECT_THAT(std::exchange(touched, {}), ElementsAre(0));
            table.removeFromParent();
        }
    }
}

TEST_F(ScrollingTest, ATableReusesItsCellsAndCanKeepItsPlace) {
    rows = 10000;
    TableView& table = addTable(ScrollDirection::Vertical);
    for (int index = 0; index < rows; index += 333) table.jumpToIndex(index);
    // Four cells of 50 fill the view and a fifth may be partly visible, however far the table has
    // jumped.
    EXPECT_LE(table.getContainer().getChildren().size(), 5u);

    table.jumpToIndex(5000);
    const TableViewCell* cell = table.cellAtIndex(5001);
    rows += 2;
    table.reloadDataInPlace();
    // The same cell object must still serve this row: reloading in place neither moves the table
    // nor swaps the visible cells.
    EXPECT_EQ(table.cellAtIndex(5001), cell);
    input.tap({25, 175});
    rows = 5;
    // Five rows are 250 long, so the old place no longer exists and the table stops at its end,
    // with row 1 at the top. The full reload that follows returns to row 0, and the tap on the
    // empty table adds nothing.
    table.reloadDataInPlace();
    input.tap({25, 175});
    table.reloadData();
    input.tap({25, 175});
    rows = 0;
    table.reloadData();
    input.tap({25, 175});
    EXPECT_THAT(touched, ElementsAre(5000, 1, 0));
}

TEST_F(ScrollingTest, EachCellHasTheLengthOfItsIndexAlongEitherAxis) {
    // Cell i is 20 + 10 i long, so it starts at 20 i + 5 i (i - 1).
    const auto length = [](int index) { return 20.f + 10.f * static_cast<float>(index); };
    for (const ScrollDirection direction : {ScrollDirection::Vertical, ScrollDirection::Horizontal}) {
        const bool across = direction == ScrollDirection::Horizontal;
        TableView& table = addTable(direction);
        // Replaces the sizes addTable has already used, so the table must be reloaded. The
        // function refers to locals of this loop, and the table is removed before they go.
        table.cellSize = [&](int index) { return across ? Size(length(index), 200) : Size(200, length(index)); };
        table.reloadData();
        // Where each cell begins and ends along the list, measured from the start of the view.
        const auto span = [&](int index) {
            const Rect box = table.cellAtIndex(index)->getWorldBox();
            return across ? std::pair(box.x, box.right()) : std::pair(kView.height - box.top(), kView.height - box.y);
        };
        // Ten cells: 20 * 10 + 5 * 10 * 9 = 650.
        EXPECT_EQ(across ? table.getInnerSize().width : table.getInnerSize().height, 650);
        EXPECT_EQ(span(0), std::pair(0.f, 20.f));
        // Cell 4 starts at 80 + 60 = 140 and is 60 long, so it ends exactly at the edge of the
        // view.
        EXPECT_EQ(span(4), std::pair(140.f, 200.f));
        EXPECT_EQ(table.cellAtIndex(6), nullptr);

        table.jumpToIndex(6);
        // Cell 6 starts at 120 + 150 = 270, which the jump moves to 0. Cell 4 ended at 200 and is
        // gone; cell 9 starts at 540, still beyond the view.
        EXPECT_EQ(span(6), std::pair(0.f, 80.f));
        EXPECT_EQ(span(7), std::pair(80.f, 170.f));
        EXPECT_EQ(table.cellAtIndex(4), nullptr);
        EXPECT_EQ(table.cellAtIndex(9), nullptr);
        // Vertically, y 70 is 130 from the top; horizontally, x is 100. Both lie between 80 and
        // 170, in cell 7.
        input.tap(across ? Vec2{100, 100} : Vec2{100, 70});
        EXPECT_THAT(std::exchange(touched, {}), ElementsAre(7));
        table.removeFromParent();
    }
}

TEST_F(ScrollingTest, ATableSurvivesAReloadFromInsideItsCellHandler) {
    TableView& table = addTable(ScrollDirection::Vertical);
    onCell = [&](int index) {
        // The jump to the bottom asks for row 6, and the table is shortened in the middle of that
        // request. The nested reload only has rows 0 and 1, so it does not come back here.
        if (index != 6) return;
        rows = 2;
        table.reloadData();
    };
    table.jumpToBottom();
    EXPECT_EQ(table.getCellCount(), 2);
    EXPECT_NE(table.cellAtIndex(1), nullptr);
    EXPECT_EQ(table.cellAtIndex(6), nullptr);
}

TEST_F(ScrollingTest, AListClosesUpAroundItsItems) {
    ListView& list = scene.add<ListView>(kView);
    list.setSpacing(10);
    for (const int height : {100, 150, 60}) list.addItem(make<Panel>(Size(100, height)));
    // 100 + 150 + 60 and two gaps of 10.
    EXPECT_EQ(list.getInnerSize().height, 330);
    list.removeItem(1);
    // The last item moves up below the first: its top is at 200 - 100 - 10 = 90 and its bottom at
    // 30. It is centred across the view, (200 - 100) / 2 = 50.
    EXPECT_EQ(list.getItems()[1]->getWorldBox(), (Rect{50, 30, 100, 60}));
}

TEST_F(ScrollingTest, PagesTurnOnALongSwipeAndFallBackFromAShortOne) {
    PageView& view = scene.add<PageView>(kView);
    for (int page = 0; page < 2; ++page) view.addPage(make<Panel>(kView));
    std::vector<int> turns;
    view.onPageChanged = [&](int page) { turns.push_back(page); };
    // Each pair is a swipe and the offset it must settle at. The second -90 finds no further page
    // and falls back to -200, so it reports no turn.
    for (const auto& [swipe, offset] : {std::pair(-30, 0), {-90, -200}, {-90, -200}, {90, 0}}) {
        drag({100, 100}, {swipe, 0});
        advance(1);
        EXPECT_EQ(view.getContentOffset().x, offset);
    }
    EXPECT_THAT(turns, ElementsAre(1, 0));
}

}  // namespace
}  // namespace zorvy
