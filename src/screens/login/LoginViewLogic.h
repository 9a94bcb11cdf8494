#pragma once

#include <optional>
#include <string>

#include "model/account/ServerChoiceHelper.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The start screen: the server that the player is about to enter, and the list to pick another server or a recent role
/// from. It closes when the game server has let the player in.
class LoginViewLogic : public ViewBaseLogic {
public:
    LoginViewLogic();

    /// Opens it, unless it is open.
    static void show();

private:
    void initNetListener() override;
    void initWebListener() override;
    void initEventListener() override;
    void onOpen() override;

    void bindButtons();
    void start();
    void setCurServerInfo(const web::Region& region);
    void onDefaultRegion(const web::Region& region);
    void onRegionList(const std::vector<web::Region>& regions);

    void openServerList();
    void showRecommended();
    void showGroup(RegionGroup group);
    void showServers(const std::vector<web::Region>& regions);
    void setRoleView(const std::vector<RoleRecord>& roles);
    void pick(const web::Region& region);

    std::string bundleId_;
    std::string serverFormat_;
    /// None in the recommended tab.
    std::optional<RegionGroup> selectedGroup_;
    Ref<TableViewLogic<RegionGroup>> groups_;
    /// The next region list only fills the groups: it answers the request of the opening.
    bool isGetList_ = true;
    bool picked_ = false;
};

}  // namespace zorvy
