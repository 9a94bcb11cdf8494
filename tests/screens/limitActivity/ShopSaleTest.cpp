/*
 * Tests the shop sale, daily orange and spy drop banners: what their sentences say, which page
 * their buttons open and when they close. A test switches an activity on with a parameter string
 * split by '|', opens its screen and presses its button, and the Opened recorders of the fixture
 * collect the routes asked for. Some tests write the sale's goods or shop straight into
 * ExchangeActivities, which has to happen after the switch and before the screen opens. The static
 * helpers of LA_ShopSaleViewLogic are also called directly.
 */
#include "core/Lang.h"
#include "core/Prompts.h"
#include "engine/text/Label.h"
#include "model/activity/ExchangeActivities.h"
#include "routes/ShopRoutes.h"
#include "screens/limitActivity/LA_ShopSaleViewLogic.h"
#include "tables/ShopTables.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

class ShopSaleTest : public DrawScreenTest {
protected:
    // Each recorder lists the openings of its own route, so a test can count them, look at the
    // arguments of the last one, or show that none happened.
    Opened<route::Shop> shops;
    Opened<route::CurrencyShop> exchangeShops;
    Opened<route::AgentSelect> agentViews;
};

TEST_F(ShopSaleTest, TheSaleNamesItsShopAndFigureAndLeadsThere) {
    // The first field picks the goods and through them the shop named in the sentence; 8000 is
    // written as 8折.
    switchOn(TYPE_SHOP_SALE, "1|8000|8000");
    openActivity(TYPE_SHOP_SALE);
    EXPECT_TRUE(shows("活动期间，道具商店下列商品8折优惠！"));
    screenshot("shop_sale");
    press("Button_go");
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops.back().page, route::Shop::Page::Common);
    EXPECT_TRUE(findShown("Button_go")) << "the sale stays open under the shop";
}

namespace {

// Walks the tree depth first and appends to icons without clearing it. A hidden node ends its
// branch at once, so a Panel_item under a hidden parent is not counted even if it is visible
// itself.
void collectIcons(const Node& node, std::vector<const Node*>& icons) {
    if (!node.isVisible()) return;
    if (node.getName() == "Panel_item") icons.push_back(&node);
    for (const Ref<Node>& child : node.getChildren()) collectIcons(*child, icons);
}

}  // namespace

// However many goods a sale names, each keeps its size, and those past the list's end scroll into view.
TEST_F(ShopSaleTest, ManyGoodsKeepTheirSizeAndScroll) {
    switchOn(TYPE_SHOP_SALE, "1|8000|8000");
    std::set<int> many;
    for (const ShopDataTemplate& row : ShopDataTemplate::all()) {
        // Takes the first 12 distinct ids; fewer if the table is shorter.
        if (many.size() < 12) many.insert(row.id);
    }
    ExchangeActivities::get()._shopSaleData = many;
    openActivity(TYPE_SHOP_SALE);
    const Node* list = findShown("Panel_list");
    ASSERT_TRUE(list);
    std::vector<const Node*> icons;
    collectIcons(*list, icons);
    ASSERT_FALSE(icons.empty());
    // Fewer visible icons than goods means that the rest lie beyond the visible part of the list.
    // The width check then shows that the visible ones were not squeezed to make room.
    EXPECT_LT(icons.size(), many.size());
    for (const Node* icon : icons) EXPECT_FLOAT_EQ(icon->getWorldBox().width, 120);
}

// A group that no goods belong to names no shop, and its button leads nowhere.
TEST_F(ShopSaleTest, ASaleOfNoKnownGoodsNamesNoShop) {
    switchOn(TYPE_SHOP_SALE, "9|8000|8000");
    openActivity(TYPE_SHOP_SALE);
    EXPECT_TRUE(shows("活动期间，下列商品8折优惠！"));
    press("Button_go");
    EXPECT_TRUE(shops.empty());
    EXPECT_TRUE(exchangeShops.empty());
}

// The sentence keeps to one line of its box, whichever shop it names and however long its figure.
TEST_F(ShopSaleTest, TheSentenceKeepsToOneLineOfItsBox) {
    switchOn(TYPE_SHOP_SALE, "1|7500|7500");
    // Walks the shop types by number, so it relies on the enumerators running from 1 to
    // GlobalArena without a gap, each with a shopName_ text.
    for (int shop = 1; shop <= static_cast<int>(ShopType::GlobalArena); ++shop) {
        ExchangeActivities::get()._shopSaleType = static_cast<ShopType>(shop);
        openActivity(TYPE_SHOP_SALE);
        const auto* sentence = dynamic_cast<Label*>(findShown("Text_desc"));
        ASSERT_TRUE(sentence);
        EXPECT_TRUE(shows(getLang(fmt::format("shopName_{}", shop)) + "下列商品7.5折")) << shop;
        // Box size and font size are checked along with the line count, because a single line
        // could also be had by widening the box or shrinking the letters.
        EXPECT_EQ(sentence->getContentSize(), (Size{500, 68})) << shop;
        EXPECT_EQ(sentence->getFontSize(), 26.f) << shop;
        EXPECT_EQ(sentence->getLineCount(), 1) << shop << " " << sentence->getPlainText();
        // Closes this sale so that the next round's lookup finds the sentence built for the next
        // shop.
        tap("Button_close");
        settle();
    }
}

// The figure is the ratio divided by 1000, with a decimal only when needed: 7500 gives 7.5 and
// 8000 gives 8, while the zero of 10 stays.
TEST_F(ShopSaleTest, ShownRatioGivesTheFigure) {
    EXPECT_EQ(LA_ShopSaleViewLogic::discountFigure(8000), "8");
    EXPECT_EQ(LA_ShopSaleViewLogic::discountFigure(10000), "10");
    EXPECT_EQ(LA_ShopSaleViewLogic::discountFigure(7500), "7.5");
}

// Type 3 opens at level 15 and type 4 at level 18, and a guild id of "0" means no guild. At level
// 17 without a guild, type 4 names the level, so the level is checked first. In the cases that
// open, the page is the type less 2, such as 6 giving page 4; the page of a refused case is not
// read.
TEST_F(ShopSaleTest, ExchangeShopsCheckLevelThenGuild) {
    struct Case {
        int shopType;
        int level;
        std::string guild;
        std::string toast;  ///< empty when the shop opens
        int page;
    };
    const Case cases[] = {
        {3, 14, "0", "该功能15级开启", 0},
        {3, 15, "0", "", 1},
        {4, 17, "0", "该功能18级开启", 0},
        {4, 18, "0", "请先加入军团", 0},
        {4, 18, "guild7", "", 2},
        {6, 18, "guild7", "", 4},
        {5, 15, "0", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.shopType << " level " << c.level << " guild " << c.guild);
        player.level = c.level;
        player.guildid = c.guild;
        // Forgets the openings of earlier cases, so the counts below are about this one alone.
        exchangeShops.clear();
        LA_ShopSaleViewLogic::goToShop(c.shopType);
        settle();
        if (c.toast.empty()) {
            ASSERT_EQ(exchangeShops.size(), 1u);
            EXPECT_EQ(exchangeShops.back().page, c.page);
        } else {
            EXPECT_TRUE(exchangeShops.empty());
            EXPECT_TRUE(shows(c.toast));
        }
        // Gives this case's toast time to leave before the next case looks for its own.
        advance(5);
    }
    // At level 1 type 2 still opens the Vip page of the ordinary shop, so the level rule of the
    // exchange shops does not reach it. Type 0 opens nothing, and the count stays at 1.
    player.level = 1;
    LA_ShopSaleViewLogic::goToShop(2);
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops.back().page, route::Shop::Page::Vip);
    LA_ShopSaleViewLogic::goToShop(0);
    EXPECT_EQ(shops.size(), 1u);
}

TEST_F(ShopSaleTest, DailyOrangeShowsItsModeAndClosesAtTheEnd) {
    // The activity lasts two seconds, so the advance(3) at the end takes it past its close.
    switchOn(TYPE_DAILYORANGECAPTAIN, "", 2);
    openActivity(TYPE_DAILYORANGECAPTAIN);
    EXPECT_TRUE(findShown("Text_title_captain"));
    EXPECT_FALSE(findShown("Text_title_tank"));
    screenshot("daily_orange_captain");
    press("Button_go");
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops.back().page, route::Shop::Page::Captains);
    advance(3);
    EXPECT_FALSE(findShown("Text_title_captain")) << "the banner closes when its activity runs out";
}

TEST_F(ShopSaleTest, SpyDropNamesTheShipOfItsRecord) {
    switchOn(TYPE_SHOP_SPY, "1|10200");
    openActivity(TYPE_SHOP_SPY);
    const std::string name = textOf("Text_tankname");
    // First rules out the layout's own title, since otherwise the sentence check below would also
    // pass with a record that was ignored.
    EXPECT_NE(name, "限时战舰");
    EXPECT_TRUE(shows("活动期间，特工派遣获得" + name + "的几率大幅提升！"));
    screenshot("spy_drop");
    // The agents' page opens, and over it the view of the senior agent, whose drop is raised.
    press("Button_go");
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops.back().page, route::Shop::Page::Agents);
    ASSERT_EQ(agentViews.size(), 1u);
    EXPECT_EQ(agentViews.back().view, 3);
    press("Button_close");
    EXPECT_FALSE(findShown("Text_tankname"));
}

// A record that names no ship keeps the layout's title, and the sentence names that rather than showing a blank.
TEST_F(ShopSaleTest, SpyDropWithOneFieldKeepsTheLayoutsTitle) {
    switchOn(TYPE_SHOP_SPY, "1");
    openActivity(TYPE_SHOP_SPY);
    EXPECT_EQ(textOf("Text_tankname"), "限时战舰");
    EXPECT_TRUE(shows("活动期间，特工派遣获得限时战舰的几率大幅提升！"));
    // Without a ship there is no picture to show either, so the node is hidden.
    EXPECT_FALSE(findShown("pic_tank"));
}

}  // namespace
}  // namespace zorvy
