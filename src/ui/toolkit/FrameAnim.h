#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/FrameScheduler.h"

namespace zorvy {

struct FrameAnimConfig {
    /// A frame's picture is this prefix, its number and ".png".
    std::string frameName;
    int frameStart = 1;
    int frameEnd = 1;
    /// Where it starts, if not on the first frame.
    int frameCur = 0;
    bool loop = false;
    /// Called each time the range has been passed.
    std::function<void()> onEnd{};
    /// From 2 on, the numbers have two digits.
    int frameFixLen = 0;
    /// Ticks a frame.
    int frameGap = 1;
    /// The sprite is hidden when the animation has ended.
    bool addNullFrame = true;
    /// Seconds for which it waits, hidden.
    float pendingStart = 0;
    Vec2 scale{1, 1};
    Vec2 anchor{.5f, .5f};
    Vec2 position{};
    Blend blend{};
};

/// Flips the picture of one sprite through numbered frames, on a tick that all such animations share.
/// It starts at once. The sprite keeps it alive for as long as the sprite has a parent.
class FrameAnim : public Object {
public:
    struct Event {
        std::string name;
        /// It fires as the animation leaves this frame.
        int frame = 0;
        std::function<void(const std::string& name)> cb;
    };

    explicit FrameAnim(FrameAnimConfig config);

    /// Its sprite goes into the parent, and it plays as the configuration says.
    static FrameAnim& createIn(Node& parent, FrameAnimConfig config);
    /// The same, but once, or for ever.
    static FrameAnim& createOnce(Node& parent, FrameAnimConfig config);
    static FrameAnim& createLoop(Node& parent, FrameAnimConfig config);
    /// A node with one animation for each configuration.
    static Node& createComp(Node& parent, Vec2 position, const std::vector<FrameAnimConfig>& configs);
    /// Closes every frame animation there is.
    static void clearAll();

    Sprite& getView() const { return *sprite_; }
    void addAnimEvent(Event event) { events_.push_back(std::move(event)); }
    /// Passes of the range since the last start.
    int getTimes() const { return times_; }

    void play() { gotoAndPlay(config_.frameStart); }
    void playWithPending(float seconds, int frame);
    /// The picture changes only at the next tick, to the frame after that one.
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);
    void gotoEnd();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// With `chkNull` it hides the sprite as its end would.
    void stop(bool chkNull = false);
    /// For good: the sprite is removed.
    void closeView();

private:
    friend class FrameAnimTicker;

    void onFrame();
    void showFrame();

    FrameAnimConfig config_;
    Ref<Sprite> sprite_;
    std::vector<Event> events_;
    TimerId pendingStart_{};
    int frame_ = 0;
    int ticks_ = 0;
    int times_ = 0;
    bool paused_ = false;
    bool closed_ = false;
};

}  // namespace zorvy
