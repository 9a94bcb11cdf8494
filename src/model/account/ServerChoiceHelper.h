#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/account/RoleRecord.h"
#include "net/Model.h"
#include "net/WebMessages.h"

namespace zorvy {

/// Ten servers of the server list. Group n holds the display numbers 10 n - 9 to 10 n.
struct RegionGroup {
    int id = 1;
    bool special = false;

    int first() const { return id * 10 - 9; }
    int last() const { return id * 10; }
    bool operator==(const RegionGroup&) const = default;
};

/// What the client knows of the servers and of the player's roles on them: the region list, the current choice, and on
/// the device the last server, the recent roles and the level of each account.
class ServerChoiceHelper : public Model<ServerChoiceHelper> {
public:
    static constexpr std::size_t kRoleSlots = 6;

    /// Keeps the recent roles and the level in step with the player's record.
    void init();

    // The region list.

    void saveRegionList(const std::vector<web::Region>& list);
    bool hasRegionList() const { return regionsKnown_; }
    /// Without the special ones, in the reply's order.
    const std::vector<web::Region>& getRegions() const { return regionData_; }
    /// The groups that hold a server: the special ones first, and each kind from the highest down.
    std::vector<RegionGroup> getRegionShowData() const;
    std::vector<web::Region> getDataByRegionID(RegionGroup group) const;
    /// The state of a normal region; hot for any other.
    int checkRecommendRegion(int id) const;
    /// The special regions count from 1.
    static int displayNumber(int regionId);

    // The current and the last server.

    static web::Region getCurrentServer();
    static void setCurrentServer(const web::Region& region);
    /// The last server of the current account, or else the current choice.
    static web::Region getRegionIDByOpenID();
    static void saveRegionID(const web::Region& region);

    // The recent roles.

    /// Loads the slots, and drops duplicates.
    void setRoleInfo();
    /// Those of the current account, the most recent first.
    std::vector<RoleRecord> getRoleData() const;
    /// Puts the role of the last server in front, unless it is there already.
    void saveRoleNameAndIcon(const std::string& name, const std::string& icon);
    /// Moves the record to the front.
    void changeRoleInfo(const RoleRecord& record);
    /// Brings the last server's record up to date with the player's name and head. True when there is none.
    bool checkRoleData();
    /// Forgets the current role.
    void replaceRoleInfoNull();
    void clearAllRoleInfo();

    void saveRoleLevel() const;
    /// 1 for an account without an entry.
    static int getRoleLevel();

private:
    void writeSlots() const;

    bool regionsKnown_ = false;
    std::vector<web::Region> regionData_;
    std::vector<web::Region> specialRegionData_;
    /// Of every account on this device.
    std::vector<RoleRecord> roleData_;
};

}  // namespace zorvy
