/*
 * Turns typed C++ calls into calls by method name on one Android adapter class. Each function
 * packs its arguments into a list of BridgeValue and hands it to call(), which logs the method and
 * passes the list to callAndroid(). The adapter takes its arguments by position, so the order
 * within each list is part of the contract. The functions keep no state between calls.
 */
#include "sdk/YijieInterface.h"

#include "base/Log.h"
#include "core/HostCall.h"

namespace zorvy::YijieInterface {
namespace {

// Slashes between the packages are the form JNI uses for class names. The spelling has to match
// the Java class, "Adaper" included.
constexpr const char* kAdapterClass = "com/snowfish/cn/ganga/base/SFLuaAdaper";

// A caller that wants an answer must pass a result kind; the default asks for none.
std::optional<std::string> call(const char* method, std::vector<BridgeValue> values,
                                AndroidResult result = AndroidResult::None) {
    logDebug("yj call {}", method);
    return callAndroid(kAdapterClass, method, std::move(values), result);
}

}  // namespace

// The adapter's method is named without the "SDK"; the string is what counts for the call.
void setSDKInitListener(BridgeCallback callback) {
    call("setInitListener", {std::move(callback)});
}

void setLoginListener(BridgeCallback callback) {
    call("setLoginListener", {std::move(callback)});
}

void login(const std::string& text) {
    call("login", {text});
}

void logout(const std::string& text) {
    call("logout", {text});
}

void exit(BridgeCallback callback) {
    call("exit", {std::move(callback)});
}

bool isMusicEnable() {
    // An empty optional never equals "true", so a call that yields nothing reads as false.
    return call("isMusicEnabled", {}, AndroidResult::Boolean) == "true";
}

void setPayResultExtendListener(BridgeCallback callback) {
    call("setPayResultExtendListener", {std::move(callback)});
}

// The name goes before the price here, while pay() sends the price first. Swapping them would put
// a string where the adapter takes a number.
void charge(const Payment& payment, BridgeCallback callback) {
    call("charge",
         {payment.name, payment.price, payment.count, payment.callbackInfo, payment.callbackUrl, std::move(callback)});
}

void pay(const Payment& payment, BridgeCallback callback) {
    call("pay",
         {payment.price, payment.name, payment.count, payment.callbackInfo, payment.callbackUrl, std::move(callback)});
}

// The item code and the remain text sit between the name and the count; the rest follows the order
// of pay().
void payExtend(const Payment& payment, const std::string& itemCode, const std::string& remain,
               BridgeCallback callback) {
    call("payExtend", {payment.price, payment.name, itemCode, remain, payment.count, payment.callbackInfo,
                       payment.callbackUrl, std::move(callback)});
}

void setRoleData(const std::string& id, const std::string& name, const std::string& level, const std::string& zoneId,
                 const std::string& zoneName) {
    call("setRoleData", {id, name, level, zoneId, zoneName});
}

void setDataInt(const std::string& key, int value) {
    call("setDataInt", {key, value});
}

void setDataBoolean(const std::string& key, bool value) {
    call("setDataBoolean", {key, value});
}

void setDataString(const std::string& key, const std::string& value) {
    call("setDataString", {key, value});
}

void setDataFloat(const std::string& key, double value) {
    call("setDataFloat", {key, value});
}

void extend(const std::string& data, int count, BridgeCallback callback) {
    // No result kind is requested, so the optional serves only to tell whether the call went
    // through.
    if (!call("extend", {data, count, std::move(callback)})) logWarning("extend error");
}

}  // namespace zorvy::YijieInterface
