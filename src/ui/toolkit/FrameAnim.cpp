/*
 * Plays numbered pictures on sprites, all stepped by one shared timer. The ticker holds the
 * animations weakly and calls onFrame on each, which counts ticks, fires the events of the frame
 * it leaves, and then shows the next frame or deals with the end of the range. Starting and
 * pausing only set the frame and a flag, which the next tick reads.
 */
#include "ui/toolkit/FrameAnim.h"

#include <fmt/format.h>

#include "core/Config.h"
#include "core/Scheduler.h"

namespace zorvy {

/// The one timer that drives every frame animation.
class FrameAnimTicker : public Service<FrameAnimTicker> {
public:
    static constexpr double kTick = 2.2 / Config::FPS;

    void add(FrameAnim& anim) {
        if (!Scheduler::get().isScheduled(timer_)) timer_ = Scheduler::get().schedule([this] { tick(); }, kTick);
        anims_.emplace_back(anim);
    }

    void closeAll() {
        // The list is emptied first, so an animation added while the others close stays out of
        // this walk.
        for (const Weak<FrameAnim>& anim : std::exchange(anims_, {})) {
            if (anim) anim->closeView();
        }
    }

private:
    void tick() {
        // One that closes during the walk below is passed over by onFrame and dropped here at the
        // next tick.
        std::erase_if(anims_, [](const Weak<FrameAnim>& anim) { return !anim || anim->closed_; });
        // Callbacks may add and close animations.
        for (const Weak<FrameAnim>& anim : std::vector(anims_)) {
            if (anim) anim->onFrame();
        }
    }

    std::vector<Weak<FrameAnim>> anims_;
    TimerId timer_{};
};

FrameAnim::FrameAnim(FrameAnimConfig config) : config_(std::move(config)), sprite_(make<Sprite>()) {
    // The clamp in gotoAndPlay needs an end that is not below the start, and the gap is a divisor,
    // so it must not be 0.
    config_.frameEnd = std::max(config_.frameStart, config_.frameEnd);
    config_.frameGap = std::max(1, config_.frameGap);
    sprite_->setOwner(this);
    sprite_->setScaleX(config_.scale.x);
    sprite_->setScaleY(config_.scale.y);
    sprite_->setAnchorPoint(config_.anchor);
    sprite_->setPosition(config_.position);
    sprite_->setBlend(config_.blend);
    // Draws the starting frame, then plays or waits; the other way round, the pause would halt
    // what had just started. The default frameCur of 0 is clamped to frameStart.
    gotoAndPause(config_.frameCur);
    playWithPending(config_.pendingStart, config_.frameCur);
    FrameAnimTicker::get().add(*this);
}

FrameAnim& FrameAnim::createIn(Node& parent, FrameAnimConfig config) {
    // This reference keeps the animation alive until its sprite has a parent. After that the
    // result is good only as long as the sprite stays there.
    const Ref<FrameAnim> anim = make<FrameAnim>(std::move(config));
    parent.addChild(anim->getView());
    return *anim;
}

FrameAnim& FrameAnim::createOnce(Node& parent, FrameAnimConfig config) {
    config.loop = false;
    return createIn(parent, std::move(config));
}

FrameAnim& FrameAnim::createLoop(Node& parent, FrameAnimConfig config) {
    config.loop = true;
    return createIn(parent, std::move(config));
}

Node& FrameAnim::createComp(Node& parent, Vec2 position, const std::vector<FrameAnimConfig>& configs) {
    Node& group = parent.add();
    group.setPosition(position);
    for (const FrameAnimConfig& config : configs) createIn(group, config);
    return group;
}

void FrameAnim::clearAll() {
    FrameAnimTicker::get().closeAll();
}

void FrameAnim::playWithPending(float seconds, int frame) {
    if (seconds <= 0) return gotoAndPlay(frame);
    // Also cancels an earlier delayed start, so only the latest one fires.
    stop(true);
    const auto start = [self = Weak<FrameAnim>(this), frame] {
        if (self) self->gotoAndPlay(frame);
    };
    pendingStart_ = Scheduler::get().scheduleOnce(start, seconds);
}

void FrameAnim::gotoAndPlay(int frame) {
    if (config_.addNullFrame) sprite_->setVisible(true);
    frame_ = std::clamp(frame, config_.frameStart, config_.frameEnd);
    times_ = 0;
    paused_ = false;
}

void FrameAnim::gotoAndPause(int frame) {
    gotoAndPlay(frame);
    pause();
    showFrame();
}

void FrameAnim::gotoEnd() {
    // Neither counts as a pass nor calls onEnd.
    frame_ = config_.frameEnd;
    showFrame();
    stop(true);
}

void FrameAnim::stop(bool chkNull) {
    pause();
    Scheduler::get().unschedule(pendingStart_);
    if (chkNull && config_.addNullFrame) sprite_->setVisible(false);
}

void FrameAnim::closeView() {
    closed_ = true;
    stop();
    // Comes last, because the sprite without its parent may no longer keep this object alive.
    sprite_->removeFromParent();
}

void FrameAnim::onFrame() {
    // Paused ticks are not counted. With a gap of 3, the frame moves on at ticks 3, 6 and 9.
    if (paused_ || closed_ || ++ticks_ % config_.frameGap != 0) return;
    // A copy, as a callback may add events. It may also close the animation, which is why closed_
    // is checked again.
    for (const Event& event : std::vector(events_)) {
        if (event.frame == frame_ && event.cb && !closed_) event.cb(event.name);
    }
    if (closed_) return;
    if (++frame_ <= config_.frameEnd) return showFrame();

    ++times_;
    if (config_.loop) {
        frame_ = config_.frameStart;
        showFrame();
    } else {
        frame_ = config_.frameEnd;
        // Stopped before onEnd, so that a callback may play it again.
        stop(true);
    }
    if (config_.onEnd) config_.onEnd();
}

void FrameAnim::showFrame() {
    // Frame 7 is written "07" with a frameFixLen of 2 or more and "7" below that; 12 is the same
    // in both.
    sprite_->setPicture(fmt::format("{}{:0{}}.png", config_.frameName, frame_, config_.frameFixLen >= 2 ? 2 : 1));
}

}  // namespace zorvy
