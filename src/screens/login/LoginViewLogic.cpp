/*
 * Runs the start screen, which shows the current server, offers others in groups or through recent
 * roles, and sends the login request. A stored server is shown first; if it has no name, the web
 * server is asked for a default. The region list requested on opening quietly fills the groups,
 * while a later one opens the server list. An empty selectedGroup_ stands for the recommended tab
 * and changes what a tap on a server does. Once the player has picked or started, picked_ keeps a
 * late default from replacing the choice.
 */
#include "screens/login/LoginViewLogic.h"

#include "core/Config.h"
#include "core/DeviceHelper.h"
#include "core/Lang.h"
#include "core/Platform.h"
#include "core/SDKManager.h"
#include "core/ServerConfig.h"
#include "core/events/AccountEvents.h"
#include "engine/render/TextureCache.h"
#include "model/account/LoginHelperLogic.h"
#include "net/Statistics.h"
#include "protocol/session.pb.h"
#include "routes/LoginRoutes.h"
#include "ui/screen/ChannelLayout.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

namespace {

constexpr FrameRange Login_ServerList{5, 25};
constexpr FrameRange Login_Login{30, 50};
constexpr std::size_t kServerSlots = 10;
constexpr int kStoreChannel = 99999;
constexpr double kStartCoverTime = 1;

std::string serverText(const web::Region& region) {
    return getLang("区和名字", ServerChoiceHelper::displayNumber(region.id), region.name);
}

}  // namespace

LoginViewLogic::LoginViewLogic()
    : ViewBaseLogic(channelLayout("login", "Server_list")), bundleId_(DeviceHelper::get().getBundleId()) {}

void LoginViewLogic::show() {
    if (!ViewStack::get().getLogicLvByName("LoginViewLogic").logic) openScreen<LoginViewLogic>();
}

void LoginViewLogic::initNetListener() {
    registerNetListener<pb::DseAuthState>([this](const pb::DseAuthState& state) {
        // A refused login leaves the screen open, so the player can try again.
        if (state.pass()) closeView();
    });
}

void LoginViewLogic::initWebListener() {
    registerWebListener<web::GetRegionInfo>(&LoginViewLogic::onDefaultRegion);
    registerWebListener<web::GetRegionList>(&LoginViewLogic::onRegionList);
}

void LoginViewLogic::initEventListener() {
    registerEventListener<event::Account_Auto_Login>([this] { start(); });
    // Takes effect with the next start(), which sends whatever bundle id is held then.
    registerEventListener<event::TestBundleChosen>(
        [this](const event::TestBundleChosen& test) { bundleId_ = test.bundleId; });
}

void LoginViewLogic::onOpen() {
    bindButtons();
    // The label's text in the layout is the format for number and name. It has to be read before
    // setCurServerInfo() writes the finished text over it.
    serverFormat_ = text("txt_server").getString();
    const web::Region last = ServerChoiceHelper::getRegionIDByOpenID();
    setCurServerInfo(last);
    if (last.name.empty()) sendWebRequest(web::GetRegionInfo{}, {.autoRetry = true});

    ServerChoiceHelper::get().setRoleInfo();
    const auto fillGroup = [this](ViewBaseLogic& row, const RegionGroup& group, int) {
        Button& tab = row.button("Button_1");
        tab.setCaption(getLang(group.special ? "专服务器划分" : "服务器划分", group.first(), group.last()));
        // An empty selectedGroup_ equals no group, so in the recommended tab none of these tabs is
        // marked.
        tab.setSelected(group == selectedGroup_);
        // The group is copied into the handler, because the reference passed in need not outlive
        // this call.
        onClick(tab, [this, group] { showGroup(group); });
    };
    // Each row's layout holds the room between its tab and the next.
    groups_ = make<TableViewLogic<RegionGroup>>(*this, "serverList_panel", channelLayout("login", "Serverbtn"),
                                                fillGroup, ListSettings{.gap = 0});
    // Without an answer to it, the next region list answers a tap on the server list, and opens it.
    const auto unanswered = guard([this] { isGetList_ = false; });
    sendWebRequest(web::GetRegionList{}, {.errorFunc = unanswered, .onRefused = unanswered});
}

void LoginViewLogic::bindButtons() {
    onClick("btn_start_game", [this] { start(); });
    onClick("btn_serverlist", [this] { openServerList(); });
    onClick("btn_server_last_login", [this] { playByName(Login_Login); });
    onClick("btn_server_recommended", [this] { showRecommended(); });
    onClick("btn_video", [] {
        open(route::OpeningVideo{});
    }).setVisible(!ServerConfig::get().IOS_REVIEW && Platform::get().isShowCG());
    onClick("Button_31", [] {
        open(route::TXLoginSelect{});
        SDKManager::get().login([] {});
    }).setVisible(Platform::get().CHANNEL == kStoreChannel && Platform::get().isAndroidTencent());
    onClick("Text_Debug", [] {
        ServerConfig::get().WEB_LOGINED = true;
        NetMessageSystem::get().init();
    }).setVisible(Config::get().Debug);
}

void LoginViewLogic::start() {
    Statistics::get().record(Statistics::ID::START_GAME);
    node("Panel_cover").setVisible(true);
    // The cover goes after a second whether or not the login has been answered.
    after(kStartCoverTime, [this] { node("Panel_cover").setVisible(false); });
    // From here on the server is settled: a default region that arrives during the login must not
    // switch it.
    picked_ = true;
    LoginHelperLogic::get().loginRequest(bundleId_);
}

void LoginViewLogic::setCurServerInfo(const web::Region& region) {
    // A region without a positive id is neither stored nor reported to the SDK; the label then
    // shows the server that was current already.
    if (region.id > 0) {
        ServerChoiceHelper::setCurrentServer(region);
        SDKManager::get().doSdkUserInfo(RoleReport::ServerChosen);
    }
    const web::Region current = ServerChoiceHelper::getCurrentServer();
    text("txt_server")
        .setString(formatLang(serverFormat_, ServerChoiceHelper::displayNumber(current.id), current.name));
}

void LoginViewLogic::onDefaultRegion(const web::Region& region) {
    // The default was requested on opening and may arrive late, after the player has made a
    // choice.
    if (picked_) return;
    ServerChoiceHelper::saveRegionID(region);
    setCurServerInfo(region);
}

void LoginViewLogic::onRegionList(const std::vector<web::Region>& regions) {
    // Saving comes first, since the groups and openServerList() both read the list from the
    // helper.
    ServerChoiceHelper::get().saveRegionList(regions);
    groups_->reloadData(ServerChoiceHelper::get().getRegionShowData());
    // The flag starts true, so the first list clears it and opens nothing. The next list finds it
    // false and opens the server list.
    if (!std::exchange(isGetList_, false)) openServerList();
}

void LoginViewLogic::openServerList() {
    // The list opens with the reply to this request; one to the request of the opening only fills the groups.
    if (!ServerChoiceHelper::get().hasRegionList()) return sendWebRequest(web::GetRegionList{});
    // Reached once a region list is there, and begins in the recommended tab whichever group was
    // shown last.
    playByName(Login_ServerList);
    showRecommended();
}

void LoginViewLogic::showRecommended() {
    // Has to come before showServers(), which reads the selection to mark the tabs.
    selectedGroup_.reset();
    web::Region last = ServerChoiceHelper::getRegionIDByOpenID();
    // The stored region's state may be out of date, and showServers() derives the new and hot
    // marks from it, so it is looked up again.
    last.state = ServerChoiceHelper::get().checkRecommendRegion(last.id);
    // Before any role of this account has entered the game, the server is the one that the web server recommends.
    const std::vector<RoleRecord> roles = ServerChoiceHelper::get().getRoleData();
    text("text_last_title").setString(getLang(roles.empty() ? "推荐服务器" : "上次登录"));
    text("text_name").setString(serverText(last));
    text("text_tenserver").setString("");
    showServers({last});
    setRoleView(roles);
}

void LoginViewLogic::showGroup(RegionGroup group) {
    selectedGroup_ = group;
    text("text_tenserver")
        .setString(getLang(group.special ? "当前服务器专区间" : "当前服务器区间", group.first(), group.last()));
    showServers(ServerChoiceHelper::get().getDataByRegionID(group));
    // An empty list hides the role cards and brings up the panel with the group's range.
    setRoleView({});
}

void LoginViewLogic::showServers(const std::vector<web::Region>& regions) {
    button("btn_server_recommended").setSelected(!selectedGroup_);
    // Filling the rows again moves the selected mark to the tab that matches the present
    // selectedGroup_.
    groups_->refresh();
    // Slot names count from 1 and the vector from 0. With three regions, slots 1 to 3 are filled
    // and 4 to 10 hidden; regions beyond the tenth are not shown.
    for (std::size_t i = 0; i < kServerSlots; ++i) {
        Node& slot = node(fmt::format("btn_server_name_{}", i + 1));
        slot.setVisible(i < regions.size());
        if (i >= regions.size()) continue;
        const web::Region& region = regions[i];
        text(fmt::format("text_server_name_{}", i + 1)).setString(serverText(region));
        node(fmt::format("img_status1_server{}", i + 1)).setVisible(region.state == web::Region::kNew);
        node(fmt::format("img_status2_server{}", i + 1)).setVisible(region.state == web::Region::kHot);
        // The selection is read at the time of the tap. Within a group the tap picks the server;
        // in the recommended tab it just returns to the login view and saves nothing.
        onClick(slot, [this, region] { selectedGroup_ ? pick(region) : playByName(Login_Login); });
    }
}

// Exactly one of the two panels is visible: the roles if there are any, else the server range.
// Roles beyond kRoleSlots are left out.
void LoginViewLogic::setRoleView(const std::vector<RoleRecord>& roles) {
    node("Panel_role").setVisible(!roles.empty());
    node("Panel_tenserver").setVisible(roles.empty());
    for (std::size_t i = 0; i < ServerChoiceHelper::kRoleSlots; ++i) {
        Node& card = node(fmt::format("ProjectNode_{}", i + 1));
        card.setVisible(i < roles.size());
        if (i >= roles.size()) continue;
        const RoleRecord& role = roles[i];
        const std::string icon = "img/icon/role_head_icon/" + role.icon;
        // The icon name comes from the stored record, so its texture is checked for before it is
        // used.
        card.child<Sprite>("img_role").setPicture(TextureCache::get().exists(icon) ? icon : "");
        card.child<Label>("text_rolename").setString(role.roleName);
        card.child<Label>("text_servername").setString(getLang("区", ServerChoiceHelper::displayNumber(role.regionId)));
        card.child<Label>("text_servername2").setString(role.serverName);
        // The role is copied, because the vector it comes from is gone by the time the card is
        // tapped. The tap records the role, then picks its server with a region built from the
        // role's own id and server name.
        onClick(card, [this, role] {
            ServerChoiceHelper::get().changeRoleInfo(role);
            pick({role.regionId, role.serverName});
        });
    }
}

// Shared by server slots and role cards: it stores the region, updates the label and returns to
// the login view, but does not log in.
void LoginViewLogic::pick(const web::Region& region) {
    picked_ = true;
    ServerChoiceHelper::saveRegionID(region);
    setCurServerInfo(region);
    playByName(Login_Login);
}

}  // namespace zorvy
