/*
 * Opens reward popups through their routes and checks what they show, how they close and in which
 * order their callbacks run. The rewards of a list differ in their counts, so one label such as
 * "706金币" picks out a single entry. Callbacks append letters to a shared string, and one
 * comparison then covers both their order and their number. Tests of the resting state let 1.5
 * seconds pass after opening, while tests of the entrance step through the first frames instead.
 */
#include "routes/RewardRoutes.h"
#include "tests/components/ComponentTest.h"

namespace zorvy {
namespace {

class RewardPopupsTest : public ComponentTest {
protected:
    // Counts run upwards from first: gold(7, 700) gives 700 to 706, and gold(0) gives an empty
    // list.
    static std::vector<Reward> gold(int count, int first = 1) {
        std::vector<Reward> rewards;
        for (int i = 0; i < count; ++i) rewards.push_back({RewardKind::Gold, 0, first + i});
        return rewards;
    }

    template <class Route>
    void show(const Route& route) {
        open(route);
        advance(1.5);
    }

    /// The reward's own panel, which an entrance would scale and fade.
    Node* itemShowing(const std::string& words) {
        // Climbs from the label to its nearest ancestor named Panel_item. The result is null when
        // the words are not shown or no ancestor has that name.
        Node* node = findShown(words);
        while (node && node->getName() != "Panel_item") node = node->getParent();
        return node;
    }

    std::string calls;
    // Both lambdas capture the fixture, so any copy of this struct still writes to the same
    // string.
    DrawAgain again{.cbL = [this] { calls += 'L'; }, .cbR = [this] { calls += 'R'; }};
};

TEST_F(RewardPopupsTest, PreviewShowsOneLineOrAList) {
    for (int count : {0, 3, 6}) {
        show(route::RewardPreview{gold(count), "12/30"});
        // The last reward of gold(count) has count itself as its amount, so "3金币" must appear for
        // three rewards and "0金币" must not appear for none.
        EXPECT_EQ(shows(std::to_string(count) + "金币"), count > 0);
        screenshot("preview_" + std::to_string(count));
        EXPECT_FALSE(findShown("btn_close")) << "a tap on the preview or beside it is the way out";
        tap("txt_stars");
        settle();
        EXPECT_FALSE(findShown("txt_stars"));
    }
}

TEST_F(RewardPopupsTest, OneResultClosesBeforeItsCallbacks) {
    show(route::RewardOne{{RewardKind::Item, 1005, 2}, again});
    screenshot("reward_one");
    tap("Button_1");
    // The tap alone must not run the callback. The L may come only while the popup settles.
    EXPECT_EQ(calls, "");
    settle();

    // With a free draw left, the button named Button_1 gives way to Button_1_free.
    again.freeTimes = 1;
    show(route::RewardOne{gold(1)[0], again});
    EXPECT_TRUE(findShown("Button_1_free"));
    EXPECT_FALSE(findShown("Button_1"));
    goBack();
    // The L stems from the button of the first popup, the R from going back out of the second.
    EXPECT_EQ(calls, "LR");
}

TEST_F(RewardPopupsTest, OneResultStandsInItsPlaceFromTheFirstFrame) {
    open(route::RewardOne{gold(1, 900)[0], again});
    for (int frame = 0; frame < 20; ++frame) {
        advance(.05);
        const Node* item = itemShowing("900金币");
        ASSERT_TRUE(item) << "at frame " << frame;
        EXPECT_EQ(item->getScaleX(), 1) << "at frame " << frame;
        EXPECT_EQ(item->getOpacity(), 255) << "at frame " << frame;
    }
}

// What a claim gave comes on a band that is drawn whole from its first frame, so that the screen beneath never shows
// through it.
TEST_F(RewardPopupsTest, AnAwardsBandIsDrawnWholeAsItGrowsIn) {
    open(route::AwardDetail{gold(3)});
    const Node* band = findShown("band");
    ASSERT_NE(band, nullptr);
    // The check comes before the advance, so the state right after opening counts too. Thirty
    // steps of 1/60 cover half a second.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(band->getOpacity(), 255) << "frame " << frame;
        advance(1.0 / 60);
    }
}

TEST_F(RewardPopupsTest, ManyResultsStayOpenForTheNextList) {
    again.cost = 1;
    show(route::RewardMore{gold(50), route::RewardMore::Mode::FiftyDraws, again, [this] { calls += 'C'; }});
    EXPECT_EQ(textOf("txt_cost"), "3750");
    screenshot("reward_more");
    tap("Button_1");
    // This list goes to the popup that the tap left open and brings no callbacks of its own. The C
    // given with the first list must still be heard exactly once.
    show(route::RewardMore{.list = gold(7, 700)});
    EXPECT_TRUE(shows("706金币"));
    EXPECT_FALSE(shows("10金币"));
    goBack();
    EXPECT_EQ(calls, "LC");
    EXPECT_FALSE(findShown("Button_2"));
}

TEST_F(RewardPopupsTest, ManyResultsStandInTheirPlacesFromTheFirstFrame) {
    const auto itemOf = [this](int count) { return itemShowing(fmt::format("{}金币", count)); };
    open(route::RewardMore{.list = gold(7, 700)});
    for (int frame = 0; frame < 20; ++frame) {
        advance(.05);
        // Samples the first entry and the last three of the seven.
        for (const int count : {700, 704, 705, 706}) {
            const Node* item = itemOf(count);
            ASSERT_TRUE(item) << count << " at frame " << frame;
            EXPECT_EQ(item->getScaleX(), 1) << count << " at frame " << frame;
            EXPECT_EQ(item->getOpacity(), 255) << count << " at frame " << frame;
        }
    }
    // A new list in the open popup comes the same way.
    open(route::RewardMore{.list = gold(3, 800)});
    advance(.05);
    ASSERT_TRUE(itemOf(802));
    EXPECT_EQ(itemOf(802)->getScaleX(), 1);
}

TEST_F(RewardPopupsTest, AResultOnlyListReportsAnyClosingOnce) {
    // Either way out, the one remaining button or going back, must add a single R.
    const route::RewardMore chests{gold(2), route::RewardMore::Mode::ResultOnly, again};
    show(chests);
    EXPECT_FALSE(findShown("Button_1"));
    tap("Button_2");
    show(chests);
    goBack();
    EXPECT_EQ(calls, "RR");
}

}  // namespace
}  // namespace zorvy
