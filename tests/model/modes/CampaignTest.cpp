/*
 * Checks the rules of the campaign: how far the player has come, which chests he may open, and
 * when he may fight, reset or sweep a stage. PveData keeps the records the server sends, and
 * PveAttribute decides on top of them, answering with a toast, a dialog, an event or a request.
 * The fixture initialises PveData and gives enough oil, and the tests then push records and press
 * the buttons of what opens.
 */
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/CampaignEvents.h"
#include "model/modes/PveAttribute.h"
#include "model/modes/PveData.h"
#include "routes/CommonRoutes.h"
#include "tables/CampaignTables.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using Position = PveData::Position;
using Chest = PveData::ChestState;
constexpr StageKind kNormal = StageKind::Normal;
constexpr StageKind kElite = StageKind::Elite;

class CampaignTest : public ModelTest {
protected:
    // The members below are already initialised when this body runs, so pve can be used here and
    // the listeners hear from the start.
    CampaignTest() {
        pve.init();
        player.oil = 100;
    }

    // Type 1 is a normal stage and type 2 an elite one. The fields are pasted in as protobuf text,
    // and a field left out reads as its default.
    void pushRecord(int type, int id, const std::string& fields) {
        server.push<pb::DseStageData>(fmt::format("type: {} stage {{ stageID: {} {} }}", type, id, fields));
    }

    PveData& pve = PveData::get();
    PveAttribute& rules = PveAttribute::get();
    Heard<event::Battle_Sweep> sweeps;
    Opened<route::SweepSelect> choices;
};

TEST_F(CampaignTest, ProgressOpensTheNextStageAndStopsAtTheLast) {
    EXPECT_EQ(pve._idsStageNor.size(), 1024u);
    EXPECT_EQ(pve._stageHardMax, 80);
    EXPECT_EQ(pve.getNextStageId(), 100101);
    EXPECT_FALSE(pve.canEntryCamByIdx(kNormal, 10, 2));

    server.push<pb::DseLastStageID>("laststageid: 100410");
    // Two positions are kept apart: getCamId gives that of the stage to play next, already in
    // campaign 5, while _curArea and _curCam stay with the stage just reached, in campaign 4.
    EXPECT_EQ(pve.getCamId(kNormal), (Position{11, 5}));
    EXPECT_EQ((Position{pve._curArea, pve._curCam}), (Position{11, 4}));
    pve._lastBattleStageID = 100410;
    EXPECT_TRUE(pve.IsLastStageInArea());

    // Nothing follows 298013, so it remains the newest stage that can be entered instead of
    // leading to an id no table holds.
    server.push<pb::DseLastStageID>("laststageid: 298013");
    EXPECT_EQ(pve._curArea, 11);
    EXPECT_TRUE(pve.isLastCustom(298013).isLast);
    EXPECT_TRUE(pve.canEntryNorByStageID(298013).newest);

    pushRecord(2, 100004, "star: 1");
    EXPECT_EQ(pve.getCamId(kElite), (Position{11, 5}));
}

TEST_F(CampaignTest, OnlyANormalStagesRecordMovesTheCampaignOn) {
    pushRecord(1, 100102, "star: 2");
    // Neither the record of type 3, despite its higher id, nor the later record of a lower stage
    // may move _lastStageid away from 100102.
    pushRecord(3, 200001, "star: 3");
    pushRecord(1, 100101, "star: 3");
    EXPECT_EQ(pve._lastStageid, 100102);
    EXPECT_TRUE(pve.getIsFirst());
    // The same record once more: getIsFirst speaks of the latest record pushed and is true only
    // when that stage had none before.
    pushRecord(1, 100101, "star: 3");
    EXPECT_FALSE(pve.getIsFirst());

    const PveAttribute::NormalList list = rules.getNormalList(10, 1, true);
    // Two cleared stages and the one now open make three rows.
    EXPECT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.cleared, 2);
    EXPECT_EQ(rules.GetNextStageFromCurStage(100103), 100104);
}

TEST_F(CampaignTest, ListsAreHeldForADay) {
    postEvent(event::BaseScene_Done{});
    server.push<pb::DseStageList>("type: 2 stage { stageID: 100001 todayCount: 3 star: 2 }");
    server.clearSent();
    Heard<event::StageListUpdate> updates;
    pve.checkStar(0, kElite);
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_TRUE(server.sentNames().empty());

    // After a full day the held list no longer counts. It is asked for again, and the 3 attempts
    // used yesterday read as 0 even before the answer comes.
    clock.advance(kSecondsPerDay);
    pve.checkStar(0, kElite);
    EXPECT_EQ(server.lastSent<pb::DceStageList>().type(), 2);
    EXPECT_EQ(pve.getStageData(kElite, 100001).todaycount(), 0);
}

TEST_F(CampaignTest, ChestsFollowTheStarsAndTheClaims) {
    server.push<pb::DseLastStageID>(
        "stagedatalist { stageID: 100100 star: 13 } stagedatalist { stageID: 100200 star: 20 }");
    server.push<pb::DseStageStarData>("type: 1 stagestar { stageid: 100100 award: [true, false, false] }");
    EXPECT_EQ(pve.getCamStar(kNormal, 10, 2), (PveData::CampaignStars{2, 20}));
    const PveData::ChestStates chests = pve.checkStarReward(kNormal, 100103, Position{10, 1});
    // The claim flags settle the first chest. The other two go by the 13 stars, which reach the
    // second but not the third.
    EXPECT_THAT(chests.canGet, ElementsAre(Chest::Claimed, Chest::Claimable, Chest::TooFewStars));
    EXPECT_EQ(chests.ret.at(0).staraward, 1512);

    pushRecord(2, 100005, "star: 3");
    pushRecord(2, 100008, "star: 2");
    // Only the last of these three replies claims the chest: the first is refused with code 1, and
    // the second names an award that does not exist. Neither may change the state.
    server.push<pb::DseStageStarResData>("type: 2 stageid: 102 awardid: 1 res: 1");
    server.push<pb::DseStageStarResData>("type: 2 stageid: 102 awardid: 99");
    EXPECT_EQ(pve.checkStarReward(kElite, 100006).canGet.at(0), Chest::Claimable);
    server.push<pb::DseStageStarResData>("type: 2 stageid: 102 awardid: 1");
    EXPECT_EQ(pve.checkStarReward(kElite, 100006).canGet.at(0), Chest::Claimed);
    EXPECT_EQ(pve.getTotalStar(kElite, 100006).gained, 5);
}

TEST_F(CampaignTest, OnlyABigBossesAttemptsCanBeBoughtBack) {
    pushRecord(1, 100103, "todayCount: 10");
    EXPECT_FALSE(rules.checkCanFight(100103, true));
    EXPECT_EQ(prompts.lastToast(), "本关卡今日扫荡次数已达到上限");

    // Two of five resets are bought, so the dialog offers the remaining 3. With all five bought,
    // as below, a toast takes its place.
    pushRecord(1, 100106, "todayCount: 5 todaybuyCnt: 2");
    EXPECT_FALSE(rules.checkCanFight(100106));
    EXPECT_EQ(prompts.dialogText(), "花费200钻石可将该战役挑战次数重置。本关卡剩余重置次数3次");
    prompts.pressRight();
    EXPECT_EQ(server.lastSent<pb::DceResetStageCount>().stageid(), 100106);

    pushRecord(1, 100106, "todayCount: 5 todaybuyCnt: 5");
    EXPECT_FALSE(rules.checkCanFight(100106));
    EXPECT_EQ(prompts.lastToast(), "已经达到最大可购买次数");
}

// A missing code reads as 0 here and so counts as done. Code 3 answers with a toast and code 4
// with an offer to top up, while -1 and 1 stay silent.
TEST_F(CampaignTest, AResetIsDoneOnlyOnZeroAndEachRefusalTellsItsOwnWay) {
    struct Case {
        std::string reply;
        std::string toast;
        std::string dialog;
        bool done;
    };
    const Case cases[] = {
        {"stageID: 100106 res: 0", "征服次数已重置", "", true},
        {"stageID: 100106", "征服次数已重置", "", true},
        {"stageID: 100106 res: -1", "", "", false},
        {"stageID: 100106 res: 3", "已经达到最大可够买次数", "", false},
        {"stageID: 100106 res: 4", "", "钻石不足，是否前往充值？", false},
        {"stageID: 100106 res: 1", "", "", false},
    };
    for (const Case& reset : cases) {
        // Created anew for each case, so that the count starts from zero.
        const Heard<event::StageReseted> resets;
        server.push<pb::DseResetStageCount>(reset.reply);
        EXPECT_EQ(prompts.takeToasts(), reset.toast.empty() ? std::vector<std::string>{} : std::vector{reset.toast})
            << reset.reply;
        EXPECT_EQ(prompts.dialogText(), reset.dialog) << reset.reply;
        // Closes the dialog, as the next case expects to find none.
        if (!reset.dialog.empty()) prompts.pressLeft();
        ASSERT_EQ(resets.size(), reset.done ? 1u : 0u) << reset.reply;
        if (reset.done) EXPECT_EQ(resets[0].stageID, 100106);
    }
}

TEST_F(CampaignTest, SeveralSweepsNeedTheOilForAll) {
    Heard<event::MenuOpt_OpenView> views;
    // Enough for one sweep but not for five. Offering the choice is still allowed; the oil for all
    // five is checked only when the button is pressed.
    player.oil = 7;
    ASSERT_TRUE(rules.checkCanSweet(100103));
    EXPECT_EQ(choices.at(0).options.rightText, "扫荡5次");
    choices[0].options.rightCallback();
    EXPECT_EQ(views.at(0).name, MenuView::OilSupply);
    EXPECT_TRUE(sweeps.empty());

    EXPECT_TRUE(rules.checkCanSweet(100103, true));
    // The five that could not be paid are not remembered, so the repeat runs a single sweep.
    EXPECT_EQ(sweeps.at(0).sweep, 1);
}

TEST_F(CampaignTest, AnEliteSweepNeedsItsNormalStageAndIsRepeatedAsChosen) {
    rules.checkCanSweepHard(100001);
    EXPECT_EQ(prompts.lastToast(), "请先解锁普通关卡 七尾之战");

    pve._lastStageid = 100106;
    rules.checkCanSweepHard(100001);
    choices.at(0).options.rightCallback();
    // The repeat skips the choice. It takes the stage from _lasSweepHardStageID and keeps the
    // number chosen before, which was 2.
    rules.checkCanSweepHard(rules._lasSweepHardStageID, true);
    EXPECT_EQ(sweeps.at(1).targetID, "100001");
    EXPECT_EQ(sweeps[1].sweep, 2);
}

TEST_F(CampaignTest, EveryDropOnACardIsAKnownThing) {
    for (const StageDataTemplate& stage : StageDataTemplate::all()) {
        for (const std::optional<DropInfo>& drop : rules.getNormalDropInfo(stage)) {
            // Ordinary stages must show no drop at all, and the others must fill each place on the
            // card.
            EXPECT_EQ(drop.has_value(), stage.type != StageType::Ordinary) << stage.id;
            EXPECT_TRUE(!drop || drop->name != "-") << stage.id;
        }
    }
}

}  // namespace
}  // namespace zorvy
