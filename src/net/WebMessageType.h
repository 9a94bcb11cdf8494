#pragma once

namespace zorvy {

/// The ids of the web server's services. WebConfig has their paths. No service has the id 18.
enum class WebMessageType {
    GET_WEB_INFO = 1,
    GET_REGION_INFO,
    GET_REGION_LIST,
    LOGIN_LOGIN,
    LOGIN_LOGIN_QUICK,
    LOGIN_TOURIST_LOGIN,
    LOGIN_TOURIST_BIND,
    ACCOUNT_LOGIN,
    ACCOUNT_REGISTER,
    ACCOUNT_BIND,
    IAP_VERIFY,
    LUA_ERROR,
    STATISTICS,
    DOWNLOAD_FAILED,
    CDK_CODE,
    ACCOUNT_FIND,
    ACCOUNT_MODIFY,
    ACCOUNT_MAIL = 19,
    ACCOUNT_MAILEDIT,
    ACCOUNT_MAILISBIND,
    PLATFORM_COMMON_LOGIN,
    PLATFORM_COMMON_GET_ORDERID,
    PLATFORM_ANDROID_UC_BILLNO,
    PLATFORM_ANDROID_MZ_BILLNO,
    PLATFORM_ANDROID_AM_BILLNO,
    PLATFORM_ANDROID_VIVO_BILLNO,
    PLATFORM_ANDROID_HW_BILLNO,
    PLATFORM_IOS_PP_TOKEN,
    PLATFORM_IOS_PP_BILLNO,
    PLATFORM_IOS_KY_BILLNO,
    /// A purchase confirmed in the desktop store, which no store has checked.
    DESKTOP_PAY,
};

}  // namespace zorvy
