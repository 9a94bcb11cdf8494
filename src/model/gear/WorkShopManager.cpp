/*
 * Checks whether workshops and their sub-workshops can be upgraded, and turns the answer into one
 * flag for the tech centre's tab. Both checks want an open workshop, pick the table row of the
 * current level and leave the level, gold and item conditions to canLeave. Each side waits for the
 * other: the headquarters for its sub-workshops, a sub-workshop for its headquarters.
 */
#include "model/gear/WorkShopManager.h"

#include <algorithm>
#include <limits>

#include "model/fleet/TalentData.h"
#include "model/gear/WorkShopData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

/// For a row of either table of levels.
template <class Level>
bool canLeave(const Level* row, int levelOfPrerequisite) {
    // A missing row or a negative requirement means that no upgrade leads on from this level.
    if (!row || row->upgraderepuire < 0 || levelOfPrerequisite < row->upgraderepuire) return false;
    return PlayerData::get().gold >= row->remouldCost2 &&
           BagData::get().getObjCount(row->upgradeCost()) >= row->remouldCostnum;
}

}  // namespace

int WorkShopManager::convertedBackSubID(int subWorkshopId) {
    return slotOfSubWorkshop(subWorkshopId);
}

bool WorkShopManager::canUpgradeCommond(int workshopId) const {
    const WorkShopData& workshops = WorkShopData::get();
    if (!workshops.getIsOpen(workshopId) || !WorkshopTemplate::find(workshopId)) return false;
    // The weakest slot decides: with levels 5, 7 and 4 among the slots, 4 is held against the
    // requirement. The maximum as a start lets the first slot replace it.
    int lowest = std::numeric_limits<int>::max();
    for (int slot = 1; slot <= kSubWorkshopSlots; ++slot) {
        lowest =
            std::min(lowest, workshops.getSubWorkShopDataByID(workshopId, subWorkshopIdOf(workshopId, slot)).level());
    }
    const int level = workshops.getWorkShopDataByID(workshopId).commanderlevel;
    return canLeave(WorkShopData::GetWorkShopCommondUpgradeTempByLevel(level), lowest);
}

bool WorkShopManager::canUpgradeSubWorkShop(int workshopId, int subWorkshopId) const {
    const WorkShopData& workshops = WorkShopData::get();
    if (!workshops.getIsOpen(workshopId)) return false;
    const pb::SubWorkShopData sub = workshops.getSubWorkShopDataByID(workshopId, subWorkshopId);
    return canLeave(WorkShopData::GetSubWorkShopTempDatByID(sub.type(), sub.level()),
                    workshops.getWorkShopDataByID(workshopId).commanderlevel);
}

void WorkShopManager::refreshRedFlag() const {
    bool lit = false;
    for (const WorkshopTemplate& workshop : WorkshopTemplate::all()) {
        // Once lit is true, the short circuit skips all further checks.
        lit = lit || canUpgradeCommond(workshop.id);
        for (int slot = 1; slot <= kSubWorkshopSlots; ++slot) {
            lit = lit || canUpgradeSubWorkShop(workshop.id, subWorkshopIdOf(workshop.id, slot));
        }
    }
    TalentData::get().setNoticesFlag(TechTab::Workshop, lit);
}

void WorkShopManager::reqAutoUpgrade(int workshopId) {
    _isAutoUpagre = true;
    pb::DceWorkShopAutoUpgrade request;
    request.set_workshopid(workshopId);
    sendRequest(request);
}

}  // namespace zorvy
