/*
 * Moves a position in frames through the current movement, shows it on the armature and reports
 * starts, ends and events to the callbacks. In a step the pose is shown first, then the events up
 * to it fire, and only then may the lap end. Callbacks may call back into this class, so `play`,
 * `stop` and `gotoAndPause` raise `jumps_`; a step that finds it changed after a callback gives up
 * and leaves the new state alone.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "base/Log.h"
#include "engine/armature/Armature.h"

namespace zorvy {

namespace {

/// Sums of frame times fall short of whole frames by rounding.
constexpr double kFrameSlack = 1e-3;
/// A loop that one step would run more often than this skips the other laps.
constexpr int kMostLapsInAStep = 100;

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature& armature, const ArmatureData& data)
    : armature_(armature), data_(data), speedScale_(data.frameRate / kBaseFrameRate) {}

void ArmatureAnimation::play(std::string_view movement, int blendFrames, int loop) {
    const bool hadMovement = movement_ != nullptr;
    // Copied before use, as the view may point into `movementName_` itself.
    movementName_ = std::string(movement);
    movement_ = getMovement(movementName_);
    if (!movement_) programmingError("the armature \"{}\" has no movement \"{}\"", data_.name, movementName_);

    // An unknown movement gets one lap of no length, so it completes in the next step.
    lapsLeft_ = !movement_ || loop == 0 ? 1 : loop > 0 ? 0 : movement_->playTimes;
    blendFrames_ = !hadMovement || !movement_ ? 0 : blendFrames < 0 ? movement_->blendFrames : blendFrames;
    blendLeft_ = blendFrames_;
    nextEvent_ = 0;
    running_ = true;
    paused_ = false;
    startReported_ = false;
    ++jumps_;
    // Must come before `show`, which overwrites the pose that the blend starts from.
    armature_.rememberPose();
    show(0);
}

void ArmatureAnimation::playWithIndex(int index, int blendFrames, int loop) {
    const bool known = index >= 0 && index < std::ssize(data_.movements);
    play(known ? data_.movements[index].name : fmt::format("#{}", index), blendFrames, loop);
}

void ArmatureAnimation::stop() {
    running_ = false;
    paused_ = true;
    ++jumps_;
}

void ArmatureAnimation::gotoAndPause(int frame) {
    paused_ = true;
    if (!movement_) return;
    frame = std::clamp(frame, 0, movement_->duration);
    // A jump to the present frame keeps `nextEvent_`, so events already fired there do not fire
    // again. After any other jump, those on the target frame itself are still to come.
    if (frame != getCurrentFrame()) {
        const auto& events = movement_->events;
        nextEvent_ = std::ranges::lower_bound(events, frame, {}, &MovementData::Event::frame) - events.begin();
        running_ = true;
    }
    blendLeft_ = 0;
    ++jumps_;
    show(frame);
}

int ArmatureAnimation::getCurrentFrame() const {
    return static_cast<int>(frame_ + kFrameSlack);
}

void ArmatureAnimation::advance(double frames) {
    if (!isPlaying()) return;
    if (!std::exchange(startReported_, true) && !report(MovementEvent::Start)) return;
    blendLeft_ = std::max(0.0, blendLeft_ - frames);

    const int duration = movement_ ? movement_->duration : 0;
    double target = frame_ + frames;
    // With a duration of 10, a step of 5 from frame 8 aims at 13: it shows 10, ends the lap and
    // goes on with 3.
    for (int lap = 0; lap < kMostLapsInAStep; ++lap) {
        const bool reachesEnd = target + kFrameSlack >= duration;
        show(reachesEnd ? duration : target);
        if (!fireEventsUpTo(frame_) || !reachesEnd || !finishLap()) return;
        target = std::max(0.0, target - duration);
    }
}

bool ArmatureAnimation::carriesOn(unsigned jumps, bool wasInScene) const {
    return jumps == jumps_ && !paused_ && armature_.isInScene() == wasInScene;
}

bool ArmatureAnimation::report(MovementEvent event) {
    const unsigned jumps = jumps_;
    const bool wasInScene = armature_.isInScene();
    // The callback and the name are copied because the call may replace both.
    if (const auto callback = onMovement_) callback(armature_, event, std::string(movementName_));
    return carriesOn(jumps, wasInScene);
}

bool ArmatureAnimation::fireEventsUpTo(double frame) {
    const unsigned jumps = jumps_;
    const bool wasInScene = armature_.isInScene();
    while (movement_ && nextEvent_ < movement_->events.size()) {
        const MovementData::Event& event = movement_->events[nextEvent_];
        if (event.frame > frame + kFrameSlack) break;
        // Counted before the call, so that an event whose callback pauses does not fire again
        // after `resume`.
        ++nextEvent_;
        if (const auto callback = onFrame_) {
            callback(armature_.getBone(event.bone), event.name, event.frame, getCurrentFrame());
        }
        if (!carriesOn(jumps, wasInScene)) return false;
    }
    return true;
}

bool ArmatureAnimation::finishLap() {
    if (lapsLeft_ == 1) {
        // Cleared before the report, so that a `play` in the callback can set it again.
        running_ = false;
        if (report(MovementEvent::Complete) && movement_ && !movement_->next.empty()) play(movement_->next);
        return false;
    }
    if (lapsLeft_ > 1) --lapsLeft_;
    frame_ = 0;
    nextEvent_ = 0;
    return report(MovementEvent::LoopComplete);
}

void ArmatureAnimation::show(double frame) {
    frame_ = frame;
    if (!movement_) return;
    // The last frame is shown unblended, even if the blend is longer than the movement.
    const double formerShare = blendFrames_ > 0 && frame < movement_->duration ? blendLeft_ / blendFrames_ : 0;
    // Frame 2.9995 counts as 3 and is raised to it, so that keys on frame 3 take effect together
    // with its events.
    armature_.takePose(*movement_, static_cast<float>(std::max<double>(frame, getCurrentFrame())),
                       static_cast<float>(formerShare));
}

}  // namespace zorvy
