/*
 * Keeps a map of playing voices by id and moves their positions on by the time passed to
 * advance(), which decides when a voice wraps or ends. Changes to a voice reach a derived player
 * through the on... hooks, called after the voice's own state is updated. Operations on an id that
 * is no longer in the map do nothing, and the getters then give false or 0.
 */
#include "host/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zorvy {

AudioId AudioPlayer::play(std::string_view name, bool loop, float volume) {
    const AudioId id = ++lastId_;
    Voice& voice = voices_[id];
    voice.name = name;
    voice.loop = loop;
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    // A length of 0 still makes a voice: the next advance() ends it, so a finish callback set in
    // between is still called.
    voice.duration = load(voice.name);
    onStarted(id, voice);
    return id;
}

void AudioPlayer::setFinishCallback(AudioId id, std::function<void()> callback) {
    if (Voice* voice = find(id)) voice->onFinished = std::move(callback);
}

void AudioPlayer::stop(AudioId id) {
    if (voices_.erase(id) > 0) onSilenced(id);
}

void AudioPlayer::stopAll() {
    while (!voices_.empty()) stop(voices_.begin()->first);
}

void AudioPlayer::pauseAll() {
    for (const auto& entry : voices_) pause(entry.first);
}

void AudioPlayer::resumeAll() {
    for (const auto& entry : voices_) resume(entry.first);
}

void AudioPlayer::setLoop(AudioId id, bool loop) {
    Voice* voice = find(id);
    if (!voice || voice->loop == loop) return;
    voice->loop = loop;
    // A derived player learns of a new loop flag, position or pause state only by being silenced
    // and started again.
    restart(id, *voice);
}

bool AudioPlayer::isLoop(AudioId id) const {
    const Voice* voice = find(id);
    return voice && voice->loop;
}

void AudioPlayer::setVolume(AudioId id, float volume) {
    Voice* voice = find(id);
    if (!voice) return;
    voice->volume = std::clamp(volume, 0.0f, 1.0f);
    onVolumeChanged(id, *voice);
}

float AudioPlayer::getVolume(AudioId id) const {
    const Voice* voice = find(id);
    return voice ? voice->volume : 0;
}

void AudioPlayer::setCurrentTime(AudioId id, double seconds) {
    Voice* voice = find(id);
    if (!voice) return;
    voice->position = std::clamp(seconds, 0.0, voice->duration);
    restart(id, *voice);
}

double AudioPlayer::getCurrentTime(AudioId id) const {
    const Voice* voice = find(id);
    return voice ? voice->position : 0;
}

double AudioPlayer::getDuration(AudioId id) const {
    const Voice* voice = find(id);
    return voice ? voice->duration : 0;
}

void AudioPlayer::advance(double seconds) {
    std::vector<AudioId> ended;
    for (auto& [id, voice] : voices_) {
        if (voice.paused) continue;
        voice.position += seconds;
        if (voice.position < voice.duration) continue;
        // Without the length check, a looping sound of length 0 would reach fmod with a zero
        // divisor and get NaN as its position.
        if (voice.loop && voice.duration > 0) {
            // Keeps the overshoot, so that loops don't drift: at 2.9 of 3 seconds, a step of 0.5
            // gives 3.4 and wraps to 0.4.
            voice.position = std::fmod(voice.position, voice.duration);
        } else {
            ended.push_back(id);
        }
    }
    // A callback may start and stop sounds, so each voice is looked up afresh.
    for (const AudioId id : ended) {
        // Taking the voice out of the map first keeps its callback alive while it runs, even if
        // that callback calls stopAll(). The result is empty when an earlier callback in this loop
        // stopped the voice, whose own callback then stays silent.
        const auto entry = voices_.extract(id);
        if (!entry) continue;
        onEnded(id);
        if (entry.mapped().onFinished) entry.mapped().onFinished();
    }
}

AudioPlayer::Voice* AudioPlayer::find(AudioId id) {
    const auto found = voices_.find(id);
    return found != voices_.end() ? &found->second : nullptr;
}

const AudioPlayer::Voice* AudioPlayer::find(AudioId id) const {
    const auto found = voices_.find(id);
    return found != voices_.end() ? &found->second : nullptr;
}

void AudioPlayer::setPaused(AudioId id, bool paused) {
    Voice* voice = find(id);
    if (!voice || voice->paused == paused) return;
    voice->paused = paused;
    restart(id, *voice);
}

void AudioPlayer::restart(AudioId id, const Voice& voice) {
    onSilenced(id);
    if (!voice.paused) onStarted(id, voice);
}

}  // namespace zorvy
