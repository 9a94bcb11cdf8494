/*
 * Drives the talent, science and exploit models through the server messages they receive. A test
 * sets the player's fields, pushes a reply written as protobuf text, then reads the figures or
 * red-dot notices derived from it, or the events posted. The models are singletons that outlive a
 * test, so the fixture calls init() on talents and exploits for each new test; the tests that need
 * TaskData or ScienceData initialise those themselves.
 */
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ResearchEvents.h"
#include "model/fleet/ExploitsData.h"
#include "model/fleet/ScienceData.h"
#include "model/fleet/TalentData.h"
#include "model/player/TaskData.h"
#include "protocol/exploits.pb.h"
#include "protocol/science.pb.h"
#include "protocol/talent.pb.h"
#include "protocol/task.pb.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

class TechCentreTest : public FleetTest {
protected:
    TechCentreTest() {
        talents.init();
        exploits.init();
        player.level = 35;
    }

    TalentData& talents = TalentData::get();
    ExploitsData& exploits = ExploitsData::get();
};

TEST_F(TechCentreTest, TalentBonusesAddUpByLevel) {
    // Talent ids count from one, so the first entry is talent 1. The two talents counted as fully
    // raised are those at 10 and 2147483647: a level beyond the top counts as the top.
    server.push<pb::DseTalentData>("talentlevel: [10, 0, 9, 5, 2147483647]");
    EXPECT_DOUBLE_EQ(talents.getTalentExpAdd(), 0.05);
    EXPECT_DOUBLE_EQ(talents.getEliteTalentExpAdd(), 0.05);
    EXPECT_EQ(talents.getTalentGoldAdd(), 0);
    EXPECT_EQ(talents.getCountOfTalentMaxLevel(), 2);
    EXPECT_EQ(TalentData::getTalentProByID(4, 5).tough, 5);

    const auto effect = [](int id, int level) {
        // at(0) throws on an empty list, so a talent without effects fails the test here.
        const TalentEffect only = TalentData::getTalentEffectByID(id, level).at(0);
        return only.text + " " + only.nextValue;
    };
    EXPECT_EQ(effect(3, 1), "国家宝藏：0.5% 1%");
    EXPECT_EQ(effect(6, 0), "穿甲防御：0 400");
    EXPECT_EQ(effect(12, 5), "穿甲防御：25% 25%");
}

TEST_F(TechCentreTest, LearningATalentNeedsItsLevelWaveAndCosts) {
    player.gold = 200000;
    EXPECT_FALSE(talents.checkTalentCanActive(3));
    TaskData::get().init();
    // Gold and the fixture's level 35 already suffice; talent 3 stays closed until this record
    // arrives.
    server.push<pb::DseAchievementData>("achievementlist { groupid: 16 param: 30 }");
    EXPECT_EQ(talents.checkTalentNodeNotice(), (std::vector{3, 7, 11}));

    // One gold short, talent 3 still counts as open; passing true makes the gold count as well.
    player.gold -= 1;
    EXPECT_TRUE(talents.checkTalentCanActive(3));
    EXPECT_FALSE(talents.checkTalentCanActive(3, true));
    player.level = 34;
    EXPECT_FALSE(talents.checkTalentCanActive(3));
}

TEST_F(TechCentreTest, RaisingATalentKeepsPaceWithItsPrerequisite) {
    player.gold = 100000000;
    talents.setTalentPoint(500);
    const auto canRaise = [this](int level, int prerequisite) {
        // Talent 3 is the prerequisite of talent 2 and has to stand above the level being raised:
        // 5 over 4 passes, 5 over 5 does not.
        talents.setTalentLevels({0, level, prerequisite});
        return talents.checkTalentCanLevelUp(2);
    };
    EXPECT_TRUE(canRaise(4, 5));
    EXPECT_TRUE(canRaise(5, 6));
    EXPECT_FALSE(canRaise(5, 5));
    EXPECT_FALSE(canRaise(6, 10)) << "600 points";
    EXPECT_FALSE(canRaise(0, 10) || canRaise(10, 10) || canRaise(-1, 10));
}

TEST_F(TechCentreTest, TabsThatAreNotOpenLightNoDot) {
    on<event::Notice_MainUI_Update>([this](const auto& notice) { heard.push_back(*notice.visible ? "lit" : "dark"); });
    record<event::Notice_TechView>("tab");
    player.gold = 300000;
    player.level = 34;
    server.push<pb::DseTalentData>("talentlevel: [0, 0, 1]");
    player.level = 100;
    // The levels are the same as in the first push, so the player's level alone turns the dot from
    // dark to lit.
    server.push<pb::DseTalentData>("talentlevel: [0, 0, 1]");
    EXPECT_EQ(heard, (Texts{"dark", "tab", "lit"}));
    EXPECT_FALSE(talents.showsHomeSceneNotice());
}

TEST_F(TechCentreTest, OnlyAGrantedTalentCountsForAchievements) {
    record<event::TalentLevelUp>("raised");
    server.push<pb::DseGetTalent>("res: 2");
    server.push<pb::DseGetTalent>("res: 0");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TechCentreTest, AnAffordableScienceLightsTheHomeScenesDot) {
    ScienceData::get().init();
    server.push<pb::DseScienceList>("levels: [14, 14, 0, 14, 14]");
    for (const auto& [level, gold, lit] : {std::tuple{13, 30, false}, {14, 30, true}, {14, 29, false}}) {
        player.level = level;
        player.gold = gold;
        // The fields above are written directly, so this event is what prompts the model to look
        // at them again.
        postEvent(event::UserDataUpdate{});
        EXPECT_EQ(talents.showsHomeSceneNotice(), lit) << level << " " << gold;
    }
}

TEST_F(TechCentreTest, EachStepOfTheTrackIsPaidWithItsOwnStars) {
    player.gold = 16000;
    // Stars of the wrong kind do not make up for missing ones: at medal 0, 99 senior stars cannot
    // replace the fifth junior star, and at medal 15, 99 junior stars cannot replace the senior
    // ones.
    const std::pair<const char*, bool> cases[] = {
        {"juniorstar: 5", true},
        {"juniorstar: 4 seniorstar: 99", false},
        {"medal: 15 juniorstar: 99", false},
        {"medal: 15 seniorstar: 5", true},
        {"medal: 16 juniorstar: 5", false},
        {"medal: 608 juniorstar: 99 seniorstar: 99", false},
    };
    for (const auto& [state, affordable] : cases) {
        server.push<pb::DseExploitsData>(state);
        EXPECT_EQ(talents.getNoticesFlag().contains(TechTab::ArmyCredit), affordable) << state;
    }
}

}  // namespace
}  // namespace zorvy
