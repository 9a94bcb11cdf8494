#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/Run.h"

namespace zorvy {

/// Why the role is reported to the store.
enum class RoleReport { Created, ServerChosen, EnteredGame, LevelUp, Exit };

/// The one door to the store or channel of this build, which `sdk` fills.
/// By itself it is a build without one: the game's own accounts, its own exit dialog and no payments.
class SDKManager : public Service<SDKManager> {
public:
    virtual ~SDKManager() = default;

    /// Starts the store's login. When that succeeds, the callback runs and the server list opens. Most stores drop
    /// the result of a login that was given no callback.
    virtual void login(std::function<void()> /*loginCB*/) {}
    /// Sends the web login with the store's user. True means that there is no store: use the game's own accounts.
    virtual bool loginRequest() { return true; }
    /// Changes the account, by way of a restart.
    virtual void loginOut();
    /// Starts the store's way out, or calls `gameAlert` for the game's own question.
    virtual void exit(std::function<void()> gameAlert);
    /// Buys a row of CashDataTemplate. The diamonds arrive with the player record.
    virtual void buy(int productId, std::optional<int> specialId = {});
    virtual void checkUnfinishedTransactions() {}
    /// Takes the `params` of the web login's reply.
    virtual void paramHandler(std::string_view /*params*/) {}
    virtual void userCenter() {}
    virtual void loginWithQQ() {}
    virtual void loginWithWeChat() {}

    // News of the role.
    virtual void doSdkUserInfo(RoleReport /*kind*/) {}
    virtual void uploadRoleInfo() {}
    virtual void createPlayer() {}
    virtual void upgrade() {}

    // The game's exit dialog has closed, or opened.
    virtual void adbrixStartSession() {}
    virtual void adbrixEndSession() {}
    /// Whether the dialog that tells of a purchase's first-recharge bonus stands open.
    virtual bool isTellingBonus() const { return false; }
    /// Whether the back key closes screens.
    bool googleFeature() const { return true; }
};

}  // namespace zorvy
