/*
 * Builds the connection dialogs on showDialog(); the restart dialog is showNetDialog() with
 * restartGame as its action.
 */
#include "net/NetDialog.h"

#include "core/AppControl.h"
#include "core/Lang.h"
#include "core/Prompts.h"

namespace zorvy {

void showNetDialog(std::string title, std::string content, std::string button, std::function<void()> action) {
    // The action is copied, not moved, because the button and the dismissal both need it.
    showDialog({.title = std::move(title),
                .content = std::move(content),
                .rightCallback = action,
                .rightText = std::move(button),
                .bgClick = true,
                .oneButton = true,
                .topmost = true,
                .dismissCallback = action});
}

void showRestartDialog() {
    showNetDialog(getLang("温馨提示"), getLang("无法连接服务器，请重启游戏"), getLang("重新启动"), restartGame);
}

}  // namespace zorvy
