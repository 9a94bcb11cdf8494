#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prompts.h"
#include "core/SDKManager.h"

namespace zorvy {

struct Order;

/// The account that a store's SDK has logged in. Its token is never logged.
struct SdkUser {
    std::optional<std::string> sdkUid;
    std::optional<std::string> sdkToken;
    std::optional<std::string> sdkTime;
    std::optional<std::string> channelId;
};

/// Wraps the SDK of one store or channel: login, payment, exit and role reports.
class ChannelHelper {
public:
    virtual ~ChannelHelper() = default;

    virtual void init() {}
    virtual void login(std::function<void()> loginCB) = 0;
    const SdkUser& getUserInfo() const { return user_; }
    /// Unless overridden: marks the account switch for the next run's login, and restarts.
    virtual void loginOut();
    virtual void buy(const Order& order) = 0;
    /// False when the SDK has no exit flow, and has done nothing.
    virtual bool exit(const std::function<void()>& /*gameAlert*/) { return false; }

    virtual void doSdkUserInfo(RoleReport /*kind*/) {}
    virtual void paramHandler(std::string_view /*params*/) {}
    virtual void checkUnfinishedTransactions() {}
    virtual void loginWithQQ() {}
    virtual void loginWithWeChat() {}

    // Moments that an SDK may ask to be told of.
    virtual void uploadRoleInfo() {}
    virtual void loginData() {}
    virtual void createPlayer() {}
    virtual void upgrade() {}
    virtual void userCenter() {}
    virtual void adbrixStartSession() {}
    virtual void adbrixEndSession() {}
    virtual void doSdkAntiAddictionQuery() {}

protected:
    /// Whether the last run asked for another account. The mark is used up.
    static bool takeAccountSwitch();
    /// Also saves the id, by which the server list finds the account's last server.
    void storeUser(SdkUser user);
    static void showServerList();
    /// Tells the player that the login failed. Whichever way the dialog closes, `retry` runs.
    void offerRetry(std::function<void()> retry);

    SdkUser user_;

private:
    DialogId retryDialog_ = 0;
};

/// The helper of that name, such as "MeizuAndroidHelper"; null when there is none.
std::unique_ptr<ChannelHelper> makeChannelHelper(std::string_view name);

}  // namespace zorvy
