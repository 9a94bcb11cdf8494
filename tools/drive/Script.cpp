/*
 * Cuts a script's text into steps of a verb, its arguments and an optional body in braces. The
 * parser takes one step at a time off the front of the text, and a single scanner that knows about
 * quotes finds the comments, braces and separators for it. Arguments keep their quotes until they
 * are asked for, so a step can still be printed as it was written.
 */
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zorvy::drive {
namespace {

constexpr auto npos = std::string_view::npos;

/// The first of these characters outside quotes, or the text's size. A quote left open on its line gives npos.
std::size_t findOutsideQuotes(std::string_view text, std::string_view characters, std::size_t from = 0) {
    // The scan takes its start for unquoted text, so `from` must not lie within a quoted word.
    bool quoted = false;
    for (std::size_t at = from; at < text.size(); ++at) {
        if (quoted && text[at] == '\n') return npos;
        if (quoted && text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            quoted = !quoted;
        } else if (!quoted && characters.find(text[at]) != npos) {
            return at;
        }
    }
    return quoted ? npos : text.size();
}

// `opening` must be the index of a brace that opens. In `{a{b}c}` the depth runs 1, 2, 1, 0 and
// the result is 6. An open quote gives npos too, which ends the loop.
std::size_t findClosingBrace(std::string_view text, std::size_t opening) {
    int depth = 0;
    for (std::size_t at = opening; at < text.size(); at = findOutsideQuotes(text, "{}", at + 1)) {
        depth += text[at] == '{' ? 1 : -1;
        if (depth == 0) return at;
    }
    return npos;
}

Step makeStep(int line, std::string head, std::string_view body) {
    // Turns the \r of a Windows line end into a separator, or it would stick to the last word.
    std::ranges::replace_if(
        head, [](char character) { return character == '\t' || character == '\r'; }, ' ');
    Step step{.line = line, .arguments = splitOutsideQuotes(head, ' '), .body = std::string(body)};
    if (step.arguments.empty()) return step;
    step.verb = step.arguments.front();
    step.arguments.erase(step.arguments.begin());
    return step;
}

}  // namespace

std::string Step::text(std::size_t index) const {
    return index < arguments.size() ? unquote(arguments[index]) : std::string();
}

std::optional<double> Step::number(std::size_t index) const {
    return parseNumber(text(index));
}

std::string Step::describe() const {
    return arguments.empty() ? verb : fmt::format("{} {}", verb, fmt::join(arguments, " "));
}

Result<Script> parseScript(std::string_view text) {
    Script script;
    // The line is only read here, not removed: its # makes the loop below pass over it as a
    // comment.
    if (text.starts_with("#!")) script.options = text.substr(2, text.find('\n') - 2);
    for (int line = 1; !text.empty();) {
        const std::size_t headEnd = findOutsideQuotes(text, "#{\n");
        if (headEnd == npos) return Error{fmt::format("{}: a quote is not closed", line)};
        std::size_t end = headEnd;
        std::string_view body;
        if (text.substr(headEnd).starts_with('{')) {
            end = findClosingBrace(text, headEnd);
            if (end == npos) return Error{fmt::format("{}: a brace is not closed", line)};
            body = text.substr(headEnd + 1, end - headEnd - 1);
        }
        if (Step step = makeStep(line, std::string(text.substr(0, headEnd)), body); !step.verb.empty()) {
            script.steps.push_back(std::move(step));
        }
        // Without a further line break this is the text's size: for `tap a`, min(npos, 4) + 1 = 5.
        // What follows a closing brace on its line is dropped.
        const std::size_t next = std::min(text.find('\n', end), text.size() - 1) + 1;
        // Counts the breaks within the body too, so that later steps keep their true line numbers.
        line += static_cast<int>(std::ranges::count(text.substr(0, next), '\n'));
        text.remove_prefix(next);
    }
    return script;
}

std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // An open quote makes the rest one piece. Without the min, npos + 1 would wrap to 0 and
        // the loop would start over.
        const std::size_t end = std::min(findOutsideQuotes(text, {&separator, 1}, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string unquote(std::string_view word) {
    if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::string(word);
    std::string text;
    for (std::size_t at = 1; at + 1 < word.size(); ++at) {
        const bool escaped = word[at] == '\\';
        // In `"a\"` the escape takes the closing quote itself, which is still within the word.
        if (escaped) ++at;
        text += escaped && word[at] == 'n' ? '\n' : word[at];
    }
    return text;
}

std::optional<double> parseNumber(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The whole word must be a number: `12px` leaves a rest and `1e999` overflows to infinity. An
    // empty word leaves no rest, so it needs its own check.
    if (word.empty() || *end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace zorvy::drive
