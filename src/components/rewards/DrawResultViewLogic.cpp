/*
 * Sets up the buttons under a draw's result and plays its fanfare, from the DrawAgain the popup
 * was built with.
 */
#include "components/rewards/DrawResultViewLogic.h"

#include "core/AudioManager.h"
#include "core/ResConfig.h"
#include "engine/layout/Layout.h"

namespace zorvy {

DrawResultViewLogic::DrawResultViewLogic(std::string layout, DrawAgain again)
    : ViewBaseLogic(std::move(layout), SECOND_LYAER), again_(std::move(again)) {}

void DrawResultViewLogic::showButtons(bool offerAgain, const std::function<void()>& onAgain,
                                      const std::function<void()>& onConfirm) {
    Button& free = button("Button_1_free");
    Button& paid = button("Button_1");
    // At most one of the two again buttons shows. With an offer, 2 free times show the free one
    // and 0 the paid one; openFire shows the free one even without an offer.
    free.setVisible(again_.openFire || (offerAgain && again_.freeTimes > 0));
    paid.setVisible(offerAgain && !free.isVisible());
    if (again_.strL) {
        free.setCaption(*again_.strL);
        text("txt_again").setString(*again_.strL);
    }
    if (again_.cost) text("txt_cost").setString(std::to_string(*again_.cost));
    // This comes after strL so that btnText wins when both are given.
    if (again_.openFire) free.setCaption(again_.btnText);
    onClick(free, onAgain);
    onClick(paid, onAgain);
    onClick("Button_2", onConfirm);
    reflow(getView());
}

void DrawResultViewLogic::announceResult() {
    if (again_.cbMotion) again_.cbMotion(getView());
    AudioManager::get().play(ResConfig::AUDIO_BOX_OPEN);
}

}  // namespace zorvy
