/*
 * Gives the store tests a known player, session and host, and the means to act as the store's SDK.
 * Once start has picked the platform and installed a helper, the helper's calls pile up in
 * host.bridge, where lastCall finds them, callBack runs a callback passed in one of them, and
 * sentJson and sentValues turn their arguments into comparable text. Web requests are read with
 * lastWebBody and answered with answerWeb.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/AppControl.h"
#include "core/Config.h"
#include "core/ServerConfig.h"
#include "core/UserDefaultHelper.h"
#include "host/AppLifecycle.h"
#include "host/HostInfo.h"
#include "model/player/PlayerData.h"
#include "routes/LoginRoutes.h"
#include "routes/Router.h"
#include "sdk/ChannelSdk.h"
#include "sdk/Record.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/FakeServer.h"
#include "tests/support/RunTest.h"

namespace zorvy {

/// A player on server 7, and a host whose callbacks the test calls.
class SdkTest : public RunTest {
protected:
    using KEY = UserDefaultHelper::KEY;
    static constexpr const char* kUid = "100000001234";

    SdkTest() {
        Router::get().add<route::Login>([this] { ++serverListsOpened; });
        ServerConfig& session = ServerConfig::get();
        session.UID = kUid;
        session.OPEN_ID = "open";
        session.REGION = session.SELECTED_SERVER = 7;
        session.REGION_NAME = "七区";
        session.INFO_URL = "pay.test";
        Config::get().webUrl = "http://web.test";
        player.userid = kUid;
        player.name = "提督";
        player.level = 30;
        player.viplevel = 3;
        player.cash = 500;
        host.bridge.answer("getDeviceUUID", "uuid");
        host.bridge.answer("getIDFA", "idfa");
    }

    /// On the platform that the helper's name tells.
    SDKManager& start(const std::string& helper) {
        // The platform is set before install runs. A name with neither ending leaves the platform
        // as it was.
        if (helper.ends_with("AndroidHelper")) HostInfo::get().setPlatform(PlatformKind::Android);
        if (helper.ends_with("IosHelper")) HostInfo::get().setPlatform(PlatformKind::Ios);
        Config::get().channelHelper = helper;
        ChannelSdk::install();
        return SDKManager::get();
    }

    BridgeCall lastCall(std::string_view method) {
        const std::vector<BridgeCall> calls = host.bridge.callsTo(method);
        // ADD_FAILURE marks the test and carries on; the empty call returned then makes an at() on
        // its arguments throw.
        if (calls.empty()) ADD_FAILURE() << "The host was never asked to " << method;
        return calls.empty() ? BridgeCall{} : calls.back();
    }

    void callBack(std::string_view method, std::size_t position, std::string text = {}) {
        // The call is a copy, so the callback can make further bridge calls without disturbing the
        // one being run. The same callback can be run more than once.
        std::get<BridgeCallback>(lastCall(method).arguments.at(position).value)({.text = std::move(text)});
    }

    /// The record of the method's last call as JSON, whichever way the platform passes it.
    std::string sentJson(std::string_view method) {
        const BridgeCall call = lastCall(method);
        return call.signature.empty() ? toJson(call.arguments) : std::get<std::string>(call.arguments.at(0).value);
    }

    /// The arguments of the method's last call as a JSON list without its brackets.
    std::string sentValues(std::string_view method) {
        std::string values;
        for (const BridgeArgument& argument : lastCall(method).arguments) {
            const std::string json = toJson({{"", argument.value}});
            // The value is cut out of an object with an empty key: {"":980} loses its first four
            // characters and its last, leaving 980. An argument without a JSON form, such as a
            // callback, gives {} and is skipped.
            if (json != "{}") values += (values.empty() ? "" : ",") + json.substr(4, json.size() - 5);
        }
        return values;
    }

    std::string lastWebBody() const {
        return host.http.requests.empty() ? "" : host.http.requests.back().body.value_or("");
    }
    void answerWeb(std::string_view path, const std::string& content) {
        host.http.answer(path, 200, R"({"code":0,"content":)" + content + "}");
    }

    FakeServer server;
    FakePrompts& prompts = FakePrompts::install();
    PlayerData& player = PlayerData::get();
    UserDefaultHelper& settings = UserDefaultHelper::get();
    int serverListsOpened = 0;
};

}  // namespace zorvy
