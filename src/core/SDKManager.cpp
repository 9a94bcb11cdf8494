/*
 * Default behaviour for a build without a store: logging out restarts the game, and buying only
 * shows a toast.
 */
#include "core/SDKManager.h"

#include "core/AppControl.h"
#include "core/Prompts.h"

namespace zorvy {

void SDKManager::loginOut() {
    restartGame();
}

void SDKManager::exit(std::function<void()> gameAlert) {
    if (gameAlert) gameAlert();
}

void SDKManager::buy(int, std::optional<int>) {
    showTips("当前平台不支持支付！");
}

}  // namespace zorvy
