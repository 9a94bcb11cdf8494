/*
 * Leads an expedition through its server replies: entering a stage, choosing an opponent,
 * attacking, and taking the box or buff that follows. ExpeditionData keeps the last replies and
 * opens screens or raises events from them, which the fixture's listeners record.
 * DseExpeditionEnter sets the stage that boxes, prices and rewards are worked out from, so it has
 * to come before any of them is asked for.
 */
#include "core/events/AppEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/ExpeditionEvents.h"
#include "model/modes/ExpeditionData.h"
#include "routes/ExpeditionRoutes.h"
#include "tables/RewardTables.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using Fireworks = ExpeditionData::Fireworks;

class ExpeditionTest : public ModelTest {
protected:
    ExpeditionTest() { expedition.init(); }

    ExpeditionData& expedition = ExpeditionData::get();
    Opened<route::ExpeditionTreasure> boxes;
    Opened<route::ExpeditionFormation> lineUps;
};

TEST_F(ExpeditionTest, AnOddStageOffersABoxAndAnEvenOneABuff) {
    EXPECT_FALSE(expedition.isNeedShowBoxOrBuffView());
    // At index 3 the reward still open is that of stage 2, the second and unused entry, and an
    // even stage gives a buff. At the end of the run the index itself counts, so 15 with isend
    // leads to the box of an odd stage.
    server.push<pb::DseExpeditionEnter>("index: 3 used: [true, false]");
    EXPECT_TRUE(expedition.isNeedShowBoxOrBuffView());
    expedition.showBoxOrBuffView();
    EXPECT_THAT(server.sentNames(), ElementsAre("DceExpeditionSetFormationData", "DceExpeditionBuffData"));
    // This line-up is not marked as the enemy's, so it is kept without opening the formation
    // screen.
    server.push<pb::DseExpeditionSetFormationData>("formationlist { maxhp: 1 }");
    EXPECT_TRUE(lineUps.empty());

    server.push<pb::DseExpeditionEnter>("index: 15 isend: true");
    expedition.showBoxOrBuffView();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(expedition.getTmpBuyTimes(), 25);
}

TEST_F(ExpeditionTest, OnlyALineUpAnsweredWithZeroIsKeptAndShown) {
    struct Case {
        int ret;
        std::vector<std::string> toasts;
    };
    const pb::ExpeditionEnemy opponent;
    // Codes 3 and 17 have a text of their own; -1 and the unknown 99 are refused without a word.
    // In none of the cases may the line-up be kept, or a later fight would show an opponent who
    // was never granted.
    for (const Case& refusal : {Case{3, {"客户端参数错误"}}, Case{17, {"无法匹配对手"}}, Case{-1, {}}, Case{99, {}}}) {
        SCOPED_TRACE(refusal.ret);
        expedition.chooseEnemy(opponent);
        server.push<pb::DseExpeditionSetFormationData>(
            fmt::format(R"(ret: {} isenemy: true formationlist {{ id: "11" maxhp: 100 }})", refusal.ret));
        EXPECT_TRUE(expedition.getEnemyFormationList().empty());
        EXPECT_TRUE(lineUps.empty());
        EXPECT_EQ(prompts.takeToasts(), refusal.toasts);
    }

    server.push<pb::DseExpeditionSetFormationData>(R"(ret: 0 isenemy: true formationlist { id: "11" maxhp: 100 })");
    EXPECT_EQ(expedition.getEnemyFormationList().size(), 1u);
    EXPECT_EQ(lineUps.size(), 1u);
}

TEST_F(ExpeditionTest, PricesAndRewardsComeFromTheRewardStage) {
    server.push<pb::DseExpeditionEnter>("index: 4");
    server.push<pb::DseExpeditionBoxData>("freenum: 1 buynum: 3");
    EXPECT_EQ(expedition.getAllDiamondByBuyTimes(3, 5), 15);
    // One of the three openings is free, and the other two cost 4 and 6 diamonds, as three were
    // already bought.
    EXPECT_EQ(expedition.priceOfOpening(3), 4 + 6);
    EXPECT_EQ(expedition.getExpeditionMoney(2), giftRewards(1162).front().count);
    EXPECT_EQ(std::ranges::count(expedition.getPreviewRewards(), RewardKind::PartPiece, &DropDataTemplate::type), 3);

    // An index far beyond the reward tables has to give nothing instead of failing.
    server.push<pb::DseExpeditionEnter>("index: 2147483647");
    EXPECT_EQ(expedition.getExpeditionMoney(3), 0);
    EXPECT_TRUE(expedition.getPreviewRewards().empty());
}

TEST_F(ExpeditionTest, AnAttackLeavesAShareOfTheFleetOrFreesTheButton) {
    server.push<pb::DseExpeditionSetFormationData>("formationlist { maxhp: 100 } formationlist { maxhp: 200 }");
    server.push<pb::DseExpeditionAttack>(
        R"(ret: 0 battleatk { tanklist { id: "11" hp: 200 } tanklist { id: "0" hp: 9 } })");
    // The line-up holds 100 + 200 = 300 points and 200 are left, which is 66 after rounding down.
    // The tank with the id 0 marks an empty place; counting its 9 points would give 69.
    EXPECT_EQ(expedition.getHpPercent(), 66);

    Heard<event::Expedition_Formation_Touch_Flag> freed;
    server.push<pb::DseExpeditionAttack>("ret: 6");
    // Silent, yet it must free the button just as code 6 does, or the player could not try again.
    server.push<pb::DseExpeditionAttack>("ret: -1");
    EXPECT_THAT(prompts.toasts, ElementsAre("挑战次数不足"));
    EXPECT_EQ(freed.size(), 2u);
}

// Unlike a campaign reset, a missing ret is not taken for 0 in these three replies. They are
// dropped without a toast, but the attack still frees its button.
TEST_F(ExpeditionTest, AReplyWithoutACodeHasFailedInSilence) {
    Heard<event::Battle_Expedition_Start> battles;
    Heard<event::Expedition_Formation_Touch_Flag> freed;
    Heard<event::Expedition_BuffView_Close> buffsClosed;
    Opened<route::ExpeditionAim> aims;

    server.push<pb::DseExpeditionAttack>(R"(battleatk { tanklist { id: "11" hp: 1 } })");
    server.push<pb::DseExpeditionBuffUse>();
    server.push<pb::DseExpeditionEnemyData>("enemylist { difficult: 1 }");

    EXPECT_TRUE(battles.empty());
    EXPECT_EQ(freed.size(), 1u);
    EXPECT_TRUE(buffsClosed.empty());
    EXPECT_TRUE(aims.empty());
    EXPECT_EQ(expedition.getEnemyInfoByDifficult(1), nullptr);
    EXPECT_TRUE(prompts.toasts.empty());

    // The same enemy as before, now with its code, which shows that only the missing ret held it
    // back.
    server.push<pb::DseExpeditionEnemyData>("ret: 0 enemylist { difficult: 1 }");
    EXPECT_EQ(aims.size(), 1u);
    EXPECT_NE(expedition.getEnemyInfoByDifficult(1), nullptr);
}

TEST_F(ExpeditionTest, TheFireworksPlayOnceForEachFinishedRun) {
    pb::DseExpeditionEnter run;
    run.set_open(true);
    run.set_isend(true);
    server.push(run);
    EXPECT_EQ(expedition.fireworks(), Fireworks::NotEarned);
    // Being at the end is not enough: the fireworks fall due only once all fifteen rewards are
    // marked as used.
    run.mutable_used()->Resize(15, true);
    server.push(run);
    EXPECT_EQ(expedition.fireworks(), Fireworks::Due);
    expedition.setFireworks(Fireworks::Played);
    // The server repeats the finished run, and this must not turn Played back into Due.
    server.push(run);
    postEvent(event::Another_Day_Real{});
    EXPECT_EQ(expedition.fireworks(), Fireworks::Played);

    // At the lower level the new day changed nothing and sent nothing. At level 70 it clears the
    // finished run and asks for the new one, which is the single request of the whole test.
    player.level = 70;
    postEvent(event::Another_Day_Real{});
    EXPECT_EQ(expedition.fireworks(), Fireworks::NotEarned);
    EXPECT_THAT(server.sentNames(), ElementsAre("DceExpeditionEnter"));
}

}  // namespace
}  // namespace zorvy
