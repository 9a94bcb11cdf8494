#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Result.h"
#include "engine/render/Image.h"

namespace zorvy {

/// Writes pictures of one size as an MP4 file: H.264 where the codec library has that encoder, MPEG-4 otherwise.
class FilmEncoder {
public:
    struct Settings {
        int width = 960;
        int height = 640;
        int framesPerSecond = 30;
    };

    static Result<std::unique_ptr<FilmEncoder>> open(const std::filesystem::path& file, Settings settings);
    ~FilmEncoder();

    /// The picture must have the film's size; its rows run from the top.
    std::optional<Error> add(const Image& picture);
    /// Writes what the encoder still holds and the file's index. Nothing more may be added.
    std::optional<Error> finish();

    /// "libx264" or "mpeg4".
    const std::string& codecName() const { return codecName_; }

private:
    struct State;

    FilmEncoder();
    std::optional<Error> send(bool last);

    std::unique_ptr<State> state_;
    std::string codecName_;
};

}  // namespace zorvy
