/*
 * Takes a player through the Yijie store's login, payment, role reports and exit, using
 * YijieInterface calls whose answers arrive through callbacks. A login runs from login() through
 * loginCallback() to checkLogin(), and only an answer of "0" from the login-check server stores
 * the user and leads on to the server list. The login listener and loginCB_ stay in place after an
 * attempt, so a retry or a logout only has to open the login page again.
 */
#include "sdk/YijieAndroidHelper.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/AppControl.h"
#include "core/Config.h"
#include "core/Digest.h"
#include "core/ServerConfig.h"
#include "host/Http.h"
#include "sdk/Order.h"
#include "sdk/RoleInfo.h"
#include "sdk/YijieInterface.h"

namespace zorvy {
namespace {

void showLoginPage() {
    YijieInterface::login("login");
}

// Only logs: a report with another result is dropped, and nothing in the game changes here when a
// payment ends.
void payCallback(const BridgeReply& reply) {
    const Report result = readReport(reply);
    if (result["result"] == "oderno") logDebug("Order number: {}", result["remain"]);
}

}  // namespace

void YijieAndroidHelper::init() {
    YijieInterface::setSDKInitListener(
        [](const BridgeReply& reply) { logDebug("SDK start: {}", readReport(reply)["tag"]); });
}

void YijieAndroidHelper::login(std::function<void()> loginCB) {
    loginCB_ = std::move(loginCB);
    // Set before either call below, because login and logout both report through it. It holds
    // this, so the helper must outlive the listener.
    YijieInterface::setLoginListener([this](const BridgeReply& reply) { loginCallback(readReport(reply)); });
    // On an account switch the page is not opened yet: the "logout" report reaches
    // loginCallback(), which then opens it.
    if (takeAccountSwitch()) return YijieInterface::logout("logout");
    showLoginPage();
}

// A result other than "success" or "logout", an absent one included, counts as a failed login.
void YijieAndroidHelper::loginCallback(const Report& result) {
    if (result["result"] == "success") return checkLogin(result);
    if (result["result"] == "logout") return showLoginPage();
    onLoginFailed();
}

void YijieAndroidHelper::checkLogin(const Report& result) {
    const std::string url =
        fmt::format("{}/login/check.html?app={}&sdk={}&uin={}&sess={}", Config::get().loginCheckHost,
                    formEncode(result["productCode"]), formEncode(result["channelId"]),
                    formEncode(result["channelUserId"]), formEncode(result["token"]));
    // The answer may come after this method has returned, so result is captured by copy. The body
    // must be exactly "0"; even a trailing newline makes the login fail.
    Http::get().send({.url = url}, [this, result](const HttpResponse& response) {
        if (!response.succeeded() || response.body != "0") return onLoginFailed();
        logDebug("The store confirmed the login");
        storeUser({.sdkUid = result["channelUserId"], .sdkToken = result["token"]});
        // Runs a copy, so the callback stays alive even if it starts a new login that replaces
        // loginCB_. With no callback set, the server list is not shown either.
        if (const auto loginCB = loginCB_) {
            loginCB();
            showServerList();
        }
    });
}

// The retry goes straight to the login page and relies on the listener and loginCB_ that login()
// has already set.
void YijieAndroidHelper::onLoginFailed() {
    logDebug("The store login failed");
    offerRetry(showLoginPage);
}

void YijieAndroidHelper::buy(const Order& order) {
    const CashDataTemplate& product = order.product;
    // The pass-through text joins product and player: product 6 bought by UID 42 gives "6_42".
    YijieInterface::pay({.price = product.cash,
                         .name = product.temp1,
                         .count = product.temp3,
                         .callbackInfo = fmt::format("{}_{}", product.id, ServerConfig::get().UID),
                         .callbackUrl = Config::get().webUrl + "/yijiepay"},
                        payCallback);
}

bool YijieAndroidHelper::exit(const std::function<void()>&) {
    YijieInterface::exit([](const BridgeReply& reply) {
        const std::string result = readReport(reply)["result"];
        if (result == "exit" || result == "noProvide") AppControl::get().leave();
    });
    // Returned at once, before the player has answered; the game is left from the callback above.
    return true;
}

void YijieAndroidHelper::doSdkUserInfo(RoleReport kind) {
    // The aggregator knows the first key with its blank.
    constexpr const char* kKeys[] = {"createrole ", "enterServer", "levelup"};
    // kKeys has three entries and none for Exit, so this has to return before the lookup.
    if (kind == RoleReport::Exit) return;
    const RoleInfo role = currentRole();
    // roleLevelMTime is the time of this report, whatever its kind, not a stored time of the last
    // level-up.
    YijieInterface::setDataString(kKeys[reportNumber(kind)],
                                  toJson({{"zoneId", role.serverId},
                                          {"zoneName", role.serverName},
                                          {"roleName", role.name},
                                          {"roleId", role.userid},
                                          {"roleLevel", std::to_string(role.level)},
                                          {"vip", role.viplevel},
                                          {"balance", std::to_string(role.cash)},
                                          {"partyName", role.guild ? role.guild->name : "无帮派"},
                                          {"roleCTime", role.regtime},
                                          {"roleLevelMTime", static_cast<std::int64_t>(Clock::get().now())}}));
}

}  // namespace zorvy
