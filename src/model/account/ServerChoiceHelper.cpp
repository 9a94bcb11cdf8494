/*
 * Holds the region list in memory and keeps the last server, the recent roles and the account
 * levels in the device's settings. The saved last server decides which role record the player's
 * events update or add. Changes to the roles are made in roleData_ and then written out by
 * writeSlots, which overwrites the slots from memory. So setRoleInfo has to load the slots before
 * anything else touches the roles, or the saved ones are lost.
 */
#include "model/account/ServerChoiceHelper.h"

#include <nlohmann/json.hpp>
#include <set>

#include "core/ServerConfig.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "core/events/PlayerEvents.h"
#include "model/account/AccountData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"

namespace zorvy {

namespace {

using KEY = UserDefaultHelper::KEY;

constexpr int kSpecialRegionBase = 21000;

// Just 21001 and 21002 are special; 21000 and 21003 are normal regions.
bool isSpecial(int regionId) {
    return regionId == kSpecialRegionBase + 1 || regionId == kSpecialRegionBase + 2;
}

// Display numbers 1 to 10 give group 1, and 11 gives group 2. The clamp puts zero and negative ids
// in group 1, and its upper bound keeps RegionGroup::last, which multiplies by ten, within an int.
int groupNumberOf(const web::Region& region) {
    return (std::clamp(ServerChoiceHelper::displayNumber(region.id), 1, 1'000'000'000) - 1) / 10 + 1;
}

std::string slotKey(std::size_t slot) {
    return fmt::format("role_info_{}", slot + 1);
}

// Parsing runs with exceptions off, so empty or damaged text gives a discarded value, which is no
// array, and the caller starts from an empty list.
nlohmann::json readLevels() {
    nlohmann::json levels = nlohmann::json::parse(UserDefaultHelper::get().getString(KEY::ROLE_LEVEL), nullptr, false);
    return levels.is_array() ? levels : nlohmann::json::array();
}

// The result points into the given array and is valid only until that array changes. The lookup by
// key adds a null "openid" to an entry without one, which then matches no string.
nlohmann::json* findLevel(nlohmann::json& levels, const std::string& openid) {
    for (nlohmann::json& entry : levels) {
        if (entry.is_object() && entry["openid"] == openid) return &entry;
    }
    return nullptr;
}

}  // namespace

void ServerChoiceHelper::init() {
    // checkRoleData updates an existing record and returns false; only when the last server has
    // none is a new one added.
    registerEventListener<event::RoleNamed>([this](const event::RoleNamed& role) {
        if (checkRoleData()) saveRoleNameAndIcon(role.name, role.icon);
    });
    registerEventListener<event::EventRename>([this] { checkRoleData(); });
    registerEventListener<event::UserDataUpdate>([this] { saveRoleLevel(); });
}

void ServerChoiceHelper::saveRegionList(const std::vector<web::Region>& list) {
    // Set even for an empty list, so hasRegionList tells that a reply came, not that it held
    // servers.
    regionsKnown_ = true;
    regionData_.clear();
    specialRegionData_.clear();
    for (const web::Region& region : list) (isSpecial(region.id) ? specialRegionData_ : regionData_).push_back(region);
}

std::vector<RegionGroup> ServerChoiceHelper::getRegionShowData() const {
    std::vector<RegionGroup> groups;
    for (const bool special : {true, false}) {
        // The set removes repeated group numbers, and its reversed order puts the newest group
        // first.
        std::set<int, std::greater<>> numbers;
        for (const web::Region& region : special ? specialRegionData_ : regionData_)
            numbers.insert(groupNumberOf(region));
        for (const int number : numbers) groups.push_back({number, special});
    }
    return groups;
}

std::vector<web::Region> ServerChoiceHelper::getDataByRegionID(RegionGroup group) const {
    std::vector<web::Region> regions = group.special ? specialRegionData_ : regionData_;
    std::erase_if(regions, [&](const web::Region& region) { return groupNumberOf(region) != group.id; });
    return regions;
}

int ServerChoiceHelper::checkRecommendRegion(int id) const {
    // Searching from the back lets the later entry win when an id occurs twice.
    const auto found = std::ranges::find(regionData_.rbegin(), regionData_.rend(), id, &web::Region::id);
    return found == regionData_.rend() ? web::Region::kHot : found->state;
}

int ServerChoiceHelper::displayNumber(int regionId) {
    return isSpecial(regionId) ? regionId - kSpecialRegionBase : regionId;
}

web::Region ServerChoiceHelper::getCurrentServer() {
    return {ServerConfig::get().SELECTED_SERVER, ServerConfig::get().REGION_NAME};
}

void ServerChoiceHelper::setCurrentServer(const web::Region& region) {
    ServerConfig::get().SELECTED_SERVER = region.id;
    ServerConfig::get().REGION_NAME = region.name;
}

web::Region ServerChoiceHelper::getRegionIDByOpenID() {
    const auto last = RoleRecord::readServer(UserDefaultHelper::get().getString(KEY::REGION_ID));
    const std::string account = AccountData::currentAccountId();
    // Text that can't be read, or that belongs to another account, falls back to the current
    // choice.
    return last && last->belongsTo(account) ? web::Region{last->regionId, last->serverName} : getCurrentServer();
}

void ServerChoiceHelper::saveRegionID(const web::Region& region) {
    const RoleRecord last{AccountData::currentAccountId(), region.id, region.name};
    UserDefaultHelper::get().setString(KEY::REGION_ID, last.writeServer());
}

void ServerChoiceHelper::setRoleInfo() {
    roleData_.clear();
    for (std::size_t slot = 0; slot < kRoleSlots; ++slot) {
        const auto record = RoleRecord::read(UserDefaultHelper::get().getString(slotKey(slot)));
        const auto isSame = [&](const RoleRecord& kept) { return kept.isSameRole(*record); };
        // The test of record must come first, because isSame dereferences it. The earlier slot
        // wins among duplicates, and since the front is the most recent, the newer copy stays.
        if (record && std::ranges::none_of(roleData_, isSame)) roleData_.push_back(*record);
    }
    // Skipped slots leave gaps, which this write closes by moving the later records up.
    writeSlots();
}

void ServerChoiceHelper::writeSlots() const {
    UserDefaultHelper& settings = UserDefaultHelper::get();
    for (std::size_t slot = 0; slot < kRoleSlots; ++slot) {
        // Slots past the end of the list get empty text, so that a removed record does not come
        // back at the next load. Comparing first avoids writing slots that have not changed.
        const std::string text = slot < roleData_.size() ? roleData_[slot].write() : "";
        if (text != settings.getString(slotKey(slot))) settings.setString(slotKey(slot), text);
    }
}

std::vector<RoleRecord> ServerChoiceHelper::getRoleData() const {
    std::vector<RoleRecord> own = roleData_;
    std::erase_if(own,
                  [account = AccountData::currentAccountId()](auto& record) { return !record.belongsTo(account); });
    return own;
}

void ServerChoiceHelper::saveRoleNameAndIcon(const std::string& name, const std::string& icon) {
    const web::Region server = getRegionIDByOpenID();
    const RoleRecord role{AccountData::currentAccountId(), server.id, server.name, name, icon};
    if (std::ranges::any_of(roleData_, [&](const RoleRecord& kept) { return kept.isSameRole(role); })) return;
    roleData_.insert(roleData_.begin(), role);
    // The list never holds more than kRoleSlots before the insert, so dropping one is enough. The
    // slots are shared by all accounts, and the record dropped may be another account's.
    if (roleData_.size() > kRoleSlots) roleData_.pop_back();
    writeSlots();
}

void ServerChoiceHelper::changeRoleInfo(const RoleRecord& record) {
    // The partition is stable, so the other roles keep their order behind the chosen one; with no
    // match nothing moves.
    std::stable_partition(roleData_.begin(), roleData_.end(),
                          [&](const RoleRecord& kept) { return kept.isSameRole(record); });
    writeSlots();
}

bool ServerChoiceHelper::checkRoleData() {
    const int regionId = getRegionIDByOpenID().id;
    const std::string account = AccountData::currentAccountId();
    for (RoleRecord& record : roleData_) {
        // The name is left out of the match, because after a rename the record still holds the old
        // one.
        if (!record.belongsTo(account) || record.regionId != regionId) continue;
        record.roleName = PlayerData::get().name;
        record.icon = IconInfo::getHeadImage();
        writeSlots();
        return false;
    }
    return true;
}

void ServerChoiceHelper::replaceRoleInfoNull() {
    std::erase_if(roleData_, [account = AccountData::currentAccountId()](const RoleRecord& record) {
        // This goes by the current choice, not by the saved last server that checkRoleData uses.
        return record.belongsTo(account) && record.regionId == getCurrentServer().id &&
               record.roleName == PlayerData::get().name;
    });
    writeSlots();
}

// Covers every account on the device, but leaves the saved levels in place.
void ServerChoiceHelper::clearAllRoleInfo() {
    roleData_.clear();
    writeSlots();
    UserDefaultHelper::get().setString(KEY::REGION_ID, "");
    UserDefaultHelper::get().setString(KEY::VISITOR_ID, "");
}

void ServerChoiceHelper::saveRoleLevel() const {
    const std::string& openid = ServerConfig::get().OPEN_ID;
    const nlohmann::json entry{{"openid", openid}, {"level", PlayerData::get().level}};
    nlohmann::json levels = readLevels();
    nlohmann::json* saved = findLevel(levels, openid);
    // An unchanged level is not written again, as this runs on every update of the user data.
    if (saved && *saved == entry) return;
    (saved ? *saved : levels.emplace_back()) = entry;
    // The replace handler puts a substitute character for invalid UTF-8, where the default handler
    // would throw.
    UserDefaultHelper::get().setString(KEY::ROLE_LEVEL,
                                       levels.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

int ServerChoiceHelper::getRoleLevel() {
    nlohmann::json levels = readLevels();
    nlohmann::json* saved = findLevel(levels, AccountData::currentAccountId());
    // A saved level that is missing or not a number also reads as 1.
    return saved && (*saved)["level"].is_number() ? saturate((*saved)["level"].get<double>()) : 1;
}

}  // namespace zorvy
