#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "engine/timeline/FrameRange.h"
#include "engine/timeline/Track.h"

namespace zorvy {

class Node;

/// The keyed animation of a layout, at 60 frames a second of game time. It moves on while its root is in the scene,
/// hidden or not, and waits while it is not; stopping the root's actions does not touch it.
///
/// An event fires exactly once each time playback passes its frame: also on a range's first and last frame, and on a
/// frame that a long step leaps over. The nodes then stand as on that frame. Callbacks come only from the frame loop,
/// never from `play`; they may start another range, replace the callbacks or remove the root.
class Timeline : public Object {
public:
    static constexpr int kFramesPerSecond = 60;

    /// The timeline that the node keeps; an empty one at first.
    static Timeline& of(Node& root);

    // Playback.

    /// The whole duration.
    void play(bool loop = false) { play({0, duration_}, loop); }
    /// Shows the starting frame at once, which is `current` or else the range's first.
    void play(FrameRange range, bool loop = false, std::optional<int> current = std::nullopt);
    /// A range that the layout names. An unknown name is a programming error.
    void playNamed(std::string_view name, bool loop = false);
    void pause();
    void resume();
    /// Jumps without firing the events on the way.
    void setCurrentFrame(int frame);
    void gotoFrameAndPause(int frame);
    bool isPlaying() const { return playing_; }
    /// Whether the range plays again and again, so that it never ends by itself.
    bool isLooping() const { return looping_; }

    int getCurrentFrame() const;
    int getStartFrame() const { return range_.from; }
    int getEndFrame() const { return range_.to; }
    float getTimeSpeed() const { return speed_; }
    void setTimeSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }

    /// Null clears it.
    void setFrameEventCallFunc(std::function<void(const std::string& event)> callback) {
        onEvent_ = std::move(callback);
    }
    /// Called at the end of the range and of every lap, after the last frame's events, unless one of those has started
    /// something else. Null clears it.
    void setLastFrameCallFunc(std::function<void()> callback) { onLastFrame_ = std::move(callback); }

    // Content. The duration grows to take in whatever is added.

    int getDuration() const { return duration_; }
    void setDuration(int frames);
    void addKey(Node& node, Track::Property property, Track::Key key);
    void addEvent(int frame, std::string name);
    bool hasEvent(std::string_view name) const;
    void addRange(std::string name, FrameRange range);
    std::optional<FrameRange> findRange(std::string_view name) const;
    /// Gives `to` the tracks that `from` has in `source`, in place of its own tracks of those properties, and makes
    /// this timeline at least as long as `source`.
    void copyTracks(const Timeline& source, const Node& from, Node& to);
    /// The node stays as it stands.
    void removeTracks(const Node& node);
    /// The value that the node's track of that property gives at that frame; none where it has no such track.
    std::optional<Track::Value> sample(const Node& node, Track::Property property, float frame) const;

private:
    void tick(float dt);
    /// False when a callback has taken over.
    bool runTo(double frame);
    bool finishLap();
    void show(double frame);
    void startTicking();
    bool isInScene() const;

    Weak<Node> root_;
    std::vector<Track> tracks_;
    std::multimap<int, std::string> events_;
    std::map<std::string, FrameRange, std::less<>> ranges_;
    int duration_ = 0;

    FrameRange range_;
    double frame_ = 0;
    /// The events of earlier frames have fired in this lap.
    int nextEventFrame_ = 0;
    float speed_ = 1;
    bool playing_ = false;
    bool looping_ = false;
    bool ended_ = false;
    bool afresh_ = true;
    /// Counts the jumps, so that a step notices those that its callbacks make.
    unsigned jumps_ = 0;

    std::function<void(const std::string&)> onEvent_;
    std::function<void()> onLastFrame_;
    Subscription ticks_;
};

}  // namespace zorvy
