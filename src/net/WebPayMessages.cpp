/*
 * Fills the forms of the payment requests and reads the two replies particular to them. IapVerify
 * adds channel, device type and sub-package itself, while PpToken and the store bills send just
 * what their members hold. A reply becomes either a list of verdicts on receipts or JSON text kept
 * whole for a store's SDK.
 */
#include "net/WebPayMessages.h"

#include <fmt/ranges.h>

#include "core/DeviceHelper.h"
#include "net/WebConfig.h"
#include "net/WebContent.h"

namespace zorvy::web {

void read(const Content& content, std::vector<ReceiptVerdict>& reply) {
    // A missing code becomes -1 and not 0, since 0 is kVerified and would make an unreadable entry
    // look like a checked purchase.
    for (const Content& entry : content.elements()) {
        reply.push_back(
            {.code = entry["code"].integer().value_or(-1), .transaction_id = entry["transaction_id"].text()});
    }
}

void read(const Content& content, Bill& reply) {
    reply.json = content.json();
}

// The receipts travel in one field, joined by a bar: QUJD and REVG give QUJD|REVG. Base64 has no
// bar among its characters, so the text can be split again without escapes.
WebForm IapVerify::form() const {
    return WebForm()
        .add("openid", openid)
        .add("uid", uid)
        .add("region", region)
        .add("channel", WebConfig::channel())
        .add("subChannel", WebConfig::subChannel())
        .add("payChannel", WebConfig::subChannel())
        .addEncoded("deviceType", DeviceHelper::get().getDeviceType())
        .add("subPackage", WebConfig::subPackage())
        .add("receipt", fmt::to_string(fmt::join(receipts, "|")));
}

WebForm PpToken::form() const {
    return WebForm().add("token", token);
}

WebForm UcBill::form() const {
    return WebForm()
        .add("ACCOUNT_ID", ACCOUNT_ID)
        .add("AMOUNT", AMOUNT)
        .add("CALLBACK_INFO", CALLBACK_INFO)
        .add("NOTIFY_URL", NOTIFY_URL);
}

WebForm MeizuBill::form() const {
    return WebForm().add("openid", openid).add("itemid", itemid).add("userInfo", userInfo);
}

WebForm AmigoBill::form() const {
    return WebForm()
        .add("user_id", user_id)
        .add("itemId", itemId)
        .add("notify_url", notify_url)
        .add("extinfo", extinfo)
        .add("uid", uid);
}

// The key is notifyUrl here and in HuaweiBill, but notify_url in AmigoBill, PpBill and KyBill, and
// NOTIFY_URL in UcBill.
WebForm VivoBill::form() const {
    return WebForm().add("notifyUrl", notifyUrl).add("itemid", itemid).add("extInfo", extInfo).add("uid", uid);
}

// A member may be renamed, but the quoted keys must keep their spelling, iteamid and OrderID
// included.
WebForm HuaweiBill::form() const {
    return WebForm()
        .add("extReserved", extReserved)
        .add("OrderID", OrderID)
        .add("amount", amount)
        .add("goodsName", goodsName)
        .add("iteamid", iteamid)
        .add("notifyUrl", notifyUrl);
}

WebForm PpBill::form() const {
    return WebForm()
        .add("itemId", itemId)
        .add("extinfo", extinfo)
        .add("notify_url", notify_url)
        .add("bill", bill)
        .add("flag", flag)
        .add("amount", amount)
        .add("productId", productId);
}

WebForm KyBill::form() const {
    return WebForm()
        .add("itemId", itemId)
        .add("extinfo", extinfo)
        .add("sdk_serverName", sdk_serverName)
        .add("sdk_productId", sdk_productId)
        .add("sdk_productName", sdk_productName)
        .add("sdk_productAmount", sdk_productAmount)
        .add("sdk_productDesc", sdk_productDesc)
        .add("notify_url", notify_url);
}

}  // namespace zorvy::web
