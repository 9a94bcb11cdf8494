/*
 * Checks how the commander store follows the server's lists and what CaptainRules computes from
 * it. Protobuf text pushed through the server object changes CaptainData; the rule functions then
 * find a held record by commander id or record id and combine it with the static table rows. The
 * selection, the queued announcements, the kept compose costs and the open detail type are state
 * inside the singleton, so the order of calls within a test matters.
 */
#include "core/events/CaptainEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/art/PictureCatalogue.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CaptainRules.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

using namespace CaptainRules;

class CaptainTest : public FleetTest {
protected:
    CaptainTest() { captains.init(); }

    void list(const std::string& text) { server.push<pb::DseCaptainList>(text); }

    Texts heldIds() const {
        Texts sids;
        for (const auto& captain : captains.getCaptainList()) sids.push_back(captain.id());
        return sids;
    }

    // front() needs a non-empty list of normal costs; the tests compare the count of its first
    // entry.
    int cost(CaptainData::ComposeCosts costs) { return captains.getCaptainComposeList(costs).normal.front().count; }

    CaptainData& captains = CaptainData::get();
};

// nsignal picks what a push does: 0 replaces the list, 1 merges by id, 2 removes, and 3 leaves the
// held records as they are. The merge gives c1 its new captainid and adds c3; the removal ignores
// the unknown c9.
TEST_F(CaptainTest, ListsReplaceMergeAndRemoveAndEndASelection) {
    std::vector<bool> firstTabs;
    on<event::CaptainListReload>([&](const event::CaptainListReload& e) { firstTabs.push_back(e.showFirstTab); });
    list("nsignal: 0 captainlist { id: 'c1' captainid: 50100 } captainlist { id: 'c2' captainid: 40100 }");
    list("nsignal: 1 captainlist { id: 'c3' } captainlist { id: 'c1' captainid: 50101 }");
    EXPECT_EQ(heldIds(), (Texts{"c1", "c2", "c3"}));
    EXPECT_EQ(captains.getCaptainSIDByID(50101), "c1");

    list("nsignal: 2 captainlist { id: 'c2' } captainlist { id: 'c9' }");
    captains.setCheckedList("c1");
    // An empty push keeps c1 and c3, so a missing nsignal must not be taken for a 0, which would
    // clear the list.
    list("");
    list("nsignal: 3 captainlist { id: 'c1' }");
    EXPECT_EQ(heldIds(), (Texts{"c1", "c3"}));
    EXPECT_TRUE(captains.getCheckedList().empty());
    // Each of the five pushes raises one reload event, and the replacing push alone asks for the
    // first tab.
    EXPECT_EQ(firstTabs, (std::vector{true, false, false, false, false}));
}

// Ranks are capped at 6 whether they come by a replacing or a merging push: c1 arrives with 8, c2
// goes from 5 to 7, c3 brings 2147483647, and the three of them read 6.
TEST_F(CaptainTest, ARankAboveMarshalIsHeldAsMarshalByEveryReader) {
    list(
        "nsignal: 0 captainlist { id: 'c1' captainid: 50102 militaryrank: 8 } "
        "captainlist { id: 'c2' captainid: 40100 militaryrank: 5 }");
    list(
        "nsignal: 1 captainlist { id: 'c3' captainid: 40200 militaryrank: 2147483647 } "
        "captainlist { id: 'c2' captainid: 40100 militaryrank: 7 }");
    std::vector<int> ranks;
    for (const auto& captain : captains.getCaptainList()) ranks.push_back(captain.militaryrank());
    EXPECT_EQ(ranks, (std::vector{6, 6, 6}));
    EXPECT_EQ(captains.getMilitaryByCaptainID(50102), "元帅");
}

// The cost is kept between calls. After the push with count 1, AsKept still gives 60, Recompute
// gives 66, and from then on AsKept gives 66 too. The price has reached its ceiling of 144 by 24
// composes, and a negative count is priced like none.
TEST_F(CaptainTest, SoulCostsRiseWithEachComposeOnceRecomputed) {
    EXPECT_EQ(cost(CaptainData::ComposeCosts::AsKept), 60);
    int before = 60;
    for (const auto& [done, souls] : {std::pair{1, 66}, {24, 144}, {25, 144}, {INT_MAX, 144}, {-1, 60}}) {
        server.push<pb::DseCaptainChargeCount>(fmt::format("chargelist {{ id: 40100 count: {} }}", done));
        EXPECT_EQ(cost(CaptainData::ComposeCosts::AsKept), before);
        EXPECT_EQ(cost(CaptainData::ComposeCosts::Recompute), souls);
        before = souls;
    }
}

TEST_F(CaptainTest, RanksAndQualitiesHaveTheirColours) {
    EXPECT_EQ(getQualityColor(3), "834EEA");
    EXPECT_EQ(getQualityColor(4), "834EEA");
    EXPECT_EQ(getNameColor(4), "834EEA");
    EXPECT_EQ(getNameColor(5), "FA7E32");
    EXPECT_EQ(getNameColor(0), std::nullopt);
}

TEST_F(CaptainTest, FromLevelSixtyOnlyPiecesOfAnUnownedCommanderLightTheDot) {
    bool lit = false;
    on<event::Notice_MainUI_Update>([&](const event::Notice_MainUI_Update& e) { lit = *e.visible; });
    const auto dotAfter = [&](int piece, int count) {
        server.push<pb::DseCaptainPieceList>(
            fmt::format("captainpiecelist {{ captainpieceid: {} count: {} }}", piece, count));
        // lit keeps its last value when a push raises no event, so this is the present state of
        // the dot and not proof of a new event.
        return lit;
    };
    list("nsignal: 0 captainlist { id: 'c1' captainid: 50102 }");
    // 60 souls equal the price of a first compose. The dot is lit with them at level 59, but at
    // level 60 they no longer light it.
    server.push<pb::DseCaptainChargeCount>("spirit: 60");
    player.level = 59;
    EXPECT_TRUE(dotAfter(999, 99));
    player.level = 60;
    // Piece 501 belongs to commander 50102, already held as c1, so 99 of them do not count. Nobody
    // holds the commander of piece 502, and there the 30th piece makes the difference.
    EXPECT_FALSE(dotAfter(501, 99));
    EXPECT_FALSE(dotAfter(502, 29));
    EXPECT_TRUE(dotAfter(502, 30));
    EXPECT_FALSE(dotAfter(502, 0));
    EXPECT_EQ(captains.getPieceList().size(), 2u);
}

// setTipsList queues ids in order and ignores a repeat, so three calls leave two announcements.
// Each successful reply takes one from the queue; the third reply finds it empty and reports
// success without a name.
TEST_F(CaptainTest, ComposedCommandersAreAnnouncedOneByOneAndOnce) {
    for (const int captainid : {50100, 50300, 50100}) captains.setTipsList(captainid);
    server.push<pb::DseChargeCaptain>("res: 0");
    // The clock moves on before the toasts are read, so that those shown with a delay are
    // included.
    advance(0.25);
    EXPECT_EQ(prompts.takeToasts(), (Texts{"合成成功", "获得将领:小泽治三郎"}));
    server.push<pb::DseChargeCaptain>("res: 0");
    advance(1);
    server.push<pb::DseChargeCaptain>("res: 0");
    advance(1);
    EXPECT_EQ(prompts.takeToasts(), (Texts{"合成成功", "获得将领:尼米兹", "合成成功"}));

    // A refused compose from pieces names no one when a compose from souls succeeds after it.
    captains.setTipsList(50100);
    server.push<pb::DseChargeCaptain>("res: 6");
    server.push<pb::DseChargeCaptain>("res: 0");
    advance(1);
    EXPECT_EQ(prompts.takeToasts(), (Texts{"将领碎片不足", "合成成功"}));
}

TEST_F(CaptainTest, AppointmentsFollowTheBattleLine) {
    own("t1", 10100);
    own("t3", 30100);
    list(R"(nsignal: 0 captainlist { id: 'c1' captainid: 50104 militaryrank: 4 level: 40 islock: false }
            captainlist { id: 'c2' captainid: 40100 islock: false } captainlist { id: 'c3' captainid: 40300 }
            captainlist { id: 'c4' captainid: 40400 islock: false })");
    // Id '0' marks an empty place, which still takes up a position: c1 is the second entry of the
    // appointed list but has pos 2, counted from zero along the battle line.
    server.push<pb::DseBattleTankList>(R"(battletanklist { tankid: 't1' captionid: 'c2' }
        battletanklist { tankid: '0' captionid: '0' } battletanklist { tankid: 't3' captionid: 'c1' })");

    const auto appointed = captains.getEquipedCaptainList();
    ASSERT_EQ(appointed.size(), 2u);
    EXPECT_EQ(appointed[1].captain->id(), "c1");
    EXPECT_EQ(appointed[1].pos, 2);
    // c1 and c2 are unlocked but appointed, and c3, whose islock was left out, counts as locked.
    // That leaves c4.
    EXPECT_EQ(captains.getCanFireList(), (CaptainData::List{captains.getCaptainByCaptainSID("c4")}));
    EXPECT_EQ(getConditionByCaptainID(50104), (CaptainConditions{true, true, true, false}));
    // Naming t1 turns the first two conditions false and leaves the other two as they were.
    EXPECT_EQ(getConditionByCaptainID(50104, "t1"), (CaptainConditions{false, false, true, false}));
    EXPECT_TRUE(getIsMatch(50104, "t3"));
    EXPECT_EQ(getSkillPromoteByTankSID("t3", SkillPromotion::Normal), "+15%");
    EXPECT_EQ(getSkillPromoteByTankSID("t3", SkillPromotion::Rage), "");

    // With this detail type the store answers for the bare table row: no appointments, and level 1
    // although c1 is held at level 40. The setting stays in the singleton, so it is made after the
    // checks on held records.
    captains.setOpenDetailType(CaptainData::DetailType::Template);
    EXPECT_TRUE(captains.getEquipedCaptainList().empty());
    EXPECT_EQ(captains.getLevelByCaptainID(50104), 1);
}

TEST_F(CaptainTest, FiguresAndBonusTexts) {
    list("nsignal: 0 captainlist { id: 'c1' captainid: 50100 level: 2 }");
    EXPECT_EQ(getInfoByCaptainIDAndLv(50100)->hp, 4436);
    EXPECT_EQ(getInfoByCaptainIDAndLv(50100)->fireAttack, 1020);
    EXPECT_EQ(getInfoByCaptainIDAndLv(50100, true)->hp, 5276 + 231);
    EXPECT_FALSE(getInfoByCaptainIDAndLv(50100, true)->introduction.empty());
    EXPECT_EQ(getBuffByCaptainID(50100)->nation, "指挥日本战舰时穿甲和爆破防御力+8%");
    EXPECT_EQ(getPromote(50102), "穿甲攻击+12%");
    EXPECT_EQ(getPromote(50103), "对王牌空袭(普通技能)+15%伤害");
    EXPECT_EQ(getPromote(50106), "无");
    EXPECT_EQ(getNeedPieceCount(40105), 0);
    // Level 200 has no further price and gives 0, while 9 gives the price of the step from level 9
    // to 10.
    EXPECT_EQ(getLvUpNeedGold(200, Quality::Red), 0);
    EXPECT_EQ(getLvUpNeedGold(9, Quality::Red), 7300);
}

TEST_F(CaptainTest, DismissalReturnsGoldPiecesAndSouls) {
    list("nsignal: 0 captainlist { id: 'c1' captainid: 50102 level: 10 militaryrank: 2 }");
    server.push<pb::DseCaptainPieceList>("isall: true captainpiecelist { captainpieceid: 501 count: 65 }");
    // getAllGoldUsed() takes no id and works on the checked list, so the selection has to come
    // first.
    captains.setCheckedList("c1");
    // The first nine amounts are the steps from level 1 to 10, ending with the 7300 that
    // getLvUpNeedGold gives for level 9; the 400000 comes on top of the levels.
    EXPECT_EQ(getAllGoldUsed(), 73 + 365 + 730 + 1460 + 2190 + 2920 + 3650 + 5110 + 7300 + 400000);
    EXPECT_EQ(getPieceNumberCanGet(PieceRefund::Everything, "c1"), 180);
    EXPECT_EQ(getPieceNumberCanGet(PieceRefund::PromotionsOnly, "c1"), 90);
    // Passing true returns four fifths of the souls: 120 * 0.8 = 96.
    EXPECT_EQ(getSoulNumberCanGet(true), (CaptainSouls{0, 96}));
    EXPECT_EQ(getSoulNumberCanGet(false), (CaptainSouls{0, 120}));
    // The share stays a fraction, 80 / 30 or about 2.67 souls, and is not rounded here.
    EXPECT_DOUBLE_EQ(getSoulNumberByPieceNumber(40, kPlainShare, 20100).normal, 40 * 2 / 30.0);
}

TEST_F(CaptainTest, SurvivesRecordsThatMakeNoSense) {
    list(R"(nsignal: 0 captainlist {} captainlist { id: 'c1' captainid: 2147483647 }
            captainlist { id: 'c2' captainid: 50100 level: 2147483647 militaryrank: 2147483647 })");
    // c9 is not held and c1 has no table row. The sums have to pass over both and still count c2,
    // whose level and rank lie far beyond the tables.
    for (const char* sid : {"c1", "c2", "c9"}) captains.setCheckedList(sid);
    // A sum that overflowed could turn negative, which this check and the next would catch.
    EXPECT_GT(getAllGoldUsed(), 0);
    EXPECT_GT(getSoulNumberCanGet(true).advanced, 0);
    EXPECT_FALSE(getInfoByCaptainIDAndLv(INT_MAX, true));
    EXPECT_EQ(getInfoByCaptainIDAndLv(50100)->hp, INT_MAX);
    EXPECT_EQ(captains.getMilitaryByCaptainID(50100), "元帅");
}

TEST_F(CaptainTest, EveryRowHasItsTextsAndEveryQualityItsPictures) {
    for (const auto& row : CaptainDataTemplate::all()) {
        // A text that begins with "+" would be a bonus value with no name in front of it.
        EXPECT_FALSE(getPromote(row.id).starts_with("+") || getSuperPromote(row.id).empty()) << row.id;
        EXPECT_TRUE(getBuffByCaptainID(row.id)->speciality.ends_with("%")) << row.id;
    }
    for (int quality = Quality::White; quality <= Quality::Red; ++quality) {
        for (const std::string& name : {getHeadImgByQuality(quality).big, getCaptainHeadImgByQuality(quality).big,
                                        getTeamCaptainImgByQuality(quality).small, getPieceImg(quality),
                                        getPieceImageByQuality(quality), getRecruitPieceImg(quality)}) {
            EXPECT_TRUE(PictureCatalogue::get().exists(name)) << name;
        }
    }
}

}  // namespace
}  // namespace zorvy
