// zorvy-synth: turns a file of sound recipes into WAV files.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/Files.h"
#include "tools/synth/Synthesiser.h"

namespace {

using namespace zorvy;

int fail(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    return 1;
}

bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return static_cast<bool>(std::ofstream(file, std::ios::binary) << bytes << std::flush);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns a file of sound recipes into WAV files.");
    std::string recipeFile;
    std::string folder = ".";
    app.add_option("recipes", recipeFile, "A file such as res/sounds/interface.txt")->required();
    app.add_option("-o,--output", folder, "The folder for the WAV files");
    CLI11_PARSE(app, argc, argv);

    const Result<std::string> text = readFile(recipeFile);
    if (!text) return fail(text.error().message);
    const auto recipes = synth::readRecipes(recipeFile, *text);
    if (!recipes) return fail(recipes.error().message);

    for (const synth::Recipe& recipe : *recipes) {
        std::map<double, std::string> wavBySpeed;
        for (const synth::OutputName& output : recipe.names) {
            std::string& wav = wavBySpeed[output.speed];
            if (wav.empty()) wav = synth::encodeWav(synth::render(recipe, output.speed));
            const std::filesystem::path file = std::filesystem::path(folder) / (output.name + ".wav");
            if (!writeFile(file, wav)) return fail("cannot write " + file.string());
        }
    }
}
