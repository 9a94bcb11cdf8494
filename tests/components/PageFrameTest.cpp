/*
 * Puts a bar, tab strip or middle section on the fixture's page through the BaseInfoHelper calls,
 * then checks what the player would see. The tests change player data, post an event or tap by
 * name. They then compare texts, label colours, visibility and world boxes.
 */
#include "components/frame/BaseInfoHelper.h"
#include "core/events/PlayerEvents.h"
#include "tests/components/ComponentTest.h"

namespace zorvy {
namespace {

using namespace BaseInfoHelper;
using PageFrameTest = ComponentTest;

TEST_F(PageFrameTest, BarFollowsThePlayerAndClosesThePage) {
    showTopBar(*page, "军 团");
    showTopLeft(*page, {.title = "军 团", .home = true});
    showTabs(*page, {{"成员", {}}, {"审核", {}}}, 0);
    showTabTip(*page, 1, true);
    player.gold = 1000000;
    player.cash = 999999;
    player.oil = 30;
    // The bar was built before these balances were set, so it has to pick them up afterwards. Gold
    // of 1000000 is shortened to 1,000K, while 999999 cash is still written in full.
    postEvent(event::UserDataUpdate{});
    settle();
    EXPECT_EQ(textOf("gold_txt"), "1,000K");
    EXPECT_EQ(textOf("gem_txt"), "999,999");
    EXPECT_EQ(textOf("oil_txt"), "30/120");
    screenshot("top_bar");

    showTopMiddle(*page, WORKSHOP);
    updateTechInfo(*page, WORKSHOP, 7, 9);
    EXPECT_FALSE(findShown("gem_txt"));
    EXPECT_EQ(textOf("txt_workshop_res"), "9");

    showTopMiddle(*page, HONOUR);
    tap("btn_honour");
    settle();
    EXPECT_TRUE(shows("荣誉"));

    tap("btn_close");
    settle();
    EXPECT_FALSE(page->isOpen());
}

TEST_F(PageFrameTest, ARefusedTabKeepsTheSelection) {
    std::string entered;
    const auto tab = [&](std::string name, bool allowed) {
        return Tab{name, [&entered, name, allowed] {
                       entered += name;
                       return allowed;
                   }};
    };
    showTabs(*page, {tab("甲", true), tab("乙", false), tab("丙", true)}, 0);
    // The 甲 tapped right after the refused 乙 adds nothing to entered, because 甲 is still selected.
    // Had the selection moved to 乙, the string would be 甲乙甲丙甲.
    for (const char* name : {"甲", "乙", "甲", "丙", "甲"}) tap(name);
    EXPECT_EQ(entered, "甲乙丙甲");
    EXPECT_FALSE(findShown("btn_4"));
    // The chosen tab's label is lit; the others keep theirs.
    EXPECT_EQ(runShowing("甲")->color, (Color{157, 238, 255}));
    EXPECT_EQ(runShowing("乙")->color, (Color{168, 187, 231}));
}

TEST_F(PageFrameTest, TabsRunInAStripUnderTheBarAndTheContentTakesTheWidth) {
    showTopBar(*page, "军 团");
    showTabs(*page, {{"甲", {}}, {"一个很长的页签名字", {}}, {"丙", {}}}, 1);
    showTabTip(*page, 2, true);
    settle();
    const Size window = page->getView().getContentSize();
    const Rect first = page->node("btn_1").getWorldBox();
    const Rect second = page->node("btn_2").getWorldBox();
    const Rect third = page->node("btn_3").getWorldBox();
    const Rect content = page->node("content").getWorldBox();

    EXPECT_FLOAT_EQ(first.width, third.width);
    EXPECT_GT(second.width, first.width + 80);
    for (const Rect& tab : {first, second, third}) {
        EXPECT_FLOAT_EQ(tab.y, first.y);
        // World y grows upwards, so this keeps the uppermost 56 units of the window free of tabs.
        EXPECT_LE(tab.top(), window.height - 56);
        EXPECT_GE(tab.y, content.top());
    }
    EXPECT_LT(first.right(), second.x);
    EXPECT_LT(second.right(), third.x);
    EXPECT_FLOAT_EQ(content.width, window.width - 48);
    // Tab indices count from 0 and button names from 1, so index 1 is btn_2 and the tip on index 2
    // is on btn_3.
    EXPECT_TRUE(page->button("btn_2").isSelected());
    EXPECT_TRUE(page->node("btn_3").child("tip").isVisible());
    screenshot("tab_strip");
}

}  // namespace
}  // namespace zorvy
