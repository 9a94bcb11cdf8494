/*
 * Moves a position through a range of frames, applies the tracks to their nodes and fires events
 * and lap ends on the way. `tick` turns elapsed time into a target frame, `runTo` goes there by
 * way of the event frames that are due, and `finishLap` ends the range or starts it again.
 * Callbacks may call back into the timeline, so `jumps_` is compared before and after them, and a
 * step gives up once it has changed. `afresh_` is set by jumps and by `resume`, and the next
 * `show` uses it up.
 */
#include "engine/timeline/Timeline.h"

#include "base/Log.h"
#include "engine/scene/Director.h"

namespace zorvy {

namespace {

/// Sums of frame times fall short of whole frames by rounding.
constexpr double kFrameSlack = 1e-3;
/// A loop that one step would run more often than this skips the other laps.
constexpr int kMostLapsInAStep = 100;

}  // namespace

Timeline& Timeline::of(Node& root) {
    Timeline& timeline = root.component<Timeline>();
    timeline.root_ = root;
    return timeline;
}

void Timeline::play(FrameRange range, bool loop, std::optional<int> current) {
    range_.from = std::max(0, range.from);
    range_.to = std::max(range_.from, range.to);
    looping_ = loop;
    const int first = std::clamp(current.value_or(range_.from), range_.from, range_.to);
    // The range must be in place by now, because `setCurrentFrame` replaces a range that does not
    // hold its frame.
    setCurrentFrame(first);
    // A jump to the frame already shown leaves this alone, so without this line a replay from the
    // same frame would skip that frame's events.
    nextEventFrame_ = first;
    ended_ = false;
    startTicking();
}

void Timeline::playNamed(std::string_view name, bool loop) {
    const std::optional<FrameRange> range = findRange(name);
    if (!range) programmingError("the timeline has no range \"{}\"", name);
    play(range.value_or(FrameRange{0, duration_}), loop);
}

// The subscription stays until the next tick drops it, so playing again before then goes on with
// the same one.
void Timeline::pause() {
    playing_ = false;
}

void Timeline::resume() {
    if (ended_ || playing_) return;
    // A range still at {0, 0}, as before the first `play`, becomes the whole duration.
    if (range_ == FrameRange{}) range_.to = duration_;
    afresh_ = true;
    startTicking();
}

void Timeline::setCurrentFrame(int frame) {
    frame = std::max(0, frame);
    // With the range 10 to 20 and a duration of 60, frame 45 changes the range to 0 to 60, and
    // frame 80 to 0 to 80.
    if (frame < range_.from || frame > range_.to) range_ = {0, std::max(duration_, frame)};
    // Staying on a frame must not fire its events, or end the range, a second time.
    if (frame != getCurrentFrame()) {
        nextEventFrame_ = frame;
        ended_ = false;
    }
    // Counted even when the frame stays the same, so that a callback which restarts the current
    // frame still stops the running step.
    ++jumps_;
    afresh_ = true;
    show(frame);
    // Code often places its nodes right after starting an animation.
    afresh_ = true;
}

void Timeline::gotoFrameAndPause(int frame) {
    setCurrentFrame(frame);
    pause();
}

int Timeline::getCurrentFrame() const {
    // The cast drops the fraction, so the slack goes in first: 29.9995 counts as frame 30.
    return static_cast<int>(frame_ + kFrameSlack);
}

void Timeline::startTicking() {
    playing_ = true;
    if (ticks_) return;
    ticks_ = Director::get().frameStarted.connect([this](float dt) { tick(dt * Director::get().getTimeScale()); });
}

bool Timeline::isInScene() const {
    return root_ && root_->isInScene();
}

void Timeline::tick(float dt) {
    // Unsubscribing a frame late means that timelines which start each other get one step a frame, not endless ones.
    if (!playing_) return ticks_.cancel();
    // Time spent outside the scene is dropped, not caught up later.
    if (!isInScene()) return;

    // At speed 1, a step of 0.05 seconds moves 3 frames.
    double target = frame_ + static_cast<double>(dt) * speed_ * kFramesPerSecond;
    for (int lap = 0; lap < kMostLapsInAStep; ++lap) {
        const bool reachesEnd = target + kFrameSlack >= range_.to;
        if (!runTo(reachesEnd ? range_.to : target) || !reachesEnd || !finishLap()) return;
        // A single pose has no length to take off the target, so it gets one lap a step.
        if (range_.from == range_.to) return;
        // The rest of the step carries over: in a range from 0 to 30, a target of 33 becomes 3 in
        // the next lap.
        target = std::max<double>(range_.from, target - (range_.to - range_.from));
    }
}

bool Timeline::runTo(double frame) {
    const unsigned jumps = jumps_;
    while (true) {
        const auto due = events_.lower_bound(nextEventFrame_);
        if (due == events_.end() || due->first > frame + kFrameSlack) break;
        const int eventFrame = due->first;
        // Moved on before the callbacks run, so that a jump made by one of them has the last word.
        nextEventFrame_ = eventFrame + 1;
        show(eventFrame);
        // The frame has been reached, so all its events fire, whatever the first of them starts.
        for (auto event = due; event != events_.end() && event->first == eventFrame; ++event) {
            // The copy keeps the function alive while it runs, even if it replaces `onEvent_`.
            // Taking it anew for each event lets a replacement receive the next one.
            if (const auto callback = onEvent_; callback && isInScene()) callback(event->second);
        }
        if (jumps != jumps_ || !playing_ || !isInScene()) return false;
    }
    show(frame);
    return true;
}

bool Timeline::finishLap() {
    const unsigned jumps = jumps_;
    // Settled before the callback, so that a `play` inside it is not overwritten.
    playing_ = looping_;
    ended_ = !looping_;
    if (const auto callback = onLastFrame_) callback();
    if (jumps != jumps_ || ended_) return false;
    // Nothing is shown here; the next `runTo` does that, beginning with any events on the first
    // frame.
    frame_ = nextEventFrame_ = range_.from;
    return playing_ && isInScene();
}

void Timeline::show(double frame) {
    frame_ = frame;
    const bool afresh = std::exchange(afresh_, false);
    // Lifts a frame that rounding left just short, such as 29.9995, to the whole frame that it
    // counts as.
    const double exact = std::max<double>(frame, getCurrentFrame());
    for (Track& track : tracks_) track.apply(static_cast<float>(exact), afresh);
}

void Timeline::setDuration(int frames) {
    duration_ = std::max(0, frames);
}

// Keys for the same node and property join one track, whichever calls they come from.
void Timeline::addKey(Node& node, Track::Property property, Track::Key key) {
    duration_ = std::max(duration_, key.frame);
    const auto track = std::ranges::find_if(
        tracks_, [&](const Track& other) { return other.getNode() == &node && other.getProperty() == property; });
    (track != tracks_.end() ? *track : tracks_.emplace_back(node, property)).addKey(std::move(key));
}

std::optional<Track::Value> Timeline::sample(const Node& node, Track::Property property, float frame) const {
    const auto track = std::ranges::find_if(
        tracks_, [&](const Track& one) { return one.getNode() == &node && one.getProperty() == property; });
    if (track == tracks_.end()) return std::nullopt;
    return track->sample(frame);
}

void Timeline::addEvent(int frame, std::string name) {
    duration_ = std::max(duration_, frame);
    // Events on the same frame all stay, and fire in the order in which they were added.
    events_.emplace(frame, std::move(name));
}

bool Timeline::hasEvent(std::string_view name) const {
    return std::ranges::any_of(events_, [name](const auto& event) { return event.second == name; });
}

void Timeline::addRange(std::string name, FrameRange range) {
    duration_ = std::max(duration_, range.to);
    ranges_[std::move(name)] = range;
}

std::optional<FrameRange> Timeline::findRange(std::string_view name) const {
    const auto found = ranges_.find(name);
    return found != ranges_.end() ? std::optional(found->second) : std::nullopt;
}

void Timeline::copyTracks(const Timeline& source, const Node& from, Node& to) {
    duration_ = std::max(duration_, source.duration_);
    // `source` may be this very timeline.
    for (const Track& original : std::vector(source.tracks_)) {
        if (original.getNode() != &from) continue;
        std::erase_if(tracks_, [&](const Track& own) {
            return own.getNode() == &to && own.getProperty() == original.getProperty();
        });
        for (const Track::Key& key : original.getKeys()) addKey(to, original.getProperty(), key);
    }
}

void Timeline::removeTracks(const Node& node) {
    // Tracks whose node no longer exists go as well.
    std::erase_if(tracks_, [&node](const Track& track) { return track.getNode() == &node || !track.getNode(); });
}

}  // namespace zorvy
