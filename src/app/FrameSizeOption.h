#pragma once

#include <CLI/CLI.hpp>
#include <utility>

#include "host/Window.h"

namespace zorvy {

/// Adds `--size WxH` to a program's command line.
inline void addFrameSizeOption(CLI::App& app, FrameSize& size) {
    const auto take = [&size](const std::pair<int, int>& given) { size = {given.first, given.second}; };
    app.add_option_function<std::pair<int, int>>("--size", take, "The frame's size, such as 1136x640")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(160, 8192).description(""));
}

}  // namespace zorvy
