/*
 * Fills in the expressions that stand in braces in art texts. substitute cuts them out and hands
 * each to an Expression, which works through it by recursion and looks names up in the same
 * parameters. Values travel between the steps as text: one that starts with '#' is treated as a
 * colour, and others must parse as numbers to be reckoned with. Faults leave as ArtError.
 */
#include "engine/art/ArtParameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/art/ArtError.h"

namespace zorvy {
namespace {

using Channels = std::array<double, 4>;

// Bounds the recursion between chain and operand.
constexpr int kMaxBrackets = 16;
// Also keeps the operands of scatter within what llround can put into 64 bits.
constexpr double kLargestNumber = 1e15;
constexpr Channels kLight{255, 255, 255, 0};
/// Shades fall towards navy instead of black, which keeps them in the game's key.
constexpr Channels kShade{4, 9, 18, 0};

double toNumber(std::string_view text) {
    const auto number = parseArtNumber(text);
    if (!number) throw ArtError(fmt::format("\"{}\" is not a number", text));
    return *number;
}

Channels toColour(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The caller has seen the leading '#', so the digits start at the second character. Stopping
    // before the end means one of them is no hex digit.
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw ArtError(fmt::format("\"{}\" is not a colour", text));
    }
    // Six digits get a full alpha: #102030 becomes 0x102030FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<double>(bits >> shift & 0xFF); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// '+' and '-' move red, green and blue a share of the way to a target, and '@' scales the alpha.
// "#000000" with + 50 gives 127.5 per channel, rounded to 128, so "#808080FF". The result has
// eight digits, which toColour accepts again in the next step.
std::string applyToColour(std::string_view text, char operation, double percent) {
    Channels colour = toColour(text);
    const double amount = std::clamp(percent / 100, 0.0, 1.0);
    if (operation == '@') {
        colour[3] *= amount;
    } else if (operation == '+' || operation == '-') {
        const Channels& target = operation == '+' ? kLight : kShade;
        for (std::size_t i = 0; i < 3; ++i) colour[i] += (target[i] - colour[i]) * amount;
    } else {
        throw ArtError(fmt::format("'{}' does not apply to a colour", operation));
    }
    std::string result = "#";
    for (const double channel : colour) result += fmt::format("{:02X}", std::lround(channel));
    return result;
}

/// A whole number below a million that looks unrelated to its inputs (SplitMix64's mixing step).
double scatter(double value, double salt) {
    // Unsigned arithmetic may wrap here, also for negative inputs. The 1 at the end is needed
    // because a plain zero would stay zero through the mixing.
    std::uint64_t bits = static_cast<std::uint64_t>(std::llround(value)) * 0x9E3779B97F4A7C15 +
                         static_cast<std::uint64_t>(std::llround(salt)) * 0xD1B54A32D192ED03 + 1;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ bits >> 31) % 1'000'000);
}

double applyToNumber(double left, char operation, double right) {
    if ((operation == '/' || operation == '%') && right == 0) throw ArtError("division by zero");
    switch (operation) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '/': return left / right;
        // The left side is floored first and the result takes its sign: 7.9 % 3 is 1, and -1 % 3
        // is -1.
        case '%': return std::fmod(std::floor(left), right);
        case '~': return scatter(left, right);
        default: throw ArtError(fmt::format("'{}' does not apply to a number", operation));
    }
}

/// Works out one expression, strictly from left to right.
class Expression {
public:
    Expression(std::string_view text, const ArtParameters& parameters) : rest_(text), parameters_(parameters) {}

    std::string value() {
        std::string result = chain(0);
        // At depth 0 chain stops early just for a ')' that nothing opened.
        if (!rest_.empty()) throw ArtError("')' without '('");
        return result;
    }

private:
    bool skip(char wanted) {
        if (!rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // No operator binds tighter than another: 2+3*4 is 20, and 2+(3*4) is 14.
    std::string chain(int depth) {
        std::string left = operand(depth);
        while (!rest_.empty() && rest_.front() != ')') {
            const char operation = rest_.front();
            rest_.remove_prefix(1);
            const double right = toNumber(operand(depth));
            // The left side decides between colour and number; the right side is a number in both
            // cases. Twelve digits hide binary rounding, so 0.1+0.2 gives "0.3".
            left = left.starts_with('#') ? applyToColour(left, operation, right)
                                         : fmt::format("{:.12g}", applyToNumber(toNumber(left), operation, right));
        }
        return left;
    }

    std::string operand(int depth) {
        if (skip('(')) {
            if (depth >= kMaxBrackets) throw ArtError("brackets nest too deeply");
            std::string inner = chain(depth + 1);
            if (!skip(')')) throw ArtError("'(' without ')'");
            return inner;
        }
        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        // A leading minus belongs to the operand, so 3--2 is 5.
        const auto start = rest_.begin() + (rest_.starts_with('-') ? 1 : 0);
        const std::string_view word(rest_.begin(), std::find_if_not(start, rest_.end(), inWord));
        rest_.remove_prefix(word.size());
        // Numbers go before parameters. A '#' is not part of a word, so a colour comes in as a
        // parameter's value and not as a literal.
        if (parseArtNumber(word)) return std::string(word);
        if (const std::string* found = parameters_.find(word)) return *found;
        throw ArtError(fmt::format("no parameter \"{}\"", word));
    }

    std::string_view rest_;
    const ArtParameters& parameters_;
};

}  // namespace

void ArtParameters::set(std::string_view name, std::string value) {
    values_.insert_or_assign(std::string(name), std::move(value));
}

void ArtParameters::setAll(const ArtParameters& other) {
    // Copies the other's own values, not those of its outer parameters.
    for (const auto& [name, value] : other.values_) set(name, value);
}

const std::string* ArtParameters::find(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) return &found->second;
    return outer_ ? outer_->find(name) : nullptr;
}

std::string ArtParameters::substitute(std::string_view text) const {
    constexpr std::size_t kMaxLength = 1 << 20;
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) throw ArtError("'{' without '}'");
        result += text.substr(0, open);
        // The value goes straight to the result and is not searched for braces again, so it cannot
        // expand itself.
        result += Expression(text.substr(open + 1, close - open - 1), *this).value();
        if (result.size() > kMaxLength) throw ArtError("a value grows too long");
        text.remove_prefix(close + 1);
    }
    result += text;
    return result;
}

std::optional<double> parseArtNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The comparison is negated so that NaN, which from_chars can read, fails as well. The whole
    // text has to be the number: "5px" is none.
    if (error != std::errc() || stop != end || !(std::abs(number) <= kLargestNumber)) return std::nullopt;
    return number;
}

std::vector<std::string_view> splitArtList(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // For the last piece `end` is npos: substr then takes the rest, and the next search gives
        // npos and ends the loop. Runs of separators leave no empty pieces.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

}  // namespace zorvy
