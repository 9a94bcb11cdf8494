/*
 * The subclass fills in the view first, then the lights go on, and only then does the layout's
 * show play. The close button, ESC and, after the "end" event, the background all go through
 * dismiss, which calls onDismissed before closing; the callback waits for onClose.
 */
#include "components/popups/LevelUpPopup.h"

#include "engine/render/Sprite.h"
#include "ui/screen/LevelXViewLogic.h"
#include "ui/toolkit/CCTween.h"
#include "ui/toolkit/Motions.h"

namespace zorvy {

namespace {

constexpr float kRayScale = .9f;
constexpr float kRayTurnTime = 3;
constexpr int kSparkleFrames = 15;
constexpr float kSparkleLoopTime = .5f;
constexpr float kSparkleScale = 1.2f;

}  // namespace

LevelUpPopup::LevelUpPopup(std::string layout, std::function<void()> cb, Lights lights)
    : ViewBaseLogic(std::move(layout), SECOND_LYAER), cb_(std::move(cb)), lights_(lights) {}

void LevelUpPopup::onOpen() {
    UpdateList();
    decorate();
    CCTween::opacityLoop(onClick("Button_close", [this] { dismiss(); }));
    // An empty handler holds the background's place until "end" swaps in dismiss.
    if (getFrame()) getFrame()->setOnBGClick([] {});
    setFrameEventCallFunc([this](const std::string& event) {
        if (event == "end" && getFrame()) getFrame()->setOnBGClick(guard([this] { dismiss(); }));
    });
    play();
}

void LevelUpPopup::decorate() {
    Ref<Sprite> sparkles = addAnimationByPlist({"ui_Effect_levelup_lizi_", 1, kSparkleFrames}, kSparkleLoopTime, true);
    sparkles->setScale(kSparkleScale);
    sparkles->setPosition(lights_.offset);
    node(lights_.sparkles).addChild(sparkles);

    Node& rays = node(lights_.rays);
    rays.setScale(kRayScale);
    CCTween::rotationLoop(rays, kRayTurnTime);
}

void LevelUpPopup::dismiss() {
    // A second tap during the exit must not run onDismissed twice, as a subclass may send a
    // request there.
    if (isExiting()) return;
    onDismissed();
    closeView();
}

void LevelUpPopup::onClose() {
    if (cb_) cb_();
}

}  // namespace zorvy
