#include "tools/synth/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <sstream>

#include "base/Files.h"

namespace zorvy::synth {

namespace {

using Words = std::span<const std::string>;
/// What is wrong with a line; nothing when it is sound.
using Fault = std::optional<std::string>;
using Settings = std::map<std::string, double*>;

constexpr double kLargestNumber = 20000;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

std::optional<double> readNumber(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(number >= 0 && number <= kLargestNumber)) return std::nullopt;
    return number;
}

/// "A4", "F#3" or "Bb2", or a number of hertz.
std::optional<double> readPitch(const std::string& text) {
    constexpr std::string_view kSemitones = "C D EF G A B";
    const std::size_t letter = kSemitones.find(text.front());
    if (letter == std::string_view::npos) return readNumber(text);

    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const std::optional<double> octave = readNumber(text.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave > 9) return std::nullopt;
    const double semitonesAboveA4 = static_cast<double>(letter) + accidental - 9 + 12 * (*octave - 4);
    return 440 * std::exp2(semitonesAboveA4 / 12);
}

Fault applySetting(const std::string& word, const Settings& settings) {
    const std::size_t equals = word.find('=');
    const auto setting = settings.find(word.substr(0, equals));
    if (equals == std::string::npos || setting == settings.end()) return "unknown setting " + word;
    const std::optional<double> value = readNumber(word.substr(equals + 1));
    if (!value) return "bad number in " + word;
    *setting->second = *value;
    return std::nullopt;
}

Settings settingsOf(Instrument& instrument) {
    return {{"gain", &instrument.gain},       {"attack", &instrument.attack},  {"decay", &instrument.decay},
            {"release", &instrument.release}, {"slide", &instrument.slide},    {"bright", &instrument.bright},
            {"detune", &instrument.detune},   {"vibrato", &instrument.vibrato}};
}

class RecipeReader {
public:
    Fault readLine(Words words) {
        if (words[0] == "sound") return readSound(words.subspan(1));
        if (words[0] == "instrument") return readInstrument(words.subspan(1));
        return readLayer(words);
    }

    std::vector<Recipe> recipes;

private:
    Fault readSound(Words words) {
        Recipe& recipe = recipes.emplace_back();
        const Settings settings{
            {"tempo", &recipe.tempo}, {"loop", &recipe.loop}, {"peak", &recipe.peak}, {"echo", &recipe.echo}};
        for (const std::string& word : words) {
            if (word.find('=') != std::string::npos) {
                if (Fault fault = applySetting(word, settings)) return fault;
                continue;
            }
            const std::size_t at = word.find('@');
            const double speed = at == std::string::npos ? 1 : readNumber(word.substr(at + 1)).value_or(0);
            if (speed == 0 || !isContainedPath(word.substr(0, at))) return "bad name " + word;
            recipe.names.push_back({word.substr(0, at), speed});
        }
        if (recipe.names.empty()) return "a sound needs a name";
        if (recipe.tempo == 0 || recipe.peak > 1) return "the tempo must be above 0, and the peak at most 1";
        return std::nullopt;
    }

    Fault readInstrument(Words words) {
        if (words.size() < 2 || !instruments_.contains(words[1])) return "expected: instrument NAME BASE settings";
        Instrument instrument = instruments_[words[1]];
        for (const std::string& word : words.subspan(2)) {
            if (Fault fault = applySetting(word, settingsOf(instrument))) return fault;
        }
        instruments_[words[0]] = instrument;
        return std::nullopt;
    }

    Fault readLayer(Words words) {
        if (!instruments_.contains(words[0])) return "unknown instrument " + words[0];
        if (recipes.empty()) return "notes before the first sound";
        const auto colon = std::ranges::find(words, ":");
        if (colon == words.end()) return "expected a colon between the settings and the notes";

        Instrument instrument = instruments_[words[0]];
        double time = 0;
        double step = 1;
        double repeat = 1;
        Settings settings = settingsOf(instrument);
        settings.insert({{"at", &time}, {"step", &step}, {"repeat", &repeat}});
        for (const std::string& word : Words(words.begin() + 1, colon)) {
            if (Fault fault = applySetting(word, settings)) return fault;
        }
        for (int round = 0; round < repeat; ++round) {
            if (Fault fault = addNotes(Words(colon + 1, words.end()), instrument, step, time)) return fault;
        }
        return std::nullopt;
    }

    Fault addNotes(Words words, const Instrument& instrument, double step, double& time) {
        std::vector<Note>& notes = recipes.back().notes;
        std::size_t sounding = notes.size();
        for (const std::string& word : words) {
            if (word == "|") continue;
            if (word == ".") {
                for (Note& note : std::span(notes).subspan(sounding)) note.length += step;
            } else {
                sounding = notes.size();
                for (const std::string& pitch : split(word == "-" ? "" : word, '+')) {
                    const std::optional<double> frequency = readPitch(pitch);
                    if (!frequency) return "bad note " + pitch;
                    notes.push_back({instrument, *frequency, time, step});
                }
            }
            time += step;
        }
        return std::nullopt;
    }

    std::map<std::string, Instrument> instruments_{{"sine", {Wave::Sine}},
                                                   {"triangle", {Wave::Triangle}},
                                                   {"square", {Wave::Square}},
                                                   {"saw", {Wave::Saw}},
                                                   {"noise", {Wave::Noise}}};
};

}  // namespace

Result<std::vector<Recipe>> readRecipes(std::string_view fileName, const std::string& text) {
    RecipeReader reader;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::vector<std::string> words = split(line, ' ');
        if (words.empty() || words[0].starts_with('#')) continue;
        if (const Fault fault = reader.readLine(words))
            return Error{fmt::format("{}:{}: {}", fileName, number, *fault)};
    }
    return std::move(reader.recipes);
}

}  // namespace zorvy::synth
