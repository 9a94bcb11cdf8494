#include "tools/synth/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace zorvy::synth {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 5;
constexpr double kInaudible = 0.0005;
constexpr double kEchoTailSeconds = 1.2;
constexpr double kEchoFeedback = 0.72;
/// In samples, and without common factors, so that the echoes blur into a room.
constexpr std::size_t kEchoDelays[] = {2467, 3121, 3833, 4567};

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

/// Rounds off a wave's jump, which would otherwise alias into a whistle.
double softenJump(double phase, double step) {
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

double sawAt(double phase, double step) {
    return 2 * phase - 1 - softenJump(phase, step);
}

class Oscillator {
public:
    Oscillator(Wave wave, std::minstd_rand& chance) : wave_(wave), chance_(chance) {}

    double next(double frequency) {
        const double step = frequency / kSampleRate;
        phase_ += step;
        if (phase_ >= 1) phase_ -= std::floor(phase_);
        switch (wave_) {
            case Wave::Sine: return std::sin(kTurn * phase_);
            case Wave::Triangle: return 4 * std::abs(phase_ - 0.5) - 1;
            case Wave::Saw: return sawAt(phase_, step);
            case Wave::Square: return sawAt(phase_, step) - sawAt(phase_ + (phase_ < 0.5 ? 0.5 : -0.5), step);
            case Wave::Noise: break;
        }
        // The filter leaves little of a low noise, which is made up for here.
        const double white = 2.0 * static_cast<double>(chance_()) / std::minstd_rand::max() - 1;
        return white * 0.6 / std::sqrt(std::max(step, 0.001));
    }

private:
    Wave wave_;
    std::minstd_rand& chance_;
    double phase_ = 0;
};

class LowPass {
public:
    double filter(double sample, double corner) {
        const double turn = kTurn * corner / kSampleRate;
        const double share = turn / (1 + turn);
        first_ += share * (sample - first_);
        second_ += share * (first_ - second_);
        return second_;
    }

private:
    double first_ = 0;
    double second_ = 0;
};

void addNote(std::vector<float>& mix, const Note& note, double secondsPerBeat, std::minstd_rand& chance) {
    const Instrument& voice = note.instrument;
    const std::size_t start = toSamples(note.start * secondsPerBeat);
    const double held = note.length * secondsPerBeat;
    const std::size_t count = toSamples(held + voice.release);
    mix.resize(std::max(mix.size(), start + count));

    Oscillator oscillator(voice.wave, chance);
    Oscillator companion(voice.wave, chance);
    LowPass lowPass;
    const double bright = voice.wave == Wave::Noise ? 1 : voice.bright;
    const double slidePerSample = std::pow(voice.slide, 1.0 / static_cast<double>(count + 1));
    const double decayPerSample = voice.decay > 0 ? std::exp(-1 / (voice.decay * kSampleRate)) : 1;
    double pitch = note.frequency;
    double level = voice.gain;
    for (std::size_t i = 0; i < count && level > kInaudible; ++i, pitch *= slidePerSample, level *= decayPerSample) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double wobble = voice.vibrato > 0 ? voice.vibrato * std::sin(kTurn * kVibratoHertz * time) : 0;
        double sample = oscillator.next(pitch * (1 + wobble));
        if (voice.detune > 0) sample = (sample + companion.next(pitch * (1 + wobble + voice.detune))) / 2;
        if (bright > 0) sample = lowPass.filter(sample, pitch * bright);
        if (time < voice.attack) sample *= time / voice.attack;
        if (time > held) sample *= 1 - (time - held) / voice.release;
        mix[start + i] += static_cast<float>(sample * level);
    }
}

void addEcho(std::vector<float>& mix, double share) {
    mix.resize(mix.size() + toSamples(kEchoTailSeconds));
    const std::vector<float> dry = mix;
    for (const std::size_t delay : kEchoDelays) {
        std::vector<double> line(delay);
        double damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            double& delayed = line[i % delay];
            damped += 0.4 * (delayed - damped);
            mix[i] += static_cast<float>(damped * share / 2);
            delayed = dry[i] + damped * kEchoFeedback;
        }
    }
}

void foldIntoLoop(std::vector<float>& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void normalise(std::vector<float>& mix, double peak) {
    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return;
    for (float& sample : mix) sample *= static_cast<float>(peak) / loudest;
}

void appendLittleEndian(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::vector<float> render(const Recipe& recipe, double speed) {
    const double secondsPerBeat = 60 / (recipe.tempo * speed);
    std::minstd_rand chance;
    std::vector<float> mix;
    for (const Note& note : recipe.notes) addNote(mix, note, secondsPerBeat, chance);
    if (recipe.echo > 0) addEcho(mix, recipe.echo);

    const std::size_t loopLength = toSamples(recipe.loop * secondsPerBeat);
    if (loopLength > 0) foldIntoLoop(mix, loopLength);
    normalise(mix, recipe.peak);
    while (loopLength == 0 && !mix.empty() && std::abs(mix.back()) < kInaudible) mix.pop_back();
    return mix;
}

std::string encodeWav(const std::vector<float>& samples) {
    constexpr int kSampleBytes = 2;
    constexpr int kFormatBytes = 16;
    constexpr int kHeaderBytesAfterSize = 36;
    const std::size_t dataBytes = samples.size() * kSampleBytes;

    std::string bytes = "RIFF";
    appendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, kFormatBytes, 4);
    appendLittleEndian(bytes, 1, 2);  // Plain samples.
    appendLittleEndian(bytes, 1, 2);  // One channel.
    appendLittleEndian(bytes, kSampleRate, 4);
    appendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
    appendLittleEndian(bytes, kSampleBytes, 2);
    appendLittleEndian(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);
    for (const float sample : samples) {
        appendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
    }
    return bytes;
}

}  // namespace zorvy::synth
