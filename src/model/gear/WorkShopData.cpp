/*
 * Holds the workshops that the server reports, answers look-ups with defaults where a record is
 * absent, and shows the toasts of the replies. Each full workshop message replaces the records,
 * the opened ids and the workshop in use, while most replies change little or nothing besides. The
 * selected workshop and the one in use are separate ids, and look-ups without an id go by the
 * selected one. An automatic upgrade keeps the old records in a cache between the new data and its
 * reply.
 */
#include "model/gear/WorkShopData.h"

#include <utility>

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/ResearchEvents.h"
#include "model/gear/GearFigures.h"
#include "model/gear/GearReplies.h"
#include "model/gear/WorkShopManager.h"
#include "routes/GearRoutes.h"
#include "routes/Router.h"

namespace zorvy {
namespace {

Workshop toWorkshop(const pb::WorkShopData& record) {
    // A headquarters level that the message leaves out counts as 1, the same as in a default
    // Workshop.
    Workshop workshop{record.workshopid(), record.has_commanderlevel() ? record.commanderlevel() : 1};
    for (const pb::SubWorkShopData& sub : record.subworkshoplist()) workshop.subworkshoplist[sub.id()] = sub;
    return workshop;
}

}  // namespace

void WorkShopData::init() {
    registerNetListener(&WorkShopData::onDseWorkShopData);
    registerNetListener(&WorkShopData::onDseOpenWorkShop);
    registerNetListener(&WorkShopData::onDseUpgradeSubWorkShop);
    registerNetListener(&WorkShopData::onDseSetWorkShop);
    registerNetListener(&WorkShopData::onDseResetWorkShop);
    registerNetListener(&WorkShopData::onDseUpgradeWorkShopCenter);
    registerNetListener(&WorkShopData::onDseSetSubWorkShop);
    registerNetListener(&WorkShopData::onDseWorkShopAutoUpgrade);
    registerNetListener(&WorkShopData::onDseWorkShopAchievement);
}

const WorkshopTemplate* WorkShopData::getWorkShopTemplateDataByID(std::optional<int> workshopId) const {
    const int id = workshopId.value_or(_curSelectWorkShopID);
    if (id <= 0) logWarning("getWorkShopTemplateDataByID workshopid is Null ");
    // An id of 0 or less, given or selected, falls back to row 1 after the warning. The result is
    // a pointer that callers test before use, as getSubWorkShopDataByID does.
    return WorkshopTemplate::find(id <= 0 ? 1 : id);
}

const WorkshopupgradeTemplate* WorkShopData::GetSubWorkShopTempDatByID(int type, int level) {
    // The key is the pair of type and level, and a type has a row for each level, so the rows are
    // searched for both. No match gives null.
    for (const auto& row : WorkshopupgradeTemplate::all()) {
        if (row.id == type && row.level == level) return &row;
    }
    return nullptr;
}

const WorkshopcenterTemplate* WorkShopData::GetWorkShopCommondUpgradeTempByLevel(int level) {
    return WorkshopcenterTemplate::find(level);
}

const WorkshopAchievementTemplate* WorkShopData::GetAchievementTempDataByID(int id) {
    return WorkshopAchievementTemplate::find(id);
}

std::span<const WorkshopAchievementTemplate> WorkShopData::GetAchievementTempData() {
    return WorkshopAchievementTemplate::all();
}

bool WorkShopData::getIsOpen(std::optional<int> workshopId) const {
    // Goes by the opened ids and not by the records, because a workshop just opened is in the
    // first before its record arrives.
    return opened_.contains(workshopId.value_or(_curSelectWorkShopID));
}

bool WorkShopData::getIsWork(std::optional<int> workshopId) const {
    // The test for an id above 0 keeps "none selected" and "none in use", both 0, from counting as
    // a match.
    return _curUseWorkShopID > 0 && workshopId.value_or(_curSelectWorkShopID) == _curUseWorkShopID;
}

Workshop WorkShopData::getWorkShopDataByID(std::optional<int> workshopId) const {
    const auto found = _workShopData.find(workshopId.value_or(_curSelectWorkShopID));
    // Returns a copy, so changing it does not touch the stored record. The default carries
    // workshopid 1, whichever id was asked for.
    return found == _workShopData.end() ? Workshop{} : found->second;
}

pb::SubWorkShopData WorkShopData::getSubWorkShopDataByID(std::optional<int> workshopId, int subWorkshopId) const {
    const auto workshop = _workShopData.find(workshopId.value_or(_curSelectWorkShopID));
    if (workshop != _workShopData.end()) {
        const auto& subs = workshop->second.subworkshoplist;
        if (const auto found = subs.find(subWorkshopId); found != subs.end()) return found->second;
    }
    pb::SubWorkShopData sub;
    sub.set_id(subWorkshopId);
    sub.set_level(1);
    if (const WorkshopTemplate* row = getWorkShopTemplateDataByID(workshopId)) {
        // The type is read from the template's content at the slot that the sub-workshop id
        // converts to; without such an entry it is 0.
        sub.set_type(entryFor(row->content, WorkShopManager::convertedBackSubID(subWorkshopId)).value_or(0));
    }
    return sub;
}

std::set<int> WorkShopData::getIsHaveUpgradeCommonID() const {
    // Filters a copy, so that opened_ itself stays whole.
    std::set<int> ready = opened_;
    std::erase_if(ready, [](int id) { return !WorkShopManager::get().canUpgradeCommond(id); });
    return ready;
}

void WorkShopData::onDseWorkShopData(const pb::DseWorkShopData& message) {
    WorkShopManager& manager = WorkShopManager::get();
    // The old records must be saved before the clear below, as the result screen of an automatic
    // upgrade needs them for comparison.
    if (manager._isAutoUpagre) _workShopDataCache = _workShopData;
    _workShopData.clear();
    opened_.clear();
    _curUseWorkShopID = 0;
    // Without a workshop in use the list is not read, and everything stays empty. A selection made
    // earlier is kept in either case.
    if (message.workshopid() > 0) {
        _curUseWorkShopID = message.workshopid();
        if (_curSelectWorkShopID == 0) _curSelectWorkShopID = _curUseWorkShopID;
        for (const pb::WorkShopData& record : message.workshoplist()) {
            _workShopData[record.workshopid()] = toWorkshop(record);
            opened_.insert(record.workshopid());
        }
    }
    // The flag and the event come last, so that whatever reads the records in response finds the
    // new ones.
    manager.refreshRedFlag();
    postEvent(event::WorkShop_UpdateMainView{});
}

void WorkShopData::onDseOpenWorkShop(const pb::DseOpenWorkShop& reply) {
    if (toastIfAbove0(reply.res(), {"非法ID", "已经开启", "开启资源不足", "玩家等级不足"})) return;
    showTips(getLang("开启成功"));
    // Marks the workshop as open at once; its record is added by onDseWorkShopData.
    opened_.insert(reply.workshopid());
}

void WorkShopData::onDseUpgradeSubWorkShop(const pb::DseUpgradeSubWorkShop& reply) {
    if (toastIfAbove0(reply.res(), {"非法ID", "车间未开启", "条件不满足", "资源不足", "已达等级上限"})) return;
    showTips(getLang("升级成功"));
}

void WorkShopData::onDseSetWorkShop(const pb::DseSetWorkShop& reply) {
    if (toastIfAbove0(reply.res(), {"非法ID", "车间未开启"})) return;
    // Changes the workshop in use and leaves the selected one as it is.
    _curUseWorkShopID = reply.workshopid();
    postEvent(event::WorkShop_UpdateMainView{});
    showTips(getLang("切换成功"));
}

void WorkShopData::onDseResetWorkShop(const pb::DseResetWorkShop& reply) {
    if (toastIfAbove0(reply.res(), {"非法ID", "钻石不足"})) return;
    showTips(getLang("重置成功"));
}

void WorkShopData::onDseUpgradeWorkShopCenter(const pb::DseUpgradeWorkShopCenter& reply) {
    if (toastIfAbove0(reply.res(), {"非法ID", "车间未开启", "所需前置等级不足", "升级所需资源不足", "已到最高等级"}))
        return;
    showTips(getLang("升级成功"));
}

void WorkShopData::onDseSetSubWorkShop(const pb::DseSetSubWorkShop& reply) {
    if (toastIfAbove0(reply.res(), {"非法ID", "车间未开启", "坦克已经位于该车间上"})) return;
    // The ship is placed before the event goes out, so that listeners see the new crew of ships.
    // The workshop is taken to be the selected one.
    placeTank(reply.subworkshopid(), reply.tankid());
    postEvent(event::WorkShop_Update_TankList{reply.subworkshopid()});
}

void WorkShopData::placeTank(int subWorkshopId, const std::string& tankSid) {
    const auto workshop = _workShopData.find(_curSelectWorkShopID);
    if (workshop == _workShopData.end()) return;
    auto& subs = workshop->second.subworkshoplist;
    auto target = subs.find(subWorkshopId);
    if (target == subs.end()) {
        // A sub-workshop that the server leaves out stands as it began, and takes the ship all the same.
        const int slot = slotOfSubWorkshop(subWorkshopId);
        // The id must map to a valid slot and back to itself within the selected workshop. One
        // that belongs to another workshop fails this and changes nothing.
        if (subWorkshopId != subWorkshopIdOf(_curSelectWorkShopID, slot) || slot < 1 || slot > kSubWorkshopSlots)
            return;
        target = subs.emplace(subWorkshopId, getSubWorkShopDataByID(_curSelectWorkShopID, subWorkshopId)).first;
    }

    // A ship from another sub-workshop swaps places with the target's.
    for (auto& [id, sub] : subs) {
        // An empty id means the target is being cleared; without this test it would match a
        // sub-workshop that has no ship.
        if (tankSid.empty() || sub.tankid() != tankSid) continue;
        // With A in 1 and B in 2, placing A in 2 gives B to 1 here, and the last line gives A to
        // 2. This must come first, while the target still names B. The string is copied because
        // `sub` may be the target itself.
        sub.set_tankid(std::string(target->second.tankid()));
        break;
    }
    target->second.set_tankid(tankSid);
}

void WorkShopData::onDseWorkShopAutoUpgrade(const pb::DseWorkShopAutoUpgrade& reply) {
    WorkShopManager::get()._isAutoUpagre = false;
    if (reply.res() <= 0 && canOpen<route::WorkShopAutoUpgarde>()) open(route::WorkShopAutoUpgarde{});
    // Dropped after the screen has opened, so that it can still read the old records, and dropped
    // as well when the upgrade failed.
    _workShopDataCache.reset();
}

void WorkShopData::onDseWorkShopAchievement(const pb::DseWorkShopAchievement& message) {
    std::set<int> reached(message.achievementlist().begin(), message.achievementlist().end());
    // The new list replaces the old one whole. With {1, 2} held and {1, 2, 3} arriving, the
    // previous set is {1, 2}, so 3 is new. After the first list the previous set is still unset,
    // which differs from an empty one.
    previousAchievements_ = std::exchange(achievements_, std::move(reached));
    postEvent(event::WorkShop_AchievementUpdate{});
}

}  // namespace zorvy
