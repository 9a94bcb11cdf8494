#include "screens/login/NameField.h"

#include "engine/action/Actions.h"
#include "model/text/SensitiveWordManager.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {

EditBox& cutWhenEditingEnds(EditBox& box, int characters) {
    box.onEvent = [&box, characters](EditEvent event) {
        if (event == EditEvent::Ended) box.setText(SensitiveWordManager::strCutOut(box.getText(), characters));
    };
    return box;
}

void pulse(Node& button, float scale, float seconds) {
    constexpr float kSwellTime = .1f;
    button.runAction(
        act::sequence(act::scaleTo(kSwellTime, scale), act::delay(seconds - kSwellTime), act::scaleTo(kSwellTime, 1)));
}

void highlightAsMainAction(Button& button) {
    Sprite& light = CCX::setButtonSpriteFrameLoop(button, {"fx_camp_sel_", 0, 23});
    light.setBlend(kBlendAdditive);
    light.setOpacity(200);
    CCX::createAroundParticleTo(button, {.inset = 5});
}

}  // namespace zorvy
