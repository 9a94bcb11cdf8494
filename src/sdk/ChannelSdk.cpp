/*
 * Connects the game to the one channel helper that Config names, and follows a purchase from the
 * order to the arrival of its diamonds. A login ends in a web request built from the user that the
 * helper has stored. A purchase is remembered in `pending_` before the store is called, and later
 * pushes of user data are compared with it. It is cleared when the diamonds have risen enough or
 * when Purchase_Dropped is posted.
 */
#include "sdk/ChannelSdk.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/AppControl.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Platform.h"
#include "core/ServerConfig.h"
#include "core/events/AnalyticsEvents.h"
#include "core/events/SdkEvents.h"
#include "model/player/AreaLinks.h"
#include "net/Statistics.h"
#include "net/WebMessageSystem.h"
#include "net/WebMessages.h"
#include "protocol/player.pb.h"
#include "protocol/session.pb.h"
#include "sdk/AppsFlyerIosHelper.h"
#include "sdk/FBIosHelper.h"
#include "sdk/Order.h"
#include "sdk/ReyunHelper.h"
#include "sdk/RoleInfo.h"

namespace zorvy {
namespace {

constexpr Color kBonusColor = Color::rgb(0xFFFF00);

std::string newOrderId() {
    // The random number tells apart orders made at the same clock value. It is not padded, so the
    // length varies: 1000 and 7 give "10007".
    return fmt::format("{}{}", static_cast<std::int64_t>(Clock::get().now()), Random::get().integer(0, 999));
}

void reportPaymentStart(const Order& order) {
    ReyunHelper::get().send("setPaymentStart", {{"transactionId", order.orderId},
                                                {"paymentType", ""},
                                                {"currencyType", Platform::get().getCurrencyType()},
                                                {"currencyAmount", order.product.sale},
                                                {"virtualCoinAmount", order.product.cash},
                                                {"iapName", order.product.name},
                                                {"iapAmount", 1}});
}

}  // namespace

void ChannelSdk::install() {
    const std::string& name = Config::get().channelHelper;
    // Without a name, or with one that no factory knows, SDKManager is not replaced here.
    if (name.empty()) return;
    std::unique_ptr<ChannelHelper> helper = makeChannelHelper(name);
    if (!helper) return programmingError("There is no channel helper {}", name);
    Run::current()
        .provide<SDKManager>(std::make_unique<ChannelSdk>(std::move(helper), name != FBIosHelper::kName))
        .init();
}

ChannelSdk::ChannelSdk(std::unique_ptr<ChannelHelper> helper, bool logsIn)
    : helper_(std::move(helper)), logsIn_(logsIn) {}

void ChannelSdk::init() {
    helper_->init();
    // Both steps wait for a passed game-server login, and a refused one triggers neither.
    registerNetListener<pb::DseAuthState>([this](const pb::DseAuthState& state) {
        if (!state.pass()) return;
        checkUnfinishedTransactions();
        helper_->loginData();
    });
    registerNetListener(&ChannelSdk::onUserData);
    // Diamonds that come later, from a reward or another purchase, are not this one's.
    registerEventListener<event::Purchase_Dropped>([this] { pending_.reset(); });
}

void ChannelSdk::login(std::function<void()> loginCB) {
    helper_->login(std::move(loginCB));
}

// True means that nothing was done here and the caller goes on with the game's own login. False
// means that this class has restarted the game, sent the web login, or left it to the helper's
// callback.
bool ChannelSdk::loginRequest() {
    if (!logsIn_) return true;
    // A run that has already logged in to the web server starts afresh instead of logging in a
    // second time.
    if (ServerConfig::get().WEB_LOGINED) {
        restartGame();
        return false;
    }

    Statistics::get().record(Statistics::ID::LOGIN_PLATFORM);
    const SdkUser& user = helper_->getUserInfo();
    // The id and the token are both needed to reuse a login that the store has already completed;
    // the time and the channel may be missing.
    if (user.sdkUid && user.sdkToken) {
        sendWebLogin();
    } else {
        // sendWebLogin reads the helper's user only when this runs, so a helper must store the
        // user before it calls back.
        login([this] { sendWebLogin(); });
    }
    return false;
}

void ChannelSdk::sendWebLogin() const {
    const SdkUser& user = helper_->getUserInfo();
    sendWebRequest(web::SdkLogin{.region = ServerConfig::get().SELECTED_SERVER,
                                 .openid = user.sdkUid,
                                 .token = user.sdkToken,
                                 .origin = user.sdkTime,
                                 .channelId = user.channelId});
}

void ChannelSdk::loginOut() {
    if (!logsIn_) return restartGame();
    helper_->loginOut();
}

void ChannelSdk::exit(std::function<void()> gameAlert) {
    // False from the helper means that it has done nothing, so the default exit takes over, and
    // the exit report below is not sent from here.
    if (!helper_->exit(gameAlert)) return SDKManager::exit(std::move(gameAlert));
    ReyunHelper::get().exitSdk();
}

void ChannelSdk::uploadRoleInfo() {
    // The flag is set only once a role exists, so a call that comes too early does not use up the
    // single upload.
    if (roleUploaded_ || !currentRole().created) return;
    roleUploaded_ = true;
    helper_->uploadRoleInfo();
}

void ChannelSdk::buy(int productId, std::optional<int> specialId) {
    const CashDataTemplate* product = CashDataTemplate::find(productId);
    if (!product) {
        logError("There is no product {}", productId);
        return showTips(getLang("支付失败"), kTipsRed);
    }
    const RoleInfo role = currentRole();
    // This is set before the store is called, so that an answer given during the call already
    // finds it. A second purchase replaces the first.
    pending_ = PendingPurchase{product, role.cash, role.rechargedProducts.contains(productId)};

    const Order order{*product, newOrderId(), specialId};
    helper_->buy(order);
    reportPaymentStart(order);
}

void ChannelSdk::onUserData(const pb::DseUserData& data) {
    if (!pending_ || !data.has_cash()) return;
    // The record is pushed for many reasons, and diamonds may be spent, or won in smaller sums than the purchase's,
    // while the store is at work.
    std::int64_t rise = 0;
    // True when the difference does not fit in 64 signed bits. Such a jump is not taken for the
    // purchase and only sets a new baseline.
    const bool beyondAnyRise = __builtin_sub_overflow(data.cash(), pending_->diamondsBefore, &rise);
    // With 100 diamonds before and a product of 60, a push of 130 is a rise of 30 and moves the
    // baseline to 130; a later 190 is a rise of 60 and completes the purchase. The minimum of 1
    // keeps an unchanged balance from completing a product that gives no diamonds.
    if (beyondAnyRise || rise < std::max(pending_->product->cash, 1)) {
        pending_->diamondsBefore = data.cash();
        return;
    }
    // Emptied before anything is shown or posted, so that the next push of user data does not
    // count the same purchase again.
    const PendingPurchase purchase = *std::exchange(pending_, std::nullopt);
    showBonus(purchase, data.cash());
    AppsFlyerIosHelper::setAppsPayment(purchase.product->id, "", purchase.product->sale);
    postEvent(event::Statistics_GetShopCash{purchase.product->id});
}

bool ChannelSdk::isTellingBonus() const {
    return Prompts::get().isDialogOpen(bonusDialog_);
}

void ChannelSdk::showBonus(const PendingPurchase& purchase, std::int64_t diamondsNow) {
    const CashDataTemplate& product = *purchase.product;
    const auto roseByPriceAnd = [&](int bonus) {
        // The sum must match exactly. From 100 diamonds, a product of 60 with a bonus of 60 must
        // end at 220, since 220 - 60 - 60 = 100. At 160 the result is 40, so no bonus is
        // announced.
        return std::max<std::int64_t>(diamondsNow, 0) - product.cash - bonus == purchase.diamondsBefore;
    };
    // The first-purchase bonus and the rebate exclude each other through `boughtBefore`, which was
    // read before the order was placed.
    if (!purchase.boughtBefore && product.firstGet > 0 && roseByPriceAnd(product.firstGet)) {
        bonusDialog_ = createDiagConfirm(
            {.title = getLang("温馨提示"),
             .content = getLang("恭喜您已充值%s钻石，额外获得%s钻石首充奖励！"),
             .rightText = getLang("确定"),
             .bgClick = true,
             .oneLine = true,
             .topmost = true},
            {{std::to_string(product.cash), kBonusColor}, {std::to_string(product.firstGet), kBonusColor}});
    } else if (purchase.boughtBefore && ActivityLink::get().isChargeRebateOpen() &&
               roseByPriceAnd(product.activityGet)) {
        showTips(getLang("充值成功,额外获得%d钻石", product.activityGet));
    }
}

}  // namespace zorvy
