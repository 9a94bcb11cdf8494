/*
 * Writes a number of seconds by a pattern and keeps a label up to date with it. The format cuts
 * its pattern into parts once, and each draw puts them together again. The node works out the time
 * left from the clock at every tick instead of adding ticks up, and redraws about once a second.
 * Its timer holds a reference to it, so it lives at least until a stop or a pause takes the timer
 * away.
 */
#include "ui/toolkit/CountDownNode.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Clock.h"
#include "core/Scheduler.h"
#include "core/Utils.h"

namespace zorvy {

namespace {

constexpr double kTickInterval = 0.05;
constexpr double kBlinkOnTime = 0.5;

double now() {
    return Clock::get().now();
}

}  // namespace

CountDownFormat::CountDownFormat(std::string_view pattern, bool convertDay) : convertDay_(convertDay) {
    // The text before a token is the unit of the part before it in this list, whether the pattern has that part or not.
    const std::pair<std::string_view, Part*> tokens[] = {
        {"dd", &day_}, {"HH", &hour_}, {"mm", &minute_}, {"ss", &second_}};
    // The first token found gives its text to lead_, so tokens[i - 1] is never read with i at 0.
    // "剩余dd天HH:mm:ss" leaves "剩余" as the lead, "天" after the days and ":" after the hours and the
    // minutes.
    bool leadTaken = false;
    for (std::size_t i = 0; i < std::size(tokens); ++i) {
        const std::size_t at = pattern.find(tokens[i].first);
        if (at == std::string_view::npos) continue;
        tokens[i].second->shown = true;
        (std::exchange(leadTaken, true) ? tokens[i - 1].second->unit : lead_) = pattern.substr(0, at);
        pattern.remove_prefix(at + tokens[i].first.size());
    }
    (second_.shown ? second_ : minute_).unit = pattern;
}

std::string CountDownFormat::write(double seconds, COUNTDOWN_SHOW_MODE mode) const {
    using enum COUNTDOWN_SHOW_MODE;
    // Rounded up, so 0.2 seconds still show as 1, and 0 appears only when the time is over.
    const std::int64_t total = seconds > 0 ? saturate<std::int64_t>(std::ceil(seconds)) : 0;
    const std::int64_t days = total / 86400;
    // 90000 seconds are 1 day and 1 hour, or 25 hours without convertDay.
    const std::int64_t hours = (convertDay_ ? total % 86400 : total) / 3600;
    const std::int64_t minutes = total % 3600 / 60;

    std::string text = lead_;
    int written = 0;
    const auto put = [&](const Part& part, std::int64_t value, bool evenZero, int digits) {
        // A part that is left out takes its unit along: on "dd HH:mm:ss", 65 seconds give "01:05"
        // in SHOW_AUTO and "0 00:01:05" in SHOW_ALL.
        if (!part.shown || !(value > 0 || written > 0 || evenZero || mode == SHOW_ALL)) return;
        text += fmt::format("{:0{}}{}", value, digits, part.unit);
        ++written;
    };
    // Relies on the order of the enum: SHOW_ONE is 0, so one written part is already more than the
    // mode.
    const auto full = [&] { return mode <= SHOW_THREE && written > static_cast<int>(mode); };

    put(day_, days, false, 1);
    if (full()) return text;
    put(hour_, hours, mode == SHOW_THREE, 2);
    if (full()) return text;
    put(minute_, minutes, mode == SHOW_TWO || mode == SHOW_THREE, 2);
    put(second_, total % 60, true, 2);
    return text;
}

CountDownNode::CountDownNode(double seconds, std::string_view format, Label& label, bool convertDay)
    : label_(label), format_(format, convertDay), total_(seconds), shown_(seconds), startedAt_(now()) {
    draw();
}

void CountDownNode::startCountDown() {
    if (state_ == COUNTDOWN_STATE::RUNNING || total_ <= 0) return;
    startedAt_ = blinkedOnAt_ = now();
    setVisible(true);
    run();
}

void CountDownNode::restartCountDown() {
    if (total_ <= 0) return;
    // Ticks compare the time left with shown_, and an old, smaller value would hold back the
    // redraws. The state is reset because startCountDown ignores a running countdown.
    shown_ = total_;
    state_ = COUNTDOWN_STATE::READY;
    startCountDown();
}

void CountDownNode::run() {
    state_ = COUNTDOWN_STATE::RUNNING;
    if (Scheduler::get().isScheduled(tick_)) return;
    tick_ = Scheduler::get().schedule([self = Ref<CountDownNode>(this)] { self->tick(); }, kTickInterval);
}

void CountDownNode::stopCountDown() {
    // A second stop does nothing. The handler is not called from here, so a stop by hand is
    // silent.
    if (std::exchange(state_, COUNTDOWN_STATE::END) == COUNTDOWN_STATE::END) return;
    Scheduler::get().unschedule(tick_);
    if (autoHide_) setVisible(false);
}

void CountDownNode::pauseCountDown() {
    // A second pause must not move pausedAt_, or the time between the two would count as run.
    if (std::exchange(state_, COUNTDOWN_STATE::PAUSE) == COUNTDOWN_STATE::PAUSE) return;
    pausedAt_ = now();
    Scheduler::get().unschedule(tick_);
}

void CountDownNode::resumeCountDown() {
    // Moves the start by the length of the pause: started at 100, paused at 110 and resumed at
    // 150, it counts from 140, with 10 seconds gone as before.
    if (state_ == COUNTDOWN_STATE::PAUSE) startedAt_ += now() - pausedAt_;
    run();
}

bool CountDownNode::resetTime(double seconds) {
    if (state_ == COUNTDOWN_STATE::RUNNING && std::abs(seconds - shown_) <= 1) return false;
    total_ = shown_ = seconds;
    // Both are set, so a paused countdown that is resumed later still has all of the new time.
    startedAt_ = pausedAt_ = now();
    draw();
    return true;
}

void CountDownNode::setMode(COUNTDOWN_SHOW_MODE mode) {
    mode_ = mode;
    draw();
}

void CountDownNode::setVisible(bool visible) {
    if (label_) label_->setVisible(visible);
}

void CountDownNode::draw() {
    if (label_) label_->setString(format_.write(shown_, mode_));
}

void CountDownNode::tick() {
    const double left = total_ - (now() - startedAt_);
    const bool blinks = blinkWindow_ > 0;
    if (blinks && left > 1 && left <= blinkWindow_ + 1 && now() - blinkedOnAt_ >= kBlinkOnTime) setVisible(false);
    // With 10 shown, nothing is drawn until 9 or less is left. In the last second every tick goes
    // on, so the end is noticed within a tick.
    if (shown_ - left < 1 && left >= 1) return;

    shown_ = std::ceil(left);
    if (blinks) {
        blinkedOnAt_ = now();
        setVisible(true);
    }
    draw();
    // A copy, so the handler may register another one while it runs.
    const auto handler = handler_;
    if (earlyMark_ > 0 && earlyMark_ >= shown_) {
        const double mark = std::exchange(earlyMark_, 0);
        if (handler) handler(mark);
    }
    if (left > 0) return;
    // Stopped before the call, so a handler that restarts the countdown is not undone.
    stopCountDown();
    if (handler) handler(left);
}

}  // namespace zorvy
