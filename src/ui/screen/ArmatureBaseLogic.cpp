/*
 * Wraps an armature animation as a logic object that can be opened, played and closed. The
 * armature is built when first asked for, and its events are passed on to handlers kept here.
 * Playing a movement opens the view first if need be, and the armature file's data stays claimed
 * from opening until closing.
 */
#include "ui/screen/ArmatureBaseLogic.h"

#include "base/Log.h"
#include "ui/screen/ArmatureDataCache.h"

namespace zorvy {

ArmatureBaseLogic::ArmatureBaseLogic(std::string file, std::string name)
    : armatureFileName_(std::move(file)), armatureName_(std::move(name)) {}

ArmatureBaseLogic::~ArmatureBaseLogic() = default;

Armature& ArmatureBaseLogic::getArmature() {
    if (armature_) return *armature_;
    armature_ = make<Armature>(armatureFileName_, armatureName_);
    armature_->setOwner(this);
    // The handlers are copied, since one may replace itself.
    getAnimation().setMovementEventCallFunc(guard([this](Armature&, MovementEvent kind, const std::string& movement) {
        if (const auto handler = onAnimationEvent_) handler(kind, movement);
    }));
    getAnimation().setFrameEventCallFunc(guard([this](Bone* bone, const std::string& event, int, int) {
        if (const auto handler = onFrameEvent_) handler(bone, event);
    }));
    return *armature_;
}

void ArmatureBaseLogic::dropView() {
    // Something else may still hold the armature, which must not point back to this object; the
    // next `getArmature` builds a new one.
    armature_->setOwner(nullptr);
    armature_ = nullptr;
}

Node& ArmatureBaseLogic::openView(Node* parent, BaseLogic* parentLogic) {
    if (isOpen()) return getView();
    // The data is added before the view is asked for, and given back by the `whenClosed` callback
    // below.
    ArmatureDataCache::get().addArmatureFileInfo(armatureFileName_);
    Node& view = getView();
    view.setPosition(pos_.value_or(Vec2{}));
    bindListeners();
    addToParent(parent, parentLogic);
    whenClosed([this] { ArmatureDataCache::get().removeArmatureFileInfo(armatureFileName_); });
    enter();
    // A scale set before opening was only stored, so it is applied here.
    setSpeedScale(speedScale_);
    return view;
}

void ArmatureBaseLogic::closeView(CloseRequest request) {
    // There is no exit animation to wait for: the callback runs at once, and only if `leave`
    // reports true.
    if (leave() && request.callback) request.callback();
}

void ArmatureBaseLogic::play(std::string_view movement, int durationTo, int loop) {
    openView();
    getAnimation().play(movement, durationTo, loop);
}

void ArmatureBaseLogic::playWithIndex(int index, int durationTo, int loop) {
    openView();
    getAnimation().playWithIndex(index, durationTo, loop);
}

void ArmatureBaseLogic::gotoAndPause(int frame, std::string_view movement) {
    const std::string& current = getAnimation().getCurrentMovementID();
    // An empty name means the current movement, so one must have played already.
    if (movement.empty() && current.empty()) return programmingError("{}: no movement has played", armatureFileName_);
    if (!movement.empty() && movement != current) play(movement);
    getAnimation().gotoAndPause(frame);
}

void ArmatureBaseLogic::gotoEnd(std::string_view movement) {
    // Frames count from 0, so a movement of 30 frames ends on frame 29.
    gotoAndPause(getMovementDuration(movement) - 1, movement);
}

int ArmatureBaseLogic::getMovementDuration(std::string_view movement) {
    const MovementData* data =
        getAnimation().getMovement(movement.empty() ? getAnimation().getCurrentMovementID() : movement);
    return data ? data->duration : 0;
}

void ArmatureBaseLogic::stop() {
    if (isOpen()) getAnimation().stop();
}

void ArmatureBaseLogic::setSpeedScale(float scale) {
    speedScale_ = scale;
    // With `armatureFPS` at half the base rate, a scale of 1 plays at 0.5.
    if (isOpen()) getAnimation().setSpeedScale(scale * armatureFPS / ArmatureAnimation::kBaseFrameRate);
}

// It may be set before the armature exists or while it plays, since the handler is looked up at
// each event.
void ArmatureBaseLogic::setAnimationEvent(std::function<void(MovementEvent, const std::string&)> handler) {
    onAnimationEvent_ = std::move(handler);
}

void ArmatureBaseLogic::setFrameEvent(std::function<void(Bone*, const std::string&)> handler) {
    onFrameEvent_ = std::move(handler);
}

}  // namespace zorvy
