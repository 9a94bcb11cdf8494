// The workshops: opening, the one in use, the levels of the headquarters and sub-workshops, resets, the automatic
// upgrade and the ships placed. The veteran has opened the first, and placed no ship in it.
#include <algorithm>
#include <limits>

#include "protocol/workshop.pb.h"
#include "tables/WorkshopTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

// The lowest player level at which openOne sells a workshop. The veteran's first workshop comes
// through openFirstWorkshop, which asks for no level.
constexpr int kOpenLevel = 78;
/// More than the levels of a workshop, so that an automatic upgrade always ends.
constexpr int kMostAutomaticSteps = 1000;

// The order of the names sets their numbers. upgradeAutomatically sends back such a number by a
// cast, so a name put in the middle changes what the client receives.
enum class Opening { Done, NoSuchWorkshop, AlreadyOpen, ShortOfCost, LevelTooLow };
enum class Choosing { Done, NoSuchWorkshop, NotOpen };
enum class Resetting { Done, NoSuchWorkshop, ShortOfDiamonds };
enum class Upgrading { Done, NoSuchOne, NotOpen, PrerequisiteMissing, ShortOfCost, AtTheTop };
enum class Placing { Done, NoSuchOne, NotOpen, AlreadyThere };

// The saved message holds the opened workshops and, in its own `workshopid`, the one in use. The
// find functions below point into it, so a change through their results changes the saved state.
pb::DseWorkShopData& workshops() {
    return saved<pb::DseWorkShopData>();
}

pb::WorkShopData* findWorkshop(int id) {
    for (pb::WorkShopData& workshop : *workshops().mutable_workshoplist()) {
        if (workshop.workshopid() == id) return &workshop;
    }
    return nullptr;
}

pb::SubWorkShopData* findSub(pb::WorkShopData& workshop, int subId) {
    for (pb::SubWorkShopData& sub : *workshop.mutable_subworkshoplist()) {
        if (sub.id() == subId) return &sub;
    }
    return nullptr;
}

// Adds the workshop with its headquarters and sub-workshops at level 1. It takes no payment and
// does not look for a duplicate, so openOne does both before calling it.
void openWorkshop(const WorkshopTemplate& row) {
    pb::WorkShopData& workshop = *workshops().add_workshoplist();
    workshop.set_workshopid(row.id);
    workshop.set_commanderlevel(1);
    for (const int type : row.content) {
        pb::SubWorkShopData& slot = *workshop.add_subworkshoplist();
        // The slot is already in the list when the size is read, so the first one is numbered 1,
        // not 0.
        slot.set_id(subWorkshopIdOf(row.id, workshop.subworkshoplist_size()));
        slot.set_type(type);
        slot.set_level(1);
    }
    // The first workshop opened becomes the one in use. Later ones leave that alone, and the
    // player changes it through choose.
    if (workshops().workshopid() <= 0) workshops().set_workshopid(row.id);
}

void openFirstWorkshop() {
    openWorkshop(WorkshopTemplate::all().front());
}

// A row is found by type and level together. Null means that the table has no such level, which
// raiseSub takes as the sign of the top.
const WorkshopupgradeTemplate* subLevel(int type, int level) {
    const auto rows = WorkshopupgradeTemplate::all();
    const auto found =
        std::ranges::find_if(rows, [&](const auto& row) { return row.id == type && row.level == level; });
    return found == rows.end() ? nullptr : &*found;
}

int lowestSubLevel(const pb::WorkShopData& workshop) {
    int lowest = std::numeric_limits<int>::max();
    for (const pb::SubWorkShopData& sub : workshop.subworkshoplist()) lowest = std::min(lowest, sub.level());
    // With no sub-workshops the loop would leave the largest int, which would meet any requirement
    // of the headquarters, so 1 is given instead.
    return workshop.subworkshoplist().empty() ? 1 : lowest;
}

/// The gold and the item of leaving a level, together or not at all.
template <class Level>
bool payFor(const Level& row) {
    // A row without an item count costs gold alone.
    Rewards costs{gold(row.remouldCost2)};
    if (row.remouldCostnum > 0) costs.push_back(row.upgradeCost());
    return payAll(costs);
}

template <class Level>
void refund(const Level& row) {
    // This mirrors payFor field by field. A change to what a level costs has to be made in both,
    // or a reset gives back something other than what was paid.
    give(gold(row.remouldCost2));
    if (row.remouldCostnum > 0) give(row.upgradeCost());
}

// The row of the current level holds the price and the requirement for leaving it. Payment is the
// last check, so a refusal for another reason costs nothing.
Upgrading raiseSub(pb::WorkShopData& workshop, pb::SubWorkShopData& sub) {
    const WorkshopupgradeTemplate* row = subLevel(sub.type(), sub.level());
    // A negative requirement marks a level that cannot be left. The next row must exist too, so
    // the level never runs past the table.
    if (!row || row->upgraderepuire < 0 || !subLevel(sub.type(), sub.level() + 1)) return Upgrading::AtTheTop;
    if (workshop.commanderlevel() < row->upgraderepuire) return Upgrading::PrerequisiteMissing;
    if (!payFor(*row)) return Upgrading::ShortOfCost;
    sub.set_level(sub.level() + 1);
    return Upgrading::Done;
}

Upgrading raiseHeadquarters(pb::WorkShopData& workshop) {
    const WorkshopcenterTemplate* row = WorkshopcenterTemplate::find(workshop.commanderlevel());
    if (!row || row->upgraderepuire < 0 || !WorkshopcenterTemplate::find(workshop.commanderlevel() + 1)) {
        return Upgrading::AtTheTop;
    }
    // The slowest sub-workshop decides: with levels 4, 4 and 3, a requirement of 4 is refused.
    // raiseSub has the opposite condition on the headquarters' level, so the two have to climb in
    // turns.
    if (lowestSubLevel(workshop) < row->upgraderepuire) return Upgrading::PrerequisiteMissing;
    if (!payFor(*row)) return Upgrading::ShortOfCost;
    workshop.set_commanderlevel(workshop.commanderlevel() + 1);
    return Upgrading::Done;
}

Opening openOne(const pb::DceOpenWorkShop& request, pb::DseOpenWorkShop&) {
    const WorkshopTemplate* row = WorkshopTemplate::find(request.workshopid());
    if (!row) return Opening::NoSuchWorkshop;
    if (findWorkshop(row->id)) return Opening::AlreadyOpen;
    if (player().level() < kOpenLevel) return Opening::LevelTooLow;
    // Paying comes after the other refusals and just before the opening, so gold and item go only
    // when the workshop is really added.
    if (!payAll({gold(row->open_cost1), row->openCost()})) return Opening::ShortOfCost;
    openWorkshop(*row);
    return Opening::Done;
}

Choosing choose(const pb::DceSetWorkShop& request, pb::DseSetWorkShop&) {
    if (!WorkshopTemplate::find(request.workshopid())) return Choosing::NoSuchWorkshop;
    if (!findWorkshop(request.workshopid())) return Choosing::NotOpen;
    workshops().set_workshopid(request.workshopid());
    return Choosing::Done;
}

/// Every level goes back to 1, and what was paid for them comes back.
Resetting resetOne(const pb::DceResetWorkShop& request, pb::DseResetWorkShop&) {
    const WorkshopTemplate* row = WorkshopTemplate::find(request.workshopid());
    pb::WorkShopData* workshop = row ? findWorkshop(row->id) : nullptr;
    if (!workshop) return Resetting::NoSuchWorkshop;
    // The fee is taken before any level changes, so a player short of diamonds keeps the workshop
    // as it was.
    if (!pay(diamonds(row->reset_cost))) return Resetting::ShortOfDiamonds;
    // Row n holds the price of leaving level n, so a headquarters at level 4 gets back rows 1, 2
    // and 3. The level must stay untouched until the loop has counted up to it.
    for (int level = 1; level < workshop->commanderlevel(); ++level) {
        if (const WorkshopcenterTemplate* paid = WorkshopcenterTemplate::find(level)) refund(*paid);
    }
    workshop->set_commanderlevel(1);
    for (pb::SubWorkShopData& sub : *workshop->mutable_subworkshoplist()) {
        for (int level = 1; level < sub.level(); ++level) {
            if (const WorkshopupgradeTemplate* paid = subLevel(sub.type(), level)) refund(*paid);
        }
        sub.set_level(1);
    }
    return Resetting::Done;
}

Upgrading upgradeSub(const pb::DceUpgradeSubWorkShop& request, pb::DseUpgradeSubWorkShop&) {
    // The hundreds of a sub-workshop's id name its workshop: 302 belongs to workshop 3.
    const int workshopId = request.subworkshopid() / 100;
    if (!WorkshopTemplate::find(workshopId)) return Upgrading::NoSuchOne;
    pb::WorkShopData* workshop = findWorkshop(workshopId);
    if (!workshop) return Upgrading::NotOpen;
    pb::SubWorkShopData* sub = findSub(*workshop, request.subworkshopid());
    return sub ? raiseSub(*workshop, *sub) : Upgrading::NoSuchOne;
}

Upgrading upgradeHeadquarters(const pb::DceUpgradeWorkShopCenter& request, pb::DseUpgradeWorkShopCenter&) {
    if (!WorkshopTemplate::find(request.workshopid())) return Upgrading::NoSuchOne;
    pb::WorkShopData* workshop = findWorkshop(request.workshopid());
    return workshop ? raiseHeadquarters(*workshop) : Upgrading::NotOpen;
}

/// Raises the lowest sub-workshop that can be raised, then the headquarters when it can, until neither can.
int upgradeAutomatically(const pb::DceWorkShopAutoUpgrade& request, pb::DseWorkShopAutoUpgrade&) {
    // The table is not asked here, so an unknown id is answered with NotOpen as well.
    pb::WorkShopData* workshop = findWorkshop(request.workshopid());
    if (!workshop) return static_cast<int>(Upgrading::NotOpen);
    // A pass tries the headquarters first and then raises at most one sub-workshop. The loop ends
    // at the first pass that raises nothing, be it for cost, requirement or the top.
    for (int step = 0; step < kMostAutomaticSteps; ++step) {
        bool raised = raiseHeadquarters(*workshop) == Upgrading::Done;
        auto& subs = *workshop->mutable_subworkshoplist();
        // Pointers are sorted in place of the slots themselves, so the saved order of the
        // sub-workshops stays as it is.
        std::vector<pb::SubWorkShopData*> order;
        for (pb::SubWorkShopData& sub : subs) order.push_back(&sub);
        // Equal levels keep their list order: with levels 3, 2 and 2 the second slot is tried
        // first, then the third, then the first.
        std::ranges::stable_sort(order, {}, &pb::SubWorkShopData::level);
        for (pb::SubWorkShopData* sub : order) {
            if (raiseSub(*workshop, *sub) == Upgrading::Done) {
                raised = true;
                // One raise changes the order, and may let the headquarters rise, so the next pass
                // looks at everything again.
                break;
            }
        }
        if (!raised) break;
    }
    return kDone;
}

/// A ship placed where another sits swaps with it.
Placing place(const pb::DceSetSubWorkShop& request, pb::DseSetSubWorkShop&) {
    const int workshopId = request.subworkshopid() / 100;
    if (!WorkshopTemplate::find(workshopId)) return Placing::NoSuchOne;
    pb::WorkShopData* workshop = findWorkshop(workshopId);
    if (!workshop) return Placing::NotOpen;
    pb::SubWorkShopData* target = findSub(*workshop, request.subworkshopid());
    if (!target) return Placing::NoSuchOne;
    // This also covers emptying a slot that is already empty. Past this line the target cannot
    // match the requested ship in the loop below.
    if (target->tankid() == request.tankid()) return Placing::AlreadyThere;
    for (pb::SubWorkShopData& sub : *workshop->mutable_subworkshoplist()) {
        // The target still holds its old ship here, and the slot that the new ship leaves takes it
        // over; that is why the target is set after the loop. If slot 1 holds A and slot 2 holds
        // B, placing A in slot 2 gives B to slot 1. An empty request clears the target, and
        // without the first test it would match the empty slots and fill them with the target's
        // ship.
        if (!request.tankid().empty() && sub.tankid() == request.tankid()) sub.set_tankid(target->tankid());
    }
    target->set_tankid(request.tankid());
    return Placing::Done;
}

}  // namespace

void installWorkshops() {
    publish<pb::DseWorkShopData>();
    // Reached when so many workshops have their headquarters at the level.
    publishView<pb::DseWorkShopAchievement>([](pb::DseWorkShopAchievement& reached) {
        for (const WorkshopAchievementTemplate& row : WorkshopAchievementTemplate::all()) {
            const auto& list = workshops().workshoplist();
            // A row that asks for two workshops at level 5 is reached with headquarters at 5, 6
            // and 3. The count uses the present levels, so a reset can lower it again.
            const auto count = std::ranges::count_if(
                list, [&row](const pb::WorkShopData& one) { return one.commanderlevel() >= row.requirelevel; });
            if (count >= row.workshopmount) reached.add_achievementlist(row.id);
        }
    });
    onVeteran(openFirstWorkshop);
    handle(openOne);
    handle(choose);
    handle(resetOne);
    handle(upgradeSub);
    handle(upgradeHeadquarters);
    handle(upgradeAutomatically);
    handle(place);
}

}  // namespace zorvy::sandbox
