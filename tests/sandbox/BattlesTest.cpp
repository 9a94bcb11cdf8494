/*
 * Checks fights at two levels: directly, by handing two sides to fight, and through battle
 * requests, whose replies also show what was paid, earned and counted. expectPlayable replays a
 * fight's record against the two starting sides and fails on a step that does not follow from the
 * state so far. The remaining tests cover the order in which stages open, the strength of the
 * enemies, rewards paid once, and the limits that end a sweep.
 */
#include "tools/sandbox/features/Battles.h"

#include <map>
#include <set>

#include "base/Random.h"
#include "tables/CampaignTables.h"
#include "tables/SkillTables.h"
#include "tables/VipTables.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Stages.h"
#include "tools/sandbox/save/stages.pb.h"

namespace zorvy::sandbox {
namespace {

using testing::ElementsAre;

class BattlesTest : public SandboxTest {
protected:
    // A sweep of 0 asks for a fight answered by DseBattleStart; other values are answered by
    // DseBattleStartBySweep.
    void ask(int type, int target, int sweep = 0) {
        request("DceBattleStart", fmt::format(R"(type: {} targetID: "{}" sweep: {})", type, target, sweep));
    }

    /// Plays the record as the client does, and notes what kinds of thing happen in it.
    void expectPlayable(const pb::BattlePlayer& attacker, const pb::BattlePlayer& defender,
                        const pb::BattleInfo& info) {
        // These maps are the playback's running state, keyed by ship id across both sides. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        std::map<std::string, int> hp;
        std::map<std::string, int> rageSkill;
        std::map<std::string, const pb::BattlePlayer*> sides;
        std::set<std::string> field;
        for (const pb::BattlePlayer* side : {&attacker, &defender}) {
            // Empty places must be listed too, with kNoId, because a ship's index decides below
            // whether it starts on the field.
            ASSERT_GE(side->tanklist_size(), kFieldPlaces);
            for (int place = 0; place < side->tanklist_size(); ++place) {
                const pb::BattleTank& ship = side->tanklist(place);
                if (ship.id() == kNoId) continue;
                // An id may occur once across both sides, since the record names a ship by its id
                // alone.
                ASSERT_TRUE(hp.emplace(ship.id(), ship.hp()).second);
                rageSkill[ship.id()] = ship.rageskillid();
                sides[ship.id()] = side;
                // Ships beyond the first kFieldPlaces wait in reserve and may neither act nor be
                // struck until they enter.
                if (place < kFieldPlaces) field.insert(ship.id());
            }
        }
        ASSERT_GT(info.roundlist_size(), 0);
        for (const pb::BattleRound& round : info.roundlist()) {
            for (const pb::BattleAction& action : round.actionlist()) {
                ASSERT_TRUE(field.contains(action.tankid()));
                ASSERT_TRUE(SkillDataTemplate::find(action.skillid()));
                ASSERT_GT(action.targetlist_size(), 0);
                if (action.skillid() == rageSkill[action.tankid()]) seen.insert("rage skill");
                std::set<std::string> struck;
                for (const pb::BattleUnit& target : action.targetlist()) {
                    // A target must be on the field and may appear once per action; struck starts
                    // empty again with the next one.
                    ASSERT_TRUE(field.contains(target.id()) && struck.insert(target.id()).second);
                    ASSERT_NE(sides[target.id()], sides[action.tankid()]);
                    // The damage must be exactly the hit points lost. A ship at 600 struck for 100
                    // is reported at 500, and exchange stores 500 as the base for its next blow. A
                    // blow that sinks it from there must report 500, not more.
                    ASSERT_EQ(std::exchange(hp[target.id()], target.hp()), target.hp() + target.damage());
                    seen.insert(!target.hit() ? "miss" : target.cri() ? "critical" : "hit");
                    if (target.bufflist_size() > 0) seen.insert("buff");
                    // A sunk ship leaves the field, so a later action by it or against it fails
                    // the checks above.
                    if (target.hp() == 0) field.erase(target.id());
                }
                for (const pb::BattleUnit& unit : action.enemylist()) {
                    // The list may repeat ships already on the field; only an id newly inserted
                    // counts as a reserve moving up.
                    if (unit.id() != kNoId && field.insert(unit.id()).second) seen.insert("reserve");
                }
            }
        }
    }

    // Gathers across the calls within one test; GoogleTest builds a new fixture for the next test,
    // so it starts empty there.
    std::set<std::string> seen;
};

TEST_F(BattlesTest, FightsKeepWhatThePlaybackReliesOnAndHaveEveryKindOfEvent) {
    start(PlayerKind::Veteran);
    const pb::BattlePlayer own = playerSide();
    for (const OtherPlayer& other : cast()) {
        const pb::BattlePlayer enemy = sideOf(other);
        const Fight outcome = fight(own, enemy);
        expectPlayable(own, enemy, outcome.info);
        // A victory means that no defender is left afloat; a fight that ends with one still afloat
        // must count as lost.
        EXPECT_EQ(outcome.won, std::ranges::none_of(outcome.defender.tanklist(), isAfloat));
    }
    // The kinds may come from different fights. A std::set iterates in sorted order, so the
    // expected names have to be listed alphabetically.
    EXPECT_THAT(seen, ElementsAre("buff", "critical", "hit", "miss", "rage skill", "reserve"));
}

TEST_F(BattlesTest, EveryTypeCanBeAskedFor) {
    start(PlayerKind::Veteran);
    // The guild boss is fought only once it has been opened.
    request("DceGuildBossOpen", "index: 1");
    // A knockout seat and the world boss are fought only in their hours, as KnockoutTest shows.
    for (const int type : {6, 10, 13, 14, 15}) {
        SCOPED_TRACE(type);
        ask(type, 1);
        const auto& battle = last<pb::DseBattleStart>();
        expectPlayable(battle.atkplayer(), battle.defplayer(), last<pb::DseBattleInfo>().info());
    }
    // What the fight did to the boss is told with the next request.
    request("DceGuildBossStatus");
    ask(99, 1);
    // The status request above has already drawn out the boss's news, so the refusal must stand
    // alone, with no DseBattleInfo after it.
    EXPECT_THAT(receivedNames(), ElementsAre("DseBattleStart"));
    EXPECT_EQ(last<pb::DseBattleStart>().result(), kNoSuchTarget);
}

TEST_F(BattlesTest, ANewPlayerClearsTheFirstCampaignStageByStage) {
    start(PlayerKind::New);
    // The second stage is refused as long as the first has not been won.
    ask(BATTLE_TYPE_STAGE, 100102);
    EXPECT_EQ(last<pb::DseBattleStart>().result(), 4);

    const int oil = player().oil();
    ask(BATTLE_TYPE_STAGE, 100101);
    EXPECT_EQ(receivedNames().front(), "DseStageData");
    EXPECT_EQ(receivedNames().back(), "DseBattleInfo");
    EXPECT_EQ(last<pb::DseStageData>().stage().star(), 3);
    EXPECT_EQ(player().oil(), oil - 5);
    // The total equals this one award only because a new player starts without experience.
    EXPECT_EQ(player().exp(), last<pb::DseBattleStart>().exp());

    deploy(ships()[1].id(), 1);
    for (int stageId = 100102; stageId <= 100106; ++stageId) {
        for (int seed = 0; seed < 20; ++seed) {
            // Twenty wins in a row are required, so that a stage does not pass on one lucky fight.
            // The request after the loop then clears it, which opens the next stage.
            EXPECT_TRUE(fight(playerSide(), npcSide(StageDataTemplate::find(stageId)->pos)).won) << stageId;
        }
        ask(BATTLE_TYPE_STAGE, stageId);
    }
    EXPECT_EQ(last<pb::DseLastStageID>().laststageid(), 100106);
}

TEST_F(BattlesTest, TheVeteranWinsMostOfTheCampaign) {
    start(PlayerKind::Veteran);
    const pb::BattlePlayer own = playerSide();
    int fought = 0;
    int won = 0;
    for (const StageDataTemplate& row : StageDataTemplate::all()) {
        if (row.type != StageType::BigBoss) continue;
        ++fought;
        won += fight(own, npcSide(row.pos)).won;
    }
    // The product is taken before the integer division: of 10 fights the limit is 6, so 7 must be
    // won. With no fights at all, 0 > 0 fails.
    EXPECT_GT(won, fought * 2 / 3);
}

TEST_F(BattlesTest, AnOutgrownStagePutsUpAFightUntilItsThirdStarHasPaidItsDiamonds) {
    start(PlayerKind::Veteran);
    const int stageId = lastClearedStage();
    const pb::BattlePlayer own = playerSide();
    pb::BattlePlayer enemies = npcSide(StageDataTemplate::find(stageId)->pos);
    // Has to come before the fights, which all use the adjusted enemies; the veteran must still
    // earn three stars against them.
    stiffenAgainst(own, enemies);
    int actions = 0;
    for (int seed = 0; seed < 20; ++seed) {
        const Fight outcome = fight(own, enemies);
        EXPECT_EQ(outcome.star, 3);
        for (const pb::BattleRound& round : outcome.info.roundlist()) actions += round.actionlist_size();
    }
    // More than 160 actions over 20 fights, so above 8 a fight on average.
    EXPECT_GT(actions, 20 * 8);

    const int cash = player().cash();
    for (int run = 0; run < 2; ++run) {
        ask(BATTLE_TYPE_STAGE, stageId);
        // Both runs are compared with the same starting sum: the first pays 10 diamonds and the
        // second nothing more.
        EXPECT_EQ(player().cash(), cash + 10);
    }
}

TEST_F(BattlesTest, ASweepRunsUntilTheAttemptsOrTheOilEnd) {
    start(PlayerKind::Veteran);
    ask(BATTLE_TYPE_ADVSTAGE, 100001, 2);
    EXPECT_EQ(last<pb::DseBattleStartBySweep>().battlelist_size(), 3);
    EXPECT_GT(last<pb::DseBattleStartBySweep>().battlelist(2).exp(), 0);
    // The three fights above have used up the stage's attempts, so even a single sweep is refused.
    ask(BATTLE_TYPE_ADVSTAGE, 100001, 1);
    EXPECT_EQ(last<pb::DseBattleStartBySweep>().ret(), 6);
    ask(BATTLE_TYPE_STAGE, lastClearedStage(), 1);
    EXPECT_EQ(last<pb::DseBattleStartBySweep>().ret(), 9);

    // At 5 oil a run, 22 pays for four: three on the first stage and one on the second, with 2
    // left over. Being cut short still counts as done.
    player().set_oil(22);
    request("DceBattleStartBySweep", R"(battlelist { type: 1 targetID: "100101" sweep: 3 }
                                        battlelist { type: 1 targetID: "100102" sweep: 3 })");
    EXPECT_EQ(last<pb::DseBattleStartBySweep>().ret(), kDone);
    EXPECT_EQ(last<pb::DseBattleStartBySweep>().battlelist_size(), 4);
    request("DceStageList", "type: 1 campaignID: 1");
    // Three runs of the first sweep and four of the last make 7; the two refused requests add
    // nothing.
    EXPECT_EQ(last<pb::DseStageList>().sweeptimes(), 7);
    EXPECT_EQ(last<pb::DseStageList>().stage(1).todaycount(), 1);
}

TEST_F(BattlesTest, ASeveralTimesSweepEndsWithTheDaysAllowanceAndCountsEveryRun) {
    start(PlayerKind::Veteran);
    const int allowance = vipRow().saodangcishu;
    ASSERT_GT(allowance, 2);
    // Leaves exactly two runs of the day's allowance, so the sweep must stop after two, and the
    // next request must be refused without a fight.
    saved<save::Stages>().set_sweeps_today(allowance - 2);
    ask(BATTLE_TYPE_STAGE, 100101, 2);
    EXPECT_EQ(last<pb::DseBattleStartBySweep>().ret(), kDone);
    EXPECT_EQ(last<pb::DseBattleStartBySweep>().battlelist_size(), 2);
    request("DceStageList", "type: 1 campaignID: 1");
    EXPECT_EQ(last<pb::DseStageList>().sweeptimes(), allowance);
    ask(BATTLE_TYPE_STAGE, 100101, 2);
    EXPECT_EQ(last<pb::DseBattleStartBySweep>().ret(), 7);
    EXPECT_EQ(last<pb::DseBattleStartBySweep>().battlelist_size(), 0);
}

}  // namespace
}  // namespace zorvy::sandbox
