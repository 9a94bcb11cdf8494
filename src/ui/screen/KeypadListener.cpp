/*
 * Decides what a press of the back key does and runs the exit prompt. A press reaches onBackKey,
 * which first closes an open exit prompt, then either starts the SDK's exit or passes the press to
 * the top screen. The prompt's id and whether the main view has been reached are kept between
 * presses.
 */
#include "ui/screen/KeypadListener.h"

#include "core/Analytics.h"
#include "core/AppControl.h"
#include "core/Lang.h"
#include "core/SDKManager.h"
#include "core/ServerConfig.h"
#include "core/Tutorial.h"
#include "core/events/ViewEvents.h"
#include "engine/input/Input.h"
#include "net/NetLoadingViewLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void KeypadListener::init() {
    if (std::exchange(listening_, true)) return;
    keep(Input::get().backPressed.connect([this] { onBackKey(); }));
    // Without this feature mainViewReached_ stays false, so a press that gets past the earlier
    // checks in onBackKey goes to the SDK's exit and not to a screen.
    if (!SDKManager::get().googleFeature()) return;
    registerEventListener<event::VIEW_STACK_PUSH>([this](const event::VIEW_STACK_PUSH& push) {
        if (push.view->getCSBName() == kMainViewLayout) mainViewReached_ = true;
    });
}

void KeypadListener::onBackKey() {
    if (Prompts::get().isDialogOpen(exitDialog_)) {
        Prompts::get().closeDialog(exitDialog_);
        SDKManager::get().adbrixStartSession();
        return;
    }
    if (ServerConfig::get().WEB_LOGINED && !Tutorial::get().isShowDialog()) return;

    BaseLogic* top = ViewStack::get().getTopLogic();
    if (!mainViewReached_ || !top || ViewStack::get().isMainViewLogic()) {
        // The alert is only a callback here: it appears when the SDK calls it.
        SDKManager::get().exit([this] { showExitAlert(); });
    } else if (top->viewLevel != BATTLE_LYAER && !NetLoadingViewLogic::get().isShow()) {
        top->onESCClicked();
    }
}

void KeypadListener::showExitAlert() {
    const auto stay = [] { SDKManager::get().adbrixStartSession(); };
    exitDialog_ = showDialog({.title = getLang("温馨提示"),
                              .content = getLang("确定要退出游戏吗？"),
                              .leftCallback = stay,
                              .rightCallback =
                                  [] {
                                      AppControl::get().leave();
                                      Analytics::get().exitSdk();
                                  },
                              .leftText = getLang("取消"),
                              .rightText = getLang("退出"),
                              .topmost = true,
                              .dismissCallback = stay});
    // The session ends as the prompt appears, so each way of staying has to start it again.
    SDKManager::get().adbrixEndSession();
}

}  // namespace zorvy
