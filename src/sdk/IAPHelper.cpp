/*
 * Takes paid transactions from the store, has the web server verify their receipts, and reports
 * the results back to the store. Transactions wait in `batches_` in order of arrival, and the
 * front batch is the one being verified. A verdict, an error or a refusal removes it and starts
 * the next. Only a verdict leads to "completeVerifications"; after the other two the store still
 * holds the transactions. init must run before the game-server login, whose success registers the
 * store callbacks.
 */
#include "sdk/IAPHelper.h"

#include <algorithm>

#include "core/HostCall.h"
#include "core/Lang.h"
#include "core/Platform.h"
#include "core/ServerConfig.h"
#include "core/Utils.h"
#include "core/events/SdkEvents.h"
#include "model/player/PropertyKey.h"
#include "net/WebMessageSystem.h"
#include "net/WebPayMessages.h"
#include "protocol/session.pb.h"
#include "tables/ProductTables.h"

namespace zorvy {
namespace {

constexpr int TRANSACTION_STATE_PURCHASED = 0;
constexpr int TRANSACTION_STATE_RESTORED = 2;
/// Names no transaction, so the store keeps the real one unfinished and delivers it again.
constexpr const char* kTimedOutId = "IDFortimeOut";
constexpr float kHintSize = 20;

void callStore(const char* method, Record record = {}) {
    callIos("IAPManager", method, std::move(record));
}

// Used both for the product list and for buying, so that the two name a product alike.
std::string storeProductId(int productId) {
    return fmt::format("com.gostravin.ship_{}", productId);
}

Record productMap() {
    Record products;
    // Outside an App Store build the request goes out with an empty list.
    if (!Platform::get().isAppstore()) return products;
    for (const CashDataTemplate& row : CashDataTemplate::all()) {
        products.push_back({std::to_string(row.id), storeProductId(row.id)});
    }
    return products;
}

}  // namespace

void IAPHelper::init() {
    registerNetListener<pb::DseAuthState>([this](const pb::DseAuthState& state) {
        if (state.pass()) onLoginPassed();
    });
    keep(WebMessageSystem::get().listen<web::IapVerify>(
        [this](const std::vector<web::ReceiptVerdict>& verdicts) { onVerdicts(verdicts); }));
}

void IAPHelper::buy(int productId) {
    lastProduct_ = productId;
    callStore("buyWithProductId", {{"productId", storeProductId(productId)}});
}

void IAPHelper::checkUnfinishedTransactions() {
    callStore("checkUnfinishedTransactions");
}

void IAPHelper::onLoginPassed() {
    // The callbacks are registered once for each user id, so a reconnection of the same player
    // skips this. The id is set before the purchase callback, which may bring transactions.
    if (storeUserId_ != ServerConfig::get().UID) {
        storeUserId_ = ServerConfig::get().UID;
        callStore("setUserId", {{"userId", *storeUserId_}});
        callStore("registerProductCallback", {{"callback", [this](const BridgeReply&) { productsArrived_ = true; }}});
        callStore("registerPurchaseCallback",
                  {{"callback", [this](const BridgeReply& reply) { onTransactions(readReportList(reply.text)); }}});
    }
    // Asked again at each passed login until the store has answered once.
    if (!productsArrived_) callStore("requestProductData", productMap());
}

void IAPHelper::onTransactions(const std::vector<Report>& transactions) {
    Batch batch;
    for (const Report& transaction : transactions) {
        const auto state = toInteger(transaction["state"]);
        // A state that is not a number counts as a failure too. The loop goes on, so one failed
        // transaction does not hold back the paid ones in the same list.
        if (!state || (*state != TRANSACTION_STATE_PURCHASED && *state != TRANSACTION_STATE_RESTORED)) {
            showTips(getLang("支付失败"), kTipsRed);
            postEvent(event::Purchase_Dropped{});
        } else if (!isHeld(transaction["transactionId"])) {
            batch.push_back({transaction["transactionId"], transaction["productId"], transaction["receipt"]});
        }
    }
    if (batch.empty()) return;
    batches_.push_back(std::move(batch));
    // A size of 1 means that nothing was at the server before. Otherwise finishFirstBatch starts
    // this batch when its turn comes.
    if (batches_.size() == 1) verifyFirstBatch();
}

bool IAPHelper::isHeld(const std::string& transactionId) const {
    return std::ranges::any_of(
        batches_, [&](const Batch& batch) { return std::ranges::count(batch, transactionId, &Transaction::id) > 0; });
}

void IAPHelper::verifyFirstBatch() {
    const ServerConfig& session = ServerConfig::get();
    web::IapVerify request{.openid = session.OPEN_ID, .uid = session.UID, .region = session.REGION};
    for (const Transaction& transaction : batches_.front()) request.receipts.push_back(transaction.receipt);
    // Without a verdict the transactions stay unfinished in the store, which delivers them again.
    const auto giveUp = [this] { finishFirstBatch(); };
    // Both ways of failing lead to `giveUp`, without which the front batch would stay and block
    // those behind it.
    sendWebRequest(request, {.autoRetry = true, .errorFunc = giveUp, .onRefused = giveUp});
}

void IAPHelper::finishFirstBatch() {
    if (!batches_.empty()) batches_.pop_front();
    // The next request starts only after the pop, since verifyFirstBatch reads the front.
    if (!batches_.empty()) verifyFirstBatch();
}

void IAPHelper::onVerdicts(const std::vector<web::ReceiptVerdict>& verdicts) {
    using Verdict = web::ReceiptVerdict;
    if (batches_.empty()) return;
    // Copied, because finishFirstBatch removes the front batch before its transactions are matched
    // with the verdicts.
    const Batch batch = batches_.front();
    finishFirstBatch();

    // One timed-out verdict marks the whole reply, and it then affects every transaction that was
    // not verified.
    const bool timedOut = std::ranges::count(verdicts, Verdict::kTimedOut, &Verdict::code) > 0;
    std::vector<Record> verifications;
    for (const Transaction& transaction : batch) {
        // A transaction without a verdict of its own counts as not verified.
        const bool verified = std::ranges::any_of(verdicts, [&](const Verdict& verdict) {
            return verdict.code == Verdict::kVerified && verdict.transaction_id == transaction.id;
        });
        // If T1 is verified and T2 is not, in a reply with a timeout, T1 goes back under its own
        // id with true, and T2 goes back as kTimedOutId with false. Without a timeout T2 would
        // keep its own id, still with false.
        verifications.push_back({{"transactionId", timedOut && !verified ? kTimedOutId : transaction.id},
                                 {"productId", transaction.productId},
                                 {"verificationResult", verified}});
        showTips(getLang(verified ? "支付成功" : "支付失败"), kTipsRed);
        if (verified) postEvent(event::IAP_SUCCESS{lastProduct_});
    }
    if (timedOut) showTimeoutDialog();
    callStore("completeVerifications", {{"verifications", toJsonList(verifications)}});
}

void IAPHelper::showTimeoutDialog() {
    // Several batches may time out in a row, and one open dialog serves them all, as its button
    // asks for everything unfinished.
    if (Prompts::get().isDialogOpen(timeoutDialog_)) return;
    const std::string hint = getLang("*取消后，系统将在您重新登录或重新打开充值界面时自动请求验证，直到充值成功");
    timeoutDialog_ = showDialog({.title = getLang("温馨提示"),
                                 .pieces = {{getLang("服务器验证超时，重新请求验证") + "\n \n"},
                                            {hint, PropertyKey::getBaseGrayColor(), kHintSize}},
                                 .rightCallback = [this] { checkUnfinishedTransactions(); },
                                 .leftText = getLang("取消"),
                                 .rightText = getLang("确定"),
                                 .bgClick = true});
}

}  // namespace zorvy
