/*
 * Translates between the structs of the web requests and replies and what travels: form() turns a
 * request's members into a WebForm, and the read() overloads fill a reply struct from parsed
 * content. The forms are built in layers, with deviceForm() at the bottom and accountForm() or
 * loginForm() on top of it, while some account requests start from an empty WebForm. The read()
 * overloads for lists append to the vector they are given, so it should arrive empty.
 */
#include "net/WebMessages.h"

#include "core/AppHelper.h"
#include "core/DeviceHelper.h"
#include "net/WebConfig.h"
#include "net/WebContent.h"

namespace zorvy::web {

namespace {

WebForm deviceForm() {
    DeviceHelper& device = DeviceHelper::get();
    return WebForm().add("deviceId", device.getDeviceId()).addEncoded("deviceType", device.getDeviceType());
}

WebForm accountForm() {
    return deviceForm().add("channel", WebConfig::channel()).add("subPackage", WebConfig::subPackage());
}

/// A login carries the device's UUID where other requests carry the build's sub-package.
WebForm loginForm(int region) {
    return deviceForm()
        .add("region", region)
        .add("channel", WebConfig::channel())
        .add("subChannel", WebConfig::subChannel())
        .add("subPackage", DeviceHelper::get().getDeviceUUID());
}

// Turns absent or non-integer content into 0, so it suits only fields whose default is 0.
int number(const Content& content) {
    return content.integer().value_or(0);
}

}  // namespace

// Gives listen() a read() to call when a listener takes a reply that has no fields.
void read(const Content&, NoContent&) {}

void read(const Content& content, ServerInfo& reply) {
    reply.hasChannel = content["channel"].isPresent();
    reply.apple = number(content["apple"]);
    reply.down = number(content["down"]);
    reply.debug = number(content["debug"]);
    // An empty list still sets cdns, to an empty vector; without a list it stays nullopt, which is
    // how a user of the reply can tell that cdn applies.
    if (content["cdns"].isList()) {
        reply.cdns.emplace();
        for (const Content& address : content["cdns"].elements()) reply.cdns->push_back(address.text());
    }
    reply.cdn = content["cdn"].text();
    reply.staticHost = content["static"].text();
    reply.url = content["url"].text();
    reply.update = content["update"].text();
}

void read(const Content& content, Region& reply) {
    reply.id = number(content["id"]);
    reply.name = content["name"].text();
    // number() would not do here: a missing state would become 0, which is kHot, while the default
    // of -1 has no mark.
    reply.state = content["state"].integer().value_or(reply.state);
}

// An entry without any of the fields still gives a Region, with id 0, an empty name and state -1.
void read(const Content& content, std::vector<Region>& reply) {
    for (const Content& entry : content.elements()) read(entry, reply.emplace_back());
}

void read(const Content& content, std::vector<LoginEntry>& reply) {
    for (const Content& entry : content.elements()) {
        reply.push_back({.server = entry["server"].text(),
                         .port = number(entry["port"]),
                         .secret = entry["secret"].text(),
                         .uid = entry["uid"].text(),
                         .region = number(entry["region"]),
                         .openid = entry["openid"].text(),
                         .newuser = entry["newuser"].flag(),
                         .name = entry["name"].text(),
                         .level = number(entry["level"])});
        // Set after push_back() and only when present, so that missing params stay nullopt and
        // differ from an empty text.
        if (entry["params"].isPresent()) reply.back().params = entry["params"].text();
    }
}

void read(const Content& content, Tourist& reply) {
    // The number is cast as it is, so the order of Tourist::Kind is part of the protocol: 0 or no
    // number gives OLD, 1 gives NEW and 2 gives BIND.
    reply.kind = static_cast<Tourist::Kind>(number(content["new"]));
    reply.openid = content["openid"].text();
    reply.nickname = content["nickname"].text();
    reply.account = content["account"].text();
}

void read(const Content& content, Account& reply) {
    reply.openid = content["openid"].text();
}

void read(const Content& content, MailBinding& reply) {
    // The mark is the number 1; a 1 written as a text leaves the mail to be bound.
    const Content isbind = content["isbind"];
    reply.isbind = isbind.isNumber() && isbind.integer() == 1;
}

WebForm GetWebInfo::form() const {
    return accountForm()
        .add("bundleId", DeviceHelper::get().getBundleId())
        .add("subChannel", WebConfig::subChannel())
        .add("packageVersion", AppHelper::get().getPackageVersion())
        .add("whiteList", whiteList)
        .add("idfa", DeviceHelper::get().getIDFV());
}

WebForm Login::form() const {
    return loginForm(region).add("openid", openid).add("bundleId", bundleId);
}

// An optional that is not set adds no field. A channelId of 7 goes out twice, as uniqueCode 7 and
// as type 7.
WebForm SdkLogin::form() const {
    return loginForm(region)
        .addIfSet("openid", openid)
        .addIfSet("token", token)
        .addIfSet("origin", origin)
        .addIfSet("uniqueCode", channelId)
        .addIfSet("type", channelId)
        .add("idfa", DeviceHelper::get().getIDFV());
}

WebForm QuickLogin::form() const {
    return loginForm(region).add("bundleId", bundleId);
}

// Shares its message type with QuickLogin but not its form: subPackage is the build's sub-package
// here and not the device's UUID, and there is no subChannel or bundleId.
WebForm AccountQuickLogin::form() const {
    return accountForm().add("region", region);
}

WebForm TouristLogin::form() const {
    return accountForm().add("region", region);
}

WebForm TouristBind::form() const {
    return accountForm().add("region", region).add("openid", openid);
}

// The password goes out as the member holds it, so the caller must have hashed it already.
WebForm AccountLogin::form() const {
    return accountForm().add("account", account).add("password", password);
}

WebForm AccountRegister::form() const {
    return accountForm().add("account", account).add("password", password);
}

WebForm AccountBind::form() const {
    WebForm form = accountForm().add("openid", openid).add("account", account).add("password", password);
    // accountForm() leaves subChannel out, so without the flag the server gets none.
    if (withSubChannel) form.add("subChannel", WebConfig::subChannel());
    return form;
}

WebForm AccountFind::form() const {
    return WebForm().add("channel", WebConfig::channel()).add("account", account).add("mail", mail);
}

// Names the player by openid alone, with no device or channel fields.
WebForm AccountModify::form() const {
    return WebForm().add("openid", openid).add("oldPassword", oldPassword).add("newPassword", newPassword);
}

WebForm AccountMail::form() const {
    return WebForm().add("openid", openid).add("mail", mail);
}

WebForm AccountMailEdit::form() const {
    return WebForm().add("openid", openid).add("password", password).add("mail", mail);
}

WebForm AccountMailIsBind::form() const {
    return WebForm().add("openid", openid);
}

// Carries the channel but, unlike accountForm(), no subPackage.
WebForm StatisticsStep::form() const {
    return deviceForm().add("channel", WebConfig::channel()).add("step", step);
}

WebForm DownloadFailed::form() const {
    return deviceForm().add("log", log);
}

}  // namespace zorvy::web
