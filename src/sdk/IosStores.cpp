/*
 * Describes the iOS stores as table rows and turns the row picked by name into a helper. Each row
 * pairs a host class with either a function that builds a pay record or a web bill route, plus the
 * flags that steer StoreHelper. At a purchase, StoreHelper sends the pay record straight to the
 * host. With a bill route it sends the web request instead and pays once the answer arrives at the
 * listener that init() set up.
 */
#include "core/Config.h"
#include "core/ServerConfig.h"
#include "sdk/StoreHelper.h"
#include "sdk/Stores.h"

namespace zorvy {
namespace {

using AppStore = Store::AppStore;

// Shared by the table row and the check in makeIosStoreHelper, so the row and its special class
// stay matched.
constexpr std::string_view kPPIosHelper = "PPIosHelper";

std::string region() {
    return std::to_string(ServerConfig::get().REGION);
}

// Here flag and amount both carry the plain sale price: a sale of 6 goes out as 6, where
// vantrelPay would send 600. The role's name and level stay in the record as empty texts.
Record partnerPay(const Order& order, const std::string& serverId) {
    return {{"roleid", ServerConfig::get().UID},
            {"bill", order.orderId},
            {"flag", order.product.sale},
            {"subject", order.product.name},
            {"amount", order.product.sale},
            {"serverid", serverId},
            {"rolename", ""},
            {"rolelevel", ""},
            {"extrainfo", order.passThrough()},
            {"productId", order.product.id}};
}

Record drusselPay(const Order& order) {
    return partnerPay(order, region());
}

// The serverid field is still sent, but empty; that is the one difference from drusselPay.
Record tessorinPay(const Order& order) {
    return partnerPay(order, "");
}

// Adds isMorePay to the shared official record: 0 while IOS_REVIEW is set, otherwise 1. The
// Mulvane row uses this function too, so a change here reaches both stores.
Record brenvikPay(const Order& order) {
    return officialPayRecord(order) + Record{{"isMorePay", ServerConfig::get().IOS_REVIEW ? 0 : 1}};
}

// The amount is a hundred times the sale price, so a sale of 6 is sent as 600.
Record vantrelPay(const Order& order) {
    return {{"bill", order.orderId},        {"subject", order.product.name},  {"amount", order.priceInFen()},
            {"serverid", region()},         {"rolename", currentRole().name}, {"extrainfo", order.passThrough()},
            {"productId", order.product.id}};
}

// noticeAddress joins host and path without a scheme, so the scheme is put in front here.
Record quickPay(const Order& order) {
    return quickPayRecord(order) + Record{{"payurl", "http://" + noticeAddress("/billno/create/quickios")}};
}

// Numbers travel as text in this request, and the product's name also serves as its description.
web::KyBill kyBill(const Order& order) {
    return {.itemId = std::to_string(order.product.id),
            .extinfo = order.passThrough(),
            .sdk_serverName = ServerConfig::get().REGION_NAME,
            .sdk_productId = std::to_string(order.product.id),
            .sdk_productName = order.product.name,
            .sdk_productAmount = std::to_string(order.product.sale),
            .sdk_productDesc = order.product.name,
            .notify_url = "http://" + noticeAddress("/kuaiyong/billCallbak")};
}

// Here flag holds the product's name, while partnerPay puts the price in its field of that name.
web::PpBill ppBill(const Order& order) {
    return {.itemId = std::to_string(order.product.id),
            .extinfo = order.passThrough(),
            .notify_url = noticeAddress("/pp/billCallbak"),
            .bill = order.orderId,
            .flag = order.product.name,
            .amount = std::to_string(order.product.sale),
            .productId = std::to_string(order.product.id)};
}

/// Its login gives only a token, which the web server exchanges for the account. The web layer holds the busy overlay
/// meanwhile, and lowers it however the exchange ends.
class PPIosHelper final : public StoreHelper {
    using StoreHelper::StoreHelper;

    void init() override {
        // Listens before the base init starts the SDK, so the account listener is in place by the
        // time a login can be asked for.
        accounts_ = WebMessageSystem::get().listen<web::PpToken>([this](const web::Account& account) {
            finishLogin({.sdkUid = account.openid, .sdkToken = Config::get().ppLoginToken});
        });
        // Still needed: the base subscribes to the bill answers for ppBill and sends initSdk.
        StoreHelper::init();
    }
    // Replaces the base step that would finish the login at once; here finishLogin waits for the
    // account from the web server. A result without a token sends an empty one.
    void onLoginResult(const Report& result) override { sendWebRequest(web::PpToken{.token = result["token"]}); }

    Subscription accounts_;
};

// Builds new rows on each call, so the caller may move one out. Fields a row leaves unset keep the
// defaults in Store: the id is read from "uid", and exit stays None, which leaves the exit
// question to the game. Just the Quick row has a roleRecord, so doSdkUserInfo sends nothing for
// the others. Designated initializers must follow the order in which Store declares its fields.
std::vector<Store> iosStores() {
    return {
        {.name = "BrenvikIosHelper",
         .hostClass = "BrenvikHelper",
         .payRecord = brenvikPay,
         .reportsPayment = true,
         .appStore = AppStore::InOneVersionWithLevel},
        {.name = "DrusselIosHelper",
         .hostClass = "DrusselIosHelper",
         .timeField = "time",
         .channelIdField = "sessid",
         .payRecord = drusselPay,
         .reportsPayment = true,
         .busyDuringPayment = true,
         .appStore = AppStore::InOneVersionWithLevel},
        {.name = "KYIosHelper", .hostClass = "KYIosHelper", .bill = billedBy(kyBill), .restartsGame = true},
        {.name = "MulvaneIosHelper", .hostClass = "MulvaneHelper", .payRecord = brenvikPay, .reportsPayment = true},
        {.name = kPPIosHelper,
         .hostClass = "PPIosHelper",
         .bill = billedBy(ppBill),
         .restartsGame = true,
         .appStore = AppStore::InOneVersion},
        {.name = "QuickIosHelper",
         .hostClass = "DrusselIosHelper",
         .payRecord = quickPay,
         .roleRecord = quickRoleRecord,
         .restartsGame = true},
        {.name = "TessorinIosHelper",
         .hostClass = "TessorinIosHelper",
         .timeField = "time",
         .channelIdField = "sessid",
         .payRecord = tessorinPay,
         .reportsPayment = true,
         .appStore = AppStore::InOneVersionWithLevel},
        {.name = "VantrelIosHelper",
         .hostClass = "VantrelIosHelper",
         .payRecord = vantrelPay,
         .restartsGame = true,
         .reportsPayment = true,
         .busyDuringLogin = true,
         .appStore = AppStore::InOneVersion},
    };
}

}  // namespace

// Returns null for a name that no row has, so the caller must check the result.
std::unique_ptr<ChannelHelper> makeIosStoreHelper(std::string_view name) {
    for (Store& store : iosStores()) {
        if (store.name != name) continue;
        if (name == kPPIosHelper) return std::make_unique<PPIosHelper>(PlatformKind::Ios, std::move(store));
        return std::make_unique<StoreHelper>(PlatformKind::Ios, std::move(store));
    }
    return nullptr;
}

}  // namespace zorvy
