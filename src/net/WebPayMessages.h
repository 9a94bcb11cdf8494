/*
 * Declares the payment requests and the replies particular to them. A request struct names its
 * service by kType and its answer by Reply; WebMessageSystem sends the text of form() under kType
 * and gives a listener the Reply that the matching read() overload has filled. The bill requests
 * share the reply type Bill but have separate kTypes, so a listener to one does not hear the
 * replies to another.
 */
#pragma once

// The web server's requests and replies for the stores' payments and logins. Fields are spelled as each store's
// service wants them.

#include <map>
#include <string>
#include <vector>

#include "net/WebMessages.h"

namespace zorvy::web {

struct ReceiptVerdict {
    static constexpr int kVerified = 0;
    static constexpr int kTimedOut = 5006;

    // Neither kVerified nor kTimedOut, so a verdict without a code is not taken for one of them.
    int code = -1;
    std::string transaction_id;
};

/// Content that the client passes on to a store's SDK without reading it.
struct Bill {
    // The whole content as JSON text, so a field that the server adds reaches the SDK with no
    // change here.
    std::string json;
};

// These must stay in the namespace of Content: the listen() template calls read() unqualified from
// outside it, and finds them through the type of that argument.
void read(const Content& content, std::vector<ReceiptVerdict>& reply);
void read(const Content& content, Bill& reply);

// One request can carry several receipts; transaction_id tells which purchase a verdict in the
// reply belongs to.
struct IapVerify {
    static constexpr auto kType = WebMessageType::IAP_VERIFY;
    using Reply = std::vector<ReceiptVerdict>;
    std::string openid;
    std::string uid;
    int region = 0;
    std::vector<std::string> receipts;  ///< In Base64.
    WebForm form() const;
};

/// Exchanges the store's login token for an account.
struct PpToken {
    static constexpr auto kType = WebMessageType::PLATFORM_IOS_PP_TOKEN;
    using Reply = Account;
    std::string token;
    WebForm form() const;
};

struct UcBill {
    static constexpr auto kType = WebMessageType::PLATFORM_ANDROID_UC_BILLNO;
    using Reply = Bill;
    std::string ACCOUNT_ID;
    std::string AMOUNT;
    std::string CALLBACK_INFO;
    std::string NOTIFY_URL;
    WebForm form() const;
};

struct MeizuBill {
    static constexpr auto kType = WebMessageType::PLATFORM_ANDROID_MZ_BILLNO;
    using Reply = Bill;
    std::string openid;
    std::string itemid;
    std::string userInfo;
    WebForm form() const;
};

struct AmigoBill {
    static constexpr auto kType = WebMessageType::PLATFORM_ANDROID_AM_BILLNO;
    using Reply = Bill;
    std::string user_id;
    std::string itemId;
    std::string notify_url;
    std::string extinfo;
    std::string uid;
    WebForm form() const;
};

struct VivoBill {
    static constexpr auto kType = WebMessageType::PLATFORM_ANDROID_VIVO_BILLNO;
    using Reply = Bill;
    std::string notifyUrl;
    std::string itemid;
    std::string extInfo;
    std::string uid;
    WebForm form() const;
};

struct HuaweiBill {
    static constexpr auto kType = WebMessageType::PLATFORM_ANDROID_HW_BILLNO;
    using Reply = Bill;
    std::string extReserved;
    std::string OrderID;
    // A text, so it goes out in the format that the sender chose, with no conversion in form().
    std::string amount;
    std::string goodsName;
    std::string iteamid;
    std::string notifyUrl;
    WebForm form() const;
};

struct PpBill {
    static constexpr auto kType = WebMessageType::PLATFORM_IOS_PP_BILLNO;
    using Reply = Bill;
    std::string itemId;
    std::string extinfo;
    std::string notify_url;
    std::string bill;
    std::string flag;
    std::string amount;
    std::string productId;
    WebForm form() const;
};

// The members with the sdk_ prefix are sent under their full names, prefix included.
struct KyBill {
    static constexpr auto kType = WebMessageType::PLATFORM_IOS_KY_BILLNO;
    using Reply = Bill;
    std::string itemId;
    std::string extinfo;
    std::string sdk_serverName;
    std::string sdk_productId;
    std::string sdk_productName;
    std::string sdk_productAmount;
    std::string sdk_productDesc;
    std::string notify_url;
    WebForm form() const;
};

}  // namespace zorvy::web
