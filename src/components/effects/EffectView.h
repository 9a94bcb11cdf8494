#pragma once

#include <optional>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What an effect plays as it opens.
struct Playback {
    enum class Mode { Waits, Once, Loops };

    Mode mode = Mode::Waits;
    /// The whole timeline when absent.
    std::optional<FrameRange> range{};
    float speed = 1;
    /// Seconds until the first play.
    float delay = 0;
    /// Seconds between replays, counted from opening; 0 for none.
    float replayEvery = 0;
};

/// A tiny screen that is one animated layout: a glow, a burst, a highlight. It is opened into a node of its owner and
/// closes with it. Its layout says which pictures add light (`blend="add"`).
class EffectView : public ViewBaseLogic {
public:
    explicit EffectView(std::string layout, Playback playback = {}, LAYER_TYPE layer = BASE_LYAER);

    /// Plays its range and its bursts of particles from the start, now.
    void replay();

protected:
    void onOpen() override;
    virtual void onFrameEvent(const std::string& /*event*/) {}

private:
    Playback playback_;
};

}  // namespace zorvy
