// The web services on the road from launch to the game server, and the payment.

#include "tools/sandbox/core/GameServer.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Recharge.h"
#include "tools/sandbox/servers/Content.h"
#include "tools/sandbox/servers/WebReply.h"

namespace zorvy::sandbox {
namespace {

constexpr int kChannel = 13008;

/// From region 1. The last is the new one, which is suggested.
constexpr const char* kRegionNames[] = {"珍珠港", "中途岛", "日德兰",   "珊瑚海", "莱特湾", "直布罗陀",
                                        "北角",   "塔兰托", "纳尔维克", "所罗门", "马六甲", "好望角"};
constexpr int kRegionCount = static_cast<int>(std::size(kRegionNames));

constexpr const char* kNotice = R"(<!DOCTYPE html>
<html lang="zh"><head><meta charset="utf-8"><title>公告</title></head><body>
<h1>欢迎登舰，指挥官！</h1>
<p>新服「好望角」现已开放。组建你的舰队，从近海一路驶向大洋。</p>
<h2>关于本服务器</h2>
<p>这是运行在本机的演练服务器：进度只保存在这台电脑上，其他指挥官均由电脑扮演。</p>
<p>充值不会产生任何费用，钻石会立即到账。</p>
</body></html>
)";

Json describeRegion(int id) {
    return {{"id", id}, {"name", kRegionNames[id - 1]}, {"state", id == kRegionCount ? 1 : 0}};
}

WebPage serverInfo(const Form&) {
    const Web& web = Web::get();
    const std::string cdn = fmt::format("http://{}{}", web.host, Content::kPrefix);
    Json info = {{"channel", kChannel},
                 {"apple", 0},
                 {"down", 0},
                 {"debug", 0},
                 {"cdn", cdn},
                 {"cdns", Json::array({cdn})},
                 {"static", web.host + "/static"},
                 {"url", fmt::format("http://{}{}", web.host, Web::kPrefix)},
                 {"update", fmt::format("http://{}/static/notice_13009.html", web.host)}};
    if (const Json changes = Json::parse(web.serverInfoChanges, nullptr, false); changes.is_object()) {
        info.merge_patch(changes);
    }
    return webReply(WebCode::Done, info);
}

WebPage regionList(const Form&) {
    Json regions = Json::array();
    for (int id = 1; id <= kRegionCount; ++id) regions.push_back(describeRegion(id));
    return webReply(WebCode::Done, regions);
}

/// There is no store behind the sandbox to ask about a token, so any is accepted.
WebPage login(const Form& form) {
    if (form["openid"].empty()) return webReply(WebCode::NoSuchAccount);
    return loginReply(form["openid"], form.number("region"));
}

WebPage payment(const Form& form) {
    const bool credited = form["uid"] == playerUid() && recharge(form.number("productId"));
    return webReply(credited ? WebCode::Done : WebCode::Unknown);
}

}  // namespace

WebPage loginReply(const std::string& openid, int region) {
    if (region < 1 || region > kRegionCount) return webReply(WebCode::ServerUnreachable);
    const Json entry = {{"server", "127.0.0.1"},
                        {"port", Web::get().gamePort},
                        {"secret", GameServer::get().secret()},
                        {"uid", playerUid()},
                        {"region", region},
                        {"openid", openid},
                        {"newuser", !player().createrole()},
                        {"name", player().name()},
                        {"level", player().level()}};
    return webReply(WebCode::Done, Json::array({entry}));
}

void installWebServices() {
    Web& web = Web::get();
    web.addPage("/static/notice_13009.html",
                [](const Form&) { return WebPage{.contentType = "text/html; charset=utf-8", .body = kNotice}; });
    web.addService("/alldata.html", [](const Form&) { return WebPage{.body = "{}"}; });
    web.addService("/version", serverInfo);
    web.addService("/region/get", [](const Form&) { return webReply(WebCode::Done, describeRegion(kRegionCount)); });
    web.addService("/region/find", regionList);
    web.addService("/mix/login", login);
    web.addService("/union/login/common", login);
    web.addService("/desktop/pay", payment);
    for (const char* report : {"/client/loss", "/client/exception", "/client/cdn/failed"}) {
        web.addService(report, [](const Form&) { return webReply(WebCode::Done); });
    }
}

}  // namespace zorvy::sandbox
