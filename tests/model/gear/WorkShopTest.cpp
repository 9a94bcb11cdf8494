/*
 * Checks the workshop models by pushing server replies written as protobuf text and then reading
 * what the models hold, which toasts appeared and which notices are set. The fixture's pushState
 * supplies a known state of workshop 2, and the later replies in a test change that state, so the
 * order of the pushes is part of each case. Result codes follow one rule throughout: a code above
 * 0 refuses, while 0 and negative codes succeed.
 */
#include "model/fleet/TalentData.h"
#include "model/gear/WorkShopData.h"
#include "model/gear/WorkShopManager.h"
#include "model/player/BagData.h"
#include "routes/GearRoutes.h"
#include "routes/Router.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

class WorkShopTest : public FleetTest {
protected:
    WorkShopTest() { workshops.init(); }

    /// Workshop 2, in use, with its first `slots` sub-workshops at one level.
    void pushState(int headquarters, int subLevel, int slots = kSubWorkshopSlots) {
        // With slots at 0 this stays empty, so the message lists workshop 2 without sub-workshops.
        // Slot 3 adds id 203 holding ship t3, which lets a test tell from a ship's name where it
        // started.
        std::string subs;
        for (int slot = 1; slot <= slots; ++slot) {
            subs += fmt::format("subworkshoplist {{ id: {} level: {} type: 1 tankid: 't{}' }}",
                                subWorkshopIdOf(2, slot), subLevel, slot);
        }
        server.push<pb::DseWorkShopData>(
            fmt::format("workshopid: 2 workshoplist {{ workshopid: 2 commanderlevel: {} {} }}", headquarters, subs));
    }

    std::string tankIn(int subWorkshopId) const { return workshops.getSubWorkShopDataByID(2, subWorkshopId).tankid(); }

    WorkShopData& workshops = WorkShopData::get();
    WorkShopManager& manager = WorkShopManager::get();
};

TEST_F(WorkShopTest, TheStateOpensAndSelectsAndHasDefaultsForWhatItLacks) {
    pushState(1, 1, 0);
    EXPECT_TRUE(workshops.getIsOpen() && workshops.getIsWork(2));
    // Workshop 3 was not in the message, so its type 10 comes from the defaults, as does the level
    // 1 of 205. An id that fits no workshop, such as 9 with -5, gives a blank entry of type 0
    // instead of failing.
    EXPECT_EQ(workshops.getSubWorkShopDataByID(3, 301).type(), 10);
    EXPECT_EQ(workshops.getSubWorkShopDataByID(2, 205).level(), 1);
    EXPECT_EQ(workshops.getSubWorkShopDataByID(9, -5).type(), 0);

    // A later state replaces the earlier one: workshop 2 now comes without a level and no longer
    // counts as open, yet it stays selected.
    server.push<pb::DseWorkShopData>("workshopid: 0 workshoplist { workshopid: 2 }");
    EXPECT_FALSE(workshops.getIsOpen(2));
    EXPECT_EQ(workshops._curSelectWorkShopID, 2);
}

TEST_F(WorkShopTest, OnlyACodeAbove0RefusesAndOnlyKnownRefusalsAreToasted) {
    struct Reply {
        std::function<void(int)> push;
        const char* success;
        int refusals;
        const char* lastRefusal;
    };
    // The type_identity argument only carries the message type into the lambda. The requires test
    // sets workshop 3 on those messages that have such a field, so one helper serves all five
    // replies.
    const auto reply = [this]<class Message>(std::type_identity<Message>) {
        return [this](int res) {
            Message message;
            message.set_res(res);
            if constexpr (requires { message.set_workshopid(3); }) message.set_workshopid(3);
            server.push(message);
        };
    };
    const std::vector<Reply> replies = {
        {reply(std::type_identity<pb::DseOpenWorkShop>{}), "开启成功", 4, "玩家等级不足"},
        {reply(std::type_identity<pb::DseUpgradeSubWorkShop>{}), "升级成功", 5, "已达等级上限"},
        {reply(std::type_identity<pb::DseSetWorkShop>{}), "切换成功", 2, "车间未开启"},
        {reply(std::type_identity<pb::DseResetWorkShop>{}), "重置成功", 2, "钻石不足"},
        {reply(std::type_identity<pb::DseUpgradeWorkShopCenter>{}), "升级成功", 5, "已到最高等级"}};
    // This round sends refusals only, before any success, so the two checks after it prove that a
    // refused reply neither opens workshop 3 nor puts it in use.
    for (const Reply& each : replies) {
        each.push(1);
        EXPECT_EQ(prompts.takeToasts(), Texts{"非法ID"}) << each.success;
    }
    EXPECT_FALSE(workshops.getIsOpen(3));
    EXPECT_NE(workshops._curUseWorkShopID, 3);

    for (const Reply& each : replies) {
        for (const int res : {0, -1, INT_MIN}) {
            each.push(res);
            EXPECT_EQ(prompts.takeToasts(), Texts{each.success}) << each.success << " " << res;
        }
        each.push(1);
        EXPECT_EQ(prompts.takeToasts(), Texts{"非法ID"}) << each.success;
        // The refusals count is also the highest code with a text. For opening it is 4, so 4 shows
        // the level toast and 5 shows nothing.
        each.push(each.refusals);
        EXPECT_EQ(prompts.takeToasts(), Texts{each.lastRefusal}) << each.success;
        each.push(each.refusals + 1);
        EXPECT_EQ(prompts.takeToasts(), Texts{}) << each.success;
    }
    EXPECT_TRUE(workshops.getIsOpen(3));
    EXPECT_EQ(workshops._curUseWorkShopID, 3);
}

TEST_F(WorkShopTest, AShipFromAnotherSubWorkshopSwapsPlaces) {
    pushState(1, 1, 5);
    // The slots start as t1 to t5. Ship t5 goes to 203 and t3 takes its place in 205; t9 comes
    // from no slot, so t1 simply leaves 201. Code 3 changes nothing, then -1 moves t4 to 202 and
    // t2 to 204.
    server.push<pb::DseSetSubWorkShop>("subworkshopid: 203 tankid: 't5'");
    server.push<pb::DseSetSubWorkShop>("subworkshopid: 201 tankid: 't9' res: 0");
    server.push<pb::DseSetSubWorkShop>("subworkshopid: 202 tankid: 't4' res: 3");
    server.push<pb::DseSetSubWorkShop>("subworkshopid: 202 tankid: 't4' res: -1");
    server.push<pb::DseSetSubWorkShop>("subworkshopid: 309 tankid: 't4'");
    server.push<pb::DseSetSubWorkShop>("subworkshopid: 211 tankid: 't4'");
    EXPECT_EQ((Texts{tankIn(201), tankIn(202), tankIn(203), tankIn(204), tankIn(205)}),
              (Texts{"t9", "t4", "t5", "t2", "t3"}))
        << "a refusal above 0 and a sub-workshop of no slot of the selected workshop take nothing";

    // The list left out the last five, which stand at their first level with no ship.
    server.push<pb::DseSetSubWorkShop>("subworkshopid: 209 tankid: 't4'");
    EXPECT_EQ((Texts{tankIn(202), tankIn(209)}), (Texts{"", "t4"}));
    EXPECT_EQ(workshops.getSubWorkShopDataByID(2, 209).level(), 1);
    // Both 209 and 210 were absent from the pushed list, so this covers a swap between two
    // sub-workshops that exist by default only.
    server.push<pb::DseSetSubWorkShop>("subworkshopid: 210 tankid: 't4'");
    EXPECT_EQ((Texts{tankIn(209), tankIn(210)}), (Texts{"", "t4"}));
}

TEST_F(WorkShopTest, TheHeadquartersNeedsEverySubWorkshopAndItsCost) {
    BagData::get().init();
    server.push<pb::DsePropList>("proplist { id: 1157 count: 370 }");
    player.level = WorkShopManager::OPEN_LIMIT_LEVEL;
    // This is exactly enough gold: the upgrade is offered with it, and one less makes
    // canUpgradeCommond false.
    player.gold = 2260000;
    // Nine sub-workshops at level 5 leave the tenth at its default level 1, which is enough to
    // hold the notice back.
    pushState(1, 5, 9);
    EXPECT_FALSE(TalentData::get().getNoticesFlag().contains(TechTab::Workshop));
    pushState(1, 5);
    EXPECT_EQ(workshops.getIsHaveUpgradeCommonID(), std::set{2});
    EXPECT_TRUE(TalentData::get().getNoticesFlag().contains(TechTab::Workshop));
    --player.gold;
    EXPECT_FALSE(manager.canUpgradeCommond(2));
    pushState(7, 30);
    EXPECT_FALSE(manager.canUpgradeCommond(2));
}

TEST_F(WorkShopTest, TheResultOfAnAutomaticUpgradeSeesTheEarlierState) {
    std::vector<int> earlierLevels;
    // The handler reads the cache while the result page opens, so the cache must outlive that
    // opening and be dropped only afterwards.
    Router::get().add<route::WorkShopAutoUpgarde>(
        [&] { earlierLevels.push_back(workshops._workShopDataCache->at(2).commanderlevel); });
    pushState(1, 5);
    // A refused result opens no page and still clears the running flag, so the next request can
    // start.
    manager.reqAutoUpgrade(2);
    server.push<pb::DseWorkShopAutoUpgrade>("res: 1");
    EXPECT_FALSE(manager._isAutoUpagre);

    manager.reqAutoUpgrade(2);
    // The new state arrives before the result. The page must therefore see level 1 here and level
    // 2 in the next round, not the levels 2 and 3 just pushed.
    pushState(2, 8);
    server.push<pb::DseWorkShopAutoUpgrade>("res: 0");
    manager.reqAutoUpgrade(2);
    pushState(3, 8);
    server.push<pb::DseWorkShopAutoUpgrade>("res: -2");
    EXPECT_EQ(earlierLevels, (std::vector{1, 2})) << "only a code above 0 refuses to show the result";
    EXPECT_FALSE(workshops._workShopDataCache);
}

TEST_F(WorkShopTest, AchievementsRememberTheListBefore) {
    // The first list has no predecessor, so nothing is cached. The second list moves {1} into the
    // cache while 2 is already found in the current one.
    server.push<pb::DseWorkShopAchievement>("achievementlist: 1");
    EXPECT_FALSE(workshops.getCacheAchievementData());
    server.push<pb::DseWorkShopAchievement>("achievementlist: [1, 2]");
    EXPECT_EQ(workshops.getCacheAchievementData(), std::set{1});
    EXPECT_TRUE(workshops.getAchievementDataByID(2));
}

}  // namespace
}  // namespace zorvy
