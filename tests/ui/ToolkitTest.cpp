/*
 * Tests the widget helpers on a real screen: countdowns, lists and grids, drags, declared
 * callbacks, tabs, coloured text, tweens, particles and hit point bars. The fixture writes small
 * layouts into a temporary folder, registers it and opens a page from it; the tests then drive
 * that page by tapping, by moving time on with advance, or by resizing nodes. Results are read
 * back from what the screen shows, such as label texts, world boxes and scales, so most checks
 * depend on enough time having passed first. The expected numbers follow from the sizes in the
 * layouts, above all the 400 by 200 list and its 120 by 42 cell.
 */
#include <numeric>
#include <optional>

#include "base/Files.h"
#include "base/Resources.h"
#include "core/BroadcastManager.h"
#include "engine/action/Actions.h"
#include "engine/input/Input.h"
#include "engine/widgets/TableView.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TemporaryFolder.h"
#include "ui/screen/WidgetListenerManager.h"
#include "ui/toolkit/CCTween.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Decorations.h"
#include "ui/toolkit/PropgressBarForHP.h"
#include "ui/toolkit/TabGroup.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {
namespace {

struct ToolkitTest : ScreenTest {
    // The order matters: the layout files must exist and their folder must be registered before
    // the page is opened by name. The cell layout is only needed once a list fills, but it is
    // written here so that makeList works in every test.
    ToolkitTest() {
        write("Page", R"(<layout size="400,400">
            <table name="list" size="400,200" bottom="0"/> <empty name="none" text="空"/>
            <label name="time" top="0" text="HH:mm:ss"/>
            <row top="60" height="48"><tab name="a" text="甲"/><tab name="b" text="乙"/></row></layout>)");
        write("Cell", R"(<layout size="120,42"><label name="value"/></layout>)");
        Resources::get().addFolder(folder.path());
        page = openScreen<ViewBaseLogic>("Page");
    }

    void write(std::string_view layout, std::string_view xml) {
        EXPECT_TRUE(writeFileAtomically(folder.path() / fmt::format("layouts/{}.xml", layout), xml));
    }

    /// A list that says nothing of where it grows keeps its offset from the bottom.
    Ref<TableViewLogic<int>> makeList(int slots, std::optional<CCX::Growth> growth = CCX::Growth::AtTail) {
        const auto fill = [](ViewBaseLogic& cell, int value, int) {
            cell.text("value").setString(fmt::format("<{}>", value));
        };
        ListSettings settings{.slots = slots, .emptyNote = "none"};
        // Without a growth the field is left alone, so the list runs with the default of
        // ListSettings. That is a case of its own in the tests below, different from passing
        // AtTail.
        if (growth) settings.growth = *growth;
        return make<TableViewLogic<int>>(*page, "list", "Cell", fill, std::move(settings));
    }

    // The first argument is how many values to make, not the last value: upTo(102, 98) gives 98 to
    // 199.
    static std::vector<int> upTo(int count, int first = 0) {
        std::vector<int> values(count);
        std::iota(values.begin(), values.end(), first);
        return values;
    }

    // Declared before the page, so it is destroyed after it, and the layout files are still there
    // while the page goes.
    TemporaryFolder folder;
    Ref<ViewBaseLogic> page;
};

TEST_F(ToolkitTest, CountdownFormats) {
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second, so each unit shows its own 1. Part seconds
    // round up, 60.5 to 61, and a time below zero reads as zero. Mode 3 shows the days even when
    // they are 0, while mode 4 drops the leading units that are 0: 60.5 gives 01:01 and 9 gives
    // 09.
    const struct {
        double seconds;
        std::array<const char*, 5> byMode;
    } cases[] = {{90061, {"1 ", "1 01:", "1 01:01:01", "1 01:01:01", "1 01:01:01"}},
                 {3661, {"01:", "01:01:01", "01:01:01", "0 01:01:01", "01:01:01"}},
                 {60.5, {"01:01", "01:01", "00:01:01", "0 00:01:01", "01:01"}},
                 {9, {"09", "00:09", "00:00:09", "0 00:00:09", "09"}},
                 {-3, {"00", "00:00", "00:00:00", "0 00:00:00", "00"}}};
    for (const auto& expected : cases) {
        for (int mode = 0; mode < 5; ++mode) {
            EXPECT_EQ(CountDownFormat("dd HH:mm:ss").write(expected.seconds, COUNTDOWN_SHOW_MODE(mode)),
                      expected.byMode[mode]);
        }
    }
    // With false the days go into the hours, 24 + 1 = 25. In the next check the format has no
    // place for the hour of 3661 s, and it is dropped rather than added to the minutes.
    EXPECT_EQ(CountDownFormat("剩余HH时mm分", false).write(90061), "剩余25时01分");
    EXPECT_EQ(CountDownFormat("mm:ss").write(3661), "01:01");
}

TEST_F(ToolkitTest, ACountdownFollowsTheWallClockAndOutlivesItsLabel) {
    std::vector<double> calls;
    Ref<Label> label = make<Label>();
    Ref<CountDownNode> countDown = make<CountDownNode>(10, "mm:ss", *label);
    countDown->registerHandler([&](double left) { calls.push_back(std::ceil(left)); });
    countDown->registerExtCallbackTime(5);
    countDown->startCountDown();
    // The game runs at three times its speed, but the countdown must not: after 2.1 s there are
    // 7.9 s left, shown rounded up as 8. Tripled time would have left 3.7 s.
    Director::get().setTimeScale(3);
    advance(2.1);
    EXPECT_EQ(label->getString(), "00:08");
    EXPECT_FALSE(countDown->resetTime(9));
    // The test gives up its references to both, label first. The countdown still has to run to its
    // end without writing to a label that is gone, so the calls at 5 s and at 0 both arrive within
    // the 11.1 s that pass in total.
    label = nullptr;
    countDown = nullptr;
    advance(9);
    EXPECT_EQ(calls, (std::vector<double>{5, 0}));
}

TEST_F(ToolkitTest, AScreensCountdownReplacesTheOneBeforeAndEndsWithTheScreen) {
    std::string calls;
    CCX::transformAsCountdownText(page->text("time"), 1, "ss", [&] { calls += "replaced"; });
    // Started on the same label before any time has passed, this one takes the place of the
    // countdown above, whose callback must then never run. Only "ended" is heard after 3 s. The
    // third countdown is cut off by closing the page, so "closed" is not heard either.
    CCX::transformAsCountdownText(page->text("time"), 2, "ss", [&] { calls += "ended"; });
    advance(3);
    CCX::transformAsCountdownText(page->text("time"), 1, "ss", [&] { calls += "closed"; });
    page->closeView();
    advance(2);
    EXPECT_EQ(calls, "ended");
}

TEST_F(ToolkitTest, AListHoldsItsPlaceAsItGrowsAndNeverShowsBlankSpaceAsItShrinks) {
    const auto list = makeList(1);
    list->reloadData(upTo(1000));
    list->offsetToIndex(500);
    const float place = findShown("<501>")->getWorldBox().y;
    list->reloadData(upTo(1200), true);
    EXPECT_EQ(findShown("<501>")->getWorldBox().y, place);
    // Cells 42 high fill a view 200 high with about five, so the bound shows that cells are reused
    // and not made for each of the 1200 entries.
    EXPECT_LE(page->getChildLogics().size(), 7u);

    // The old offset lies far beyond ten entries. It has to be pulled back to the end of the list,
    // where the last few entries fill the view.
    list->reloadData(upTo(10), true);
    EXPECT_TRUE(shows("<9>") && shows("<6>"));
    list->reloadData({});
    EXPECT_TRUE(shows("空"));
    // The reference keeps the list alive after its page has closed, and filling it then must do no
    // harm.
    page->closeView();
    list->reloadData(upTo(3));
}

TEST_F(ToolkitTest, AListThatHoldsItsPlaceKeepsItsOffsetFromTheEndItGrowsAtAsItWasAskedTo) {
    // Entries 100 to 199, scrolled so that 150 is first in view; then two more at the head or at the tail.
    const struct {
        std::optional<CCX::Growth> growth;
        bool atHead;
        // The entry expected where 150 stood. Kept from the bottom, 150 stays when two come in at
        // the head, but gives way to 152 when two come in at the tail. AtTail keeps the offset
        // from the top, so 150 stays. AtHead does not hold 150 at all: the list goes to its new
        // head, so 98, the first entry, stands there.
        std::string firstInView;
    } cases[] = {
        {std::nullopt, true, "<150>"},          {CCX::Growth::Unknown, true, "<150>"},
        {CCX::Growth::Unknown, false, "<152>"}, {CCX::Growth::AtTail, false, "<150>"},
        {CCX::Growth::AtHead, true, "<98>"},
    };
    for (const auto& expected : cases) {
        page->closeAtOnce();
        page = openScreen<ViewBaseLogic>("Page");
        const auto list = makeList(1, expected.growth);
        list->reloadData(upTo(100, 100));
        list->offsetToIndex(50);
        // Measures the whole cell, not the label inside it. An entry that is not shown gives -1,
        // so that a missing cell fails the comparison instead of dereferencing null.
        const auto topOf = [this](const std::string& text) {
            const Node* shown = findShown(text);
            return shown ? BaseLogic::owning(*shown)->getView().getWorldBox().top() : -1.F;
        };
        const float place = topOf("<150>");
        list->reloadData(expected.atHead ? upTo(102, 98) : upTo(102, 100), true);
        EXPECT_NEAR(topOf(expected.firstInView), place, 0.5F) << expected.firstInView;
    }
}

TEST_F(ToolkitTest, AGrowingListFollowsItsNewestEndOnlyForAReaderWhoIsThere) {
    // Entries 100 to 199, at their end or scrolled so that 150 is first in view; then two more at the tail.
    using enum CCX::Growth;
    const struct {
        bool scrolledUp;
        // holdAtButtom moves to the end only if the list was there before the reload; scrolled up,
        // the reader keeps the place. forceToButtom and forceToTop move the list in either case
        // and win over holdAtButtom. holdAtTop is not the mirror image of holdAtButtom: it goes to
        // entry 100 even from the middle of the list.
        CCX::ReloadPolicy policy;
        std::string inView;
        bool keepsPlace;
    } cases[] = {
        {false, {.growth = AtTail, .holdAtButtom = true}, "<201>", false},
        {true, {.growth = AtTail, .holdAtButtom = true}, "<150>", true},
        {true, {.growth = AtTail, .holdAtButtom = true, .forceToButtom = true}, "<201>", false},
        {true, {.growth = AtTail, .holdAtButtom = true, .forceToTop = true}, "<100>", false},
        {true, {.growth = AtTail, .holdAtTop = true}, "<100>", false},
    };
    for (const auto& expected : cases) {
        page->closeAtOnce();
        page = openScreen<ViewBaseLogic>("Page");
        const auto list = makeList(1, std::nullopt);
        list->reloadData(upTo(100, 100));
        TableView& table = list->getTableView();
        if (expected.scrolledUp) {
            list->offsetToIndex(50);
        } else {
            table.jumpToBottom();
        }
        const auto topOf = [this](const std::string& text) {
            const Node* shown = findShown(text);
            return shown ? BaseLogic::owning(*shown)->getView().getWorldBox().top() : -1.F;
        };
        const float place = topOf("<150>");
        // The entries are replaced apart from the reload, so that the reload on the next line runs
        // under the policy of this case and not under the list's own settings.
        list->setItems(upTo(102, 100));
        CCX::fixTableViewReloadDataEx(table, expected.policy);
        EXPECT_TRUE(shows(expected.inView)) << expected.inView;
        if (expected.keepsPlace) EXPECT_NEAR(topOf("<150>"), place, 0.5F);
        if (expected.inView == "<201>") EXPECT_TRUE(CCX::isTableViewAtButtom(table));
    }
}

TEST_F(ToolkitTest, CellsThatOverlapByANegativeGapShowTheLastWholeAtTheEndOfTheList) {
    write("Lists", R"(<layout size="400,400"><table name="down" size="400,200" bottom="0"/>
        <table name="across" direction="horizontal" size="400,100" top="0"/></layout>)");
    // With a gap of -13 each cell starts 42 - 13 = 29 after the one before, but the last still
    // needs its full 42. Twenty cells thus take 19 * 29 + 42 = 593; counting 20 * 29 = 580 would
    // cut 13 off the last one.
    const struct {
        const char* table;
        float gap;
        bool upwards;
    } cases[] = {{"down", -13, false}, {"down", 8, false}, {"down", -13, true}, {"across", -13, false}};
    for (const auto& c : cases) {
        const Ref<ViewBaseLogic> lists = openScreen<ViewBaseLogic>("Lists");
        auto& table = lists->node<TableView>(c.table);
        if (c.upwards) table.setFillOrder(FillOrder::BottomUp);
        const auto list = make<TableViewLogic<int>>(
            *lists, c.table, "Cell",
            [](ViewBaseLogic& cell, int value, int) { cell.text("value").setString(fmt::format("<{}>", value)); },
            ListSettings{.gap = c.gap});
        list->reloadData(upTo(20));
        const bool across = table.getDirection() == ScrollDirection::Horizontal;
        across ? table.jumpToRight() : table.jumpToBottom();
        advance(0.1);
        const std::string where = fmt::format("{} gap {}{}", c.table, c.gap, c.upwards ? " upwards" : "");
        const Rect view = table.getWorldBox();
        // Filled upwards, the list has entry 0 at the bottom, so at that end the outermost cell is
        // 0 and its neighbour 1, in place of 19 and 18.
        const Rect last = BaseLogic::owning(*findShown(c.upwards ? "<0>" : "<19>"))->getView().getWorldBox();
        const Rect before = BaseLogic::owning(*findShown(c.upwards ? "<1>" : "<18>"))->getView().getWorldBox();
        if (across) {
            EXPECT_LE(last.right(), view.right() + 0.01F) << where;
            EXPECT_NEAR(last.x - before.x, 120 + c.gap, 0.01F) << where;
        } else {
            EXPECT_GE(last.y, view.y - 0.01F) << where;
            EXPECT_NEAR(std::abs(before.y - last.y), 42 + c.gap, 0.01F) << where;
        }
        lists->closeAtOnce();
    }
}

// How many cards show in the list, each whole and as wide as `width`.
int wholeCardsOfWidth(ViewBaseLogic& strip, const TableViewLogic<int>& list, float width) {
    const Rect view = strip.node("list").getWorldBox();
    int seen = 0;
    for (const Ref<ViewBaseLogic>& cell : list.getCells()) {
        // Cells kept for reuse are not in the scene, and others may lie wholly outside the view;
        // neither counts. A card that an edge cuts through is counted, and then fails the edge
        // checks below.
        if (!cell->getView().isInScene()) continue;
        const Rect card = cell->getView().getWorldBox();
        if (card.intersection(view).empty()) continue;
        ++seen;
        EXPECT_GE(card.x, view.x - 0.01F);
        EXPECT_LE(card.x + card.width, view.x + view.width + 0.01F);
        EXPECT_NEAR(card.width, width, 0.01F);
    }
    return seen;
}

TEST_F(ToolkitTest, AListOfAFewCardsSharesItsViewOutAmongWholeOnes) {
    write("Strip", R"(<layout size="400,100"><table name="list" direction="horizontal" size="400,100"/></layout>)");
    const Ref<ViewBaseLogic> strip = openScreen<ViewBaseLogic>("Strip");
    const auto list = make<TableViewLogic<int>>(
        *strip, "list", "Cell", [](ViewBaseLogic& cell, int, int) { cell.text("value").setString("card"); },
        ListSettings{});
    // 120 is the least width of a share, not the width of a card. 400 / 120 gives 3 whole shares
    // of 133.3, and a card is 8 narrower than its share, 125.3. At 600 there are exactly 5 shares
    // of 120, with cards of 112.
    list->fitWholeLines(120);
    list->reloadData(upTo(10));
    advance(0.1);
    EXPECT_EQ(wholeCardsOfWidth(*strip, *list, 400.F / 3 - 8), 3);

    // A list that is filled while hidden gets its size only when it shows; it shares the new size out again.
    strip->node("list").setContentSize({600, 100});
    advance(0.1);
    EXPECT_EQ(wholeCardsOfWidth(*strip, *list, 600.F / 5 - 8), 5);
}

TEST_F(ToolkitTest, AGridHidesTheSlotsBeyondItsEntries) {
    // Zero slots means as many as fit: the 400 wide list takes three cells of 120 in a row. Six
    // entries fill two rows. With four, the second row holds entry 3 alone, and its other two
    // slots must not go on showing 4 and 5.
    const auto grid = makeList(0);
    grid->reloadData(upTo(6));
    EXPECT_EQ(findShown("<0>")->getWorldBox().y, findShown("<2>")->getWorldBox().y);
    grid->reloadData(upTo(4));
    EXPECT_TRUE(shows("<3>"));
    EXPECT_FALSE(shows("<4>"));
}

TEST_F(ToolkitTest, AGridOfAsManyAsFitCountsThemAgainAtANewWidth) {
    const auto grid = makeList(0);
    grid->reloadData(upTo(12));
    const auto sameRow = [&](int a, int b) {
        return findShown(fmt::format("<{}>", a))->getWorldBox().y == findShown(fmt::format("<{}>", b))->getWorldBox().y;
    };
    EXPECT_TRUE(sameRow(0, 2));
    EXPECT_FALSE(sameRow(0, 3));

    // A grid made while hidden is laid out at its real width once it shows.
    page->node("list").setContentSize({800, 200});
    advance(0.1);
    EXPECT_TRUE(sameRow(0, 5));
    EXPECT_FALSE(sameRow(0, 6));
    const Rect last = findShown("<5>")->getWorldBox();
    EXPECT_LE(last.x + last.width, page->node("list").getWorldBox().x + 800);

    // Back to the narrow width: the cells beyond the third of each row go.
    page->node("list").setContentSize({400, 200});
    advance(0.1);
    EXPECT_TRUE(sameRow(3, 5));
    EXPECT_FALSE(sameRow(0, 3));
}

TEST_F(ToolkitTest, AGridLaidOutAgainAtAnotherWidthPutsEveryCellInItsNewPlace) {
    // Wider only, as beside a panel that shows later; and wider and taller at once, so that rows that come into view
    // are filled at the new width before the frame ends, alongside those filled at the old one.
    for (const Size resized : {Size{800, 200}, Size{800, 400}}) {
        SCOPED_TRACE(resized.height);
        const auto grid = makeList(3);
        grid->reloadData(upTo(30));
        // Puts the second row, entries 3 to 5, first in view, so that the grid is scrolled when
        // its width changes.
        grid->offsetToIndex(3);
        const float top = findShown("<4>")->getWorldBox().y;
        page->node("list").setContentSize(resized);
        advance(0.1);
        const Rect list = page->node("list").getWorldBox();
        for (const int entry : {3, 4, 5}) {
            const Rect cell = findShown(fmt::format("<{}>", entry))->getParent()->getWorldBox();
            // Each of the three slots is 800 / 3 wide with its cell in the middle, so the centres
            // lie at 133.3, 400 and 666.7 from the list's left edge.
            EXPECT_NEAR(cell.center().x, list.x + 800 * (static_cast<float>(entry % 3) + .5F) / 3, 0.5F) << entry;
        }
        // Only the width has changed here, so the rows must stay at the height where they were.
        // With a new height the view itself has changed, and the place is not compared.
        if (resized.height == 200) EXPECT_EQ(findShown("<4>")->getWorldBox().y, top);
        page->closeView();
        advance(1);
        page = openScreen<ViewBaseLogic>("Page");
    }
}

TEST_F(ToolkitTest, AGridMayBeShortenedWhileItFillsARow) {
    // Declared empty before the callback that refers to it, because the callback needs the grid
    // and the grid is made with the callback.
    Ref<TableViewLogic<int>> grid;
    const auto fill = [&](ViewBaseLogic& cell, const int& value, int) {
        // The first cell of the first row replaces all the entries while the rest of that row is
        // still to be filled. The fill must not go on to entries 1 and 2, which no longer exist.
        // The new entry is 7 and not 0, so the reload inside does not start another. The value is
        // read again after that reload, so what it refers to has to last through it.
        if (value == 0) grid->reloadData({7});
        cell.text("value").setString(fmt::format("<{}>", value));
    };
    grid = make<TableViewLogic<int>>(*page, "list", "Cell", fill, ListSettings{.slots = 0});
    grid->reloadData(upTo(6));
    EXPECT_TRUE(shows("<7>"));
    for (const int gone : {1, 2, 5}) EXPECT_FALSE(shows(fmt::format("<{}>", gone))) << gone;
}

TEST_F(ToolkitTest, ADragStartsPastAFewPointsAndTellsWhereItEnded) {
    Sprite& sprite = page->getView().add<Sprite>("icon/gold");
    sprite.setPosition({100, 100});
    const Vec2 start = sprite.getWorldBox().center();
    std::vector<Vec2> hits;
    std::vector<bool> ends;
    CCX::addDrag(
        sprite, [&](Vec2, bool hit) { ends.push_back(hit); }, Rect{start.x + 40, start.y - 20, 40, 40},
        [&](Vec2 point) { hits.push_back(point); });

    Input& input = Input::get();
    input.touchBegan(start);
    // A move of 5, 3, about 5.8 long, does not yet start the drag; 6, 4, about 7.2 long, does. The
    // sprite then takes up the whole way from the start of the touch, 100 + 6 and 100 + 4, and not
    // just the part beyond the threshold.
    input.touchMoved(start + Vec2{5, 3});
    EXPECT_EQ(sprite.getPosition(), (Vec2{100, 100}));
    input.touchMoved(start + Vec2{6, 4});
    EXPECT_EQ(sprite.getPosition(), (Vec2{106, 104}));
    // The target spans 40 to 80 to the right of the start. It is reported on entering and not for
    // each move within it: 50 enters, 60 stays inside, 90 leaves and the last 60 enters again,
    // which makes two hits.
    for (const float x : {50, 60, 90, 60}) input.touchMoved(start + Vec2{x, 0});
    input.touchEnded(start + Vec2{60, 0});
    EXPECT_EQ(sprite.getPosition(), (Vec2{160, 100}));
    EXPECT_EQ(hits, (std::vector{start + Vec2{50, 0}, start + Vec2{60, 0}}));
    EXPECT_EQ(ends, std::vector{true});
}

// A callback that a layout declares on a widget goes to the handler named after the layout, the widget and the kind
// of callback, with a touch's phase or the widget's own code of an event; one that nobody handles does nothing.
TEST_F(ToolkitTest, ALayoutsDeclaredCallbacksReachTheHandlersNamedAfterThem) {
    write("Declared", R"(<layout size="400,400">
        <button name="btn_go" text="走" left="0" top="0" callback="Click"/>
        <panel name="pad" size="100,100" left="0" bottom="0" touch="true" callback="Touch"/>
        <check name="box" right="0" bottom="0" callback="Event"/>
        <button name="btn_none" text="空" right="0" top="0" callback="Click"/></layout>)");
    std::vector<std::string> heard;
    WidgetListenerManager& manager = WidgetListenerManager::get();
    manager.init();
    // The button and the panel each get a handler for both kinds, though their layout declares
    // one. Only the declared kind may be heard.
    for (const char* name : {"on_Declared_btn_go_Click", "on_Declared_btn_go_Touch", "on_Declared_pad_Touch",
                             "on_Declared_pad_Click", "on_Declared_box_Event"}) {
        manager.add(name, [&heard, name](Node& sender, int code) {
            heard.push_back(fmt::format("{} {} {}", name, sender.getName(), code));
        });
    }
    openScreen<ViewBaseLogic>("Declared");
    for (const char* name : {"btn_go", "pad", "box", "btn_none"}) tap(name);
    // The panel is heard twice for one tap, with phase 0 as the touch begins and 2 as it ends. The
    // click and the check box give one call each, and the button without a handler gives none.
    EXPECT_EQ(heard, (std::vector<std::string>{"on_Declared_btn_go_Click btn_go 0", "on_Declared_pad_Touch pad 0",
                                               "on_Declared_pad_Touch pad 2", "on_Declared_box_Event box 0"}));
}

TEST_F(ToolkitTest, TabsSwitchOnlyWhenAllowed) {
    std::vector<int> switches;
    const auto tabs =
        make<TabGroup>(*page, std::vector<std::string>{"a", "b"}, [&](int tab) { switches.push_back(tab); });
    // Only tab 1 may be entered, so the taps on "a" before and after are refused: they neither
    // call the switch callback nor take the selection from "b".
    tabs->mayEnter = [](int tab) { return tab == 1; };
    for (const char* name : {"a", "b", "a"}) tap(name);
    EXPECT_EQ(switches, std::vector{1});
    EXPECT_TRUE(page->button("b").isSelected());
}

TEST_F(ToolkitTest, ALabelShowsColouredPiecesAndGoesBackToItsOwnColour) {
    Label& label = page->text("time");
    label.setColor(palette::muted);
    // The third place has no value and shows nothing. The %s inside the second value is text and
    // must not be filled or removed in turn.
    CCX::transformTextWithKVs(label, BroadcastManager::formateContent("(%s/%s)%s", {"ff0000"}, {"0", "5%s"}));
    EXPECT_EQ(label.getString(), "(0/5%s)");
    CCX::transformAsNameText(label, "大和", palette::bad, 6, 3);
    EXPECT_EQ(label.getString(), "大和");
    // The same text as before is set on purpose: the label must drop its coloured pieces even
    // though the string has not changed.
    label.setString("大和");
    EXPECT_EQ(label.getColor(), palette::muted);
    // Unlike formateContent, concatStr leaves a place without a value standing as %s. The first
    // value is itself %s and must not swallow the second one.
    EXPECT_EQ(BroadcastManager::concatStr("%s和%s和%s", {"%s", "乙"}), "%s和乙和%s");
}

// Each piece as "text" followed by its colour: "w" white, "r" red, "g" green, "?" anything else.
std::string describe(const TextPieces& pieces) {
    std::string text;
    for (const TextPiece& piece : pieces) {
        // Here "o" is 0xFF9100, the colour that getRichKVs gives to a value without one of its
        // own.
        const Color color = piece.color.value_or(palette::muted);
        const char* name = color == palette::white         ? "w"
                           : color == Color::rgb(0xFF0000) ? "r"
                           : color == Color::rgb(0x00F82F) ? "g"
                           : color == Color::rgb(0xFF9100) ? "o"
                                                           : "?";
        text += fmt::format("[{}]{} ", piece.str, name);
    }
    return text;
}

TEST_F(ToolkitTest, ATemplateWritesItsOwnWordsInWhiteAndEachValueInItsColour) {
    const struct {
        const char* content;
        std::vector<std::string> colors;
        std::vector<std::string> values;
        const char* pieces;
    } cases[] = {
        {"(%s/%s)", {"ff0000", "ffffff"}, {"0", "5"}, "[(]w [0]r [/]w [5]w [)]w "},
        {"%s", {"00f82f"}, {"竞技场"}, "[竞技场]g "},
        // Colours may carry a prefix; a missing or empty one is white.
        {"%s和%s和%s", {"#ff0000", ""}, {"甲", "乙", "丙"}, "[甲]r [和]w [乙]w [和]w [丙]w "},
        {"%s:%s", {"0x00f82f"}, {"甲"}, "[甲]g [:]w "},              // a placeholder without a value shows nothing
        {"第%d名%s", {"ff0000"}, {"一", "二"}, "[第%d名]w [一]r "},  // only %s is a place; extra values are not shown
        {"没有值", {}, {"甲"}, "[没有值]w "},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(describe(BroadcastManager::formateContent(each.content, each.colors, each.values)), each.pieces)
            << each.content;
    }
    // The last argument replaces white for the template's own words. Piece 1 is the 的 between the
    // two values.
    EXPECT_EQ(BroadcastManager::formateContent("%s的%s", {}, {"甲", "乙"}, palette::good).at(1).color, palette::good);
}

TEST_F(ToolkitTest, APlaceholderTextPutsEachValueInItsSlotAndShowsNoMoreThanTwenty) {
    std::string twentyOne;
    TextPieces numbers;
    // One value more than the twenty slots that are filled, so that the cut is seen.
    for (int i = 1; i <= 21; ++i) {
        twentyOne += "-%s";
        numbers.push_back({std::to_string(i)});
    }
    twentyOne += "end";
    const struct {
        std::string text;
        TextPieces values;
        const char* pieces;
    } cases[] = {
        {"甲%s乙%s丙", {{"A"}, {"B", palette::white}}, "[甲]w [A]o [乙]w [B]w [丙]w "},
        {"%s", {{"A"}}, "[]w [A]o []w "},  // empty pieces stay
        {"%d前%s后", {{"A"}, {"B"}}, "[%d前]w [A]o [后]w "},
        {"第%d名", {{"一"}}, "[第]w [一]o [名]w "},
        {"%s和%s", {{"A"}}, "[]w [A]o [和]w [nil]o []w "},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(describe(getRichKVs(each.text, each.values)), each.pieces) << each.text;
    }

    // Whatever follows the twentieth slot is not shown.
    const TextPieces pieces = getRichKVs(twentyOne, numbers);
    // Each slot gives two pieces, the "-" before it and its value, so twenty slots make 40. The
    // last one is the value 20; the words after it, "end" included, are dropped.
    ASSERT_EQ(pieces.size(), 40U);
    EXPECT_EQ(pieces.back().str, "20");
    EXPECT_EQ(plainText(pieces).find("21"), std::string::npos);
}

TEST_F(ToolkitTest, PicturesAreScaledToTheirFormerBox) {
    // At half scale the icon takes 48 by 48, and the new picture is ten times as wide as it is
    // high. Cover fills the box by its height and runs over to 480, Fit keeps to the width and is
    // only 4.8 high, and Stretch gives up the proportions.
    const std::pair<CCX::ScaleMode, Size> cases[] = {
        {CCX::ScaleMode::Cover, {480, 48}}, {CCX::ScaleMode::Fit, {48, 4.8}}, {CCX::ScaleMode::Stretch, {48, 48}}};
    for (const auto& [mode, box] : cases) {
        const auto sprite = make<Sprite>("icon/gold");
        sprite->setScale(.5f);
        CCX::setNodeImg(*sprite, "kit/progress_brass", mode);
        EXPECT_NEAR(sprite->getBoundingBox().width, box.width, .01);
        EXPECT_NEAR(sprite->getBoundingBox().height, box.height, .01);
        // A missing name leaves picture and scale as they were.
        const std::string shown = sprite->getPictureName();
        CCX::setNodeImg(*sprite, "", mode, Size{10, 10});
        EXPECT_EQ(sprite->getPictureName(), shown);
        EXPECT_NEAR(sprite->getBoundingBox().width, box.width, .01);
    }
}

TEST_F(ToolkitTest, MotionsEndWhereTheyBegan) {
    Sprite& sprite = page->getView().add<Sprite>("icon/gold");
    sprite.setPosition({100, 100});
    switchImage(sprite, "icon/gift");
    advance(.05);
    // Starts while the first change still runs, and its callback starts a shake once it is done.
    // Neither the change that was cut off nor the shake may leave an offset or a faded sprite
    // behind.
    switchImage(sprite, "kit/lock", -1, [&] { shakeScreen(sprite, 8, .3f, {}, true); });
    advance(1);
    EXPECT_NEAR((sprite.getPosition() - Vec2{100, 100}).length(), 0, .01);
    EXPECT_EQ(sprite.getOpacity(), 255);

    CCTween::CCShadeBlink(sprite, .1f, 3);
    advance(.7);
    EXPECT_FALSE(sprite.hasActions());
}

// Ending a pulse of size or of tint puts the node back as it was, and ending any of them ends the node's others too.
TEST_F(ToolkitTest, EndingAPulseRestoresTheNode) {
    Sprite& sprite = page->getView().add<Sprite>("icon/gold");
    // An endless move that has nothing to do with the pulse. It shows that ending the pulse stops
    // the node's other actions as well.
    sprite.runAction(act::repeatForever(act::moveBy(1, {1, 0})));
    CCTween::CCScaleTo(sprite);
    advance(.6);
    EXPECT_NEAR(sprite.getScaleX(), .8f, .01);
    CCTween::removeScale(sprite);
    EXPECT_FALSE(sprite.hasActions());
    EXPECT_FLOAT_EQ(sprite.getScaleX(), 1);

    // The order matters: the round that restores the colour comes first, so that the second pulse
    // starts from the full colour again and reaches 108 after the same time.
    for (const bool keepColour : {false, true}) {
        CCTween::rageDisabled(sprite);
        advance(.4);
        EXPECT_EQ(sprite.getColor().r, 108);
        CCTween::removeTint(sprite, keepColour);
        EXPECT_FALSE(sprite.hasActions());
        EXPECT_EQ(sprite.getColor().r, keepColour ? 108 : 255) << keepColour;
    }
}

// A throb goes on from the opacity that its node has, so that glows started at random opacities pulse out of step; a
// node that shows in full starts at the top and walks down.
TEST_F(ToolkitTest, AnOpacityThrobGoesOnFromTheNodesOwnOpacity) {
    // The range is 255 * .8 = 204 down to 255 * .3 = 76.5, and a step is 25.5. From 255 the
    // opacity first drops to the top, 204, then falls to 178. From 128 it climbs to 153 and 179.
    // From 0 it is lifted to the bottom, 76, then climbs to 102.
    const struct { int opacity, first, second; } cases[] = {{255, 204, 178}, {128, 153, 179}, {0, 76, 102}};
    for (const auto& each : cases) {
        Sprite& sprite = page->getView().add<Sprite>("icon/gold");
        sprite.setOpacity(each.opacity);
        CCTween::opacityLoop(sprite, .1f, .8f, .3f);
        advance(.017);
        EXPECT_EQ(sprite.getOpacity(), each.first) << each.opacity;
        advance(.016);
        EXPECT_EQ(sprite.getOpacity(), each.second) << each.opacity;
    }
}

TEST_F(ToolkitTest, DecorationsComeAndGo) {
    Node& panel = page->getView().add();
    panel.setContentSize({100, 100});
    for (const int style : {0, 1, 11, 12, 13, 14, 15})
        CCX::createAroundParticleWith(panel, CCX::AroundStyle(style), true);
    advance(.2);
    CCX::removeAroundParticleFrom(panel);
    EXPECT_TRUE(panel.getChildren().empty());

    panel.addChild(CCX::fxStarGlow());
    const std::size_t siblings = page->getView().getChildren().size();
    // Cached twice but released once: that single call must undo both, showing the panel again and
    // leaving the page with as many children as were counted before.
    CCX::cacheAsRenderTexture(panel);
    CCX::cacheAsRenderTexture(panel);
    CCX::removeRenderCache(panel);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(page->getView().getChildren().size(), siblings);
}

// Sparks on a frame wider than half the window lap in 4 s whatever was asked, save the slow styles' 7 s; a large
// picture's sparks lap in 3 s whatever was asked.
TEST_F(ToolkitTest, SparksLapAFrameInTheTimeOfItsStyleAndWidth) {
    const float wide = winSize().width * .6f;
    const struct {
        CCX::AroundStyle style;
        // The width rule comes before that of the large picture, so a wide Large frame laps in 4 s
        // and not in 3. A slow style keeps its 7 s even when wide, and Justice takes 4 s on a
        // narrow frame too when asked for 2.
        float width, asked, lap;
    } cases[] = {
        {CCX::AroundStyle::Plain, wide, 7, 4},    {CCX::AroundStyle::Plain, 100, 7, 7},
        {CCX::AroundStyle::Large, 100, 10, 3},    {CCX::AroundStyle::Large, wide, 10, 4},
        {CCX::AroundStyle::SlowWarm, wide, 2, 7}, {CCX::AroundStyle::Justice, 100, 2, 4},
    };
    for (const auto& each : cases) {
        Node& frame = page->getView().add();
        frame.setContentSize({each.width, 100});
        const ParticleSystem& spark =
            CCX::createAroundParticle(frame, Corner::TopLeft, {.style = each.style, .time = each.asked});
        advance(.5);
        // Along the top edge, at an even speed round the whole rectangle.
        EXPECT_NEAR(spark.getPosition().x, .5f * 2 * (each.width + 100) / each.lap, 1.5f)
            << static_cast<int>(each.style) << " " << each.width;
        EXPECT_NEAR(spark.getPosition().y, 100, .01f);
        frame.removeFromParent();
    }
}

// A hit on a ship waits for its bar, so the bar must call back exactly once for each change that it finishes.
TEST_F(ToolkitTest, AHitPointBarCallsBackOnceForEachChangeThatItFinishes) {
    Sprite& sprite = page->getView().add<Sprite>("icon/gold");
    sprite.setContentSize({100, 10});
    sprite.setPositionX(20);
    PropgressBarForHP bar(sprite, PropgressBarForHP::Direction::R);
    EXPECT_EQ(sprite.getAnchorPoint(), (Vec2{1, .5f}));
    // R pins the right end, so the position moves by the full width, 20 + 100, and the bar shrinks
    // towards that end as its scale falls.
    EXPECT_EQ(sprite.getPosition().x, 120);

    int done = 0;
    const auto count = [&done] { ++done; };
    // The cases run on one bar and build on each other: the second has no start of its own and
    // begins at the .8 where the first ended. Emptying takes .1 s whatever is asked, with 0 s in
    // the third case and with .2 s in the fourth.
    const struct {
        std::optional<float> from;
        float to, seconds, startsAt, endsAt, takes;
    } changes[] = {
        {.8f, .8f, 0, .8f, .8f, 0},               // at once
        {std::nullopt, .5f, .2f, .8f, .5f, .2f},  // from where the last change ended
        {.3f, 0, 0, .3f, 0, .1f},                 // emptying always takes a moment
        {1.2f, -.1f, .2f, 1, 0, .1f},             // bounded to the bar
    };
    for (const auto& change : changes) {
        done = 0;
        bar.setPercentage(change.from, change.to, count, change.seconds);
        if (change.takes > 0) {
            EXPECT_FLOAT_EQ(sprite.getScaleX(), change.startsAt);
            // Halfway through, the callback must not have come yet; the .05 s added below lets the
            // change end for certain before the count is checked.
            advance(change.takes * .5);
            EXPECT_EQ(done, 0);
            advance(change.takes * .5 + .05);
        }
        EXPECT_FLOAT_EQ(sprite.getScaleX(), change.endsAt);
        EXPECT_EQ(done, 1);
    }

    // A change that is cut short never calls back, and the next one starts where the last finished one ended.
    done = 0;
    bar.setPercentage(.6f, .4f, count);
    advance(.1);
    bar.setPercentage(std::nullopt, .9f, count);
    // The last change to finish was the one down to 0, so the bar starts there, and not at the .6
    // or .4 of the change just cut short. The single call that follows belongs to the second
    // change.
    EXPECT_FLOAT_EQ(sprite.getScaleX(), 0);
    advance(.3);
    EXPECT_EQ(done, 1);

    bar.clear();
    // Once cleared, the bar ignores further changes: the callback stays silent even for one that
    // would be done at once, and the scale remains at .9.
    bar.setPercentage(std::nullopt, .2f, count, 0);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(sprite.getScaleX(), .9f);
}

// A server may tell of more hit points than the full ones, or of fewer than none.
TEST_F(ToolkitTest, AHitPointBarSetAtOnceStaysWithinItsLength) {
    Sprite& sprite = page->getView().add<Sprite>("icon/gold");
    sprite.setContentSize({100, 10});
    PropgressBarForHP bar(sprite);
    // The value is a share of 1 and not a number of hundredths: .25 gives a quarter of the length,
    // and 5000 is cut down to the full bar.
    for (const auto& [to, scale] : {std::pair{5000.f, 1.f}, {-.5f, 0.f}, {.25f, .25f}}) {
        bar.setPercent(to);
        EXPECT_FLOAT_EQ(sprite.getScaleX(), scale) << to;
    }
}

}  // namespace
}  // namespace zorvy
