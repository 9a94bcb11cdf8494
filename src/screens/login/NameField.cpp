/*
 * Small helpers for the screens that take a name: they cut the text typed, and animate or decorate
 * a button.
 */
#include "screens/login/NameField.h"

#include "engine/action/Actions.h"
#include "model/text/SensitiveWordManager.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {

EditBox& cutWhenEditingEnds(EditBox& box, int characters) {
    // The box may be captured by reference because the handler is stored in that same box. It
    // replaces any handler set before.
    box.onEvent = [&box, characters](EditEvent event) {
        if (event == EditEvent::Ended) box.setText(SensitiveWordManager::strCutOut(box.getText(), characters));
    };
    return box;
}

void pulse(Node& button, float scale, float seconds) {
    constexpr float kSwellTime = .1f;
    // seconds should be at least .1, or the delay turns negative. The whole pulse lasts .1 longer
    // than seconds: .5 gives .1 + .4 + .1 = .6.
    button.runAction(
        act::sequence(act::scaleTo(kSwellTime, scale), act::delay(seconds - kSwellTime), act::scaleTo(kSwellTime, 1)));
}

void highlightAsMainAction(Button& button) {
    Sprite& light = CCX::setButtonSpriteFrameLoop(button, {"fx_camp_sel_", 0, 23});
    light.setBlend(kBlendAdditive);
    light.setOpacity(200);
    // The sparks' track starts 5 right of and above the lower left corner, and is 35 narrower and 22 lower than the
    // button.
    constexpr float kCorner = 5;
    constexpr Size kNarrower{35, 22};
    const Size size = button.getContentSize();
    // The inset takes 5 off each side, so 10 is added back. A button of 200 by 80 passes 175 by
    // 68, which leaves a track of 165 by 58.
    CCX::createAroundParticleTo(
        button, {.size = Size{size.width - kNarrower.width + 2 * kCorner, size.height - kNarrower.height + 2 * kCorner},
                 .inset = kCorner});
}

}  // namespace zorvy
