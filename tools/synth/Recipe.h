#pragma once

// What a sound is made of, and the reader of the recipe files. docs/content.md has their format.

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace zorvy::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// How a note sounds. Times are in seconds.
struct Instrument {
    Wave wave = Wave::Sine;
    double gain = 1;
    double attack = 0.003;
    /// The time in which the note fades to about a third; 0 holds it.
    double decay = 0;
    double release = 0.03;
    /// The pitch at the note's end, as a multiple of that at its start.
    double slide = 1;
    /// The low-pass filter's corner as a multiple of the pitch; 0 for none. Noise is always filtered at its pitch.
    double bright = 0;
    /// A second oscillator this fraction above the first thickens the note.
    double detune = 0;
    double vibrato = 0;
};

/// Times are in beats.
struct Note {
    Instrument instrument;
    double frequency = 0;
    double start = 0;
    double length = 0;
};

struct OutputName {
    std::string name;
    /// Multiplies the tempo.
    double speed = 1;
};

struct Recipe {
    std::vector<OutputName> names;
    double tempo = 60;
    /// The length in beats of a sound that loops; 0 for one that ends.
    double loop = 0;
    /// The loudest sample, where 1 is full scale.
    double peak = 0.7;
    /// The share of the sound that comes back as reverberation.
    double echo = 0;
    std::vector<Note> notes;
};

/// An error names the file and the line.
Result<std::vector<Recipe>> readRecipes(std::string_view fileName, const std::string& text);

}  // namespace zorvy::synth
