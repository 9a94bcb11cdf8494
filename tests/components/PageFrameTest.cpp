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
    for (const char* name : {"甲", "乙", "甲", "丙", "甲"}) tap(name);
    EXPECT_EQ(entered, "甲乙丙甲");
    EXPECT_FALSE(findShown("btn_4"));
}

}  // namespace
}  // namespace zorvy
