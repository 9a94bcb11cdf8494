// TankAttribute: what improving a ship costs, whether the player can afford it, and what giving one up returns.

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"

namespace zorvy::TankAttribute {
namespace {

/// Four fifths.
constexpr std::pair<std::int64_t, std::int64_t> kShareKept{4, 5};

/// An owned ship together with its row; false when either is unknown.
struct OwnedShip {
    // `row` is looked up through `record`, so `record` must stay declared first: members are
    // initialised in the order of declaration.
    explicit OwnedShip(const std::string& sid)
        : record(TankInfo::get().getTankByID(sid)), row(record ? TankDataTemplate::find(record->tankid()) : nullptr) {}
    // A row is only looked up for an existing record, so testing `row` covers both pointers.
    explicit operator bool() const { return row != nullptr; }

    const pb::TankData* record;
    const TankDataTemplate* row;
};

/// The rows that the ship has been remoulded through, nearest first.
std::vector<const TankDataTemplate*> lowerRows(const TankDataTemplate& row, int most) {
    // Relies on the remould rows of a ship having consecutive ids. From row 1003, with rows 1002
    // to 1000 and none at 999, it returns those three. The walk ends at the first id without a row
    // or after `most` steps.
    std::vector<const TankDataTemplate*> rows;
    for (int step = 1; step <= most; ++step) {
        const auto* lower = TankDataTemplate::find(row.id - step);
        if (!lower) break;
        rows.push_back(lower);
    }
    return rows;
}

// Finds the unremoulded row of the same ship, since only such ships serve as material. A row that
// cannot reach remould level 0 within `TankMaxRem` steps gives its own id back, which is why a red
// ship has to be asked for through its `transformTankId`.
int materialTemplateOf(int tankid) {
    const auto* row = TankDataTemplate::find(tankid);
    if (!row || row->transformLevel == 0) return tankid;
    for (const TankDataTemplate* lower : lowerRows(*row, PropertyKey::TankMaxRem)) {
        if (lower->transformLevel == 0) return lower->id;
    }
    return tankid;
}

bool isMaterial(const std::string& sid) {
    const OwnedShip ship(sid);
    // Keeps a remould from consuming a ship that was levelled, remoulded or given skill progress,
    // or that stands on the battle line.
    return ship && ship.record->level() == 1 && ship.row->transformLevel == 0 &&
           !BattleTankListData::get().HasBatTankByID(sid) && !hasSkillUp(*ship.record);
}

bool hasMaterialFor(const TankDataTemplate& row, const std::string& sid) {
    // The ship being remoulded is excluded, or it would count as its own material.
    return std::ssize(getAsCostTankByType(row.id, sid)) >= row.transformTankCount;
}

std::int64_t reduced(std::int64_t amount) {
    return mulDivUp(amount, kShareKept.first, kShareKept.second);
}

std::int64_t levelUpGoldSpent(int quality, int level) {
    std::int64_t gold = 0;
    for (const TankUpgradeTemplate& step : TankUpgradeTemplate::all()) {
        // A step's row is numbered by the level it leads to, so a level 3 ship has paid for the
        // rows up to and including 3.
        if (step.level <= level) gold += step.goldFor(quality);
    }
    return gold;
}

// Multiplies by `returns.tank`, so the number of ships must be final before the call.
void addUniversalParts(TankReturns& returns, int quality, DisposalMode mode) {
    // This is a fixed amount for the advance into red. The parts from the orange sale row come on
    // top, because red has its quality capped at orange below.
    if (quality > Quality::Orange) returns.tankAdv += kAdvanceParts.count;
    const auto* sale = TankSaleDataTemplate::find(std::min(quality, Quality::Orange));
    if (!sale) return;
    if (sale->type == UniversalParts::Advanced) {
        returns.tankAdv += sale->count * returns.tank;
    } else {
        // Selling reduces the count before multiplying: 10 parts for each of 3 ships give 8 * 3 =
        // 24.
        returns.tankNor += (mode == DisposalMode::Sell ? reduced(sale->count) : sale->count) * returns.tank;
    }
}

// A field added to `TankReturns` reaches the total of a list only if it is summed here too.
void add(TankReturns& sum, const TankReturns& more) {
    sum.gold += more.gold;
    sum.tankNor += more.tankNor;
    sum.tankAdv += more.tankAdv;
    sum.tank += more.tank;
    sum.tankBook += more.tankBook;
    sum.tankTrain += more.tankTrain;
    sum.pMedal += more.pMedal;
}

}  // namespace

std::vector<std::string> getAsCostTankByType(int tankid, const std::string& exceptSid) {
    std::vector<std::string> sids = TankInfo::get().getTankIdsByType(materialTemplateOf(tankid));
    std::erase_if(sids, [&exceptSid](const std::string& sid) { return sid == exceptSid || !isMaterial(sid); });
    return sids;
}

int getTankUpgradeCostByID(int tankid, int level) {
    const auto* ship = TankDataTemplate::find(tankid);
    // Looks up the row of the level being reached, in 64 bits so that the addition cannot
    // overflow.
    const auto* step = TankUpgradeTemplate::findOrLast(std::int64_t{level} + 1);
    // An unknown ship costs 0, so callers that compare with the player's gold must check the ship
    // themselves, as `CheckTankUpgradeGold` does.
    return ship && step ? step->goldFor(ship->quality) : 0;
}

RemouldCost getTankRemouldCostByID(int tankid) {
    const auto* row = TankDataTemplate::find(tankid);
    return row ? RemouldCost{row->transformGold, row->transformTankId, row->transformTankCount} : RemouldCost{};
}

TankReturns getTankCostResByID(const std::string& sid, DisposalMode mode) {
    const OwnedShip ship(sid);
    if (!ship) return {};
    const bool isRed = ship.row->quality > Quality::Orange;

    // The count starts at 1 for the ship itself; the loop adds the ships it has consumed.
    TankReturns returns{.gold = levelUpGoldSpent(ship.row->quality, ship.record->level()), .tank = 1};
    // Each lower row holds the price of the remould that leaves it. If the two rows below took 1
    // and 2 ships, `tank` ends at 4. A red ship may look one row further down, for its advance.
    for (const TankDataTemplate* lower : lowerRows(*ship.row, PropertyKey::TankMaxRem + (isRed ? 1 : 0))) {
        returns.tank += lower->transformTankCount;
        returns.gold += lower->transformGold;
    }
    // Must follow the loop, which completes `returns.tank`.
    if (mode != DisposalMode::Restore) addUniversalParts(returns, ship.row->quality, mode);

    const pb::SkillData& skills = ship.record->skill();
    returns.tankBook =
        std::int64_t{skills.skillusepropcnt()} + skills.rageskillusepropcnt() + skills.passiveskillusepropcnt();
    returns.tankTrain = ship.record->train().usepropcount();
    // Nonzero only for a red ship, which `getTankCostResByList` uses to recognise one.
    returns.pMedal = isRed ? kAdvanceItem.count : 0;
    return returns;
}

TankReturns getTankCostResByList(const std::set<std::string>& sids, DisposalMode mode, bool useCash, bool normal) {
    TankReturns sum;
    for (const std::string& sid : sids) add(sum, getTankCostResByID(sid, mode));

    // Here the ships themselves come back, so the parts that would replace them are dropped. Only
    // the parts of the advance remain, and only if the set holds a red ship.
    if (useCash && !normal) {
        sum.tankNor = 0;
        sum.tankAdv = sum.pMedal != 0 ? kAdvanceParts.count : 0;
        return sum;
    }
    // From here on the ships are given up for parts, so none are returned.
    sum.tank = 0;
    if (!useCash) {
        // Cuts each amount to four fifths, such as 1000 gold to 800. `tankNor` is not in the list
        // because selling has already reduced it for each ship, and a second cut would leave less.
        for (std::int64_t* amount : {&sum.gold, &sum.tankAdv, &sum.tankBook, &sum.tankTrain, &sum.pMedal}) {
            *amount = reduced(*amount);
        }
    }
    return sum;
}

bool tankIsCultivated(const std::string& sid) {
    const OwnedShip ship(sid);
    if (!ship) return false;
    const pb::TrainData& training = ship.record->train();
    // Either training figure marks the ship, so one with only `lasthp` set counts as well.
    return hasSkillUp(*ship.record) || ship.row->transformLevel > 0 || ship.record->level() > 1 || training.hp() > 0 ||
           training.lasthp() > 0;
}

bool tankSameIdIsCultivated(const std::string& sid) {
    const OwnedShip ship(sid);
    if (!ship) return false;
    const int kind = GetDefaultTankIDByTankID(ship.row->id);
    // The ship itself is in the list too, so its own progress is enough.
    return std::ranges::any_of(TankInfo::get().getTankList(), [kind](const pb::TankData* other) {
        return GetDefaultTankIDByTankID(other->tankid()) == kind && tankIsCultivated(other->id());
    });
}

bool isTankCanAdvance(const pb::TankData& tank) {
    // Looks the ship up again by its id, so a record that the player does not own gives false.
    const OwnedShip ship(tank.id());
    return ship && hasMaterialFor(*ship.row, tank.id()) && PlayerData::get().advgenericparts >= kAdvanceParts.count &&
           BagData::get().getPropCountByID(kAdvanceItem.id) >= kAdvanceItem.count;
}

bool CheckTankState(const std::string& sid) {
    return isPresentId(sid) && (CheckTankUpgradeGold(sid) || CheckTankRemouldCondition(sid));
}

bool CheckTankUpgradeGold(const std::string& sid) {
    const OwnedShip ship(sid);
    const PlayerData& player = PlayerData::get();
    // A ship may reach the player's level but not pass it: for a level 40 player a level 39 ship
    // qualifies and a level 40 ship does not.
    return ship && ship.record->level() < player.level &&
           getTankUpgradeCostByID(ship.row->id, ship.record->level()) <= player.gold;
}

bool CheckTankRemouldCondition(const std::string& sid) {
    const OwnedShip ship(sid);
    // Tests the level limit and the gold first, so the search through the ships for material runs
    // only when both hold.
    return ship && ship.row->transformLevel < PropertyKey::TankMaxRem &&
           ship.row->transformGold <= PlayerData::get().gold && hasMaterialFor(*ship.row, sid);
}

}  // namespace zorvy::TankAttribute
