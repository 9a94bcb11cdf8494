/*
 * Opens the bag and its dialogs by route or directly, pushes bag contents and use replies, and
 * checks what is shown and what is sent. The pushed item list stands for the whole bag, so an item
 * missing from it is gone, and open screens have to follow. Many tests also check that nothing was
 * sent, because previews and refused taps must not use an item. Dialogs animate, so steps settle
 * before the next check, except where the moment during the opening is itself the subject.
 */
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/ScrollView.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "protocol/bag.pb.h"
#include "routes/CaptainRoutes.h"
#include "screens/bag/BagTankBoxViewLogic.h"
#include "screens/bag/BagUseBoxOneLogic.h"
#include "screens/bag/Install.h"
#include "tables/CrewTables.h"
#include "tables/ShipKinds.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

struct BagScreensTest : ScreenTest {
    // The bag's model and its screens have to be in place before the first push or route.
    BagScreensTest() {
        BagData::get().init();
        installBag();
    }

    // Replaces the whole bag with this one item: a second call with another count does not add to
    // the first.
    void own(int id, int count) {
        server.push<pb::DsePropList>(fmt::format("proplist {{ id: {} count: {} }}", id, count));
    }
    // Settles after the tap, so that the next check sees the finished result. Tests that need a
    // moment in between tap by themselves.
    void press(std::string_view name) {
        tap(name);
        settle();
    }
};

TEST_F(BagScreensTest, TheOilDialogFollowsABagThatComesAfterTheReply) {
    own(1043, 10);
    open(route::BagUseOilBarrel{10});
    settle();
    screenshot("bag_oil");
    // Ten barrels are held, so what stops the tenfold use is the VIP level: a hint appears and no
    // request goes out.
    press("btn_again");
    EXPECT_TRUE(shows("达到VIP4可使用原油10次"));
    EXPECT_TRUE(server.sent<pb::DceUseProp>().empty());

    press("btn_sure");
    // The reply comes first and the bag after it, so the count must be taken from the later bag.
    // With 9 barrels left the count changes at once, without settling, and `btn_again` is
    // disabled.
    server.push<pb::DseUseProp>("id: 1043 res: 0 droplist { droplist { type: 7 count: 30 } }");
    own(1043, 9);
    EXPECT_EQ(textOf("txt_count"), "数量：9");
    EXPECT_FALSE(dynamic_cast<Button&>(*findShown("btn_again")).isEnabled());

    // An empty bag leaves nothing to use, so the dialog closes by itself.
    server.push<pb::DsePropList>("");
    settle();
    EXPECT_FALSE(findShown("btn_sure"));
}

TEST_F(BagScreensTest, AgainRepeatsAnExplorationAndNeedsAnEarlierUseOtherwise) {
    int explorations = 0;
    // With `cbAgain` set, the button carries another caption and runs the callback instead of
    // using an item.
    open(route::BagUseBoxOne{.reward = {RewardKind::Gold, 0, 5}, .cbAgain = [&] { ++explorations; }});
    settle();
    press("再探一次");
    EXPECT_EQ(explorations, 1);

    // The dialog was opened without an earlier use to repeat, so `btn_again` sends nothing and the
    // dialog stays. The reward's kind, 999, is unknown and must still get its row.
    open(route::BagUseBoxMore{.rewards = {{RewardKind{999}, 7, 1}}, .itemId = 1010});
    settle();
    press("btn_again");
    EXPECT_TRUE(findShown("btn_again"));
    EXPECT_TRUE(server.sent<pb::DceUseProp>().empty());
}

TEST_F(BagScreensTest, ARowOfManyResultsWritesAResourcesCountBeforeItsNameAndPutsTheOthersOnTheBadge) {
    using enum RewardKind;
    // `count` is the text expected before the name, and `badge` tells whether the count stands on
    // the badge instead. Twenty oil reads "20" and the name in one label; three of item 1005 show
    // the bare name and a badge with 3. A single crew member has a badge too, with 1.
    struct Case {
        Reward reward;
        std::string count;
        bool badge;
    };
    const Case cases[] = {{{Oil, 0, 20}, "20", false},      {{ChallengeToken, 0, 3}, "3", false},
                          {{Gold, 0, 3000}, "3000", false}, {{Crew, CrewDataTemplate::all().back().id, 2}, "", true},
                          {{Item, 1005, 3}, "", true},      {{Crew, CrewDataTemplate::all().front().id, 1}, "", true}};
    std::vector<Reward> rewards;
    for (const Case& c : cases) rewards.push_back(c.reward);
    open(route::BagUseBoxMore{.rewards = rewards, .itemId = 1010});
    settle();
    screenshot("bag_many");
    for (const Case& c : cases) {
        // The label doubles as the key by which the row is found, so a count written in the wrong
        // place already fails at the assertion below.
        const std::string label = c.count + BagData::getDropInfo(c.reward).name;
        const Node* badge = inRow(label, "num_bg");
        ASSERT_TRUE(badge) << label;
        EXPECT_EQ(badge->isVisible(), c.badge) << label;
        if (c.badge) EXPECT_EQ(inRow<Label>(label, "num_txt")->getString(), std::to_string(c.reward.count));
    }
}

TEST_F(BagScreensTest, AGiftsContentsCloseOnATapBesideThemOnlyOnceTheyHaveOpened) {
    // Taps near the corner of the screen, outside the dialog. It advances just a moment, so that
    // the first tap falls while the dialog is still opening.
    const auto tapBeside = [this] {
        Input::get().tap({4, 4});
        advance(0.05);
    };
    open(route::BagUsePx{.rewards = {{RewardKind::Gold, 0, 3000}}});
    advance(0.05);
    // This tap must be ignored and not remembered: after settling, the dialog is still open.
    tapBeside();
    settle();
    screenshot("bag_gift");
    EXPECT_TRUE(findShown("btn_sure"));
    EXPECT_FALSE(findShown("btn_close")) << "its confirm button and the frame are the ways out";
    // The same tap, now that the dialog has opened, closes it.
    tapBeside();
    settle();
    EXPECT_FALSE(findShown("btn_sure"));
}

TEST_F(BagScreensTest, AnInformationCardShowsItsOwnPicture) {
    open(route::BagItemInfo{.icon = "icon/soul", .name = "将魂", .desc = "用于将领升级", .quality = 4});
    settle();
    EXPECT_TRUE(findShown("item_icon"));
    // The card describes a thing and not a stock of it, so there is no count.
    EXPECT_FALSE(findShown("txt_count"));
    screenshot("bag_info");
}

// What an opening gave is put away by the dialog's own buttons; there is no close button beside them.
TEST_F(BagScreensTest, TheResultDialogsHaveNoCloseButtonOfTheirFrame) {
    // The oil dialog needs barrels in the bag, as it closes when there are none.
    own(1043, 3);
    const Reward gold{RewardKind::Gold, 0, 3000};
    const auto putAway = [this] { press("btn_sure"); };
    const auto tapBeside = [this] {
        Input::get().tap({4, 4});
        settle();
    };
    // Each pair opens a dialog and puts it away again. The oil dialog is left by a tap beside it,
    // the others by `btn_sure`.
    const std::pair<std::function<void()>, std::function<void()>> dialogs[] = {
        {[&] { open(route::BagUseBoxOne{.reward = gold, .itemId = 1010}); }, putAway},
        {[&] { open(route::BagUseBoxOne{.reward = gold, .cbAgain = [] {}}); }, putAway},
        {[&] { open(route::BagUseOilBarrel{3}); }, tapBeside},
        {[&] { open(route::BagItemInfo{.name = "将魂"}); }, putAway},
        {[&] {
             open(route::BagUseBoxMore{.rewards = {gold, gold}, .itemId = 1010});
         },
         putAway},
        {[&] { open(route::BagUsePx{.rewards = {gold}}); }, putAway},
    };
    for (std::size_t dialog = 0; dialog < std::size(dialogs); ++dialog) {
        dialogs[dialog].first();
        settle();
        // Without this, a dialog that never opened would pass the two checks after it.
        ASSERT_TRUE(findShown("btn_sure")) << dialog;
        EXPECT_FALSE(findShown("btn_close")) << dialog;
        dialogs[dialog].second();
        // Stops the test here, since a dialog left open would let the next one's checks find the
        // wrong button.
        ASSERT_FALSE(findShown("btn_sure")) << dialog;
    }
}

TEST_F(BagScreensTest, TheBagHasATitleAndNoResourceStrip) {
    open(route::Bag{});
    settle();
    EXPECT_EQ(topBar(), "仓库 close");
}

TEST_F(BagScreensTest, AMaterialHasNoButtonAndAnEmptyTabSaysSo) {
    // Item 1006 is the only thing in the bag, so the first tab shows it and the box tab has
    // nothing to list.
    own(1006, 3);
    open(route::Bag{});
    settle();
    EXPECT_TRUE(shows("技能手册"));
    EXPECT_FALSE(findShown("btn_use"));
    press("cb_box");
    EXPECT_TRUE(findShown("txt_empty"));
}

// A tab shows its list from the top, also when it is tapped again.
TEST_F(BagScreensTest, ATapOnATabShowsItsListFromTheTop) {
    std::string props;
    // Twenty items make the list longer than its panel, which the assertion on the offsets below
    // confirms; a list that fits could not show a wrong position.
    for (int id = 1001; id <= 1020; ++id) props += fmt::format("proplist {{ id: {} count: 2 }} ", id);
    server.push<pb::DsePropList>(props);
    open(route::Bag{});
    settle();
    auto& list = dynamic_cast<ScrollView&>(*findShown("Panel_2"));
    ASSERT_LT(list.getMinOffset().y, list.getMaxOffset().y);
    // Each tab is tapped twice: once to switch to it and once while it is already selected. The
    // list is thrown to the bottom before each tap, so staying put would fail.
    for (const char* tab : {"cb_box", "cb_box", "cb_all", "cb_all"}) {
        list.jumpToBottom();
        press(tab);
        // The smallest offset is the top. It is read again after the tap, because it depends on
        // the length of the tab's list.
        EXPECT_FLOAT_EQ(list.getContentOffset().y, list.getMinOffset().y) << tab;
        EXPECT_TRUE(dynamic_cast<Button&>(*findShown(tab)).isSelected()) << tab;
    }
}

// The bag that follows a use keeps the rows above a used-up item where they stood; those below move up.
TEST_F(BagScreensTest, AnItemUsedUpLeavesTheRowsAboveItWhereTheyStood) {
    std::string props;
    for (int id = 1001; id <= 1020; ++id) props += fmt::format("proplist {{ id: {} count: 2 }} ", id);
    server.push<pb::DsePropList>(props);
    open(route::Bag{});
    settle();
    auto& list = dynamic_cast<ScrollView&>(*findShown("Panel_2"));
    // Halfway down there is room on both sides, so a jump to either end would be noticed.
    list.setContentOffset({0, (list.getMinOffset().y + list.getMaxOffset().y) / 2});
    settle();
    // Measured from the top and not as a raw offset, because the smallest offset changes when the
    // list gets shorter.
    const float fromTop = list.getContentOffset().y - list.getMinOffset().y;
    const std::vector<Prop> listed = BagData::get().getPropListFromComp(BagData::PROP_All);

    std::string left;
    // Takes away the last item in the order shown, so that all remaining rows stood above it and
    // must not move.
    for (const Prop& prop : listed) {
        if (prop.id != listed.back().id) left += fmt::format("proplist {{ id: {} count: 2 }} ", prop.id);
    }
    server.push<pb::DsePropList>(left);
    settle();
    EXPECT_FLOAT_EQ(list.getContentOffset().y - list.getMinOffset().y, fromTop);
}

TEST_F(BagScreensTest, EveryChoiceGiftFillsItsSlotsAndAPreviewSendsNothing) {
    for (const int id : {1063, 1165, 1186, 1129, 1166, 1187, 1135, 1151, 1177, 1178}) {
        const std::vector<DropInfo> candidates = findChoiceGift(id)->candidates();
        // A gift has a fixed number of slots, and its table must give exactly as many candidates.
        EXPECT_EQ(std::ssize(candidates), findChoiceGift(id)->slots) << id;
        // With `true` the gift opens as a preview: no check mark to choose with, and its button
        // sends no use. Showing the last candidate's name tells that the slots are filled to the
        // end.
        openScreen<BagTankBoxViewLogic>(id, true);
        settle();
        EXPECT_TRUE(shows(candidates.back().name)) << id;
        EXPECT_FALSE(findShown("check"));
        press("Button_1");
    }
    EXPECT_TRUE(server.sent<pb::DceUseProp>().empty());
}

// Ships and commanders of the top quality sparkle round their frames with sparks of their own, small on a ship's
// picture and larger on a commander's frame; the others have none. Every medal has the common sparks.
TEST_F(BagScreensTest, TheTopShipsAndCommandersSparkleRoundTheirFrames) {
    struct Sparks {
        const char* file;
        float scale;
    };
    // Looks at the frame's direct children, so sparks hung elsewhere in the row are not counted.
    const auto around = [](Node& frame) {
        std::vector<ParticleSystem*> sparks;
        for (const Ref<Node>& child : frame.getChildren()) {
            if (auto* spark = dynamic_cast<ParticleSystem*>(child.get())) sparks.push_back(spark);
        }
        return sparks;
    };
    const auto expected = [](const DropInfo& candidate) -> std::optional<Sparks> {
        // Medals come first because they sparkle whatever their quality; for the rest, anything
        // below orange has none. A ship of orange quality gets the scale .5, a commander .9.
        if (candidate.type == RewardKind::Medal) return Sparks{"duobaoqibing/duobaoqibing5", 1};
        if (candidate.quality < Quality::Orange) return std::nullopt;
        return Sparks{"choukatexiao/choukatexiao7", candidate.type == RewardKind::Tank ? .5f : .9f};
    };
    for (const int id : {1063, 1129, 1151, 1135}) {
        openScreen<BagTankBoxViewLogic>(id, false);
        settle();
        for (const DropInfo& candidate : findChoiceGift(id)->candidates()) {
            // A ship's sparks hang on its picture, those of the others on a panel of their own, so
            // the node to search depends on the kind.
            Node* frame = inRow<Node>(candidate.name, candidate.type == RewardKind::Tank ? "picture" : "Panel_effect");
            ASSERT_TRUE(frame) << candidate.name;
            const std::vector<ParticleSystem*> sparks = around(*frame);
            const std::optional<Sparks> look = expected(candidate);
            // A sparkling frame has exactly two particle systems, any other none.
            ASSERT_EQ(sparks.size(), look ? 2u : 0u) << candidate.name;
            if (!look) continue;
            // Loaded afresh from the expected file, as the measure for the picture and the number
            // of particles of those on screen.
            ParticleSystem file(look->file);
            float highest = 0;
            for (ParticleSystem* spark : sparks) {
                EXPECT_EQ(spark->settings().picture, file.settings().picture) << candidate.name;
                EXPECT_EQ(spark->getTotalParticles(), file.getTotalParticles()) << candidate.name;
                EXPECT_FLOAT_EQ(spark->getScaleX(), look->scale) << candidate.name;
                highest = std::max(highest, spark->getPosition().y);
            }
            // The first runs along the top edge at first, three lower than the frame is high.
            if (look->scale != 1) EXPECT_FLOAT_EQ(highest, frame->getContentSize().height - 3) << candidate.name;
        }
        // Closes this gift, so that names looked up in the next round are found in the new one.
        press("btn_back");
    }
}

// A commander's portrait opens his basic information, in a commander pack and in a growth pack alike.
TEST_F(BagScreensTest, ACommandersPortraitOpensHisDetailWithoutButtons) {
    for (const int id : {1129, 1151}) {
        // Created anew for each pack, so the count of one starts from zero, and before the tap
        // that it has to record.
        Opened<route::CaptainDetail> details;
        // Kept in a variable because `captain` refers into it until the end of the round.
        const std::vector<DropInfo> candidates = findChoiceGift(id)->candidates();
        // Takes the first commander among the candidates. Both packs must have one, as the result
        // is dereferenced directly.
        const DropInfo& captain = *std::ranges::find(candidates, RewardKind::Captain, &DropInfo::type);
        openScreen<BagTankBoxViewLogic>(id, false);
        settle();
        tapInRow(captain.name, "picture");
        settle();
        ASSERT_EQ(details.size(), 1u) << id;
        EXPECT_EQ(details[0].captainId, captain.id) << id;
        EXPECT_EQ(std::pair(details[0].openType, details[0].showBottomType), std::pair(3, 4)) << id;
        press("btn_back");
    }
}

}  // namespace
}  // namespace zorvy
