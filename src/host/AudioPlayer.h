#pragma once

// The device's player of music and sound effects.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace zorvy {

/// Names one playing of a sound. Ids are never reused, and every operation ignores one that has ended.
using AudioId = int;

/// This class keeps track of what plays and when it ends, so that the game behaves alike with and without a sound
/// device; a host derives from it to make the voices heard. Positions and lengths are in seconds.
class AudioPlayer : public Service<AudioPlayer> {
public:
    struct Voice {
        std::string name;
        bool loop = false;
        bool paused = false;
        float volume = 1;
        double position = 0;
        double duration = 0;
        std::function<void()> onFinished;
    };

    virtual ~AudioPlayer() = default;

    /// `name` is a path below a resource folder, such as "sounds/click.mp3". `volume` runs from 0 to 1. A sound that
    /// cannot be found ends at once.
    AudioId play(std::string_view name, bool loop, float volume);

    /// Called from the frame loop when the sound reaches its end; a sound that is stopped calls nothing.
    void setFinishCallback(AudioId id, std::function<void()> callback);

    void stop(AudioId id);
    void stopAll();
    void pause(AudioId id) { setPaused(id, true); }
    void resume(AudioId id) { setPaused(id, false); }
    void pauseAll();
    void resumeAll();

    void setLoop(AudioId id, bool loop);
    bool isLoop(AudioId id) const;
    void setVolume(AudioId id, float volume);
    float getVolume(AudioId id) const;
    void setCurrentTime(AudioId id, double seconds);
    double getCurrentTime(AudioId id) const;
    double getDuration(AudioId id) const;

    const std::map<AudioId, Voice>& voices() const { return voices_; }

    /// Moves every voice on and reports those that ended. The host calls it each frame.
    void advance(double seconds);

protected:
    /// The length of a sound; 0 when there is no such sound.
    virtual double load(const std::string& /*name*/) { return 0; }

    /// The voice is to be heard from its position on.
    virtual void onStarted(AudioId, const Voice&) {}
    virtual void onVolumeChanged(AudioId, const Voice&) {}
    virtual void onSilenced(AudioId) {}

    /// The voice has reached its end by the frame clock; the device may still be playing its last samples.
    virtual void onEnded(AudioId) {}

private:
    Voice* find(AudioId id);
    const Voice* find(AudioId id) const;
    void setPaused(AudioId id, bool paused);
    void restart(AudioId id, const Voice& voice);

    std::map<AudioId, Voice> voices_;
    AudioId lastId_ = 0;
};

}  // namespace zorvy
