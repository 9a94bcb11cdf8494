/*
 * Sends the web login and turns its reply into the session that the game connection uses. The
 * three kinds of login reply share one handler, so whichever arrives first fills the session, and
 * one that comes after it restarts the game.
 */
#include "model/account/LoginHelperLogic.h"

#include "core/Analytics.h"
#include "core/AppControl.h"
#include "core/AppHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/SDKManager.h"
#include "core/ServerConfig.h"
#include "model/account/AccountData.h"

namespace zorvy {

void LoginHelperLogic::init() {
    registerWebListener<web::Login>(&LoginHelperLogic::onLoggedIn);
    registerWebListener<web::QuickLogin>(&LoginHelperLogic::onLoggedIn);
    registerWebListener<web::PlatformCommonLogin>(&LoginHelperLogic::onLoggedIn);
}

void LoginHelperLogic::loginRequest(const std::string& bundleId) {
    if (!SDKManager::get().loginRequest()) return;
    const int region = ServerConfig::get().SELECTED_SERVER;
    // A guest's id counts as an account here, so the quick login is only for a device that
    // remembers neither.
    if (const std::string account = AccountData::currentAccountId(); account.empty()) {
        sendWebRequest(web::QuickLogin{.region = region, .bundleId = bundleId});
    } else {
        sendWebRequest(web::Login{.openid = account, .region = region, .bundleId = bundleId});
    }
}

void LoginHelperLogic::onLoggedIn(const std::vector<web::LoginEntry>& entries) {
    ServerConfig& session = ServerConfig::get();
    if (session.WEB_LOGINED) return restartGame();
    if (entries.empty()) return showTips(getLang("登录失败，请稍后再试"));

    const web::LoginEntry& entry = entries.front();
    // Set only once an entry is there, so an empty reply leaves the player free to try again.
    session.WEB_LOGINED = true;
    session.SERVER_IP = entry.server;
    session.SERVER_PORT = entry.port;
    session.SECRET = entry.secret;
    session.UID = entry.uid;
    session.REGION = entry.region;
    session.OPEN_ID = entry.openid;
    if (entry.params) SDKManager::get().paramHandler(*entry.params);
    // Comes after the server's address and secret are stored in the session.
    NetMessageSystem::get().init();

    AccountReport report{entry.openid, AppHelper::get().getChannel(), std::to_string(entry.region), entry.name};
    // A new user is reported twice: as registered, before the level is filled in, and then as
    // logged in.
    if (entry.newuser) Analytics::get().setRegisterWithAccountID(report);
    report.level = entry.level;
    Analytics::get().setLoginWithAccountID(report);
}

}  // namespace zorvy
