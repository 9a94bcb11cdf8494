// Getting and giving up ships: composing, exchanging, locking, selling and dismantling.
#include "tables/ShipTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

// A ship records how many items its skills and training used, not which ones. The refund in
// addReturns is therefore made in these two.
constexpr int kSkillBook = 1006;
constexpr int kTrainingAmmunition = 1007;

RewardKind kindOf(UniversalParts parts) {
    return parts == UniversalParts::Advanced ? RewardKind::AdvGenericParts : RewardKind::GenericParts;
}

enum class Charge { Done, NoSuchShip, HarbourFull, ShortOfCost, ShortOfVip };

// Takes the price in universal parts, and leaves adding the ship to charge. The price depends on
// how often this kind has been exchanged.
Charge exchange(int templateId) {
    const TankChargeDataTemplate* offer = TankChargeDataTemplate::find(templateId);
    if (!offer) return Charge::NoSuchShip;
    if (player().viplevel() < offer->vipLevel) return Charge::ShortOfVip;
    auto& counts = *saved<pb::DseTankChargeCount>().mutable_tankchargedata();
    const auto found = std::ranges::find(counts, templateId, &pb::TankChargeData::id);
    // Includes the exchange being made, so the first one is priced by the row nearest to 1.
    const int times = (found == counts.end() ? 0 : found->count()) + 1;
    // `per` is a share of kRatioUnit: an offer of 100 at one and a half units costs 150, with
    // fractions dropped. The count is widened first so that the product does not overflow an int.
    const std::int64_t price =
        std::int64_t{offer->count} * TankChargeCountDataTemplate::nearest(times).per / kRatioUnit;
    if (!pay({kindOf(offer->type), 0, price})) return Charge::ShortOfCost;
    // The count is written after payment, so a failed exchange does not make the next one dearer.
    pb::TankChargeData& count = found == counts.end() ? *counts.Add() : *found;
    count.set_id(templateId);
    count.set_count(times);
    return Charge::Done;
}

Charge compose(int templateId) {
    const TankDataTemplate& row = TankDataTemplate::findOrBlank(templateId);
    // A kind without a piece count cannot be composed. It is turned away here, before a price of
    // zero pieces could be paid.
    if (row.pieceCount <= 0) return Charge::NoSuchShip;
    return pay({RewardKind::TankPiece, row.pieceId, row.pieceCount}) ? Charge::Done : Charge::ShortOfCost;
}

Charge charge(const pb::DceChargeTank& request, pb::DseChargeTank&) {
    // Tested before any payment. With room for 100 ships, the request passes at 99 and is refused
    // at 100.
    if (ships().size() >= vipRow().tankNumber) return Charge::HarbourFull;
    const Charge outcome = request.generic() ? exchange(request.id()) : compose(request.id());
    if (outcome == Charge::Done) addShip(request.id());
    return outcome;
}

enum class Lock { Done, NoSuchShip, LockedAlready };

Lock lock(const pb::DceLockTank& request, pb::DseLockTank&) {
    pb::TankData* ship = findById(ships(), request.tankid());
    if (!ship) return Lock::NoSuchShip;
    // Type 0 locks and any other value unlocks. Unlocking a ship that is not locked still answers
    // Done.
    const bool locking = request.type() == 0;
    if (locking && ship->lock()) return Lock::LockedAlready;
    ship->set_lock(locking);
    return Lock::Done;
}

// The order matters: the numbers 0, 1 and 2 arrive in the dismantling request and are the index
// into the prices in reduce.
enum class Grade { Sell, Break, Restore };
enum class Reduce { Done, Deployed, Invalid, ShortOfDiamonds };

// Keeps four fifths, rounded down: 7 becomes 5. Because of the rounding, it matters whether the
// loss is taken ship by ship or on the sum.
std::int64_t afterLoss(std::int64_t amount) {
    return amount * 4 / 5;
}

using Amounts = std::map<std::pair<RewardKind, int>, std::int64_t>;

/// Adds all that went into the ship.
void addReturns(Amounts& returns, const pb::TankData& ship, Grade grade) {
    // Equal rewards of several ships meet under one key, so each kind is given once, as a total.
    const auto add = [&returns](const Reward& reward) { returns[{reward.type, reward.id}] += reward.count; };
    const TankDataTemplate& row = TankDataTemplate::findOrBlank(ship.tankid());
    const bool red = row.quality == Quality::Red;
    for (const TankUpgradeTemplate& step : TankUpgradeTemplate::all()) {
        // A step is listed under the level it leads to, so a ship of level 5 gets back the steps
        // up to 5.
        if (step.level <= ship.level()) add(gold(step.goldFor(row.quality)));
    }
    // Counts the ship itself and the ships used up in remoulding it. The lower rows have the ids
    // just below: if the two steps beneath took 1 and 2 ships, the result is 1 + 2 + 1 = 4 hulls.
    std::int64_t hulls = 1;
    constexpr int kMostStepsRefunded = 6;
    for (int step = 1; step <= std::min(row.transformLevel, kMostStepsRefunded); ++step) {
        const TankDataTemplate& lower = TankDataTemplate::findOrBlank(row.id - step);
        hulls += lower.transformTankCount;
        add(gold(lower.transformGold));
    }
    const TankSaleDataTemplate& sale = TankSaleDataTemplate::nearest(row.quality);
    // Normal parts lose their fifth per hull when sold: 7 parts and 3 hulls give 5 * 3 = 15, where
    // a loss on the sum of 21 would leave 16.
    const bool losesEach = grade == Grade::Sell && sale.type == UniversalParts::Normal;
    add(grade == Grade::Restore
            ? Reward{RewardKind::Tank, row.id - row.transformLevel, hulls}
            : Reward{kindOf(sale.type), 0, (losesEach ? afterLoss(sale.count) : sale.count) * hulls});
    const pb::SkillData& skills = ship.skill();
    add(item(kSkillBook, skills.skillusepropcnt() + skills.rageskillusepropcnt() + skills.passiveskillusepropcnt()));
    add(item(kTrainingAmmunition, ship.train().usepropcount()));
    if (red) {
        add(kAdvanceParts);
        add(kAdvanceItem);
    }
}

// Runs in two passes. The first checks the listed ships and totals their returns, so one locked or
// deployed ship refuses the whole request before anything is paid or erased.
Reduce reduce(const List<std::string>& listed, Grade grade) {
    // Indexed by Grade and charged once per request, however many ships are listed.
    constexpr int kPrices[] = {0, 50, 80};
    // A set, so that a ship listed twice is refunded once.
    const std::set<std::string> ids(listed.begin(), listed.end());
    // The grade may be a plain number cast from the request, and it must be in range before it
    // serves as an index.
    if (ids.empty() || grade < Grade::Sell || grade > Grade::Restore) return Reduce::Invalid;
    Amounts returns;
    for (const std::string& id : ids) {
        const pb::TankData* ship = findById(ships(), id);
        if (!ship || ship->lock()) return Reduce::Invalid;
        if (isDeployed(id)) return Reduce::Deployed;
        addReturns(returns, *ship, grade);
    }
    if (!pay(diamonds(kPrices[static_cast<int>(grade)]))) return Reduce::ShortOfDiamonds;
    // The returns are complete by now, which they must be, because addReturns reads the ships that
    // are erased here.
    for (const std::string& id : ids) eraseById(ships(), id);
    for (const auto& [what, amount] : returns) {
        // The normal universal parts have taken their loss ship by ship.
        const bool loses = grade == Grade::Sell && what.first != RewardKind::GenericParts;
        if (amount > 0) give({what.first, what.second, loses ? afterLoss(amount) : amount});
    }
    return Reduce::Done;
}

}  // namespace

void installShipTrade() {
    handle(charge);
    handle(lock);
    handle([](const pb::DceSellTank& request, pb::DseSellTank&) { return reduce(request.tanklist(), Grade::Sell); });
    handle([](const pb::DceReduceTank& request, pb::DseReduceTank&) {
        return reduce(request.tanklist(), Grade{request.type()});
    });
}

}  // namespace zorvy::sandbox
