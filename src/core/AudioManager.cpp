/*
 * Keeps one switch for music and one for sounds, each stored as 0 or 1, and plays files through a
 * player that may be absent. `init` loads the switches before it starts the music, because
 * `playBackgroud` does nothing while the music is off. The id of the music is kept here, while
 * `play` hands the id of a sound to its caller.
 */
#include "core/AudioManager.h"

#include <algorithm>

#include "core/UserDefaultHelper.h"
#include "engine/input/Input.h"

namespace zorvy {
namespace {

using KEY = UserDefaultHelper::KEY;

/// Null in a run without sound.
AudioPlayer* player() {
    return Run::current().find<AudioPlayer>();
}

int validVolume(int volume) {
    // A volume is only off or on, so a stored 70 becomes 1 and a negative value 0.
    return std::clamp(volume, 0, 1);
}

}  // namespace

void AudioManager::init() {
    Input::get().playClickSound = [this](std::string_view file) { play(file); };
    Input::get().defaultClickSound = ResConfig::AUDIO_NORMAL_CLICK;
    musicVolume_ = validVolume(UserDefaultHelper::get().getInteger(KEY::MUSIC_VOLUME));
    soundVolume_ = validVolume(UserDefaultHelper::get().getInteger(KEY::SOUND_VOLUME));
    playBackgroud();
}

void AudioManager::uninit() {
    if (player()) player()->stopAll();
    musicId_.reset();
}

void AudioManager::setMusicVolume(std::optional<int> volume) {
    // Without a value the switch flips, as 1 less 0 is 1 and 1 less 1 is 0.
    musicVolume_ = validVolume(volume.value_or(1 - musicVolume_));
    UserDefaultHelper::get().setInteger(KEY::MUSIC_VOLUME, musicVolume_);
    // Muting leaves the track running at volume 0, so it can be heard again without a new start.
    // An id is kept only when a player gave one, hence no test for null.
    if (musicId_) player()->setVolume(*musicId_, static_cast<float>(musicVolume_));
}

void AudioManager::setSoundVolume(std::optional<int> volume) {
    soundVolume_ = validVolume(volume.value_or(1 - soundVolume_));
    UserDefaultHelper::get().setInteger(KEY::SOUND_VOLUME, soundVolume_);
}

void AudioManager::playBackgroud(std::string_view file) {
    if (musicVolume_ == 0) return;
    // The previous track is stopped first, so that two do not sound together.
    stopBackgroud();
    musicName_ = std::string(file);
    if (player()) musicId_ = player()->play(musicName_, true, static_cast<float>(musicVolume_));
}

void AudioManager::stopBackgroud() {
    stop(musicId_);
}

std::optional<AudioId> AudioManager::play(std::string_view file, bool loop, std::optional<float> volume,
                                          std::function<void()> onFinished) {
    // In this case `onFinished` never runs, so a caller that waits for it must look at the result.
    if (soundVolume_ == 0 || !player()) return std::nullopt;
    const AudioId id = player()->play(file, loop, volume.value_or(static_cast<float>(soundVolume_)));
    if (onFinished) player()->setFinishCallback(id, std::move(onFinished));
    return id;
}

void AudioManager::stop(std::optional<AudioId> id) {
    if (id && player()) player()->stop(*id);
}

}  // namespace zorvy
