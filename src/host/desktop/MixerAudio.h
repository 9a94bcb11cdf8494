#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/AudioPlayer.h"

namespace zorvy {

/// Plays sounds through SDL2_mixer. Without a sound device it is silent, and sounds still take their time and end.
/// A file of the name asked for wins; otherwise the synthesised WAV file of the same stem is played.
class MixerAudio final : public AudioPlayer {
public:
    /// With `useDevice` off it never opens one.
    explicit MixerAudio(bool useDevice);
    ~MixerAudio() override;

    bool hasDevice() const { return device_ != nullptr; }

    /// Stops everything and forgets the loaded files, which an update may replace.
    void reset();
    /// Lets `seconds` pass. The host calls it each frame.
    void poll(double seconds);

private:
    struct Sound;
    struct Device;

    double load(const std::string& name) override;
    void onStarted(AudioId id, const Voice& voice) override;
    void onVolumeChanged(AudioId id, const Voice& voice) override;
    void onSilenced(AudioId id) override;
    void onEnded(AudioId id) override;

    std::unique_ptr<Sound> readSound(const std::string& name) const;

    std::unique_ptr<Device> device_;
    std::map<std::string, std::unique_ptr<Sound>> sounds_;
    /// The mixer channel of each voice that is being heard.
    std::map<AudioId, int> channels_;
};

}  // namespace zorvy
