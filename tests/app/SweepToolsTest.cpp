/*
 * Checks the testers' sweep tools, from the plan of stages to the requests that go to the server.
 * The fixture pushes a stage list that leaves some stages fit for a sweep and others not; each
 * test then sets the player's oil, opens a tool through an event and taps its buttons. The number
 * of barrels in the bag decides what happens when the oil falls short.
 */
#include "app/debug/SweepPlan.h"
#include "app/debug/TestTools.h"
#include "core/events/AppEvents.h"
#include "core/events/MenuEvents.h"
#include "model/modes/PveData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "net/NetLoadingViewLogic.h"
#include "protocol/bag.pb.h"
#include "protocol/battle.pb.h"
#include "routes/BagRoutes.h"
#include "tables/CampaignTables.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

/// The player has reached the second elite chapter, with three stars on stages 1 to 6 and stage 2 used up for today.
class SweepToolsTest : public ScreenTest {
protected:
    SweepToolsTest() {
        BagData::get().init();
        PveData::get().init();
        TestTools::get().init();
        PveData::get()._lastHardid = eliteStageId(7);
        pb::DseStageList list;
        list.set_type(static_cast<int>(StageKind::Elite));
        for (int campaign = 1; campaign <= 7; ++campaign) {
            pb::StageData& record = *list.add_stage();
            record.set_stageid(eliteStageId(campaign));
            // Stage 7 gets only two stars, which keeps it out of the sweep and leaves its chapter
            // unfinished.
            record.set_star(campaign == 7 ? 2 : 3);
            // One attempt is left today on each stage but the second, which has none: with a limit
            // of 3 the counts would be 2 and 3.
            record.set_todaycount(StageSpecialDataTemplate::find(record.stageid())->dayAtkCount -
                                  (campaign == 2 ? 0 : 1));
        }
        server.push(list);
    }

    void openTool(const char* key) {
        // Opens a tool by its event, without the console. The waiting view is closed so that later
        // checks of it see only what the test's own taps start.
        postEvent(event::FuncTest{key});
        NetLoadingViewLogic::get().closeView();
        nextFrame();
    }
};

TEST_F(SweepToolsTest, PlansFromTheLastChapterDownAndClampsTheFirst) {
    const SweepPlan all = planSweep(StageKind::Elite, 0);
    // The second chapter's stages come first, then the first chapter's. 100002 is missing because
    // it is used up, 100007 because it lacks the third star. Five stages for 50 oil make 10 each.
    EXPECT_EQ(all.batches, (std::vector<std::vector<int>>{{100005, 100006, 100001, 100003, 100004}}));
    EXPECT_EQ(all.oilCost, 50);
    // Chapter 99 is beyond the last one reached, so the plan starts at that last chapter and holds
    // its two stages alone.
    EXPECT_EQ(planSweep(StageKind::Elite, 99).batches, (std::vector<std::vector<int>>{{100005, 100006}}));
}

TEST_F(SweepToolsTest, TheAutomaticSweepUsesBarrelsAndStopsWithoutOil) {
    PlayerData::get().oil = 0;
    openTool(TestTools::kCampaignSweetAuto);
    screenshot("tool_auto_sweep");
    tap("btn_elite");
    // With neither oil nor barrels the tap must not start any request.
    EXPECT_FALSE(NetLoadingViewLogic::get().isShow());

    server.push<pb::DsePropList>("proplist { id: 1043 count: 5 }");
    tap("btn_elite");
    EXPECT_EQ(server.sent<pb::DceUseProp>().size(), 1u);
    // The use of a barrel is never answered, so the oil stays at 0 and no sweep may follow even
    // after the wait.
    advance(1.1);
    EXPECT_TRUE(server.sent<pb::DceBattleStartBySweep>().empty());
    EXPECT_EQ(NetLoadingViewLogic::get().count(), 1) << "only the barrel's request still waits";

    NetLoadingViewLogic::get().closeView();
    PlayerData::get().oil = 100;
    tap("btn_elite");
    advance(3);
    // The whole plan fits into one batch, hence a single request.
    EXPECT_EQ(server.sent<pb::DceBattleStartBySweep>().size(), 1u);
}

TEST_F(SweepToolsTest, TheChapterSweepOffersOnlyFinishedChapters) {
    PlayerData::get().oil = 120;
    openTool(TestTools::kCampaignSweet);
    screenshot("tool_chapters");
    // The second chapter is unfinished, so its tap sends nothing; the one request found below
    // comes from the first chapter.
    tap("精英2");
    tap("精英1");
    const auto sent = server.sent<pb::DceBattleStartBySweep>();
    ASSERT_EQ(sent.size(), 1u);
    // Four stages swept three times at 10 oil each take exactly the 120 the player has.
    EXPECT_EQ(sent[0].battlelist_size(), 4);
    EXPECT_EQ(sent[0].battlelist(0).ShortDebugString(),
              R"(targetID: "100001" type: 2 partpieceid: 0 sweep: 3 rank: 0 selfrank: 0)");
}

TEST_F(SweepToolsTest, TheChapterSweepShortOfOilOffersTheBarrelsOrTheOilSupply) {
    const Heard<event::MenuOpt_OpenView> menus;
    const Opened<route::BagUseOilBarrel> barrelDialogs;
    // One less than the 120 that this sweep costs.
    PlayerData::get().oil = 119;
    openTool(TestTools::kCampaignSweet);
    tap("精英1");
    EXPECT_EQ(menus.at(0).name, MenuView::OilSupply);

    server.push<pb::DsePropList>("proplist { id: 1043 count: 5 }");
    tap("精英1");
    ASSERT_EQ(barrelDialogs.size(), 1u) << "the dialog that uses the barrels, as the campaign's";
    EXPECT_EQ(barrelDialogs[0].count, 5);
    // The count is still the one from before the barrels came, so the supply menu did not open a
    // second time.
    EXPECT_EQ(menus.size(), 1u);
    EXPECT_TRUE(server.sent<pb::DceBattleStartBySweep>().empty());
}

}  // namespace
}  // namespace zorvy
