#pragma once

// Events about payment results, store and social logins, sharing and customer service.

namespace zorvy::event {

struct WECHAT_SHARE {};

struct IAP_SUCCESS {
    int productId = 0;
};

/// The store has told that a purchase was cancelled or failed: no diamonds will come of it.
struct Purchase_Dropped {};

struct MSDKPAY_SUCCESS {};
struct NaverCafe_StartHome {};
struct SDK_Facebook_Login {};
struct SDK_Twitter_Login {};
struct SDK_VK_Login {};
struct SDK_NativePlatform_Login {};
struct Helpshift_showConversation {};
struct Helpshift_showFAQ {};
struct Helpshift_pushNewMsg {};
struct Helpshift_newMsg {};
struct FB_SHARE_SHOW {};

}  // namespace zorvy::event
