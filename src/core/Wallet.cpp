/*
 * Turns a shortage of gold or diamonds into a prompt that carries a follow-up action, by default
 * posting an event to open another screen. Nothing is deducted here, so a caller still has to make
 * the payment itself.
 */
#include "core/Wallet.h"

#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/MenuEvents.h"

namespace zorvy {

void showGoldDlg() {
    askToConfirm(getLang("金币不足，是否前往补给？"), [] { postEvent(event::MenuOpt_OpenView{MenuView::GoldSupply}); });
}

void showPayDlg(std::function<void()> onConfirm) {
    // Filled in before the move below, so the prompt never receives an empty function from here.
    if (!onConfirm) onConfirm = [] { postEvent(event::MenuOpt_OpenView{MenuView::pay}); };
    askToConfirm(getLang("钻石不足，是否前往充值？"), std::move(onConfirm));
}

bool canEnoughToPay(std::optional<std::int64_t> gold, std::optional<std::int64_t> diamonds) {
    // An absent cost is skipped, and an exact match passes: a cost of 100 with 100 held goes on to
    // the diamonds.
    if (gold && *gold > Wallet::get().getGold()) {
        showGoldDlg();
        return false;
    }
    if (diamonds && *diamonds > Wallet::get().getDiamonds()) {
        showPayDlg();
        return false;
    }
    return true;
}

}  // namespace zorvy
