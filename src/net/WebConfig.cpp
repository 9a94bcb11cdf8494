/*
 * Translates a message type into the address that its request is posted to, and hands out the
 * channel and package marks from the application's settings. The address is the platform's base
 * address followed by a fixed path, so nothing here keeps state of its own.
 */
#include "net/WebConfig.h"

#include "base/Log.h"
#include "core/AppHelper.h"
#include "core/Config.h"
#include "core/Platform.h"

namespace zorvy::WebConfig {

// The paths follow no rule that would let them be derived from the enumerators: ACCOUNT_MAILEDIT
// lies under "/mix/account", but ACCOUNT_MAILISBIND does not. A new message type therefore needs a
// case of its own. The views point to string literals, so callers may keep them.
std::string_view getPath(WebMessageType type) {
    // The odd spellings are the server's own.
    switch (type) {
        case WebMessageType::GET_WEB_INFO: return "/version";
        case WebMessageType::GET_REGION_INFO: return "/region/get";
        case WebMessageType::GET_REGION_LIST: return "/region/find";
        case WebMessageType::LOGIN_LOGIN: return "/mix/login";
        case WebMessageType::LOGIN_LOGIN_QUICK: return "/mix/login/quick";
        case WebMessageType::LOGIN_TOURIST_LOGIN: return "/mix/login/tourist/get";
        case WebMessageType::LOGIN_TOURIST_BIND: return "/mix/login/tourist/bind";
        case WebMessageType::ACCOUNT_LOGIN: return "/mix/account/login";
        case WebMessageType::ACCOUNT_REGISTER: return "/mix/account/register";
        case WebMessageType::ACCOUNT_BIND: return "/mix/account/bind";
        case WebMessageType::IAP_VERIFY: return "/ios/pay/callback";
        case WebMessageType::LUA_ERROR: return "/client/exception";
        case WebMessageType::STATISTICS: return "/client/loss";
        case WebMessageType::DOWNLOAD_FAILED: return "/client/cdn/failed";
        case WebMessageType::CDK_CODE: return "/cdkey";
        case WebMessageType::ACCOUNT_FIND: return "/mix/account/password/find";
        case WebMessageType::ACCOUNT_MODIFY: return "/mix/account/password/modify";
        case WebMessageType::ACCOUNT_MAIL: return "/mix/account/mail/bind";
        case WebMessageType::ACCOUNT_MAILEDIT: return "/mix/account/mail/edit";
        case WebMessageType::ACCOUNT_MAILISBIND: return "/mail/isbind";
        case WebMessageType::PLATFORM_COMMON_LOGIN: return "/union/login/common";
        case WebMessageType::PLATFORM_COMMON_GET_ORDERID: return "/billno/create/common";
        case WebMessageType::PLATFORM_ANDROID_UC_BILLNO: return "/uc/billno";
        case WebMessageType::PLATFORM_ANDROID_MZ_BILLNO: return "/meizu/billno";
        case WebMessageType::PLATFORM_ANDROID_AM_BILLNO: return "/aimgo/billno";
        case WebMessageType::PLATFORM_ANDROID_VIVO_BILLNO: return "/vivo/billno";
        case WebMessageType::PLATFORM_ANDROID_HW_BILLNO: return "/huawei/billo/creat";
        case WebMessageType::PLATFORM_IOS_PP_TOKEN: return "/ppoenid";
        case WebMessageType::PLATFORM_IOS_PP_BILLNO: return "/pp/billno";
        case WebMessageType::PLATFORM_IOS_KY_BILLNO: return "/kueiyong/billno";
        case WebMessageType::DESKTOP_PAY: return "/desktop/pay";
    }
    // Reached by a type without a case. The switch has no default, which lets compilers warn when
    // an enumerator is left out.
    programmingError("the web message {} has no path", static_cast<int>(type));
    return {};
}

// Joins the two parts without adding a separator. Each path brings its leading slash, so the base
// address must end without one: LOGIN_LOGIN gives the base address followed by "/mix/login".
std::string getURL(WebMessageType type) {
    return Platform::get().getWebIP() + std::string(getPath(type));
}

const std::string& channel() {
    return AppHelper::get().getChannel();
}

const std::string& subChannel() {
    return AppHelper::get().getSubChannel();
}

// Refers to the field in Config itself, so a later change there shows through a reference that a
// caller has kept.
const std::string& subPackage() {
    return Config::get().SUB_PACKAGE;
}

}  // namespace zorvy::WebConfig
