/*
 * Runs single script lines against a small page built by hand, to pin down what the tap and expect
 * verbs choose, refuse and wait for. Each button notes its caption in tapped when it is clicked,
 * so the order of captions shows which button a line really reached. Tables get their cells from
 * callbacks, so the driver has to scroll before a far cell can be tapped.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TableView.h"
#include "tools/drive/Commands.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy::drive {
namespace {

using namespace testing;

/// Works on a page of its own, above whatever the client shows.
class TappingTest : public Test {
protected:
    // The page lies above the client's own screen and takes touches itself, so that nothing below
    // it can receive a tap meant for the test.
    TappingTest() {
        constexpr int kAboveAll = 1000;
        page->setContentSize(Director::get().getWinSize());
        Clickable::of(*page);
        Director::get().getScene().addChild(page, kAboveAll);
    }

    // All buttons share one name, so a line has to tell them apart by ordinal, caption or cell.
    Button& addButton(Node& parent, const std::string& caption, Vec2 position) {
        Button& button = parent.add<Button>("kit/button_plain", caption);
        button.setName("btn_test");
        button.setPosition(position);
        setOnClick(button, [this, caption] { tapped.push_back(caption); });
        return button;
    }

    /// Why the line failed; empty when it did not.
    std::string play(std::string_view line) {
        // Plays only the first step of the line; the rest of a longer script would be ignored.
        const Failure failure = runStep(allCommands(), *rig, parseScript(line)->steps.at(0));
        return failure ? failure->message : "";
    }

    // Declared before page, so the client is running when the page is made and is taken down only
    // after the page is released.
    std::unique_ptr<Rig> rig = std::move(*Rig::start({}));
    Ref<Node> page = make<Node>();
    std::vector<std::string> tapped;
};

TEST_F(TappingTest, OnlyWhatAPlayerCouldTapIsTapped) {
    Button& button = addButton(*page, "出击", {200, 200});
    button.setEnabled(false);
    EXPECT_THAT(play("tap \"出击\""), HasSubstr("disabled"));
    button.setEnabled(true);
    button.setVisible(false);
    EXPECT_THAT(play("tap btn_test"), HasSubstr("not shown"));
    button.setVisible(true);

    // Added after the button, the cover lies over it and takes the touch.
    Node& cover = page->add();
    cover.setContentSize(page->getContentSize());
    Clickable::of(cover);
    EXPECT_THAT(play("tap btn_test"), HasSubstr("covered"));
    EXPECT_THAT(tapped, IsEmpty());

    // The tap is issued while the cover still lies there and succeeds all the same, so it must
    // wait for the way to clear. The single entry in tapped shows that the earlier attempts
    // clicked nothing.
    cover.runAction(act::after(2, [&cover] { cover.setVisible(false); }));
    EXPECT_EQ(play("tap btn_test"), "");
    EXPECT_THAT(tapped, ElementsAre("出击"));
}

// Reading order goes by position, from the top row down and from left to right, and not by the
// order of adding: the button added first is the lowest and comes last. The caption 购买 is also the
// start of 购买十次, yet the button with exactly that text is tapped.
TEST_F(TappingTest, OrdinalsCountInReadingOrderAndAnExactTextWins) {
    addButton(*page, "购买", {200, 100});
    addButton(*page, "购买十次", {400, 300});
    addButton(*page, "返回", {200, 300});
    for (const char* line : {"tap btn_test[1]", "tap btn_test[2]", "tap \"购买\""}) EXPECT_EQ(play(line), "");
    EXPECT_THAT(tapped, ElementsAre("返回", "购买十次", "购买"));
    EXPECT_THAT(play("expect btn_test[2] \"购买\""), HasSubstr("购买十次"));
}

// About four of the forty rows fit into the height of 300. Row 30 needs scrolling down and row 7
// scrolling back up. Ordinals start at 1, so cell[7] is index 6.
TEST_F(TappingTest, ATableIsScrolledToTheCell) {
    auto& table = page->add<TableView>(Size{300, 300});
    table.setAnchorPoint({});
    table.cellsCount = [] { return 40; };
    table.cellSize = [](int) { return Size{300, 80}; };
    table.tableCell = [this](int index) {
        Ref<TableViewCell> cell = make<TableViewCell>();
        addButton(*cell, fmt::format("第{}行", index + 1), {150, 40});
        return cell;
    };
    table.reloadData();
    EXPECT_EQ(play("tap \"第30行\""), "");
    EXPECT_EQ(play("tap cell[7]/btn_test"), "");
    EXPECT_THAT(tapped, ElementsAre("第30行", "第7行"));
}

TEST_F(TappingTest, AGridsCellIsOneOfTheEntriesOfARow) {
    constexpr int kSlots = 3;
    auto& table = page->add<TableView>(Size{300, 160});
    table.setAnchorPoint({});
    table.cellsCount = [] { return 10; };
    table.cellSize = [](int) { return Size{300, 80}; };
    table.tableCell = [this](int line) {
        Ref<TableViewCell> row = make<TableViewCell>();
        // The row states its number of slots and each entry carries a tag counted up from
        // kFirstSlotTag; both have to agree with the captions for the ordinals to match.
        row->setSlots(kSlots);
        for (int slot = 0; slot < kSlots; ++slot) {
            Node& entry = row->add<Node>();
            entry.setContentSize({100, 80});
            entry.setTag(TableViewCell::kFirstSlotTag + slot);
            entry.setAnchorPoint({});
            entry.setPosition({100.f * slot, 0});
            addButton(entry, fmt::format("第{}个", line * kSlots + slot + 1), {50, 40});
        }
        return row;
    };
    table.reloadData();
    for (const char* line : {"tap cell[1]/btn_test", "tap cell[2]/btn_test", "tap cell[14]/btn_test"}) {
        EXPECT_EQ(play(line), "") << line;
    }
    EXPECT_THAT(tapped, ElementsAre("第1个", "第2个", "第14个"));
}

}  // namespace
}  // namespace zorvy::drive
