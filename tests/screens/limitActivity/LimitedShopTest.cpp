#include <algorithm>
#include <cstdlib>

#include "components/rewards/LA_ShopAwardPanel.h"
#include "core/Prompts.h"
#include "engine/render/ImageTools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "model/activity/ExchangeActivities.h"
#include "protocol/activity_exchange.pb.h"
#include "screens/limitActivity/LA_ShopViewLogic.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"
#include "tests/support/Screenshot.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

class LimitedShopTest : public DrawScreenTest {
protected:
    LimitedShopTest() {
        ExchangeActivities::get().init();
        switchOn(TYPE_SHOP);
        openActivity(TYPE_SHOP);
    }

    void offer(std::string_view state) {
        server.push<pb::DseLimitShopData>(std::string(state));
        settle();
    }
};

TEST_F(LimitedShopTest, AsksForTheGoodsAndShowsThem) {
    EXPECT_EQ(server.sent<pb::DceLimitShopData>().size(), 1u);
    offer("id: [1, 22, 31] buy: [false, true, false] refreshtimes: 0");
    EXPECT_TRUE(shows("今日免费刷新：3次"));
    EXPECT_TRUE(shows("技能手册×2"));
    EXPECT_TRUE(shows("2888"));
    screenshot("limited_shop");
    press("Panel_preview");
    // Twelve kinds of goods in two rows of six, on a page of one tab, without a line about them.
    EXPECT_TRUE(dynamic_cast<Button&>(*findShown("tab_1")).isSelected());
    EXPECT_EQ(dynamic_cast<Button&>(*findShown("tab_1")).getCaption(), "商品预览");
    EXPECT_FALSE(findShown("tab_2"));
    EXPECT_FALSE(findShown("panel_featured"));
    EXPECT_EQ(textOf("txt_desc"), "");
    EXPECT_EQ(LA_ShopAwardPanel().getAwardData().size(), 2u);
    EXPECT_TRUE(findShown("技能手册"));
    screenshot("limited_shop_preview");
    // A page of its own on the bottom layer, without a popup's frame, that hides the shop until it is closed.
    auto* page = dynamic_cast<ViewBaseLogic*>(ViewStack::get().getLogicLvByName("LA_ShopAwardPanel").logic);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->viewLevel, BASE_LYAER);
    EXPECT_FALSE(page->getFrame());
    EXPECT_FALSE(findShown("Button_refresh"));
    tap("btn_close");
    settle();
    EXPECT_FALSE(ViewStack::get().getLogicLvByName("LA_ShopAwardPanel").logic);
    EXPECT_TRUE(findShown("Button_refresh"));
}

TEST_F(LimitedShopTest, RefreshCostsFollowTheTable) {
    EXPECT_EQ(LA_ShopViewLogic::getFreshCashByID(1), 10);
    EXPECT_EQ(LA_ShopViewLogic::getFreshCashByID(10), 40);
    EXPECT_EQ(LA_ShopViewLogic::getFreshCashByID(11), 50);
    EXPECT_EQ(LA_ShopViewLogic::getFreshCashByID(38), 50);
    offer("id: [1, 2, 3] buy: [false, false, false] refreshtimes: 2");
    EXPECT_TRUE(shows("今日免费刷新：1次"));
    // A count below zero is taken as none used.
    offer("id: [1, 2, 3] buy: [false, false, false] refreshtimes: -2147483648");
    EXPECT_TRUE(shows("今日免费刷新：3次"));
    offer("id: [1, 2, 3] buy: [false, false, false] refreshtimes: 13");
    EXPECT_EQ(textOf("Text_cost"), "50");
    offer("id: [1, 2, 3] buy: [false, false, false] refreshtimes: 3");
    EXPECT_EQ(textOf("Text_cost"), "10");
    player.cash = 9;
    press("Button_refresh");
    EXPECT_TRUE(server.sent<pb::DceRefreshLimitShop>().empty());
    press("取消");
    player.cash = 10;
    press("Button_refresh");
    EXPECT_EQ(server.sent<pb::DceRefreshLimitShop>().size(), 1u);
}

TEST_F(LimitedShopTest, StrikeLinesGrowWithThePrice) {
    EXPECT_EQ(LA_ShopNode::strikeLine(96), "—");
    EXPECT_EQ(LA_ShopNode::strikeLine(100), "——");
    EXPECT_EQ(LA_ShopNode::strikeLine(10000), "———");
}

TEST_F(LimitedShopTest, ASlotWithoutGoodsDropsTheLookOfThePreviousGoods) {
    offer("id: [31, 22, 9] buy: [false, false, false]");
    EXPECT_TRUE(findShown("Image_frame_5"));
    EXPECT_TRUE(findShown("Image_glow_4"));
    // A shorter list, and goods that the table lacks, leave the places plain.
    offer("id: [99]");
    for (const char* name : {"Image_frame_3", "Image_frame_4", "Image_frame_5", "Image_glow_4", "Image_glow_5",
                             "Image_corner", "around_particle"})
        EXPECT_FALSE(findShown(name)) << name;
}

// The glow of purple goods throbs by small steps from the opacity that it starts at, however often the goods are
// drawn again, so that the three places do not glow as one and none flickers.
TEST_F(LimitedShopTest, TheGlowThrobsFromItsOwnStartHoweverOftenItIsDrawn) {
    std::vector<int> starts;
    for (int drawing = 0; drawing < 3; ++drawing) {
        server.push<pb::DseLimitShopData>("id: [15, 2, 3] buy: [false, false, false]");
        nextFrame();
        const Node* glow = findShown("Image_glow_4");
        ASSERT_TRUE(glow);
        starts.push_back(glow->getOpacity());
        int before = glow->getOpacity();
        for (int frame = 1; frame <= 90; ++frame) {
            nextFrame();
            EXPECT_LE(std::abs(glow->getOpacity() - before), 16) << "drawing " << drawing + 1 << ", frame " << frame;
            before = glow->getOpacity();
        }
    }
    EXPECT_FALSE(std::ranges::all_of(starts, [](int opacity) { return opacity > 230; }));
}

// The frames of blue, purple and orange goods are drawn in those colours.
TEST_F(LimitedShopTest, EachFrameShowsTheColourOfItsQuality) {
    offer("id: [8, 15, 31] buy: [false, false, false]");
    // The glows and the sparkling borders light the frames up too; the frames alone are wanted.
    for (const char* name : {"Image_glow_4", "Image_glow_5", "Panel_border"}) {
        while (Node* shown = findShown(name)) shown->setVisible(false);
    }
    nextFrame();
    const Image shot = takeScreenshot();
    const float scale = Director::get().getPixelScale();
    const auto edgeOf = [&](int slot, int quality) {
        const Node* frame =
            findShown(fmt::format("Panel_goods_{}", slot))->findChild(fmt::format("Image_frame_{}", quality));
        const Rect box = frame->getWorldBox();
        return colorAt(shot, static_cast<int>((box.x + 2) * scale),
                       shot.height - 1 - static_cast<int>(box.center().y * scale));
    };
    const Color blue = edgeOf(1, 3);
    EXPECT_GT(blue.b, blue.r);
    const Color purple = edgeOf(2, 4);
    EXPECT_GT(purple.r, purple.g);
    EXPECT_GT(purple.b, purple.g);
    const Color orange = edgeOf(3, 5);
    EXPECT_GT(orange.r, orange.g);
    EXPECT_GT(orange.g, orange.b);
}

TEST_F(LimitedShopTest, BuyingChecksDiamondsAndSendsTheGoods) {
    offer("id: [31, 2, 3] buy: [false, true, true]");
    player.cash = 2887;
    press("Button_buy");
    EXPECT_TRUE(server.sent<pb::DceBuyLimitShop>().empty());
    press("取消");
    player.cash = 2888;
    press("Button_buy");
    EXPECT_EQ(server.lastSent<pb::DceBuyLimitShop>().id(), 31);
    server.push<pb::DseBuyLimitShop>("res: 2 id: 31");
    settle();
    EXPECT_TRUE(shows("已经兑换"));

    // Goods that the list of purchases leaves out are still for sale.
    offer("id: [31, 9, 3] buy: [true]");
    const auto forSale = [this](int slot) {
        const Node* buy = findShown(fmt::format("Panel_goods_{}", slot))->findChild("Button_buy");
        return buy && buy->isVisible();
    };
    EXPECT_FALSE(forSale(1));
    EXPECT_TRUE(forSale(2));
    EXPECT_TRUE(forSale(3));
    tapInRow("188", "Button_buy");
    EXPECT_EQ(server.lastSent<pb::DceBuyLimitShop>().id(), 9);
}

}  // namespace
}  // namespace zorvy
