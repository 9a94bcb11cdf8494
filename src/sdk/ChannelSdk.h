#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/Prompts.h"
#include "core/SDKManager.h"
#include "net/Listener.h"
#include "sdk/ChannelHelper.h"

namespace zorvy {

struct CashDataTemplate;

/// The SDKManager of a build with a store. It forwards to the channel helper, sends the web login with the store's
/// user, and tells the player of a purchase's bonus once the diamonds have arrived.
class ChannelSdk final : public SDKManager, public Listener {
public:
    /// Fills SDKManager with the helper that Config names, and starts that helper.
    static void install();

    /// A helper that does not log in leaves that to the game's own accounts.
    ChannelSdk(std::unique_ptr<ChannelHelper> helper, bool logsIn);
    void init();

    void login(std::function<void()> loginCB) override;
    bool loginRequest() override;
    void loginOut() override;
    void exit(std::function<void()> gameAlert) override;
    void buy(int productId, std::optional<int> specialId) override;
    void uploadRoleInfo() override;

    void checkUnfinishedTransactions() override { helper_->checkUnfinishedTransactions(); }
    void paramHandler(std::string_view params) override { helper_->paramHandler(params); }
    void userCenter() override { helper_->userCenter(); }
    void loginWithQQ() override { helper_->loginWithQQ(); }
    void loginWithWeChat() override { helper_->loginWithWeChat(); }
    void doSdkUserInfo(RoleReport kind) override { helper_->doSdkUserInfo(kind); }
    void createPlayer() override { helper_->createPlayer(); }
    void upgrade() override { helper_->upgrade(); }
    void adbrixStartSession() override { helper_->adbrixStartSession(); }
    void adbrixEndSession() override { helper_->adbrixEndSession(); }
    bool isTellingBonus() const override;

private:
    struct PendingPurchase {
        const CashDataTemplate* product;
        std::int64_t diamondsBefore;
        bool boughtBefore;
    };

    void sendWebLogin() const;
    void onUserData(const pb::DseUserData& data);
    void showBonus(const PendingPurchase& purchase, std::int64_t diamondsNow);

    std::unique_ptr<ChannelHelper> helper_;
    bool logsIn_;
    std::optional<PendingPurchase> pending_;
    bool roleUploaded_ = false;
    DialogId bonusDialog_ = 0;
};

}  // namespace zorvy
