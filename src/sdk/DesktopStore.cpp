/*
 * Answers the host calls meant for the QuickSdk class in place of a real SDK. "init" keeps the
 * callbacks that later logins and exits answer. A payment goes from a dialog to a web request, and
 * a cancelled or failed one posts Purchase_Dropped, which makes ChannelSdk forget the purchase. A
 * credited one only shows a tip here, as ChannelSdk waits for the diamonds themselves.
 */
#include "sdk/DesktopStore.h"

#include <fmt/format.h>

#include "core/Config.h"
#include "core/DeviceHelper.h"
#include "core/Digest.h"
#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/Utils.h"
#include "core/events/SdkEvents.h"
#include "host/Http.h"
#include "net/NetLoadingViewLogic.h"
#include "net/WebConfig.h"
#include "net/WebForm.h"
#include "sdk/QuickSdkHelper.h"
#include "sdk/Record.h"

namespace zorvy {
namespace {

// The values are positions in the call's argument list, so their order must match the order in
// which QuickSdkHelper passes the arguments.
enum InitArgument { kLoginCallback, kLogoutCallback, kSwitchCallback, kExitCallback };
enum PayArgument { kOrderId, kProductName, kPrice, kProductId, kPassThrough };

template <class T>
T argument(const BridgeCall& call, std::size_t position) {
    // The stored type must be exactly T. A missing argument or one of another type gives an empty
    // value: 0, an empty string or a null callback.
    const T* value = position < call.arguments.size() ? std::get_if<T>(&call.arguments[position].value) : nullptr;
    return value ? *value : T{};
}

std::string installationAccount() {
    constexpr std::size_t kDigits = 16;
    // The same device id gives the same account each time: "pc" and the first 16 hex digits of its
    // hash, 18 characters in all.
    return "pc" + sha256Hex(DeviceHelper::get().getDeviceId()).substr(0, kDigits);
}

/// An SDK never calls back from inside a call.
void answerLater(const BridgeCallback& callback, std::string text = {}) {
    // The callback and the text are captured by value, since both must outlive this call. A
    // callback that was never registered is skipped.
    if (callback) Scheduler::get().scheduleOnce([callback, text = std::move(text)] { callback({.text = text}); }, 0);
}

}  // namespace

void DesktopStore::install() {
    Run::current().provide<HostBridge>(std::make_unique<DesktopStore>());
}

std::optional<std::string> DesktopStore::call(const BridgeCall& call) {
    // Calls to other host classes keep the behaviour of the base bridge.
    if (call.className != QuickSdkHelper::kHostClass) return HostBridge::call(call);

    if (call.method == "init") {
        onLogin_ = argument<BridgeCallback>(call, kLoginCallback);
        onExit_ = argument<BridgeCallback>(call, kExitCallback);
    } else if (call.method == "toLogin") {
        answerLater(onLogin_, fmt::format("success|{}|{}", installationAccount(), randomUuid()));
    } else if (call.method == "toExit") {
        answerLater(onExit_);
    } else if (call.method == "topay") {
        askToPay(call);
    }
    // Methods of this class without a branch above get the same empty answer and have no effect.
    return "";
}

void DesktopStore::askToPay(const BridgeCall& call) {
    showDialog({.title = getLang("确认支付"),
                .content = getLang("是否支付%d元购买%s？\n（演示支付，不会实际扣费）",
                                   argument<std::int64_t>(call, kPrice), argument<std::string>(call, kProductName)),
                .leftCallback =
                    [] {
                        showTips(getLang("支付已取消"));
                        postEvent(event::Purchase_Dropped{});
                    },
                .rightCallback = [call] { pay(call); },
                .leftText = getLang("取消"),
                .rightText = getLang("支付")});
}

void DesktopStore::pay(const BridgeCall& call) {
    WebForm form;
    // Only the part after the last underscore is sent as the uid: "a_b_42" gives "42".
    form.add("uid", split(argument<std::string>(call, kPassThrough), '_').back())
        .add("productId", argument<std::int64_t>(call, kProductId))
        .add("amount", argument<std::int64_t>(call, kPrice))
        .add("orderId", argument<std::string>(call, kOrderId));
    // The payment is awaited as every web request is, so that what follows it comes on an unbroken wait.
    NetLoadingViewLogic::get().show();
    Http::get().send({.method = HttpMethod::Post,
                      .url = Config::get().webUrl + std::string(WebConfig::getPath(WebMessageType::DESKTOP_PAY)),
                      .body = form.text()},
                     [](const HttpResponse& response) {
                         NetLoadingViewLogic::get().hide();
                         // The transport and the server's own code must both report success, so a
                         // reply that arrives with another code counts as a failed payment.
                         const bool credited = response.succeeded() && readReport(response.body)["code"] == "0";
                         showTips(getLang(credited ? "支付成功" : "支付失败"), credited ? palette::good : kTipsRed);
                         if (!credited) postEvent(event::Purchase_Dropped{});
                     });
}

}  // namespace zorvy
