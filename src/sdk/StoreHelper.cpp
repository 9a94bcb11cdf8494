/*
 * Drives one store's SDK by the settings in store_. A login keeps the caller's callback, asks the
 * host, and continues when the result arrives: the user is stored, the callback runs and the
 * server list opens. A purchase takes the first route that applies: the App Store, a bill from the
 * web server, or a pay record sent directly. init() must run before a purchase, since it
 * subscribes to the bill answers.
 */
#include "sdk/StoreHelper.h"

#include "base/Log.h"
#include "core/AppControl.h"
#include "core/AppHelper.h"
#include "core/EventSystem.h"
#include "core/HostCall.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "core/events/SdkEvents.h"
#include "host/AppLifecycle.h"
#include "sdk/IAPHelper.h"

namespace zorvy {
namespace {

// Compared as a whole text, so "1.0.40" does not match.
constexpr std::string_view kAppStoreVersion = "1.0.4";
constexpr int kSdkLevelOffset = 15;

/// The level that the server list saved for the last account; 1 on a new device.
int savedRoleLevel() {
    UserDefaultHelper& settings = UserDefaultHelper::get();
    const std::string openId = settings.getString(UserDefaultHelper::KEY::OPEN_ID);
    for (const Report& role : readReportList(settings.getString(UserDefaultHelper::KEY::ROLE_LEVEL))) {
        // The first entry with the saved open id decides, and a level below 1 is raised to 1.
        if (role["openid"] == openId) return std::max(checkint(role["level"]), 1);
    }
    return 1;
}

}  // namespace

void StoreHelper::init() {
    if (store_.bill.listen) bills_ = store_.bill.listen([this](const web::Bill& bill) { payBill(bill); });
    if (!ios_) return;

    const bool withLevel = paysThroughAppStore() && store_.appStore == Store::AppStore::InOneVersionWithLevel;
    // The level is sent less the offset: a saved 20 goes out as 5, and 1 as -14.
    send("initSdk", withLevel ? Record{{"level", savedRoleLevel() - kSdkLevelOffset}} : Record{});
    if (paysThroughAppStore()) IAPHelper::get().init();
}

void StoreHelper::login(std::function<void()> loginCB) {
    loginCB_ = std::move(loginCB);
    startLogin();
}

void StoreHelper::startLogin() {
    // Asked once and kept, because the method name and the busy wait below must follow the same
    // answer.
    const bool switching = takeAccountSwitch();
    const char* method = switching ? "logout" : "login";
    if (!ios_) return callHost(method, {loginResultCallback()});

    Record handlers{{"loginCallBack", loginResultCallback()}};
    if (store_.restartsGame) handlers.push_back({"restartGameFunc", switchAccountCallback()});
    if (store_.busyDuringLogin && !switching) busy_.begin();
    // When the call fails, no result will come to end the wait, so it ends here.
    if (!send(method, handlers)) busy_.end();
}

BridgeCallback StoreHelper::loginResultCallback() {
    return [this](const BridgeReply& reply) {
        logDebug("{}: a login result arrived", store_.name);
        busy_.end();
        // Without a stored callback no login has been asked for, and the result is dropped.
        if (loginCB_) onLoginResult(readReport(reply));
    };
}

BridgeCallback StoreHelper::switchAccountCallback() {
    // The qualified name calls the base version directly, past any override.
    return [this](const BridgeReply&) { ChannelHelper::loginOut(); };
}

void StoreHelper::onLoginResult(const Report& result) {
    finishLogin(readUser(result));
}

SdkUser StoreHelper::readUser(const Report& result) const {
    const auto field = [&](const char* name) -> std::optional<std::string> {
        // Tells a missing field from an empty one, which Report's own lookup cannot do.
        if (!name || !result.fields.contains(name)) return std::nullopt;
        return result[name];
    };
    return {field(store_.uidField), field("token"), field(store_.timeField), field(store_.channelIdField)};
}

void StoreHelper::finishLogin(SdkUser user) {
    // Stored first, so the callback already finds the new user.
    storeUser(std::move(user));
    // A copy, since the callback may start another login.
    if (const auto loginCB = loginCB_) loginCB();
    showServerList();
}

void StoreHelper::buy(const Order& order) {
    if (paysThroughAppStore()) return IAPHelper::get().buy(order.product.id);
    // This only asks for the bill; payBill calls the store once the answer arrives.
    if (store_.bill.request) return store_.bill.request(order);

    // A store without a bill needs a payRecord function or an override, because the pointer is
    // called unchecked.
    Record record = payRecord(order);
    if (store_.reportsPayment) {
        record.push_back({"payCallBack", [this](const BridgeReply& reply) { onPayResult(readReport(reply)); }});
    }
    // onPayResult lowers this wait after the payment, so a store that sets busyDuringPayment needs
    // reportsPayment as well.
    if (store_.busyDuringPayment) busy_.begin();
    if (!send("pay", record)) busy_.end();
}

void StoreHelper::payBill(const web::Bill& bill) const {
    if (!ios_) return callHost("pay", {bill.json});
    // The web server made the order out for the store, which reads it with the types the server gave.
    send("pay", readRecord(bill.json));
}

void StoreHelper::onPayResult(const Report& result) {
    // A JSON true and the text "true" both pass; a missing field or a 1 counts as not paid.
    const bool paid = result["success"] == "true";
    logDebug("{}", paid ? "购买成功" : "购买失败");
    busy_.end();
    if (!paid) postEvent(event::Purchase_Dropped{});
}

bool StoreHelper::exit(const std::function<void()>& gameAlert) {
    // False tells the caller to ask the player itself.
    if (store_.exit == Store::Exit::None) return false;
    std::vector<BridgeValue> handlers{[this](const BridgeReply&) { onExit(); }};
    if (store_.exit == Store::Exit::OrGameAlert) {
        // Captured by copy, since the host may answer after this method has returned.
        handlers.emplace_back([gameAlert](const BridgeReply&) {
            if (gameAlert) gameAlert();
        });
    }
    callHost("exit", std::move(handlers));
    return true;
}

void StoreHelper::onExit() {
    if (store_.exit == Store::Exit::Abrupt) return AppLifecycle::get().quit();
    AppControl::get().leave();
}

void StoreHelper::doSdkUserInfo(RoleReport kind) {
    if (store_.roleRecord) send(store_.roleMethod, store_.roleRecord(currentRole(), kind));
}

// Goes to Android without checking the platform, so callers branch on ios_ first. exit() does not,
// and relies on the iOS rows keeping Exit::None.
void StoreHelper::callHost(const char* method, std::vector<BridgeValue> values) const {
    callAndroid(store_.hostClass, method, std::move(values));
}

bool StoreHelper::paysThroughAppStore() const {
    return store_.appStore != Store::AppStore::Never && AppHelper::get().getPackageVersion() == kAppStoreVersion;
}

// On Android the record becomes JSON, which drops callbacks, so handlers placed in a record reach
// the host only on iOS. The result tells whether the call returned a value.
bool StoreHelper::send(const char* method, const Record& record) const {
    return (ios_ ? callIos(store_.hostClass, method, record) : callAndroid(store_.hostClass, method, {toJson(record)}))
        .has_value();
}

}  // namespace zorvy
