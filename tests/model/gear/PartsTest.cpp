/*
 * Checks the parts store together with the PartsAttribute functions that price, compare, list and
 * fit parts. Parts and the battle line arrive as server pushes, and requests leave a note in the
 * store that the next matching update or reply uses up. Since the toasts report differences
 * between the state at the request and the state at the reply, the tests push the changed ship or
 * part in between.
 */
#include "core/events/FleetEvents.h"
#include "model/gear/PartsAttribute.h"
#include "model/gear/PartsData.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

using namespace PartsAttribute;

class PartsTest : public FleetTest {
protected:
    PartsTest() {
        parts.init();
        own("t1", 40100, 1, "attack: 1000");
    }

    // An update for an id not yet held adds the part, so this serves both to create and to change
    // one. The result refers to the store's record; a test that needs it after further pushes
    // takes a copy.
    const pb::PartsData& put(const std::string& sid, int partsid, int level = 1, int remould = 0) {
        server.push<pb::DseUpdateParts>(fmt::format(
            "parts {{ id: '{}' partsid: {} upgradelevel: {} remouldlevel: {} }}", sid, partsid, level, remould));
        return *parts.getPartByID(sid);
    }

    void fit(const std::string& weapon, const std::string& radar = "0") {
        server.push<pb::DseBattleTankList>(
            fmt::format("battletanklist {{ tankid: 't1' partslist: ['{}', '{}', '0', '0'] }}", weapon, radar));
    }

    static Texts idsOf(const PartList& list) {
        Texts sids;
        for (const pb::PartsData* part : list) sids.push_back(part->id());
        return sids;
    }

    PartsData& parts = PartsData::get();
};

TEST_F(PartsTest, TheListHoldsExactlyWhatIsOwned) {
    record<event::PartsUpdate>("update");
    server.push<pb::DsePartsList>("parts { list { id: 'p1' partsid: 1201 } list { id: 'p2' partsid: 1202 } }");
    server.push<pb::DseAddParts>("parts { id: 'p3' partsid: 1203 }");
    // An empty push raises no event, so the three updates counted are the list, the addition and
    // the deletion.
    server.push<pb::DseAddParts>();
    server.push<pb::DseUpdateParts>();
    // The result is dropped on purpose: having built the list once, the deletion that follows must
    // not leave p1 in it.
    getPartListForShow();
    server.push<pb::DseDelParts>("delpartslist: ['p1', 'p9']");
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(parts.getPartByID("p3")->partsid(), 1203);
    EXPECT_EQ(idsOf(getPartListForShow()), (Texts{"p2", "p3"}));

    parts.reqComposeParts(1203);
    EXPECT_EQ(server.lastSent<pb::DceComposeParts>().id(), 1203) << "a compose names the part, not its pieces";
}

TEST_F(PartsTest, OnlyALuckySingleUpgradeIsCelebrated) {
    put("p1", 1201, 40);
    put("p2", 1202, 90);
    parts.ReqUpgrade("p1");
    EXPECT_FALSE(server.lastSent<pb::DceUpgradeParts>().has_all());
    // An update of another part neither counts as the result nor uses up the request. p1 then goes
    // from 40 to 43 and is celebrated with +3; the later step to 44 answers no request.
    put("p2", 1202, 90);
    put("p1", 1201, 43);
    put("p1", 1201, 44);
    EXPECT_EQ(prompts.takeToasts(), (Texts{"暴击！等级+3"}));

    // A request for all levels is expected to jump, so going from 44 to 60 brings just the plain
    // success message.
    parts.ReqUpgrade("p1", true);
    put("p1", 1201, 60);
    server.push<pb::DseUpgradeParts>("res: 0 all: true");
    EXPECT_EQ(prompts.takeToasts(), (Texts{"升级成功"}));
}

TEST_F(PartsTest, RefusalsShowTheirTextOrCode) {
    record<event::PartsEquip>("equip");
    server.push<pb::DseEquipParts>("res: 3");
    server.push<pb::DseEquipParts>("res: 6");
    server.push<pb::DseUnEquipParts>("res: 3");
    server.push<pb::DseRemouldParts>("res: 7");
    server.push<pb::DseAdvancePart>("res: 2");
    server.push<pb::DseUpgradeParts>("res: 4");
    // A code without a text of its own still shows its number, either alone or after a general
    // text, as 6 does for equipping.
    EXPECT_EQ(prompts.toasts, (Texts{"不可装备", "装备失败6", "3", "7", "未满足条件"}));
    EXPECT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_TRUE(heard.empty());
}

// Only a code above 0 refuses: one below 0 is as done as 0.
TEST_F(PartsTest, ACodeOfZeroOrBelowIsDone) {
    record<event::PartsEquip>("equip");
    for (const int res : {0, -1, INT_MIN}) {
        const std::string code = fmt::format("res: {}", res);
        server.push<pb::DseEquipParts>(code);
        server.push<pb::DseUnEquipParts>(code);
        server.push<pb::DseRemouldParts>(code);
        server.push<pb::DseUpgradeParts>(code);
        EXPECT_EQ(prompts.takeToasts(), (Texts{"改造成功", "升级成功"})) << code;
        // Equipping and unequipping answer with an event, remoulding and upgrading with a toast.
        // exchange() empties heard, so each code is judged by itself.
        EXPECT_EQ(std::exchange(heard, {}), (Texts{"equip", "equip"})) << code;
    }
}

TEST_F(PartsTest, FittingTellsWhatItChangedAndHeedsOnlyItsOwnReply) {
    put("p1", 1201);
    fit("0");
    record<event::PartsEquip>("equip");
    EXPECT_FALSE(parts.quickEquip());

    parts.quickEquip(0);
    // The refusal closes the request, so the success pushed next belongs to nobody and shows no
    // toast.
    server.push<pb::DseAutoEquipBattleTank>("pos: 0 res: 1");
    server.push<pb::DseAutoEquipBattleTank>("pos: 0 res: 0");
    EXPECT_TRUE(prompts.toasts.empty());

    parts.quickEquip(0);
    // A success that left the ship unchanged is reported as having found no part to replace.
    server.push<pb::DseAutoEquipBattleTank>("pos: 0 res: 0");
    parts.quickEquip(0);
    fit("p1");
    // The toast is the difference in the ship's attack, 1106 - 1000, and taking the part off gives
    // the same amount with a minus.
    own("t1", 40100, 1, "attack: 1106");
    server.push<pb::DseAutoEquipBattleTank>("pos: 0 res: 0");
    parts.ReqUnEquipParts("p1", 0);
    own("t1", 40100, 1, "attack: 1000");
    server.push<pb::DseUnEquipParts>("res: 0 partsid: 'p1'");
    EXPECT_EQ(prompts.toasts, (Texts{"没有可替换配件", "穿甲攻击 +106", "穿甲攻击 -106"}));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PartsTest, FiguresCostsAndRefunds) {
    // Copied, because put() is called again while this record is still in use.
    const pb::PartsData part = put("p1", 1201, 11, 3);
    const PartInfo info = *getPartInfo(part);
    EXPECT_EQ(info.upgradeValue, 159);
    EXPECT_EQ(info.upgradeValueNv, 164);
    EXPECT_EQ(info.remouldValue, 2.2);
    EXPECT_EQ(getPartRemouldCost(part), 480);
    EXPECT_EQ(getPartsCostResByID("p1").technology, 456);
    EXPECT_EQ(getPartUpgradeCost(put("p2", 1201)), 24);

    const pb::PartsData best = put("p3", 3601, 600, 10);
    // At the top there is no next cost, which is kept apart from a cost of 0 by an empty result,
    // while the next value below is a plain 0.
    EXPECT_FALSE(getPartUpgradeCost(best) || getPartRemouldCost(best));
    EXPECT_EQ(getPartInfo(best)->upgradeValueNv, 0);
    put("p4", 3601, 201);
    // The gold refund does not grow between levels 201 and 600, so an excessive level cannot raise
    // it.
    EXPECT_EQ(getPartsCostResByID("p3").gold, getPartsCostResByID("p4").gold);
    // The result doubles as a test and a value: the id of the part one grade below, or nothing for
    // 3501.
    EXPECT_EQ(isRedParts(3601), 3501);
    EXPECT_FALSE(isRedParts(3501));

    player.level = 10;
    player.gold = 1000000;
    // With ample gold the player's level is the limit: at level 10 a part may rise from 29 but not
    // from 30.
    EXPECT_TRUE(checkPartUpgradeCost(put("p5", 1201, 29)));
    EXPECT_FALSE(checkPartUpgradeCost(put("p5", 1201, 30)));

    EXPECT_FALSE(getPartInfo(put("p6", 7, INT_MAX, INT_MAX)));
    // Extremes at both ends, a level of INT_MAX and a remould of INT_MIN, have to give 0 and not
    // an overflowed figure.
    EXPECT_EQ(getPartAttr(put("p7", 1201, INT_MAX, INT_MIN)).upgradeValue, 0);
    EXPECT_FALSE(CheckShowPartLevel("p6"));
}

TEST_F(PartsTest, TheBestFreePartThatFitsReplacesAWorseOne) {
    put("p1", 1301, 5);
    put("p2", 1303, 5);
    put("p3", 1502);
    put("p4", 1303, 5);
    fit("p1", "p2");
    EXPECT_EQ(idsOf(getPartListForShow(true)), (Texts{"p1", "p2", "p3", "p4"}));
    EXPECT_EQ(idsOf(getPartListForShow(false, {.showEquipped = false})), (Texts{"p3", "p4"}));
    // p4 has the same level as the worn parts, and a tie is no reason to swap. One level more,
    // below, makes it better than p1.
    EXPECT_EQ(quickEquipByClient(0), 0);
    EXPECT_FALSE(checkPartBetter("t1", "p1"));

    put("p4", 1303, 6);
    put("p5", 2301);
    EXPECT_TRUE(checkPartBetter("t1", "p1"));
    EXPECT_EQ(quickEquipByClient(0), 1);
    EXPECT_EQ(server.lastSent<pb::DceEquipParts>().partsid(), "p4");
}

TEST_F(PartsTest, TheCursorWrapsWithinItsListAsThatGrows) {
    EXPECT_EQ(parts.cursor.getPartItr(), nullptr);
    for (const char* sid : {"p1", "p2", "p3"}) put(sid, 1201);
    fit("p3", "p1");
    // Positions count from one. On the ship the order is p3, p1, so p1 is second and the next step
    // wraps round to p3.
    EXPECT_EQ(parts.cursor.setPartItrWithFrom(PartListSource::Ship, "p1"), 2);
    EXPECT_EQ(parts.cursor.getPartItr()->id(), "p3");

    parts.cursor.setPartItrWithFrom(PartListSource::AllParts, "p1");
    // Added after the cursor was set, p4 is still reached by stepping back from p1, so the cursor
    // follows the current list and not a copy from the start.
    put("p4", 1201);
    EXPECT_EQ(parts.cursor.getPartItr(-1)->id(), "p4");
}

}  // namespace
}  // namespace zorvy
