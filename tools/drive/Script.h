#pragma once

// The text of a driver script, cut into steps.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace zorvy::drive {

struct Step {
    /// From 1.
    int line = 0;
    std::string verb;
    /// As written, with their quotes.
    std::vector<std::string> arguments;
    /// What stands between { and }, which may span lines.
    std::string body;

    /// An argument without its quotes; empty when there is none.
    std::string text(std::size_t index) const;
    std::optional<double> number(std::size_t index) const;
    std::string describe() const;
};

struct Script {
    /// The command-line options of a first line that starts with "#!".
    std::string options;
    std::vector<Step> steps;
};

Result<Script> parseScript(std::string_view text);

/// Cuts at each separator that is not within quotes, and leaves out empty pieces.
std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator);
/// Takes the quotes off a quoted word and reads its \" \\ and \n; any other word stays as it is.
std::string unquote(std::string_view word);
std::optional<double> parseNumber(const std::string& word);

}  // namespace zorvy::drive
