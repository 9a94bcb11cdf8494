#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>

#include "net/Model.h"
#include "protocol/workshop.pb.h"
#include "tables/WorkshopTables.h"

namespace zorvy {

/// One workshop, as far as the server has told of it.
struct Workshop {
    int workshopid = 1;
    int commanderlevel = 1;                                ///< of its headquarters
    std::map<int, pb::SubWorkShopData> subworkshoplist{};  ///< by id
};

/// The player's workshops and their achievements, and the toasts of every workshop reply. The screens send the
/// requests. Where a workshop id is left out, the selected workshop is meant.
class WorkShopData : public Model<WorkShopData> {
public:
    using Workshops = std::map<int, Workshop>;

    void init();

    static std::span<const WorkshopTemplate> getWorkShopTemplateData() { return WorkshopTemplate::all(); }
    /// The first workshop while none is selected.
    const WorkshopTemplate* getWorkShopTemplateDataByID(std::optional<int> workshopId = {}) const;
    static const WorkshopupgradeTemplate* GetSubWorkShopTempDatByID(int type, int level = 1);
    static const WorkshopcenterTemplate* GetWorkShopCommondUpgradeTempByLevel(int level = 1);
    static std::span<const WorkshopcenterTemplate> GetCommondUpgradeTempData() { return WorkshopcenterTemplate::all(); }
    static const WorkshopAchievementTemplate* GetAchievementTempDataByID(int id);
    static std::span<const WorkshopAchievementTemplate> GetAchievementTempData();

    bool getIsOpen(std::optional<int> workshopId = {}) const;
    /// Whether it is the one in use.
    bool getIsWork(std::optional<int> workshopId = {}) const;
    /// A default record for one that the server has not told of.
    Workshop getWorkShopDataByID(std::optional<int> workshopId = {}) const;
    /// Likewise: at level 1, without a ship, and of the type of its slot.
    pb::SubWorkShopData getSubWorkShopDataByID(std::optional<int> workshopId, int subWorkshopId) const;
    /// The workshops whose headquarters can be upgraded now.
    std::set<int> getIsHaveUpgradeCommonID() const;

    /// The achievements reached; nothing before the server has listed them.
    const std::optional<std::set<int>>& getAchievementData() const { return achievements_; }
    bool getAchievementDataByID(int id) const { return achievements_ && achievements_->contains(id); }
    /// Those before the last list, so that a screen can tell which are new.
    const std::optional<std::set<int>>& getCacheAchievementData() const { return previousAchievements_; }

    Workshops _workShopData;
    /// As they were before an automatic upgrade, until its result screen has opened.
    std::optional<Workshops> _workShopDataCache;
    // 0 for none.
    int _curSelectWorkShopID = 0;
    int _curUseWorkShopID = 0;

private:
    void onDseWorkShopData(const pb::DseWorkShopData& message);
    void onDseOpenWorkShop(const pb::DseOpenWorkShop& reply);
    void onDseUpgradeSubWorkShop(const pb::DseUpgradeSubWorkShop& reply);
    void onDseSetWorkShop(const pb::DseSetWorkShop& reply);
    void onDseResetWorkShop(const pb::DseResetWorkShop& reply);
    void onDseUpgradeWorkShopCenter(const pb::DseUpgradeWorkShopCenter& reply);
    void onDseSetSubWorkShop(const pb::DseSetSubWorkShop& reply);
    void onDseWorkShopAutoUpgrade(const pb::DseWorkShopAutoUpgrade& reply);
    void onDseWorkShopAchievement(const pb::DseWorkShopAchievement& message);

    void placeTank(int subWorkshopId, const std::string& tankSid);

    std::set<int> opened_;
    std::optional<std::set<int>> achievements_;
    std::optional<std::set<int>> previousAchievements_;
};

}  // namespace zorvy
