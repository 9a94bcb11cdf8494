/*
 * Holds what the store helpers share and picks the helper for a configured name. A switch of
 * account spans two runs: loginOut saves a mark and restarts, and takeAccountSwitch reads and
 * clears it.
 */
#include "sdk/ChannelHelper.h"

#include "core/AppControl.h"
#include "core/Lang.h"
#include "core/UserDefaultHelper.h"
#include "routes/LoginRoutes.h"
#include "routes/Router.h"
#include "sdk/FBIosHelper.h"
#include "sdk/QuickSdkHelper.h"
#include "sdk/Stores.h"
#include "sdk/YijieAndroidHelper.h"

namespace zorvy {

using KEY = UserDefaultHelper::KEY;

void ChannelHelper::loginOut() {
    UserDefaultHelper::get().setBool(KEY::SWITCH_ACCOUNT, true);
    restartGame();
}

bool ChannelHelper::takeAccountSwitch() {
    const bool switching = UserDefaultHelper::get().getBool(KEY::SWITCH_ACCOUNT, false);
    if (switching) UserDefaultHelper::get().setBool(KEY::SWITCH_ACCOUNT, false);
    return switching;
}

void ChannelHelper::storeUser(SdkUser user) {
    user_ = std::move(user);
    // A missing id is saved as an empty string, which replaces the id of the account before it.
    UserDefaultHelper::get().setString(KEY::OPEN_ID, user_.sdkUid.value_or(""));
}

void ChannelHelper::showServerList() {
    open(route::Login{});
}

void ChannelHelper::offerRetry(std::function<void()> retry) {
    // Repeated failures share one dialog. While it is open, a later call returns here and its own
    // `retry` is dropped.
    if (Prompts::get().isDialogOpen(retryDialog_)) return;
    retryDialog_ = showDialog({.title = getLang("温馨提示"),
                               .content = getLang("登录未完成，请重新登录。"),
                               .rightCallback = retry,
                               .rightText = getLang("重新登录"),
                               .bgClick = true,
                               .topmost = true,
                               .dismissCallback = retry});
}

std::unique_ptr<ChannelHelper> makeChannelHelper(std::string_view name) {
    if (name == "QuickSdkHelper") return std::make_unique<QuickSdkHelper>();
    if (name == "YijieAndroidHelper") return std::make_unique<YijieAndroidHelper>();
    if (name == FBIosHelper::kName) return std::make_unique<FBIosHelper>();
    // Null from this factory only means that the name is not one of its own, so the iOS factory is
    // asked last, and its null reaches the caller.
    if (auto helper = makeAndroidStoreHelper(name)) return helper;
    return makeIosStoreHelper(name);
}

}  // namespace zorvy
