#pragma once

#include <vector>

#include "host/HostBridge.h"
#include "sdk/ChannelHelper.h"

namespace zorvy {

/// The channel helper of this build, over the host's native QuickHelper object.
class QuickSdkHelper final : public ChannelHelper {
public:
    static constexpr const char* kHostClass = "QuickHelper";

    void init() override;
    /// The callback never runs: a login opens the server list, whose start button finds the user.
    void login(std::function<void()> loginCB) override;
    void loginOut() override;
    void buy(const Order& order) override;
    /// Asks the SDK to offer leaving; with its exit dialog already open, closes that instead.
    bool exit(const std::function<void()>& gameAlert) override;
    void doSdkUserInfo(RoleReport kind) override;

private:
    static void callNative(const char* method, std::vector<BridgeValue> values = {});
    void onLoginResult(const std::string& result);
    void askToExit();

    DialogId exitDialog_ = 0;
};

}  // namespace zorvy
