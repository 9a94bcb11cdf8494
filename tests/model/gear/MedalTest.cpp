/*
 * Checks the medal store from the server's lists to the bonuses, filtered tabs, selections and
 * messages made from them. Many operations run in two halves: a send function notes what was asked
 * for and how the ship stood, and the matching reply is judged against that note. The tests
 * therefore keep to the order of request, changed fleet data and reply, and also push replies that
 * nobody asked for.
 */
#include "core/Lang.h"
#include "core/events/MedalEvents.h"
#include "model/gear/MedalData.h"
#include "model/player/TaskData.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

class MedalTest : public FleetTest {
protected:
    MedalTest() {
        medals.init();
        own("t1", 40100, 1, "attack: 1000");
        // m5 has a medalid without a table row and an extreme level, so the tests also run with a
        // record that cannot be looked up.
        server.push<pb::DseMedalList>(R"(medal {
            list { id: 'm1' medalid: 30101 level: 2 point: 1000 } list { id: 'm2' medalid: 10906 level: 1 point: 400 }
            list { id: 'm3' medalid: 50601 level: 2 lock: true } list { id: 'm4' medalid: 50601 level: 3 }
            list { id: 'm5' medalid: 7 level: 2147483647 } })");
    }

    void wear(const std::string& first, const std::string& second = "0") {
        server.push<pb::DseBattleTankList>(
            fmt::format("battletanklist {{ tankid: 't1' medallist: ['{}', '{}'] }}", first, second));
    }

    Texts shown(MedalTab tab, const MedalFilter& filter) const {
        Texts sids;
        for (const pb::MedalData* medal : medals.GetListByType(tab, filter)) sids.push_back(medal->id());
        return sids;
    }

    MedalData& medals = MedalData::get();
};

TEST_F(MedalTest, ExperienceAndBonuses) {
    // The points of m1 are a total from which the earlier level is taken off: 1000 leaves 640. m2
    // is still at level 1 and keeps its full 400.
    EXPECT_EQ(MedalRules::getCurExp(*medals.GetDataByID("m1")), 640);
    EXPECT_EQ(MedalRules::getCurExp(*medals.GetDataByID("m2")), 400);
    EXPECT_EQ(MedalRules::GetNodeInfo(*medals.GetDataByID("m2"))->buffValue, "400");
    EXPECT_FALSE(MedalRules::GetNodeInfo(*medals.GetDataByID("m5")));
    EXPECT_EQ(MedalRules::getBuffValueString(50601, 3), "7.5%");
    EXPECT_EQ(MedalRules::getBuffValueString(50201, 3), "120");
    EXPECT_EQ(MedalRules::getRemouldValueString(50101, 0), "0%");
    wear("m1", "m4");
    // The map goes from attribute to summed bonus. The 7.5 is the same figure that
    // getBuffValueString gives as text for m4, medal 50601 at level 3.
    EXPECT_EQ(medals.GetBuffDataByTankID("t1"), (std::map<int, double>{{1, 100}, {21, 7.5}}));
    EXPECT_EQ(medals._unlockData.at(2), 45);

    for (const auto& row : MedalDataTemplate::all()) {
        for (const int attribute : {row.buff, row.remouldType}) {
            // Attribute 0 means that the row has no such bonus, so it needs no name.
            EXPECT_TRUE(attribute == 0 || !MedalRules::getBuffName(attribute).empty());
        }
    }
}

TEST_F(MedalTest, TabsAndFiltersKeepTheNewestFirst) {
    wear("m1", "m2");
    // An update changes held medals and does not add new ones: m9 appears in none of the lists
    // below.
    server.push<pb::DseUpdateMedal>("medal { id: 'm9' medalid: 50101 }");
    server.push<pb::DseUpdateMedal>("medal { id: 'm1' medalid: 30101 level: 3 }");
    EXPECT_EQ(shown(MedalTab::All, {}), (Texts{"m5", "m4", "m3", "m2"}));
    EXPECT_EQ(shown(MedalTab::Equipped, {.showEquipped = true}), (Texts{"m1"}));
    // The Equipped tab still obeys the filter, whose showEquipped is off by default, so it comes
    // out empty.
    EXPECT_EQ(shown(MedalTab::Equipped, {}), Texts{});
    EXPECT_EQ(shown(MedalTab::Other, {.hiddenQualities = {1}, .excludeLocked = true}), (Texts{"m4"}));
}

TEST_F(MedalTest, ASelectionCountsEachMedalOnceAndEndsWithASuccessfulUpgrade) {
    const auto upgrade = MedalData::SelectList::Upgrade;
    // Taking out a medal that was not selected changes nothing, and adding m2 twice counts it
    // once.
    medals.setSelectListDataByID(upgrade, "m1", false);
    medals.setSelectListDataByID(upgrade, "m2", true);
    medals.setSelectListDataByID(upgrade, "m2", true);
    // Neither a positive nor a negative refusal ends the selection, so the player can try again
    // with the same medals.
    server.push<pb::DseMedalEat>("res: 7");
    server.push<pb::DseMedalEat>("res: -1");
    EXPECT_EQ(medals.getListLen(upgrade), 1);
    server.push<pb::DseMedalEat>("res: 0");
    EXPECT_EQ(medals.getListLen(upgrade), 0);
}

TEST_F(MedalTest, EveryCodeButZeroIsARefusal) {
    record<event::MedalEat>("eat");
    record<event::MedalEquip_AcceptMSG>("equip");
    record<event::Medal_UnEquip>("unequip");
    record<event::Medal_Reform_Update>("remould");
    struct Case {
        int res;
        Texts toasts;
    };
    const Case cases[] = {
        // Below 0 a code refuses with no word: the texts and numbers are those of codes above 0.
        {-1, {}},
        {1,
         {"非法勋章", getLang("不存在坦克"), "勋章卸下失败", "Dse_DecomposeMedal1", "Dse_ReductionMedal1",
          "Dse_RemouldMedal1", "锁定失败"}},
        {8, {"勋章卸下失败", "Dse_DecomposeMedal8", "Dse_ReductionMedal8", "Dse_RemouldMedal8", "8"}},
    };
    for (const Case& refusal : cases) {
        const std::string code = fmt::format("res: {}", refusal.res);
        server.push<pb::DseMedalEat>(code);
        server.push<pb::DseEquipMedal>(code + " medalid: 'm4'");
        server.push<pb::DseUnEquipMedal>(code);
        server.push<pb::DseDecomposeMedal>(code);
        server.push<pb::DseReductionMedal>(code);
        server.push<pb::DseRemouldMedal>(code);
        server.push<pb::DseLockMedal>(code + " type: 1");
        server.push<pb::DseExpMedalExchange>(code);
        // takeToasts() also empties the list, so the next code starts without the toasts of this
        // one.
        EXPECT_EQ(prompts.takeToasts(), refusal.toasts) << code;
    }
    EXPECT_EQ(heard, Texts{});

    server.push<pb::DseLockMedal>("res: 0 type: 1");
    server.push<pb::DseExpMedalExchange>("res: 0");
    EXPECT_EQ(prompts.takeToasts(), (Texts{"勋章已解锁", "合成经验勋章成功"}));

    // A lock reply that does not name its kind is about the one asked for.
    for (const bool lock : {false, true}) {
        MedalData::get().reqLockMedal("m1", lock);
        // The number sent is the reverse of the flag: 0 locks and 1 unlocks. A reply with no type
        // must not be read as type 0, or an unlocking would be announced as a locking.
        EXPECT_EQ(server.lastSent<pb::DceLockMedal>().type(), lock ? 0 : 1);
        server.push<pb::DseLockMedal>("res: 0");
    }
    EXPECT_EQ(prompts.takeToasts(), (Texts{"勋章已解锁", "勋章已被锁定"}));
}

TEST_F(MedalTest, ExplorationsAnnounceTheirFindsOrTheirFailure) {
    record<event::Medal_Explore_One>("one");
    record<event::MedalExplor>("many");
    for (const char* reply : {"res: 0 type: 1", "res: 0 type: 4 medallist: 20101", "res: 0 type: 7", "res: 0 type: 99",
                              "res: -4 type: 2", "res: -7", "res: 2", "res: 6"}) {
        server.push<pb::DseMedal>(reply);
    }
    // Types 7 and 99 succeed but raise neither event, since they match no known exploration.
    EXPECT_EQ(heard, (Texts{"one", "many"}));
    EXPECT_EQ(prompts.toasts, (Texts{"勋章数量已达上限", "勋章探索返回-7"}));
    EXPECT_EQ(prompts.dialogs.size(), 1u);
}

TEST_F(MedalTest, OnlyASuccessfulExplorationCountsForTheDailyMission) {
    player.level = MedalManager::OPEN_MEDAL_LEVEL;
    TaskData::get().init();
    server.push<pb::DseDailyMissionData>("dailymissionlist { id: 12 }");
    medals.sendExplor(MedalExploration::GoldOnce);
    // The failed reply leaves the mission at 0, and the successful one after it counts once.
    server.push<pb::DseMedal>("res: -2 type: 1");
    EXPECT_EQ(TaskData::get().getMissionState(12).times, 0);
    server.push<pb::DseMedal>("res: 0 type: 1");
    EXPECT_EQ(TaskData::get().getMissionState(12).times, 1);

    // A reply that does not name its exploration is about the one sent.
    record<event::Medal_Explore_One>("one");
    record<event::MedalExplor>("many");
    medals.sendExplor(MedalExploration::GoldTen);
    ASSERT_EQ(server.lastSent<pb::DceMedal>().type(), static_cast<int>(MedalExploration::GoldTen));
    // Just one medal is listed, yet the event for many follows: the kind comes from the request
    // sent, not from the number of finds.
    server.push<pb::DseMedal>("res: 0 medallist: 20101");
    EXPECT_EQ(heard, Texts{"many"});
}

TEST_F(MedalTest, AStoreFullOfExperienceMedalsOffersToCombineThem) {
    // Fills the store to its limit with experience medals alone, the state in which an exploration
    // offers to combine them in place of a plain refusal.
    pb::DseMedalList list;
    for (int index = 0; index < MedalManager::MEDAL_NUMBER_MAX; ++index) {
        pb::MedalData& medal = *list.mutable_medal()->add_list();
        medal.set_id(fmt::format("m{}", index));
        medal.set_medalid(10901);
        medal.set_point(20);
    }
    server.push(list);
    // Clears what was sent so far, so that the names compared at the end start with the answer to
    // the dialog.
    server.clearSent();
    medals.sendExplor(MedalExploration::GoldOnce);
    EXPECT_NE(prompts.dialogText().find("4000"), std::string::npos);
    prompts.pressRight();

    // A single medal of another kind is enough to end the offer. One of the next two explorations
    // still goes out, and the last toast reports the full store.
    list.mutable_medal()->mutable_list(0)->set_medalid(20101);
    server.push(list);
    medals.sendExplor(MedalExploration::DiamondOnce);
    medals.sendExplor(MedalExploration::GoldOnce);
    EXPECT_EQ(server.sentNames(), (Texts{"DceExpMedalExchange", "DceMedal"}));
    EXPECT_EQ(prompts.lastToast(), "勋章数量已达上限");
}

TEST_F(MedalTest, FittingTellsWhatItChangedAndHeedsOnlyItsOwnReply) {
    // Without a medal or a place there is nothing to ask for.
    medals.sendEquip("", 0, 0);
    medals.sendEquip("m4", -1, 0);
    medals.onReqUnEquip("", 0);
    EXPECT_TRUE(server.sent<pb::DceEquipMedal>().empty());
    EXPECT_TRUE(server.sent<pb::DceUnEquipMedal>().empty());

    wear("m3");
    medals.sendEquip("m4", 0, 0);
    // The fleet data arrives before the reply, and the reply then compares it with the state noted
    // by sendEquip. m3 at level 2 gives 5% and m4 at level 3 gives 7.5%, hence +2.5%.
    wear("m4");
    server.push<pb::DseEquipMedal>("res: 0 medalid: 'm4'");
    EXPECT_EQ(prompts.takeToasts(), (Texts{"暴击伤害 +2.5%"}));

    medals.sendAutoEquip(0);
    // The refusal ends the wait, so the success after it and the unequip reply that was never
    // asked for have nothing to compare and stay silent.
    server.push<pb::DseAutoEquipBattleTank>("pos: 0 res: 1");
    server.push<pb::DseAutoEquipBattleTank>("pos: 0 res: 0");
    server.push<pb::DseAutoUnEquipBattleTank>("pos: 0 res: 0");
    EXPECT_TRUE(prompts.toasts.empty());

    medals.sendAutoEquip(0);
    // m4 stays on, so its bonus is not announced again; the toast comes from the ship's attack
    // going from 1000 to 1100.
    wear("m4", "m1");
    own("t1", 40100, 1, "attack: 1100");
    server.push<pb::DseAutoEquipBattleTank>("pos: 0 res: 0");
    medals.sendAutoUnEquip(0);
    wear("0");
    own("t1", 40100, 1, "attack: 1000");
    server.push<pb::DseAutoUnEquipBattleTank>("pos: 0 res: 0");
    EXPECT_EQ(prompts.toasts, (Texts{"穿甲攻击 +100", "暴击伤害 -7.5%", "穿甲攻击 -100"}));
}

}  // namespace
}  // namespace zorvy
