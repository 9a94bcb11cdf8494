#pragma once

// Turns a recipe into samples, and samples into a file.

#include <string>
#include <vector>

#include "tools/synth/Recipe.h"

namespace zorvy::synth {

inline constexpr int kSampleRate = 44100;

/// One channel, from -1 to 1. What rings past the end of a loop is heard at its start, so the join is seamless.
/// The same recipe always gives the same samples.
std::vector<float> render(const Recipe& recipe, double speed = 1);

/// The bytes of a 16-bit WAV file.
std::string encodeWav(const std::vector<float>& samples);

}  // namespace zorvy::synth
