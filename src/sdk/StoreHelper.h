#pragma once

#include "base/Signal.h"
#include "host/HostInfo.h"
#include "net/WebMessageSystem.h"
#include "net/WebPayMessages.h"
#include "sdk/BusyWait.h"
#include "sdk/ChannelHelper.h"
#include "sdk/Order.h"
#include "sdk/Record.h"
#include "sdk/RoleInfo.h"

namespace zorvy {

/// A payment whose order the web server makes out. Its answer goes to the store unread.
struct BillRoute {
    std::function<void(const Order&)> request;
    std::function<Subscription(std::function<void(const web::Bill&)>)> listen;
};

template <class Request>
BillRoute billedBy(Request (*makeRequest)(const Order&)) {
    return {[makeRequest](const Order& order) { sendWebRequest(makeRequest(order)); },
            [](auto listener) { return WebMessageSystem::get().listen<Request>(std::move(listener)); }};
}

/// How one store's SDK differs from the others. The tables of them are in AndroidStores.cpp and IosStores.cpp.
struct Store {
    enum class Exit {
        None,         ///< The game asks the player itself.
        Orderly,      ///< The store asks; the game then saves, schedules its reminders and ends.
        Abrupt,       ///< The store asks; the game then just ends.
        OrGameAlert,  ///< As Orderly, but the store may leave the question to the game.
    };
    enum class AppStore {
        Never,
        InOneVersion,           ///< One package version pays through the App Store.
        InOneVersionWithLevel,  ///< The same, and that version's SDK is told the role's level at its start.
    };

    std::string_view name;
    std::string hostClass;

    // The fields of a login result besides the token; null for none.
    const char* uidField = "uid";
    const char* timeField = nullptr;
    const char* channelIdField = nullptr;

    // A store takes either a pay record or a bill.
    Record (*payRecord)(const Order&) = nullptr;
    BillRoute bill;

    Exit exit = Exit::None;
    Record (*roleRecord)(const RoleInfo&, RoleReport) = nullptr;
    const char* roleMethod = "setUserInfo";

    // iOS only.
    bool restartsGame = false;  ///< The player can log out on the SDK's own pages.
    bool reportsPayment = false;
    bool busyDuringLogin = false;
    bool busyDuringPayment = false;
    AppStore appStore = AppStore::Never;
};

/// The helper of any store that sits behind one host class. The few with steps of their own derive from it.
class StoreHelper : public ChannelHelper {
public:
    StoreHelper(PlatformKind system, Store store) : store_(std::move(store)), ios_(system == PlatformKind::Ios) {}

    void init() override;
    void login(std::function<void()> loginCB) override;
    void buy(const Order& order) override;
    bool exit(const std::function<void()>& gameAlert) override;
    void doSdkUserInfo(RoleReport kind) override;

protected:
    /// Asks the host for a login, or for a logout and then a login when the account is being switched.
    virtual void startLogin();
    virtual void onLoginResult(const Report& result);
    virtual Record payRecord(const Order& order) const { return store_.payRecord(order); }
    virtual void onExit();

    SdkUser readUser(const Report& result) const;
    void finishLogin(SdkUser user);
    /// Hands a result to onLoginResult, unless nobody waits for one.
    BridgeCallback loginResultCallback();
    BridgeCallback switchAccountCallback();
    void callHost(const char* method, std::vector<BridgeValue> values = {}) const;

    Store store_;

private:
    bool paysThroughAppStore() const;
    bool send(const char* method, const Record& record) const;
    void payBill(const web::Bill& bill) const;
    void onPayResult(const Report& result);

    bool ios_;
    std::function<void()> loginCB_;
    BusyWait busy_;
    Subscription bills_;
};

}  // namespace zorvy
