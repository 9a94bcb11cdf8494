#pragma once

#include "sdk/ChannelHelper.h"
#include "sdk/Record.h"

namespace zorvy {

/// The helper of the Yijie aggregator. It accepts a login only once the aggregator's server has confirmed the session.
class YijieAndroidHelper final : public ChannelHelper {
public:
    void init() override;
    void login(std::function<void()> loginCB) override;
    void buy(const Order& order) override;
    bool exit(const std::function<void()>& gameAlert) override;
    void doSdkUserInfo(RoleReport kind) override;

private:
    void loginCallback(const Report& result);
    void checkLogin(const Report& result);
    void onLoginFailed();

    std::function<void()> loginCB_;
};

}  // namespace zorvy
