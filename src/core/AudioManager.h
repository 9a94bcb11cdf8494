#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"
#include "core/ResConfig.h"
#include "host/AudioPlayer.h"

namespace zorvy {

/// Plays the one background music and the sound effects, each at a saved volume of 0 (off) or 1 (on).
/// A sound that plays is paused, stopped or asked about through AudioPlayer, by the id that `play` gave.
class AudioManager : public Service<AudioManager> {
public:
    /// Reads the volumes, gives the widgets their click and starts the default music.
    void init();
    void uninit();

    /// No volume means the other one. Turning the music up starts none.
    void setMusicVolume(std::optional<int> volume = {});
    void setSoundVolume(std::optional<int> volume = {});
    int getMusicVolume() const { return musicVolume_; }
    int getSoundVolume() const { return soundVolume_; }

    /// The music started last, which a feature with its own music plays again when it ends.
    const std::string& getMusicName() const { return musicName_; }
    /// Does nothing at all while the music is off.
    void playBackgroud(std::string_view file = ResConfig::AUDIO_NORMAL_BG);
    void stopBackgroud();

    /// Gives no id while the effects are off.
    std::optional<AudioId> play(std::string_view file = ResConfig::AUDIO_NORMAL_CLICK, bool loop = false,
                                std::optional<float> volume = {}, std::function<void()> onFinished = {});
    /// Harmless for no id.
    void stop(std::optional<AudioId> id);

private:
    std::optional<AudioId> musicId_;
    std::string musicName_ = ResConfig::AUDIO_NORMAL_BG;
    int musicVolume_ = 1;
    int soundVolume_ = 1;
};

}  // namespace zorvy
