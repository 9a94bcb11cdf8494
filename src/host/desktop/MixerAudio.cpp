/*
 * Turns the voices that the base class tracks into sound on the mixer's channels. load() caches
 * each sound by name, onStarted() gives a voice a free channel, and channels_ holds that pairing
 * until the voice is silenced or ends. With no device, sounds have a length but no samples, so
 * voices run in time without a channel. poll() moves time on and restarts loops that began in
 * their middle.
 */
#include "host/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/Log.h"
#include "base/Resources.h"

namespace zorvy {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBytesPerFrame = kStereo * sizeof(Sint16);
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;

// The exact name is tried first, so "door.ogg" falls back to "door.wav".
std::optional<std::filesystem::path> findSoundFile(const std::string& name) {
    if (auto file = Resources::get().find(name)) return file;
    return Resources::get().find(std::filesystem::path(name).replace_extension(".wav").string());
}

/// Other formats need the mixer, and so a device; without one they count as having no length.
double wavDuration(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &size)) return 0;
    SDL_FreeWAV(samples);
    // 88200 bytes of 16-bit mono at 22050 Hz are 2 bytes a frame, so 2 seconds.
    const int bytesPerFrame = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<double>(size) / bytesPerFrame / format.freq;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

struct MixerAudio::Sound {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};
    double duration = 0;
};

struct MixerAudio::Device {
    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// What each channel plays. The mixer cannot seek, so it is given a view of the rest of the sound.
    std::array<Mix_Chunk, kChannelCount> views{};
};

MixerAudio::MixerAudio(bool useDevice) {
    if (!useDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The 0 allows no change of format, so loaded chunks have the rate and frame size that the
        // offsets below count on.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
            Mix_AllocateChannels(kChannelCount);
            device_ = std::make_unique<Device>();
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logWarning("no sound device, so the game is silent: {}", SDL_GetError());
}

MixerAudio::~MixerAudio() {
    reset();
}

void MixerAudio::reset() {
    stopAll();
    // The channels read memory that sounds_ owns, so they must halt before it is cleared.
    if (device_) Mix_HaltChannel(-1);
    sounds_.clear();
}

void MixerAudio::poll(double seconds) {
    advance(seconds);
    // A loop that was started in its middle has played out once, and goes on from its beginning.
    for (const auto& [id, voice] : voices()) {
        const auto channel = channels_.find(id);
        if (!voice.loop || channel == channels_.end() || Mix_Playing(channel->second)) continue;
        Mix_PlayChannel(channel->second, sounds_.at(voice.name)->chunk.get(), -1);
    }
}

double MixerAudio::load(const std::string& name) {
    std::unique_ptr<Sound>& sound = sounds_[name];
    // A sound that failed to load is kept too, with length 0, and is not read again until reset().
    if (!sound) sound = readSound(name);
    return sound->duration;
}

std::unique_ptr<MixerAudio::Sound> MixerAudio::readSound(const std::string& name) const {
    auto sound = std::make_unique<Sound>();
    const auto file = findSoundFile(name);
    if (!file) {
        programmingError("no sound is named {}", name);
    } else if (!device_) {
        sound->duration = wavDuration(*file);
    } else if (sound->chunk.reset(Mix_LoadWAV(file->c_str())); sound->chunk) {
        // The mixer has converted the samples to the device's format by now: 176400 bytes are one
        // second.
        sound->duration = static_cast<double>(sound->chunk->alen) / kBytesPerFrame / kSampleRate;
    } else {
        logWarning("{}: {}", file->string(), Mix_GetError());
    }
    return sound;
}

void MixerAudio::onStarted(AudioId id, const Voice& voice) {
    const Mix_Chunk* whole = sounds_.at(voice.name)->chunk.get();
    // The cast comes before the multiplication to keep the offset on a whole frame: 0.5 seconds is
    // frame 22050, byte 88200.
    const auto offset = static_cast<Uint32>(voice.position * kSampleRate) * kBytesPerFrame;
    // Without a device the chunk is null, so device_ is set beyond this line.
    if (!whole || offset >= whole->alen) return;

    for (int channel = 0; channel < kChannelCount; ++channel) {
        const auto usesChannel = [channel](const auto& entry) { return entry.second == channel; };
        // A channel that has fallen quiet may still belong to a loop that poll() will restart.
        // With no channel free, the voice stays unheard.
        if (Mix_Playing(channel) || std::ranges::any_of(channels_, usesChannel)) continue;
        Mix_Chunk& view = device_->views[channel];
        // With allocated at 0 the mixer does not own the buffer, which belongs to the whole chunk.
        view = {.allocated = 0, .abuf = whole->abuf + offset, .alen = whole->alen - offset, .volume = MIX_MAX_VOLUME};
        Mix_Volume(channel, mixerVolume(voice.volume));
        Mix_PlayChannel(channel, &view, voice.loop && offset == 0 ? -1 : 0);
        channels_[id] = channel;
        return;
    }
}

void MixerAudio::onVolumeChanged(AudioId id, const Voice& voice) {
    if (channels_.contains(id)) Mix_Volume(channels_[id], mixerVolume(voice.volume));
}

void MixerAudio::onSilenced(AudioId id) {
    if (const auto entry = channels_.extract(id)) Mix_HaltChannel(entry.mapped());
}

void MixerAudio::onEnded(AudioId id) {
    // The channel is not halted, so its last samples can still play out.
    channels_.erase(id);
}

}  // namespace zorvy
