#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/FrameScheduler.h"
#include "engine/text/Label.h"

namespace zorvy {

/// How much of the time is written: the first one, two or three parts, all of them, or all but leading zeros.
enum class COUNTDOWN_SHOW_MODE { SHOW_ONE, SHOW_TWO, SHOW_THREE, SHOW_ALL, SHOW_AUTO };
enum class COUNTDOWN_STATE { READY, RUNNING, PAUSE, END };

/// A pattern such as "剩余dd天HH:mm:ss". The tokens are looked for in that order.
class CountDownFormat {
public:
    /// Without `convertDay`, the hours go beyond 23.
    explicit CountDownFormat(std::string_view pattern, bool convertDay = true);
    std::string write(double seconds, COUNTDOWN_SHOW_MODE mode = COUNTDOWN_SHOW_MODE::SHOW_ALL) const;

private:
    struct Part {
        bool shown = false;
        std::string unit;
    };

    std::string lead_;
    Part day_, hour_, minute_, second_;
    bool convertDay_;
};

/// Drives a label as a countdown, by the wall clock, so that neither slow frames nor battle speed make it drift.
/// While it runs it keeps itself alive, and it goes on when its label is gone. In a screen, make one with
/// `CCX::transformAsCountdownText`, which stops it when the screen closes.
class CountDownNode : public Object {
public:
    /// Draws once, and does not start.
    CountDownNode(double seconds, std::string_view format, Label& label, bool convertDay = true);

    /// These two do nothing when there is no time to count.
    void startCountDown();
    void restartCountDown();
    void stopCountDown();
    /// The time stands still while it is paused.
    void pauseCountDown();
    void resumeCountDown();
    /// False, with nothing changed, when it is running and already within a second of that.
    bool resetTime(double seconds);

    /// Called with the time left, 0 or less, at the end; and once with the early mark when that is reached.
    void registerHandler(std::function<void(double)> handler) { handler_ = std::move(handler); }
    void registerExtCallbackTime(double seconds) { earlyMark_ = seconds; }
    /// The label blinks during the last so many seconds.
    void setActionTime(double seconds) { blinkWindow_ = seconds; }
    void setAutoHide(bool hide) { autoHide_ = hide; }
    void setMode(COUNTDOWN_SHOW_MODE mode);

    /// The seconds left, as last drawn.
    double getTime() const { return shown_; }
    COUNTDOWN_STATE getState() const { return state_; }
    Label* getLabel() const { return label_.get(); }
    void setVisible(bool visible);

private:
    void run();
    void tick();
    void draw();

    Weak<Label> label_;
    CountDownFormat format_;
    COUNTDOWN_SHOW_MODE mode_ = COUNTDOWN_SHOW_MODE::SHOW_ALL;
    COUNTDOWN_STATE state_ = COUNTDOWN_STATE::READY;
    double total_;
    double shown_;
    double startedAt_;
    double pausedAt_ = 0;
    double blinkedOnAt_ = 0;
    double earlyMark_ = 0;
    double blinkWindow_ = 0;
    bool autoHide_ = false;
    std::function<void(double)> handler_;
    TimerId tick_{};
};

}  // namespace zorvy
