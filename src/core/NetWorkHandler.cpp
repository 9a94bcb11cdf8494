/*
 * Registers one callback with the phone's NetHelper and turns each word it reports into a
 * NetworkKind for Reachability, on which getNetState relies. On other hosts init does nothing.
 */
#include "core/NetWorkHandler.h"

#include "core/Config.h"
#include "core/HostCall.h"
#include "host/HostInfo.h"

namespace zorvy {
namespace {

// The match is exact, case included: "wifi" gives Unknown, which isWorking counts as working.
NetworkKind networkKind(std::string_view reported) {
    if (reported == "NONE") return NetworkKind::None;
    if (reported == "WIFI") return NetworkKind::Wifi;
    return reported == "MOBILE" ? NetworkKind::Mobile : NetworkKind::Unknown;
}

}  // namespace

void NetWorkHandler::init() {
    const BridgeCallback listener = [](const BridgeReply& reply) {
        Reachability::get().report(networkKind(reply.text));
    };
    if (HostInfo::get().isIos()) {
        // The listener is registered before listening starts, so that no early report lacks a
        // receiver.
        callIos("NetHelper", "registerHandler", {{"listener", listener}});
        callIos("NetHelper", "startNetListener", {{"url", Config::get().reachabilityHost}});
    } else if (HostInfo::get().isAndroid()) {
        callAndroid(androidClass("NetHelper"), "registerHandler", {listener});
        callAndroid(androidClass("NetHelper"), "startNetListener");
    }
}

}  // namespace zorvy
