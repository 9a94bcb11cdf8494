/*
 * Asks a yes-or-no question above a row of rewards, all taken from the options; only btn_ok hands
 * cbYes to closeView, so cancelling leaves it uncalled.
 */
#include "components/popups/PopTankOptConfirm.h"

#include "components/items/RewardRow.h"

namespace zorvy {

PopTankOptConfirm::PopTankOptConfirm(route::PopTankOptConfirm options)
    : ViewBaseLogic("fleet/PopTankOptConfirm", THIRD_LYAER), options_(std::move(options)) {}

void PopTankOptConfirm::onOpen() {
    closeOnClick();
    closeOnClick("btn_cancel");
    onClick("btn_ok", [this] { closeView(options_.cbYes); });
    text("txt_title").setString(options_.title);
    text("txt_question").setString(options_.question);
    showRewards(node("rewards"), options_.ret, {.allowClick = false});
}

}  // namespace zorvy
