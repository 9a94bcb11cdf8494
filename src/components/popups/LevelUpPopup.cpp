#include "components/popups/LevelUpPopup.h"

#include "ui/screen/LevelXViewLogic.h"
#include "ui/toolkit/CCTween.h"

namespace zorvy {

namespace {
constexpr float kRayTurnTime = 14;
}

LevelUpPopup::LevelUpPopup(std::string layout, std::function<void()> cb)
    : ViewBaseLogic(std::move(layout), SECOND_LYAER), cb_(std::move(cb)) {}

void LevelUpPopup::onOpen() {
    UpdateList();
    CCTween::rotationLoop(node("img_point"), kRayTurnTime);
    CCTween::opacityLoop(onClick("Button_close", [this] { dismiss(); }));
    if (getFrame()) getFrame()->setOnBGClick([] {});
    setFrameEventCallFunc([this](const std::string& event) {
        if (event == "end" && getFrame()) getFrame()->setOnBGClick(guard([this] { dismiss(); }));
    });
    play();
}

void LevelUpPopup::dismiss() {
    if (isExiting()) return;
    onDismissed();
    closeView();
}

void LevelUpPopup::onClose() {
    if (cb_) cb_();
}

}  // namespace zorvy
