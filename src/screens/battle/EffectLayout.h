#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/timeline/FrameRange.h"

namespace zorvy {

class ParticleSystem;
class Timeline;

/// An effect of the battle that is a layout of pictures and particles. It is hidden unless it plays, and may be played
/// again and again. A particle system starts with the effect, or at the timeline's event of its own name.
class EffectLayout : public Node {
public:
    using EventHandler = std::function<void(const std::string& event)>;
    /// Heard after the last frame of an effect that plays once.
    static constexpr std::string_view kOver = "over";

    EffectLayout() = default;
    /// `name` is below "battle/".
    explicit EffectLayout(std::string_view name);

    void play(EventHandler onEvent = {});
    void play(FrameRange range, EventHandler onEvent = {});
    void loop();
    /// Stays in view on the range's last frame.
    void playAndStay(FrameRange range);
    /// Hides it; nothing more is heard.
    void stop();

    Timeline& timeline() const { return *timeline_; }

private:
    void start(FrameRange range, bool loop, EventHandler onEvent);
    void report(const std::string& event);

    Ref<Timeline> timeline_;
    std::vector<ParticleSystem*> particles_;
    EventHandler onEvent_;
};

}  // namespace zorvy
