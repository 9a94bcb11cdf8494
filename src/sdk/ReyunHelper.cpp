/*
 * Passes analytics events to the iOS or Android host once init() has switched the bridge on.
 */
#include "sdk/ReyunHelper.h"

#include "base/Log.h"
#include "core/HostCall.h"
#include "host/HostInfo.h"

namespace zorvy {
namespace {

constexpr const char* kHostClass = "ReyunHelper";

}  // namespace

void ReyunHelper::init(bool isOpen) {
    // Passing false does not switch off a bridge that is already on.
    if (!isOpen) return;
    on_ = true;
    setDebugInfo();
}

void ReyunHelper::send(const char* method, const Record& record) const {
    if (!on_) return;
    const std::string json = toJson(record);
    logDebug("【ReyunHelper】: {} = {}", method, json);
    // iOS takes the record itself, while Android takes it as a single JSON text.
    if (HostInfo::get().isIos()) callIos(kHostClass, method, record);
    if (HostInfo::get().isAndroid()) callAndroid(androidClass(kHostClass), method, {json});
}

void ReyunHelper::exitSdk() const {
    if (on_ && HostInfo::get().isAndroid()) callAndroid(androidClass(kHostClass), "exitSdk");
}

void ReyunHelper::setDebugInfo() const {
    if (HostInfo::get().isIos()) callIos(kHostClass, "setPrintLog", {{"debug", true}});
}

}  // namespace zorvy
