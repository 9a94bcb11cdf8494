/*
 * Builds the helper for an Android store, chosen by name from one table. Each entry joins a Store,
 * which describes the host class, the payment, the exit and the role report as data, with a
 * function that creates the helper. Payments take one of two forms: a typed web bill wrapped by
 * billedBy, or a Record built straight from the order. Stores whose login, exit or payment needs
 * more steps get a subclass of StoreHelper, and these reach the host through callHost with
 * callbacks for the replies.
 */
#include <fmt/format.h>

#include "core/AppControl.h"
#include "core/AppHelper.h"
#include "core/EventSystem.h"
#include "core/HostCall.h"
#include "core/ServerConfig.h"
#include "core/Utils.h"
#include "core/events/AccountEvents.h"
#include "routes/LoginRoutes.h"
#include "routes/Router.h"
#include "sdk/StoreHelper.h"
#include "sdk/Stores.h"

namespace zorvy {
namespace {

using Exit = Store::Exit;

const ServerConfig& session() {
    return ServerConfig::get();
}

// Bills.

web::AmigoBill amigoBill(const Order& order) {
    return {.user_id = session().OPEN_ID,
            .itemId = std::to_string(order.product.id),
            .notify_url = noticeAddress("/gionee/payCallback"),
            .extinfo = order.passThrough(),
            .uid = session().UID};
}

web::HuaweiBill huaweiBill(const Order& order) {
    return {.extReserved = order.passThrough('_', Order::DeviceIds::Zero),
            .OrderID = order.orderId,
            .amount = order.priceText(),
            .goodsName = order.product.name,
            .iteamid = std::to_string(order.product.id),
            .notifyUrl = noticeAddress("/huawei/payCallback")};
}

// Carries neither a price nor a notice address; the product id and the pass-through text describe
// the purchase.
web::MeizuBill meizuBill(const Order& order) {
    return {.openid = session().OPEN_ID, .itemid = std::to_string(order.product.id), .userInfo = order.passThrough()};
}

web::UcBill ucBill(const Order& order) {
    return {.ACCOUNT_ID = session().OPEN_ID,
            .AMOUNT = order.priceText(),
            .CALLBACK_INFO = order.passThrough(),
            .NOTIFY_URL = noticeAddress("/uc/payCallback")};
}

web::VivoBill vivoBill(const Order& order) {
    constexpr std::string_view kChannel = "19006";
    // Composed by hand instead of through passThrough, with the parts told apart by position
    // alone, so their order must stay. UID 7, open id ab, product 3, order X1 and pid 5 give
    // "7_ab_3_19006_X1_0_5". The uid field below takes the open id, while amigoBill puts UID in
    // the field of that name.
    return {.notifyUrl = noticeAddress("/vivo/payCallback"),
            .itemid = std::to_string(order.product.id),
            .extInfo = fmt::format("{}_{}_{}_{}_{}_0_{}", session().UID, session().OPEN_ID, order.product.id, kChannel,
                                   order.orderId, order.pid()),
            .uid = session().OPEN_ID};
}

// Pay records.

Record baiduPay(const Order& order) {
    return {{"uid", session().OPEN_ID},
            {"cpOrderId", order.orderId},
            {"goodsName", order.product.name},
            {"totalAmount", order.priceInFen()},
            {"extInfo", order.passThrough()}};
}

Record ccPay(const Order& order) {
    // Read once and used for both halves of the record, so that they describe the same role.
    const RoleInfo role = currentRole();
    return aggregatorPayRecord(order, role) + Record{{"vipLevel", role.viplevel}, {"roleCreateTime", role.regtime}};
}

Record coolPadPay(const Order& order) {
    // Made once because it goes out twice, as the official record's pass-through text and as
    // extraWeb, and the two must be equal.
    const std::string passThrough = order.passThrough('_', Order::DeviceIds::Zero);
    return officialPayRecord(order, order.priceInFen(), passThrough) +
           Record{{"userOpenId", session().OPEN_ID}, {"extraWeb", passThrough}};
}

// The fields that oppoPay and xiaoMiPay share; a change here reaches both stores.
Record goods(const Order& order) {
    return {{"extrasParams", order.passThrough()},
            {"OrderID", order.orderId},
            {"orderCount", order.product.sale},
            {"goodsName", order.product.name},
            {"goodsID", order.product.id}};
}

Record oppoPay(const Order& order) {
    return goods(order) + Record{{"payurl", noticeAddress("/oppo/payCallback")}};
}

Record xiaoMiPay(const Order& order) {
    const RoleInfo role = currentRole();
    // The VIP level goes as text with a prefix, so level 3 becomes "vip3", unlike the bare number
    // in ccPay and qiHooPay.
    return goods(order) + roleSummary(role) +
           Record{{"gameRoleID", session().UID}, {"vipLevel", fmt::format("vip{}", role.viplevel)}};
}

Record qiHooPay(const Order& order) {
    const RoleInfo role = currentRole();
    return officialPayRecord(order) + Record{{"serId", role.serverId},
                                             {"serName", role.serverName},
                                             {"RoleName", role.name},
                                             {"roleLevel", role.level},
                                             {"viplevel", role.viplevel},
                                             {"partyname", role.guildName()},
                                             {"notifyuri2", noticeAddress("/qihoo/payCallback")},
                                             {"extraWeb", order.passThrough()}};
}

Record tencentPay(const Order& order) {
    constexpr int kCoinsPerYuan = 10;
    // The amount is in coins and sent as text: a product with a sale value of 6 gives "60". The
    // pass-through text below is joined with '|' instead of the default separator.
    return {{"amount", std::to_string(order.product.sale * kCoinsPerYuan)},
            {"serverId", currentRole().serverId},
            {"Url", noticeAddress("/billno/YYB")},
            {"extInfo", order.passThrough('|')}};
}

// Role records.

Record ccRole(const RoleInfo& role, RoleReport kind) {
    return aggregatorRoleRecord(role, kind) + Record{{"vipLevel", role.viplevel}};
}

// The kind of report is not used, so each report carries the same fields. The level is turned into
// text, while head is passed as it is.
Record huaweiRole(const RoleInfo& role, RoleReport) {
    return {{"gameUserLevel", std::to_string(role.level)},
            {"professionId", role.head},
            {"serverName", role.serverName},
            {"partyName", role.guildName()}};
}

Record qiHooRole(const RoleInfo& role, RoleReport kind) {
    Record record = quickRoleRecord(role, kind) + Record{{"roleCampId", role.camp}, {"roleIconId", role.head}};
    // A role outside a guild has no position to read, so the field is left out altogether.
    if (role.guild) record.push_back({"partyMember", role.guild->position});
    return record;
}

Record ucRole(const RoleInfo& role, RoleReport) {
    return {{"zoneId", role.serverId},
            {"zoneName", role.serverName},
            {"roleName", role.name},
            {"roleId", role.userid},
            {"roleLevel", std::to_string(role.level)},
            {"roleCTimeM", role.regtime}};
}

Record vivoRole(const RoleInfo& role, RoleReport) {
    return {{"serverID", role.serverId},
            {"serverName", role.serverName},
            {"gameRoleName", role.name},
            {"gameRoleID", role.userid},
            {"gameUserLevel", std::to_string(role.level)}};
}

// The stores with steps of their own.

/// It has no account switch.
class AmigoAndroidHelper final : public StoreHelper {
    using StoreHelper::StoreHelper;

    void startLogin() override { callHost("login", {loginResultCallback()}); }
};

class BaiduAndroidHelper final : public StoreHelper {
    using StoreHelper::StoreHelper;

    void startLogin() override {
        // When an account switch is waiting, the old session is ended before the login call.
        if (takeAccountSwitch()) callHost("logout");
        const BridgeCallback onSessionEnded = [](const BridgeReply&) { restartGame(); };
        // The host receives the callbacks by position: the login result first, the end of the
        // session second. The latter restarts the whole game.
        callHost("login", {loginResultCallback(), onSessionEnded});
    }
};

class CCAndroidHelper final : public StoreHelper {
    using StoreHelper::StoreHelper;

    void startLogin() override {
        // Tells the host whether the former account may be used again: 0 after a request to switch
        // accounts, 1 for an ordinary login.
        const int sameAccount = takeAccountSwitch() ? 0 : 1;
        callHost("login", {loginResultCallback(), sameAccount, switchAccountCallback()});
    }
    void loginOut() override { callHost("logout", {switchAccountCallback()}); }
    void onExit() override {
        // The exit report has to go out before the base class begins the exit itself.
        doSdkUserInfo(RoleReport::Exit);
        StoreHelper::onExit();
    }
};

/// Its payments carry the tokens that the web login brought.
class CoolPadAndroidHelper final : public StoreHelper {
    using StoreHelper::StoreHelper;

    // Receives the tokens as one text joined by '|' and names them by position, so "a|b|c" becomes
    // accessToken a, refreshToken b and expiresIn c. Missing values leave their fields out, and
    // values after the third are dropped.
    void paramHandler(std::string_view params) override {
        constexpr const char* kNames[] = {"accessToken", "refreshToken", "expiresIn"};
        const std::vector<std::string> values = split(params, '|');
        // Without this, the tokens of an earlier login would stay in the record beside the new
        // ones.
        tokens_.clear();
        for (std::size_t i = 0; i < std::min(values.size(), std::size(kNames)); ++i) {
            tokens_.push_back({kNames[i], values[i]});
        }
    }
    // Adds the tokens to the record that the base class makes for the order. They are read at the
    // time of payment, so the latest ones received are used.
    Record payRecord(const Order& order) const override { return StoreHelper::payRecord(order) + tokens_; }

    Record tokens_;
};

/// Its plain login takes no callback, so the host gets that once, at the start.
class QuickAndroidHelper final : public StoreHelper {
    using StoreHelper::StoreHelper;

    void init() override { callHost("setLoginListener", {loginResultCallback()}); }
    void startLogin() override {
        // On an account switch only the logout is called, and it is given the login callback;
        // toLogin is not called as well.
        if (takeAccountSwitch()) return callHost("logout", {loginResultCallback()});
        callHost("toLogin");
    }
};

/// The player signs in with QQ or WeChat, chosen on a popup.
class TencentAndroidHelper final : public StoreHelper {
    using StoreHelper::StoreHelper;

    void init() override {
        // The callback keeps a pointer to this helper, which must therefore live for as long as
        // the host may answer.
        callHost("initSdk", {[this](const BridgeReply& reply) { onStartReport(readReport(reply)); }});
    }
    void loginWithQQ() override { callHost("loginQQ"); }
    void loginWithWeChat() override { callHost("loginWx"); }
    void onLoginResult(const Report& result) override {
        StoreHelper::onLoginResult(result);
        // The popup is closed after each login result, whatever the result says, once the base
        // class has handled it.
        postEvent(event::Tx_Login_Close{});
    }

    void onStartReport(const Report& report) {
        // All three must hold for the popup to open: no uid, no token and a code of 0. Any other
        // report closes the popup and is stored as the user.
        const bool loggedOut = report["uid"].empty() && report["token"].empty() && checkint(report["code"]) == 0;
        if (loggedOut) return open(route::TXLoginSelect{});
        postEvent(event::Tx_Login_Close{});
        storeUser(readUser(report));
    }
};

// Gives every helper class a creating function of the same type, so that an Entry can hold it as a
// plain pointer. The store is moved into the helper, which then owns it.
template <class Helper = StoreHelper>
std::unique_ptr<ChannelHelper> create(Store store) {
    return std::make_unique<Helper>(PlatformKind::Android, std::move(store));
}

// An entry that names no creating function gets the plain StoreHelper, for a store that its data
// alone describes.
struct Entry {
    Store store;
    std::unique_ptr<ChannelHelper> (*make)(Store) = create<>;
};

// Each entry sets either bill or payRecord, not both, and fields left out keep the defaults of
// Store. The name is the key that makeAndroidStoreHelper compares, so it must be unique: a second
// entry with the same name would never be reached.
std::vector<Entry> androidStores() {
    // The official store's host class depends on the installed app, so it is chosen each time the
    // table is built.
    const char* officialClass = AppHelper::get().isOldVersion() ? "quellan/QuellanHelper" : "brenvik/BrenvikHelper";
    return {
        {{.name = "AmigoAndroidHelper",
          .hostClass = "com/tollek/pellgrave/game/am/AmigoHelper",
          .bill = billedBy(amigoBill),
          .exit = Exit::Orderly},
         create<AmigoAndroidHelper>},
        {{.name = "BaiduAndroidHelper",
          .hostClass = androidClass("baidu/BaiduHelper"),
          .payRecord = baiduPay,
          .exit = Exit::Orderly},
         create<BaiduAndroidHelper>},
        {{.name = "BrenvikAndroidHelper",
          .hostClass = androidClass(officialClass),
          .payRecord = officialPayRecord,
          .exit = Exit::Orderly}},
        {{.name = "CCAndroidHelper",
          .hostClass = androidClass("cc/CCHelper"),
          .uidField = "userId",
          .payRecord = ccPay,
          .exit = Exit::OrGameAlert,
          .roleRecord = ccRole},
         create<CCAndroidHelper>},
        {{.name = "CoolPadAndroidHelper", .hostClass = androidClass("helper/CoolPadHelper"), .payRecord = coolPadPay},
         create<CoolPadAndroidHelper>},
        {{.name = "HuaWeiAndroidHelper",
          .hostClass = androidClass("sdk/SdkHelper"),
          .channelIdField = "gameAuthSign",
          .bill = billedBy(huaweiBill),
          .roleRecord = huaweiRole}},
        {{.name = "MeizuAndroidHelper",
          .hostClass = androidClass("meizu/MeizuHelper"),
          .bill = billedBy(meizuBill),
          .exit = Exit::Orderly}},
        {{.name = "OppoAndroidHelper",
          .hostClass = androidClass("sdk/SdkHelper"),
          .payRecord = oppoPay,
          .exit = Exit::Orderly}},
        {{.name = "QiHooAndroidHelper",
          .hostClass = androidClass("qihoo/helper/QiHooHelper"),
          .payRecord = qiHooPay,
          .exit = Exit::Abrupt,
          .roleRecord = qiHooRole}},
        {{.name = "QuickAndroidHelper",
          .hostClass = "com.tollek.quorvant.QucikSdkHelper",
          .channelIdField = "ChannelType",
          .payRecord = quickPayRecord,
          .exit = Exit::OrGameAlert,
          .roleRecord = quickRoleRecord,
          .roleMethod = "setRole"},
         create<QuickAndroidHelper>},
        {{.name = "TencentAndroidHelper",
          .hostClass = "com/tencent/tmgp/pellgrove/helper/TencentHelper",
          .channelIdField = "code",
          .payRecord = tencentPay},
         create<TencentAndroidHelper>},
        {{.name = "TessorinAndroidHelper",
          .hostClass = androidClass("Tessorin/TessorinHelper"),
          .payRecord = officialPayRecord,
          .exit = Exit::Orderly}},
        {{.name = "UCAndroidHelper",
          .hostClass = androidClass("uc/UCHelper"),
          .bill = billedBy(ucBill),
          .exit = Exit::Orderly,
          .roleRecord = ucRole,
          .roleMethod = "setGameInfo"}},
        {{.name = "VivoAndroidHelper",
          .hostClass = "com/harnoval/tamvorlin/vivo/helper/VivoHelper",
          .bill = billedBy(vivoBill),
          .exit = Exit::Abrupt,
          .roleRecord = vivoRole}},
        {{.name = "XiaoMiAndroidHelper", .hostClass = androidClass("XiaoMi/XiaoMiHelper"), .payRecord = xiaoMiPay}},
    };
}

}  // namespace

// Returns null for a name that is not in the table, which the caller must check for.
std::unique_ptr<ChannelHelper> makeAndroidStoreHelper(std::string_view name) {
    // The table is built anew for this call and lives until the loop ends. That is why the entry
    // is not const and its store can be moved out: nobody reads the table again.
    for (Entry& entry : androidStores()) {
        if (entry.store.name == name) return entry.make(std::move(entry.store));
    }
    return nullptr;
}

}  // namespace zorvy
