/*
 * Runs login, payment, role reports and leaving through one native object, with arguments passed
 * by position. init() must come first, because it hands over the callbacks through which later
 * answers arrive. A good login reply fills user_ and opens the server list, while a bad one offers
 * a retry that calls login() again. For leaving, exit() calls toExit, and the host's exit callback
 * then opens the game's own dialog.
 */
#include "sdk/QuickSdkHelper.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/AppControl.h"
#include "core/Utils.h"
#include "host/AppLifecycle.h"
#include "sdk/Order.h"
#include "sdk/RoleInfo.h"

namespace zorvy {
namespace {

/// The store wants short order ids: the end of the uid, and the end of the clock.
std::string shortOrderId(const std::string& uid) {
    // Clamping the start keeps substr from throwing on a short uid; one of eight characters or
    // fewer adds nothing. For example, uid "1234567890" at clock 1700123456 gives "90" and
    // "123456", so "90123456".
    constexpr std::size_t kDroppedDigits = 8;
    constexpr std::int64_t kClockModulus = 1'000'000;
    return uid.substr(std::min(uid.size(), kDroppedDigits)) +
           std::to_string(static_cast<std::int64_t>(Clock::get().now()) % kClockModulus);
}

std::optional<std::string> unlessEmpty(const std::string& field) {
    return field.empty() ? std::nullopt : std::optional(field);
}

}  // namespace

void QuickSdkHelper::init() {
    const BridgeCallback onLogin = [this](const BridgeReply& reply) { onLoginResult(reply.text); };
    const BridgeCallback onLogoutOrSwitch = [](const BridgeReply&) { restartGame(); };
    const BridgeCallback onExit = [this](const BridgeReply&) { askToExit(); };
    // The host tells these apart by position, so their order is fixed; one callback fills both the
    // logout and the switch place. Two of them capture this, so the helper must outlive them.
    callNative("init", {onLogin, onLogoutOrSwitch, onLogoutOrSwitch, onExit});
}

void QuickSdkHelper::login(std::function<void()>) {
    callNative("toLogin");
}

void QuickSdkHelper::loginOut() {
    restartGame();
}

void QuickSdkHelper::buy(const Order& order) {
    const std::string uid = currentRole().userid;
    const CashDataTemplate& product = order.product;
    // The last argument ties product and player together, such as "6_1234567890" for product 6.
    callNative("topay",
               {shortOrderId(uid), product.name, product.sale, product.id, fmt::format("{}_{}", product.id, uid)});
}

bool QuickSdkHelper::exit(const std::function<void()>&) {
    // The back key that asked to leave also answers the question with 取消, as it does for the game's own dialog.
    if (Prompts::get().isDialogOpen(exitDialog_)) {
        Prompts::get().closeDialog(exitDialog_);
        return true;
    }
    callNative("toExit");
    return true;
}

void QuickSdkHelper::doSdkUserInfo(RoleReport kind) {
    const RoleInfo role = currentRole();
    // Sent empty to hold its place, since the values after it are read by position.
    const std::string noGuildName;
    callNative("setRole", {role.serverId, role.serverName, role.name, role.userid, std::to_string(role.viplevel),
                           std::to_string(role.cash), role.level, noGuildName, role.regtime, reportNumber(kind)});
}

void QuickSdkHelper::callNative(const char* method, std::vector<BridgeValue> values) {
    BridgeCall call{.className = kHostClass, .method = method};
    for (BridgeValue& value : values) call.arguments.push_back({.value = std::move(value)});
    HostBridge::get().call(call);
}

void QuickSdkHelper::onLoginResult(const std::string& result) {
    std::vector<std::string> fields = split(result, '|');  // The result word, the open id, the token.
    // Pads a short reply such as "fail" with empty texts, so that reading fields 1 and 2 below
    // stays in range.
    fields.resize(3);
    const bool succeeded = fields[0] == "success";
    logInfo("Store login: {}", succeeded ? "success" : "failure");
    if (!succeeded) return offerRetry([this] { login({}); });

    user_ = {.sdkUid = unlessEmpty(fields[1]), .sdkToken = unlessEmpty(fields[2])};
    showServerList();
}

void QuickSdkHelper::askToExit() {
    // A repeated exit callback must not stack a second dialog or overwrite the id of the open one.
    if (Prompts::get().isDialogOpen(exitDialog_)) return;
    const auto leave = [] {
        // Goes out first, so listeners can save before the app is told to quit.
        AppControl::get().savingBeforeExit.emit();
        AppLifecycle::get().quit();
        callNative("doExit");
    };
    exitDialog_ = showDialog({.title = "温馨提示",
                              .content = "确定要退出游戏吗？",
                              .rightCallback = leave,
                              .leftText = "取消",
                              .rightText = "退出",
                              .topmost = true});
}

}  // namespace zorvy
