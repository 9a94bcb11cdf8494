#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/armature/ArmatureData.h"

namespace zorvy {

class Armature;
class Bone;

enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };

/// Plays the movements of one Armature. Each event comes exactly once, however long the step, also while the armature
/// is hidden, and only from the frame loop. A callback may play something else or remove the armature.
class ArmatureAnimation {
public:
    /// The frames a second that a speed scale of 1 plays.
    static constexpr float kBaseFrameRate = 60;
    static constexpr int kFromData = -1;

    using MovementCallback = std::function<void(Armature&, MovementEvent, const std::string& movement)>;
    /// `bone` is null for an event that names none.
    using FrameCallback = std::function<void(Bone* bone, const std::string& event, int originFrame, int currentFrame)>;

    ArmatureAnimation(Armature& armature, const ArmatureData& data);

    /// Blends from the present pose over `blendFrames`. `loop` 0 plays once, and above 0 without end. An unknown
    /// movement is a programming error; it still completes, so that nobody waits for ever.
    void play(std::string_view movement, int blendFrames = kFromData, int loop = kFromData);
    void playWithIndex(int index, int blendFrames = kFromData, int loop = kFromData);
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Ends the movement where it stands, without completing it.
    void stop();
    /// Jumps within the current movement, without firing the events on the way.
    void gotoAndPause(int frame);
    bool isPlaying() const { return running_ && !paused_; }
    /// Whether the movement plays without end.
    bool isLooping() const { return lapsLeft_ == 0; }

    /// Empty before any has played.
    const std::string& getCurrentMovementID() const { return movementName_; }
    int getCurrentFrame() const;
    /// Null for an unknown name.
    const MovementData* getMovement(std::string_view name) const { return findNamed(data_.movements, name); }

    /// Starts at the data's frame rate divided by `kBaseFrameRate`, which is real time.
    float getSpeedScale() const { return speedScale_; }
    void setSpeedScale(float scale) { speedScale_ = scale > 0 ? scale : 0; }

    void setMovementEventCallFunc(MovementCallback callback) { onMovement_ = std::move(callback); }
    void setFrameEventCallFunc(FrameCallback callback) { onFrame_ = std::move(callback); }

private:
    friend class Armature;

    void advance(double frames);
    // These give false when a callback has taken over.
    bool report(MovementEvent event);
    bool fireEventsUpTo(double frame);
    bool finishLap();
    bool carriesOn(unsigned jumps, bool wasInScene) const;
    void show(double frame);

    Armature& armature_;
    const ArmatureData& data_;
    const MovementData* movement_ = nullptr;
    std::string movementName_;
    double frame_ = 0;
    double blendLeft_ = 0;
    int blendFrames_ = 0;
    /// 0 is without end.
    int lapsLeft_ = 0;
    std::size_t nextEvent_ = 0;
    float speedScale_;
    bool running_ = false;
    bool paused_ = false;
    bool startReported_ = false;
    /// Counts the jumps, so that a step notices those that its callbacks make.
    unsigned jumps_ = 0;
    MovementCallback onMovement_;
    FrameCallback onFrame_;
};

}  // namespace zorvy
