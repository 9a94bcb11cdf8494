/*
 * Checks how a reward is shown as an icon, in a row of rewards and in its detail popup. Expected
 * names come from BagData::getDropInfo, and many ids from the ends of the tables, so the tests
 * check how a name and count are put together rather than the tables' wording. The last test also
 * follows the detail's button through the Router.
 */
#include "components/items/Portrait.h"
#include "components/items/RewardRow.h"
#include "routes/CampaignRoutes.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/ShipTables.h"
#include "tests/components/ComponentTest.h"

namespace zorvy {
namespace {

using enum RewardKind;
using ItemIconTest = ComponentTest;

// Gives an id that surely exists without fixing a number. The table must not be empty, since
// back() needs a last row.
template <class Table>
int lastId() {
    return Table::all().back().id;
}

TEST_F(ItemIconTest, CountGoesIntoTheNameOrOntoTheBadge) {
    struct Case {
        Reward reward;
        bool fixName;
        std::string before, after;
        bool badge;
    };
    const int crew = lastId<CrewDataTemplate>();
    // Oil, tokens and gold put the count before the name. An item's count goes on the badge, or
    // behind the name as "x3" when the name is fixed; crew uses "x2" even when it is not. Counts
    // of 0 for an item and 1 for crew are left out.
    const Case cases[] = {
        {{Oil, 0, 500}, false, "500点", "", false}, {{ChallengeToken, 0, 2}, false, "2个", "", false},
        {{Gold, 0, 9000}, true, "9000", "", false}, {{Item, 1005, 0}, true, "", "", false},
        {{Item, 1005, 3}, false, "", "", true},     {{Item, 1005, 3}, true, "", "x3", false},
        {{Crew, crew, 1}, true, "", "", false},     {{Crew, crew, 2}, false, "", "x2", false},
    };
    // One icon serves all cases, so the case after the one with a badge also proves that the badge
    // goes away.
    Comp_ItemIconNode& icon = itemIcon(place({400, 300}));
    for (const Case& c : cases) {
        icon.setFixName(c.fixName);
        icon.UpdateInfo(c.reward);
        EXPECT_EQ(textOf("item_txt"), c.before + BagData::getDropInfo(c.reward).name + c.after);
        EXPECT_EQ(findShown("num_txt") != nullptr, c.badge) << textOf("item_txt");
    }

    // In a box of 64 the gold count moves onto the badge and is shortened: 250000 is 25 times 万,
    // ten thousand.
    itemIcon(place({600, 300}, {64, 64})).UpdateInfo({Gold, 0, 250000});
    EXPECT_EQ(textOf("num_txt"), "25万");
}

TEST_F(ItemIconTest, OnlyRareRewardsSparkle) {
    Comp_ItemIconNode& icon = itemIcon(place({400, 300}));
    // Sparkling means that the effect panel has children. 500 diamonds is the lowest count here
    // that has them; as 499 follows on the same icon, the old effect must also be removed.
    const auto sparkles = [&](int diamonds, bool hideOther) {
        icon.UpdateInfo({Diamond, 0, diamonds}, hideOther);
        return !icon.node("Panel_effect").getChildren().empty();
    };
    EXPECT_TRUE(sparkles(500, false));
    EXPECT_FALSE(sparkles(499, false));
    EXPECT_FALSE(sparkles(500, true));
}

TEST_F(ItemIconTest, ShowsEveryKindAndItsDetail) {
    std::vector<Reward> rewards{{Item, 1005, 3},
                                {Part, lastId<PartsTemplate>(), 1},
                                {PartPiece, lastId<PartspiecesTemplate>(), 2},
                                {Tank, 10100, 1},
                                {TankPiece, 101, 10},
                                {Medal, lastId<MedalDataTemplate>(), 1},
                                {MedalPiece, lastId<MedalpiecesTemplate>(), 4},
                                {Captain, lastId<CaptainDataTemplate>(), 1},
                                {CaptainPiece, lastId<CaptainPieceDataTemplate>(), 5},
                                {Crew, lastId<CrewDataTemplate>(), 1},
                                {CrewPiece, lastId<CrewPiecesDataTemplate>(), 6},
                                {RewardKind{777}, 1, 1}};
    for (int kind : {3, 4, 6, 7, 10, 12, 15, 23, 27}) rewards.push_back({RewardKind{kind}, 0, 120000});
    // The 21 rewards make three rows of seven, at 510, 380 and 250, which leaves the strip at 110
    // free for the small icons without names.
    float y = 510;
    for (const auto& row : inRowsOf(7, rewards)) {
        showRewards(place({570, y}, {740, 128}), row);
        y -= 130;
    }
    showRewards(place({520, 110}, {640, 64}), inRowsOf(14, rewards)[0], {.names = false});
    showPortrait(page->node("portrait"), {.head = 21, .frame = 2, .level = 88, .vip = 6});
    settle();
    screenshot("icons");

    // Each detail is closed before the next one opens, so that txt_name and btn_ok can only be
    // those of the reward at hand.
    for (const Reward& reward : rewards) {
        showItemDetail(reward);
        settle();
        EXPECT_EQ(textOf("txt_name"), BagData::getDropInfo(reward).name);
        if (reward.type == Item || reward.type == TankPiece) screenshot(reward.type == Item ? "detail" : "detail_ship");
        tap("btn_ok");
        settle();
    }
}

TEST_F(ItemIconTest, TapOpensTheDetailWithoutTheOfferOfPieces) {
    const Reward piece{TankPiece, 101, 1};
    Comp_ItemIconNode& icon = itemIcon(place({400, 300}));
    icon.UpdateInfo(piece);
    icon.setAllowClick(false);
    tap("item_quality");
    settle();
    EXPECT_FALSE(findShown("txt_desc"));

    icon.setAllowClick(true);
    tap("item_quality");
    settle();
    EXPECT_TRUE(findShown("txt_desc"));
    // Opened from an icon, the detail has no button for getting pieces; opened by showItemDetail
    // below, the same piece has one.
    EXPECT_FALSE(findShown("btn_get"));
    goBack();

    // Stays 0 unless btn_get opens the route, whose handler here only notes which piece was asked
    // for.
    int soughtPiece = 0;
    Router::get().add<route::TankPieceSources>(
        [&](const route::TankPieceSources& wanted) { soughtPiece = wanted.pieceId; });
    showItemDetail(piece);
    settle();
    tap("btn_get");
    advance(1);
    EXPECT_EQ(soughtPiece, piece.id);

    open(route::PopJump{route::PopJump::JUMP_Skill});
    settle();
    EXPECT_TRUE(shows("精英战役"));
    screenshot("ways");
}

}  // namespace
}  // namespace zorvy
