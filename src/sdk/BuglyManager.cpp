/*
 * Packs every call into a Record and passes it to the host's "BuglyManager" class, on iOS only.
 * Setup and the setters go through logAndSend, which also writes the record to the debug log. The
 * two report functions go straight to send, so exception and error texts are not logged here.
 */
#include "sdk/BuglyManager.h"

#include "base/Log.h"
#include "core/Config.h"
#include "core/HostCall.h"
#include "host/HostInfo.h"
#include "sdk/Record.h"

namespace zorvy::BuglyManager {
namespace {

constexpr int kBlockedSecondsBeforeReport = 2;

void send(const char* method, const Record& record) {
    if (HostInfo::get().isIos()) callIos("BuglyManager", method, record);
}

void logAndSend(const char* method, const Record& record) {
    // The platform is checked here as well as in send, so that elsewhere no record is turned into
    // JSON for a call that is not made.
    if (HostInfo::get().isIos()) logDebug("BuglyManager: {} = {}", method, toJson(record));
    send(method, record);
}

}  // namespace

void init() {
    logAndSend("init", {{"channel", Config::get().channel},
                        {"debug", false},
                        {"version", Config::get().nativeVersion},
                        {"blockMonitorEnable", true},
                        {"blockMonitorTimeout", kBlockedSecondsBeforeReport},
                        {"unexpectedTerminatingDetectionEnable", true}});
}

void setUserId(const std::string& userId) {
    logAndSend("setUserId", {{"userId", userId}});
}

void setAppVersion(const std::string& version) {
    logAndSend("setAppVersion", {{"version", version}});
}

void setTag(int tag) {
    logAndSend("setTag", {{"tag", tag}});
}

void setUserValue(const std::string& value, const std::string& key) {
    logAndSend("setUserValue", {{"value", value}, {"key", key}});
}

void reportException(const std::string& exception) {
    send("reportException", {{"exception", exception}});
}

void reportError(const std::string& errors) {
    send("reportError", {{"errors", errors}});
}

}  // namespace zorvy::BuglyManager
