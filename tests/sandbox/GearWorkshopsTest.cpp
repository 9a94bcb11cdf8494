/*
 * Tests the two places where gear is improved, the workshops and the medals, through the same
 * requests a client sends. Workshop tests give plenty of materials and follow levels and costs
 * against the template tables; medal tests add medals directly, then feed, remould, reduce, sell,
 * combine and wear them. Expected amounts are mostly taken from the tables, so the tests hold when
 * the prices there change. Medals are tracked by their ids across requests, since a request may
 * add or remove entries in the list.
 */
#include <fmt/format.h>

#include "protocol/formation.pb.h"
#include "protocol/medal.pb.h"
#include "protocol/ship.pb.h"
#include "protocol/workshop.pb.h"
#include "tables/MedalTables.h"
#include "tables/WorkshopTables.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Medals.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

using GearWorkshopsTest = SandboxTest;

constexpr int kFirst = 1;

// An unknown id gives the default message instead of null, so callers can read it directly and see
// level 0 and no sub-workshops. Otherwise the reference leads into the saved state.
const pb::WorkShopData& workshop(int id) {
    for (const pb::WorkShopData& one : saved<pb::DseWorkShopData>().workshoplist()) {
        if (one.workshopid() == id) return one;
    }
    return pb::WorkShopData::default_instance();
}

// The hundreds of a sub-workshop's id name its workshop: 203 / 100 is 2. The result 0 means that
// it was not found, as a sub-workshop begins at level 1.
int levelOf(int subWorkshopId) {
    for (const pb::SubWorkShopData& sub : workshop(subWorkshopId / 100).subworkshoplist()) {
        if (sub.id() == subWorkshopId) return sub.level();
    }
    return 0;
}

// Gives far more than the tests spend, so that no request fails for want of materials. The commit
// is left to the caller.
void giveMaterials() {
    give(gold(2'000'000'000));
    give(item(1157, 100'000));
    give(item(1158, 100'000));
}

TEST_F(GearWorkshopsTest, AnUpgradePaysTheLevelsCostAndTheHeadquartersWaitsForEverySubWorkshop) {
    start(PlayerKind::Veteran);
    giveMaterials();
    commit();
    const int sub = subWorkshopIdOf(kFirst, 1);
    const WorkshopupgradeTemplate* row = nullptr;
    for (const auto& level : WorkshopupgradeTemplate::all()) {
        // The row of level 1 holds the price of leaving level 1, which is what the first upgrade
        // pays.
        if (level.id == WorkshopTemplate::find(kFirst)->content[0] && level.level == 1) row = &level;
    }
    ASSERT_NE(row, nullptr);
    const std::int64_t before = holding(RewardKind::Gold);
    request("DceUpgradeSubWorkShop", "subworkshopid: " + std::to_string(sub));
    EXPECT_EQ(last<pb::DseUpgradeSubWorkShop>().res(), kDone);
    EXPECT_EQ(levelOf(sub), 2);
    EXPECT_EQ(holding(RewardKind::Gold), before - row->remouldCost2);

    // One sub-workshop has risen and the others have not, so the headquarters cannot follow yet
    // and answers 3.
    request("DceUpgradeWorkShopCenter", "workshopid: 1");
    EXPECT_EQ(last<pb::DseUpgradeWorkShopCenter>().res(), 3);
    request("DceUpgradeSubWorkShop", "subworkshopid: 9999");
    EXPECT_EQ(last<pb::DseUpgradeSubWorkShop>().res(), 1);
    // Number 201 belongs to workshop 2, which has not been opened, so the code is 2 and not the 1
    // given for an id that does not exist.
    request("DceUpgradeSubWorkShop", "subworkshopid: 201");
    EXPECT_EQ(last<pb::DseUpgradeSubWorkShop>().res(), 2);
}

TEST_F(GearWorkshopsTest, TheAutomaticUpgradePushesTheNewLevelsBeforeItsReplyAndAResetRefundsThem) {
    start(PlayerKind::Veteran);
    giveMaterials();
    commit();
    request("DceWorkShopAutoUpgrade", "workshopid: 1");
    EXPECT_EQ(last<pb::DseWorkShopAutoUpgrade>().res(), kDone);
    const std::vector<std::string> names = receivedNames();
    const auto pushed = std::ranges::find(names, "DseWorkShopData");
    ASSERT_NE(pushed, names.end());
    EXPECT_LT(pushed, std::ranges::find(names, "DseWorkShopAutoUpgrade"));
    // The automatic upgrade raises the headquarters as well, not just its sub-workshops.
    EXPECT_GT(workshop(kFirst).commanderlevel(), 1);

    // The drawings are counted after the upgrade has spent its share, so a larger number after the
    // reset can only be the refund.
    const std::int64_t drawings = holding(RewardKind::Item, 1157);
    request("DceResetWorkShop", "workshopid: 1");
    EXPECT_EQ(last<pb::DseResetWorkShop>().res(), kDone);
    EXPECT_EQ(workshop(kFirst).commanderlevel(), 1);
    for (const pb::SubWorkShopData& sub : workshop(kFirst).subworkshoplist()) EXPECT_EQ(sub.level(), 1);
    EXPECT_GT(holding(RewardKind::Item, 1157), drawings);
}

TEST_F(GearWorkshopsTest, OpeningChoosingAndPlacingAShipFollowTheirRules) {
    start(PlayerKind::Veteran);
    // Both refusals come with code 2 but for opposite reasons: workshop 2 cannot be chosen because
    // it is still closed, and workshop 1 cannot be opened because it already is.
    request("DceSetWorkShop", "workshopid: 2");
    EXPECT_EQ(last<pb::DseSetWorkShop>().res(), 2);
    request("DceOpenWorkShop", "workshopid: 1");
    EXPECT_EQ(last<pb::DseOpenWorkShop>().res(), 2);
    giveMaterials();
    commit();
    request("DceOpenWorkShop", "workshopid: 2");
    EXPECT_EQ(last<pb::DseOpenWorkShop>().res(), kDone);
    request("DceSetWorkShop", "workshopid: 2");
    EXPECT_EQ(saved<pb::DseWorkShopData>().workshopid(), 2);

    // Placing a ship that already stands elsewhere swaps the two. First 203 holds a and 205 holds
    // b; putting b into 203 sends a to 205. Repeating the last request would change nothing and is
    // refused with 3.
    request("DceSetSubWorkShop", R"(subworkshopid: 203 tankid: "a")");
    request("DceSetSubWorkShop", R"(subworkshopid: 205 tankid: "b")");
    request("DceSetSubWorkShop", R"(subworkshopid: 203 tankid: "b")");
    EXPECT_EQ(last<pb::DseSetSubWorkShop>().res(), kDone);
    request("DceSetSubWorkShop", R"(subworkshopid: 203 tankid: "b")");
    EXPECT_EQ(last<pb::DseSetSubWorkShop>().res(), 3);
    for (const pb::SubWorkShopData& sub : workshop(2).subworkshoplist()) {
        if (sub.id() == 203) EXPECT_EQ(sub.tankid(), "b");
        if (sub.id() == 205) EXPECT_EQ(sub.tankid(), "a");
    }
}

/// A medal holds the experience of its own level and those below, so a new one has its first level's.
TEST_F(GearWorkshopsTest, AMedalRisesByTheExperienceOfThoseItAbsorbsAndTheyGo) {
    start(PlayerKind::New);
    int templateId = 0;
    for (const MedalDataTemplate& row : MedalDataTemplate::all()) {
        // Medals made for their experience are left out, since the test is about an ordinary medal
        // absorbing others of its kind.
        if (row.quality == 3 && row.medalType != MedalType::Experience) templateId = row.id;
    }
    ASSERT_NE(templateId, 0);
    pb::MedalData& target = addMedal(templateId);
    const std::string targetId = target.id();
    const MedalexpDataTemplate& first = MedalexpDataTemplate::findOrBlank(1);
    const MedalexpDataTemplate& second = MedalexpDataTemplate::findOrBlank(2);
    EXPECT_EQ(target.point(), first.exp[1]);
    pb::MedalData& food = addMedal(templateId);
    // Raised by 30 since it was found: it gives that and its kind's experience, not the first level's again.
    food.set_point(food.point() + 30);
    const std::string foodId = food.id();
    pb::MedalData& locked = addMedal(templateId);
    locked.set_lock(true);
    const std::string lockedId = locked.id();
    // If the kind is worth 100, the food gives 130. Its point field also holds the experience of
    // the first level, which must not be passed on.
    const int gained = MedalDataTemplate::findOrBlank(templateId).exp + 30;
    commit();

    // A locked medal cannot be absorbed. The target has gained nothing from this refusal, so the
    // sum checked below counts the food alone.
    request("DceMedalEat", R"(id: ")" + targetId + R"(" medallist: ")" + lockedId + R"(")");
    EXPECT_EQ(last<pb::DseMedalEat>().res(), 5);
    request("DceMedalEat", R"(id: ")" + targetId + R"(" medallist: ")" + foodId + R"(")");
    EXPECT_EQ(last<pb::DseMedalEat>().res(), kDone);
    const pb::MedalData* raised = findById(medals(), targetId);
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->point(), first.exp[1] + gained);
    // Level 2 begins at the sum of the first two levels' experience. With 100 and 200 in the
    // table, a medal at 299 stays on level 1 and one at 300 reaches level 2.
    EXPECT_EQ(raised->level(), first.exp[1] + gained >= first.exp[1] + second.exp[1] ? 2 : 1);
    EXPECT_EQ(findById(medals(), foodId), nullptr);
}

/// Remoulds cost merit points level by level; a reduction gives back what the medal gathered, and a sale what its
/// template and its remoulds are worth.
TEST_F(GearWorkshopsTest, AMedalIsRemouldedReducedAndSoldForMeritPoints) {
    start(PlayerKind::New);
    const MedalDataTemplate* orange = nullptr;
    for (const MedalDataTemplate& row : MedalDataTemplate::all()) {
        // The first medal of quality 5 with at least two remould prices is taken, because the test
        // remoulds twice.
        if (row.quality == 5 && row.remouldCostPoint.size() >= 2 && !orange) orange = &row;
    }
    ASSERT_NE(orange, nullptr);
    const int cost1 = orange->remouldCostPoint[0];
    const int cost2 = orange->remouldCostPoint[1];
    pb::MedalData& medal = addMedal(orange->id);
    const std::string id = medal.id();
    // The points of a new medal are kept as a number, to be compared after the reduction, when the
    // medal must be back at this value.
    const int newPoint = medal.point();
    const std::string spare = addMedal(orange->id).id();
    // One point less than both remoulds cost: the first is paid and leaves cost2 - 1, so the
    // second is refused with 3 until one more point is given.
    give({RewardKind::Exploit, 0, cost1 + cost2 - 1});
    commit();

    request("DceReductionMedal", R"(medalid: ")" + id + R"(")");
    EXPECT_EQ(last<pb::DseReductionMedal>().res(), 2);  // nothing to give back
    request("DceRemouldMedal", R"(id: ")" + id + R"(")");
    EXPECT_EQ(last<pb::DseRemouldMedal>().res(), kDone);
    request("DceRemouldMedal", R"(id: ")" + id + R"(")");
    EXPECT_EQ(last<pb::DseRemouldMedal>().res(), 3);  // one point short
    give({RewardKind::Exploit, 0, 1});
    request("DceRemouldMedal", R"(id: ")" + id + R"(")");
    EXPECT_EQ(last<pb::DseRemouldMedal>().res(), kDone);
    EXPECT_EQ(findById(medals(), id)->remouldlevel(), 2);
    EXPECT_EQ(holding(RewardKind::Exploit), 0);
    // The remould level is set to the length of the value table, beyond which there is no further
    // step, so the refusal is 2 and not the 3 for missing points. Level 2 is then restored for the
    // reduction.
    findById(medals(), id)->set_remouldlevel(static_cast<int>(orange->remouldValue.size()));
    request("DceRemouldMedal", R"(id: ")" + id + R"(")");
    EXPECT_EQ(last<pb::DseRemouldMedal>().res(), 2);
    findById(medals(), id)->set_remouldlevel(2);

    // The medal is made to look as if it had gathered 1500 points. The reduction takes it back to
    // level 1, its first points and no remoulds, pays back cost1 + cost2, and returns the 1500 as
    // a separate experience medal.
    findById(medals(), id)->set_point(newPoint + 1500);
    findById(medals(), id)->set_level(2);
    const std::size_t held = medals().size();
    request("DceReductionMedal", R"(medalid: ")" + id + R"(")");
    EXPECT_EQ(last<pb::DseReductionMedal>().res(), kDone);
    const pb::MedalData& reduced = *findById(medals(), id);
    EXPECT_EQ(std::tuple(reduced.level(), reduced.point(), reduced.remouldlevel()), std::tuple(1, newPoint, 0));
    EXPECT_EQ(holding(RewardKind::Exploit), cost1 + cost2);
    ASSERT_EQ(medals().size(), held + 1);
    // The returned medal is the last in the list, where the count checked just before shows one
    // more than was held.
    const pb::MedalData& returned = medals().Get(medals().size() - 1);
    EXPECT_EQ(MedalDataTemplate::findOrBlank(returned.medalid()).medalType, MedalType::Experience);
    EXPECT_EQ(returned.point(), 1500);

    // Wearing the spare makes it unsaleable, and one such medal stops the whole sale: the other
    // medal in the same request is still there afterwards.
    battleLine()[0].set_medallist(0, spare);
    commit();
    request("DceDecomposeMedal", R"(medalidlist: ")" + id + R"(" medalidlist: ")" + spare + R"(")");
    EXPECT_EQ(last<pb::DseDecomposeMedal>().res(), 2);  // the spare is worn now
    EXPECT_NE(findById(medals(), id), nullptr);
    // One remould is put on the medal, so that its price has both parts: the template's points and
    // the cost of the first remould.
    findById(medals(), id)->set_remouldlevel(1);
    request("DceDecomposeMedal", R"(medalidlist: ")" + id + R"(")");
    EXPECT_EQ(last<pb::DseDecomposeMedal>().res(), kDone);
    // The client reads the list without the sold medal when the reply comes.
    EXPECT_THAT(receivedNames(), testing::IsSupersetOf({"DseMedalList", "DseDecomposeMedal"}));
    EXPECT_EQ(receivedNames().back(), "DseDecomposeMedal");
    EXPECT_EQ(findById(medals(), id), nullptr);
    // The first two costs are still held from the reduction, and the sale adds decomposepoints and
    // cost1 to them.
    EXPECT_EQ(holding(RewardKind::Exploit), cost1 + cost2 + orange->decomposepoints + cost1);
}

TEST_F(GearWorkshopsTest, ExploringForGoldPaysTheScenesPriceAndForDiamondsAHundredEach) {
    start(PlayerKind::Veteran);
    const std::size_t held = medals().size();
    const std::int64_t goldBefore = holding(RewardKind::Gold);
    request("DceMedal", "type: 1");
    EXPECT_EQ(last<pb::DseMedal>().res(), kDone);
    // Type 1 is priced by row 1 of the table and brings a single medal.
    EXPECT_EQ(holding(RewardKind::Gold), goldBefore - MedalsalvageDataTemplate::find(1)->cost);
    EXPECT_EQ(medals().size(), held + 1);
    const std::int64_t cash = holding(RewardKind::Diamond);
    request("DceMedal", "type: 5");
    EXPECT_EQ(last<pb::DseMedal>().medallist_size(), 10);
    // Type 5 draws ten medals at 100 diamonds each, 1000 in total.
    EXPECT_EQ(holding(RewardKind::Diamond), cash - 1000);
    request("DceMedal", "type: 7");
    EXPECT_EQ(last<pb::DseMedal>().res(), 4);
}

TEST_F(GearWorkshopsTest, TheExperienceMedalsCombineIntoOneThatKeepsAllTheirExperience) {
    start(PlayerKind::New);
    request("DceExpMedalExchange");
    // With no experience medals there is nothing to combine, and the request is refused with 1.
    EXPECT_EQ(last<pb::DseExpMedalExchange>().res(), 1);
    addMedal(10901).set_point(20);
    addMedal(10901).set_point(30);
    commit();
    request("DceExpMedalExchange");
    EXPECT_EQ(last<pb::DseExpMedalExchange>().res(), kDone);
    ASSERT_EQ(medals().size(), 1);
    // The points add up, 20 + 30 = 50, and a single medal of the experience kind is left to hold
    // them.
    EXPECT_EQ(medals().Get(0).point(), 50);
    EXPECT_EQ(MedalDataTemplate::findOrBlank(medals().Get(0).medalid()).medalType, MedalType::Experience);
}

TEST_F(GearWorkshopsTest, AMedalComesOffAndGoesBackIntoItsSlotAndAWrongOneIsRefused) {
    start(PlayerKind::Veteran);
    // Type 1 fits medals automatically, so that slot 0 is sure to hold one that can be taken off.
    request("DceAutoEquipBattleTank", "pos: 0 type: 1");
    ASSERT_EQ(last<pb::DseAutoEquipBattleTank>().res(), kDone);
    // The id is copied, as the slot it is read from is about to be overwritten with kNoId.
    const std::string worn = battleLine()[0].medallist(0);
    ASSERT_NE(worn, kNoId);

    request("DceUnEquipMedal", R"(medalid: ")" + worn + R"(" pos: 0)");
    EXPECT_EQ(last<pb::DseUnEquipMedal>().res(), kDone);
    EXPECT_EQ(battleLine()[0].medallist(0), kNoId);
    request("DceUnEquipMedal", R"(medalid: ")" + worn + R"(" pos: 0)");
    EXPECT_EQ(last<pb::DseUnEquipMedal>().res(), 1);

    // Each case breaks one rule and expects its own code: an unknown place in the line, an unknown
    // medal, an unknown slot. The first names no medal at all and still gets 1, so the place is
    // checked before the medal.
    const struct {
        std::string fields;
        int res;
    } refusals[] = {
        {"tankpos: 99 medalpos: 0", 1},
        {"medalid: \"none\" tankpos: 0 medalpos: 0", 2},
        {"medalid: \"" + worn + "\" tankpos: 0 medalpos: 99", 4},
    };
    for (const auto& refusal : refusals) {
        request("DceEquipMedal", refusal.fields);
        EXPECT_EQ(last<pb::DseEquipMedal>().res(), refusal.res) << refusal.fields;
    }
    // None of the refusals changed anything, so the medal is still free to go back into its slot.
    request("DceEquipMedal", R"(medalid: ")" + worn + R"(" tankpos: 0 medalpos: 0)");
    EXPECT_EQ(last<pb::DseEquipMedal>().res(), kDone);
    EXPECT_EQ(battleLine()[0].medallist(0), worn);
}

TEST_F(GearWorkshopsTest, RemouldingOrReducingAWornMedalPushesTheShipsNewFiguresBeforeTheReply) {
    start(PlayerKind::Veteran);
    const MedalDataTemplate* orange = nullptr;
    for (const MedalDataTemplate& row : MedalDataTemplate::all()) {
        if (row.quality == 5 && !row.remouldCostPoint.empty() && !row.remouldValue.empty() && !orange) orange = &row;
    }
    ASSERT_NE(orange, nullptr);
    const std::string id = addMedal(orange->id).id();
    battleLine()[0].set_medallist(0, id);
    // Exactly the price of the first remould is given, as one step is enough to change the ship's
    // figures.
    give({RewardKind::Exploit, 0, orange->remouldCostPoint[0]});
    commit();
    const std::string shipId = battleLine()[0].tankid();
    // A copy, not a reference: the stored ship changes with the first request, and there would be
    // nothing left to compare with.
    pb::TankData before = *findById(ships(), shipId);

    struct Step {
        const char* name;
        const char* idField;
        const char* reply;
    };
    // The two requests name the medal's id differently, so the field's name is part of each step.
    for (const auto& [name, idField, reply] : {Step{"DceRemouldMedal", "id", "DseRemouldMedal"},
                                               Step{"DceReductionMedal", "medalid", "DseReductionMedal"}}) {
        request(name, fmt::format(R"({}: "{}")", idField, id));
        const std::vector<std::string> names = receivedNames();
        ASSERT_EQ(names.back(), reply) << name;
        ASSERT_THAT(names, testing::Contains("DseUpdateTank")) << name;
        const pb::TankData& pushed = last<pb::DseUpdateTank>().tanks(0);
        EXPECT_EQ(pushed.id(), shipId) << name;
        // Comparing the serialized ships notices a change in whichever figure the medal affects,
        // without naming one.
        EXPECT_NE(pushed.SerializeAsString(), before.SerializeAsString()) << name;
        // The reduction is compared with the remoulded ship. Set against the figures from before
        // the remould it could look unchanged, since it takes the medal back to where it began.
        before = pushed;
    }
}

}  // namespace
}  // namespace zorvy::sandbox
