/*
 * Checks the reward lists from the rows computed for them up to the popup that shows them in tabs.
 * One group of tests calls generalRewardRows or discountGoods and compares labels and rewards,
 * another opens single rows on the page and measures their icons, and the last opens the popup by
 * event and walks through its tabs. Lists for the parade depend on a server switch, which
 * switchOnParade sets up. The helpers search the node tree, so the tests need not know how a row
 * is built.
 */
#include <array>
#include <optional>

#include "components/items/Comp_ItemIconNode.h"
#include "components/rewards/GeneralRewardNode.h"
#include "components/rewards/GeneralRewardRows.h"
#include "core/Time.h"
#include "core/events/LimitActivityEvents.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "model/activity/LimitActivityData.h"
#include "protocol/func_switch.pb.h"
#include "tables/DiscountShopTables.h"
#include "tables/RewardTables.h"
#include "tests/components/ComponentTest.h"

namespace zorvy {
namespace {

using enum RewardListType;
struct GeneralRewardTest : ComponentTest {
    void switchOnParade(const std::string& para);
    /// The tabs that the open list shows, the selected one starred.
    std::string shownTabs() const;
};

// Searches depth first and returns the first icon met, or null if there is none. The icon is the
// owner of a node and not a node itself, hence the cast on getOwner.
Comp_ItemIconNode* firstIcon(Node& node) {
    if (auto* icon = dynamic_cast<Comp_ItemIconNode*>(node.getOwner())) return icon;
    for (const Ref<Node>& child : node.getChildren()) {
        if (Comp_ItemIconNode* icon = firstIcon(*child)) return icon;
    }
    return nullptr;
}

std::string labels(const std::vector<GeneralRewardRow>& rows) {
    std::string all;
    // A row without a description appears as its id. Every entry is followed by a space, the last
    // one too, which is why the expected texts end in one.
    for (const GeneralRewardRow& row : rows) all += (row.desc.empty() ? std::to_string(row.id) : row.desc) + " ";
    return all;
}

TEST_F(GeneralRewardTest, RowsAreLabelledByRankBandAndScore) {
    EXPECT_EQ(labels(generalRewardRows(WolfDen, 1, 10100)), "1 2 3 4 100次以上探索 150次以上探索 ");
    EXPECT_EQ(labels(generalRewardRows(LimitTank, 1, 777)), "150以上积分 300以上积分 ");
    EXPECT_EQ(labels(generalRewardRows(CrazyDiscount, 2)), "10000积分 3000积分 1200积分 300积分 ");
    EXPECT_TRUE(labels(generalRewardRows(GuildWar, 2)).starts_with("1 2 第3名 第4名 第5名 第6-10名 "));
    EXPECT_TRUE(labels(generalRewardRows(GuildWar, 3)).ends_with("第901-1000名 第1000名以后 "));
    // Even the first row's reward is compared in full: its kind, its id and its count.
    EXPECT_EQ(generalRewardRows(WolfDen, 2, 10100)[0].itemList[0], (Reward{RewardKind::TankPiece, 101, 1}));
    // Without an own standing to go by, no row may be marked as the player's.
    EXPECT_EQ(std::ranges::count(generalRewardRows(GlobalArena, 3), true, &GeneralRewardRow::isSelf), 0);
}

// The four places of a featured ship or commander are its first two and the two shared by the places after them.
TEST_F(GeneralRewardTest, TheRankTiersOfADrawAreTheGiftsOfItsFeaturedShipOrCommander) {
    const struct {
        RewardListType type;
        int featured;
        std::array<int, 4> gifts;
    } cases[] = {
        {LimitTank, 20100, {193, 194, 189, 190}},
        {WolfDen, 20100, {193, 194, 189, 190}},
        {LimitCaptain, 53600, {660, 661, 468, 469}},
        {GeneralsGlory, 53600, {660, 661, 468, 469}},
    };
    // Two kinds of list share each featured id and must come to the same gifts.
    for (const auto& each : cases) {
        const std::vector<GeneralRewardRow> rows = generalRewardRows(each.type, 1, each.featured);
        // The size is asserted first, as the loop below reads four rows by index.
        ASSERT_GE(rows.size(), 4u) << each.featured;
        for (std::size_t place = 0; place < 4; ++place) {
            // The rewards are looked up through the gift ids and not written out, so a change to
            // what a gift contains does not break the test.
            EXPECT_EQ(rows[place].itemList, giftRewards(each.gifts[place])) << each.featured << " " << place;
        }
    }
}

// A ship offered in several rows is listed once, of the kind of its first row and in the place of its earliest.
TEST_F(GeneralRewardTest, TheDiscountsGoodsAreListedOnceEachInTheirEarliestPlace) {
    // Item 1006 is offered at 30 and 5 and so counts as 5, item 1013 stands at 7, and ship 10700
    // counts as 10 from row 3. That gives the order 1006, 1013, 10700. The ship still has the kind
    // of row 2, which comes first in the table although its place, 20, is later.
    const LoadedTable offers(DiscountShopItemTemplate::rowType(),
                             "id,itemType,itemID,displayOrder\n"
                             "1,1,1006,30\n"
                             "2,11,10700,20\n"
                             "3,8,10700,10\n"
                             "4,1,1006,5\n"
                             "5,1,1013,7\n");
    const std::span rows{static_cast<const DiscountShopItemTemplate*>(offers.rows()), offers.size()};
    using enum RewardKind;
    EXPECT_EQ(discountGoods(rows), (std::vector<Reward>{{Item, 1006, 1}, {Item, 1013, 1}, {Tank, 10700, 1}}));
}

void GeneralRewardTest::switchOnParade(const std::string& para) {
    // The data is set up before the switch is pushed, and again for each variant, so nothing of
    // the variant before is kept.
    LimitActivityData::get().init();
    pb::DseFuncSwitch switches;
    pb::FuncSwitchData& parade = *switches.add_funcswitch();
    parade.set_id(1);
    parade.set_enable(true);
    parade.set_group(ActivityType::TYPE_PARADETANK);
    // The activity began a minute before the start time of the tests and ends a day after it, so
    // it is running while they do.
    parade.set_start_time(static_cast<int>(kStartTime) - 60);
    parade.set_end_time(static_cast<int>(kStartTime) + kSecondsPerDay);
    for (std::string* filter : {parade.mutable_day(), parade.mutable_channel(), parade.mutable_plat()}) *filter = "-1";
    parade.set_para(para);
    server.push(switches);
    postEvent(event::LimitActivity_ClickUpdate{});
}

TEST_F(GeneralRewardTest, TheParadesPrizesAreThoseOfItsVariant) {
    // The ship of the seventh prize, which the two variants differ in.
    constexpr int kFirstVariant = 117;
    constexpr int kSecondVariant = 103;
    const struct {
        std::optional<std::string> para;
        std::size_t rows;
        int prize7;
    } cases[] = {
        {{}, 0, 0},  // no parade: no variant is known
        {"", 7, kFirstVariant},
        {"1|1|2|3|1129|1151", 7, kFirstVariant},
        {"2|1|2|3|1129|1151", 7, kSecondVariant},
        {"x|1|2", 0, 0},  // a variant that is no number has no prizes
    };
    // The order matters: the case without a parade has to come first, since no later case switches
    // the parade off again.
    for (const auto& each : cases) {
        if (each.para) switchOnParade(*each.para);
        const std::vector<GeneralRewardRow> rows = generalRewardRows(Parade, 2);
        const std::string name = each.para.value_or("none");
        // The name tells the cases apart in a failure, and the size must hold before rows are read
        // by index.
        ASSERT_EQ(rows.size(), each.rows) << name;
        // A list without rows has nothing more to compare, and back and rows[1] would be out of
        // range.
        if (rows.empty()) continue;
        EXPECT_EQ(rows.back().itemList.size(), 1u) << name;
        EXPECT_EQ(rows[1].itemList[0].id, each.prize7) << name;
    }
}

TEST_F(GeneralRewardTest, TheGuildWarsMatchRowsAreLabelledLarger) {
    const std::vector<GeneralRewardRow> rows = generalRewardRows(GuildWar, 1);
    ASSERT_EQ(labels(rows), "胜 平 负 ");
    // These rows ask for 30, while the rows of rank bands are shown at 24.
    for (const GeneralRewardRow& row : rows) EXPECT_EQ(row.descFontSize, 30.f) << row.desc;

    postEvent(event::Show_LimitActivity_RewardView{8});
    settle();
    // The label is asserted before its size is read, as the cast of a missing node gives null.
    ASSERT_TRUE(findShown("胜"));
    EXPECT_EQ(dynamic_cast<Label*>(findShown("胜"))->getFontSize(), 30.f);
    // A cell that showed a match shows a band at the row's own size.
    tap("tab_2");
    ASSERT_TRUE(findShown("第3名"));
    EXPECT_EQ(dynamic_cast<Label*>(findShown("第3名"))->getFontSize(), 24.f);
}

// Guild contribution, prestige and nuclear fuel show no count plate, so their captions say how much.
TEST_F(GeneralRewardTest, AmountsWithoutAPlateCarryTheirCountInTheCaption) {
    using enum RewardKind;
    const struct {
        bool contest;
        Reward reward;
        const char* caption;
        bool plate;
    } cases[] = {
        {false, {GuildContribution, 0, 180}, "180军团贡献", false},
        {false, {Prestige, 0, 50}, "50威望", false},
        {false, {NuclearFuel, 0, 30}, "30核燃料", false},
        {false, {GuildContribution, 0, 1}, "1军团贡献", false},
        {false, {Item, 1003, 20}, "", true},
        {true, {GuildContribution, 0, 180}, "180军团贡献", false},
        {true, {NuclearFuel, 0, 30}, "核燃料", true},  // the contest's rows keep a plate on fuel
    };
    for (const auto& each : cases) {
        // The look is chosen when the row is made, so each case needs a row of its own.
        const Ref<GeneralRewardNode> row =
            make<GeneralRewardNode>(each.contest ? contestRewardLook() : GeneralRewardLook{});
        row->openView(&place({480, 320}, {720, 128}), page.get());
        row->UpdateInfo({.itemList = {each.reward}, .id = 1});
        settle();
        const std::string name = fmt::format("{} {}", static_cast<int>(each.reward.type), each.contest);
        Comp_ItemIconNode* icon = firstIcon(row->getView());
        ASSERT_TRUE(icon) << name;
        // An empty caption in the table means that the text is not compared for that case. Only
        // the plate is.
        if (*each.caption) EXPECT_EQ(icon->nameLabel().getPlainText(), each.caption) << name;
        EXPECT_EQ(icon->node("num_bg").isVisible(), each.plate) << name;
        // The row is closed before the next case opens its own in the same place.
        row->closeView();
        settle();
    }
}

std::vector<float> iconColumns(Node& node) {
    std::vector<float> columns;
    // A visible icon gives its middle and ends the search there, so nothing nested inside it is
    // counted again.
    if (dynamic_cast<Comp_ItemIconNode*>(node.getOwner()) && node.isVisible()) {
        columns.push_back(node.getWorldBox().center().x);
        return columns;
    }
    for (const Ref<Node>& child : node.getChildren()) {
        // A hidden branch is skipped as a whole, so icons that a row keeps but does not show are
        // left out of the count.
        if (!child->isVisible()) continue;
        for (const float x : iconColumns(*child)) columns.push_back(x);
    }
    return columns;
}

// A shorter last row of a pool leaves its icons under those of the full rows above, a column each.
TEST_F(GeneralRewardTest, AShortPoolRowKeepsTheColumnsOfAFullOne) {
    std::vector<std::vector<float>> rows;
    // The full row of six comes first, since the rows of five and one are measured against it.
    for (const std::size_t length : {6, 5, 1}) {
        const Ref<GeneralRewardNode> row = make<GeneralRewardNode>(GeneralRewardLook{});
        row->openView(&place({480, 320}, {720, 128}), page.get());
        row->UpdateInfo({.itemList = std::vector<Reward>(length, {RewardKind::Item, 1003, 2})}, 0);
        settle();
        rows.push_back(iconColumns(row->getView()));
        // The counts must match before columns are compared by index below.
        ASSERT_EQ(rows.back().size(), length);
        row->closeView();
        settle();
    }
    // Row 0 is the measure itself, so the comparison starts at 1. Half a point of difference is
    // let through for rounding.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            EXPECT_NEAR(rows[row][column], rows[0][column], .5) << "row " << row + 1 << ", icon " << column + 1;
        }
    }
}

// The match rows of the guild war, whose reward of contribution would otherwise show no figure at all.
TEST_F(GeneralRewardTest, TheGuildWarsMatchRewardsSayHowMuchContribution) {
    postEvent(event::Show_LimitActivity_RewardView{8});
    settle();
    EXPECT_TRUE(shows("180军团贡献"));
    EXPECT_TRUE(shows("150军团贡献"));
    EXPECT_TRUE(shows("120军团贡献"));
}

// Lists the numbers of the tabs found, with a star after the selected one: 1*23 means that three
// tabs show and the first is open. A tab that is not on show gives null in the cast and is left
// out.
std::string GeneralRewardTest::shownTabs() const {
    std::string tabs;
    for (int tab = 1; tab <= 4; ++tab) {
        if (const auto* button = dynamic_cast<Button*>(findShown(fmt::format("tab_{}", tab)))) {
            tabs += std::to_string(tab);
            if (button->isSelected()) tabs += "*";
        }
    }
    return tabs;
}

// The crazy discount and the cross-server arena have popups of their own.
TEST_F(GeneralRewardTest, EachKindOfListHasItsOwnTabs) {
    const struct {
        int type;
        int param;
        const char* tabs;
    } cases[] = {
        {1, 10100, "1*"}, {2, 0, "1*23"},  {3, 0, "1*23"},    {4, 20100, "1*2"},  {5, 61501, ""},
        {6, 50100, "1*"}, {8, 0, "1*234"}, {9, 50200, "1*2"}, {11, 10100, "1*2"}, {51, 0, "2*3"},
    };
    for (const auto& each : cases) {
        postEvent(event::Show_LimitActivity_RewardView{each.type, each.param});
        settle();
        EXPECT_EQ(shownTabs(), each.tabs) << each.type;
        // The list is closed after each case, or its tabs could be found in place of those of the
        // next.
        tap("btn_close");
        settle();
    }
}

TEST_F(GeneralRewardTest, EveryTabOfEveryListShowsSomething) {
    // The parade is switched on beforehand, since its prize list is empty without it.
    switchOnParade("2|1|2|3|1129|1151");
    // Without a gun-salute record both of its tabs list the pools that it names by default.
    const event::Show_LimitActivity_RewardView lists[] = {{1, 10100}, {2},  {3},        {4, 20100}, {6, 50100},
                                                          {8},        {11}, {9, 50200}, {51}};
    for (const auto& list : lists) {
        postEvent(list);
        settle();
        for (int tab = 1; tab <= 4; ++tab) {
            // The lists have different tabs, so a number that is not on show is passed over and
            // does not count as a failure.
            if (!findShown(fmt::format("tab_{}", tab))) continue;
            tap(fmt::format("tab_{}", tab));
            // One item text on show is enough here. What the rows contain is left to the tests
            // above.
            EXPECT_TRUE(findShown("item_txt")) << list.type << " " << tab;
            if (list.type == 4 || list.type == 8 || list.type == 51)
                screenshot(fmt::format("list_{}_{}", list.type, tab));
        }
        tap("btn_close");
        settle();
    }
    // A type that belongs to no list still opens the popup, which then says that there are no
    // rewards.
    postEvent(event::Show_LimitActivity_RewardView{99});
    settle();
    EXPECT_TRUE(shows("暂无奖励"));
}

}  // namespace
}  // namespace zorvy
