/*
 * Shows the device id beside an input field, stores the code that is typed in and restarts the
 * game.
 */
#include "app/startup/WhiteListLogic.h"

#include "core/AppControl.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "engine/widgets/EditBox.h"
#include "host/SettingsStore.h"
#include "net/WebInfo.h"

namespace zorvy {

WhiteListLogic::WhiteListLogic(std::string deviceId)
    : ViewBaseLogic("notice/WhiteListView", DIALOG_LYAER), deviceId_(std::move(deviceId)) {}

void WhiteListLogic::onOpen() {
    text("Text_2").setString(fmt::format("{}\n(deviceId = {})", getWebLang("请输入白名单秘钥"), deviceId_));
    closeOnClick("Button_cancel");
    onClick("Button_sure", [this] { confirm(); });
}

void WhiteListLogic::confirm() {
    const std::string code = node<EditBox>("TextField_1").getText();
    // An empty code keeps the screen open and leaves the stored one untouched.
    if (code.empty()) return showTips(getWebLang("白名单秘钥不能为空"));
    SettingsStore::get().setString(WebInfo::WHITE_LIST_KEY, code);
    // The code is stored before the restart, so the new run can read it.
    restartGame();
}

}  // namespace zorvy
