/*
 * Parses, splits, trims and formats texts and numbers. Number parsing rests on parseWhole, which
 * accepts a text only as a whole; toNumber and toInteger report a failure as empty, checknumber
 * and checkint turn it into 0, and splitNumbers skips the part. The character counts work on UTF-8
 * bytes.
 */
#include "core/Utils.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "base/Log.h"

namespace zorvy {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trim(text);
    // from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping before the end is a failure, so "12a" is no number.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// In UTF-8 the bytes 0x80 to 0xC1 and those above 0xF4 cannot begin a character.
bool startsCharacter(unsigned char byte) {
    return byte < 0x80 || (byte >= 0xC2 && byte <= 0xF4);
}

bool continuesCharacter(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

}  // namespace

std::vector<int> getNumMask(int number) {
    std::vector<int> powers;
    for (int power = 32768; power > 0; power /= 2) {
        // Takes the largest power that still fits: 5 gives 4 and 1. Above 65535 the 32768 repeats,
        // and 0 or a negative number gives an empty list.
        for (; number >= power; number -= power) powers.push_back(power);
    }
    return powers;
}

double roundHalfUp(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    // Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
    return std::floor(value * scale + 0.5) / scale;
}

std::optional<double> toNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> toInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

double checknumber(std::string_view text) {
    return toNumber(text).value_or(0);
}

int checkint(std::string_view text) {
    return saturate(roundHalfUp(checknumber(text)));
}

std::string numberText(double value) {
    // Fourteen significant digits hide rounding noise: 0.1 + 0.2 prints as "0.3", and 3.0 as "3".
    return fmt::format("{:.14g}", value);
}

// Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::vector<int> splitNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& part : split(text, separator)) {
        // Skipped parts close up, so "1,x,3" gives 1 and 3, and an index need not match the part's
        // place in the text.
        if (const auto number = toNumber(part)) numbers.push_back(saturate(*number));
    }
    return numbers;
}

std::vector<int> splitVersion(std::string_view text) {
    std::string plain(text);
    // Any punctuation separates, hyphens included: "1.2-3" becomes "1,2,3". The parameter is
    // unsigned because ispunct must not be given a negative value.
    std::ranges::replace_if(
        plain, [](unsigned char c) { return std::ispunct(c) != 0; }, ',');
    return splitNumbers(plain);
}

std::vector<std::string> formatTemplateContent(std::string_view text) {
    std::vector<std::string> parts = split(text, '|');
    std::erase(parts, "");
    return parts;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match forever without moving on. Replacements are not searched
    // again, so turning "a" into "aa" ends.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

// The result points into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string joinGroups(std::string_view text, std::string_view separator, std::size_t step, GroupFrom from) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The side decides where the short group falls: "12345" in threes is "123,45" from the
        // left and "12,345" from the right.
        const std::size_t counted = from == GroupFrom::Left ? i : text.size() - i;
        if (i > 0 && step > 0 && counted % step == 0) result += separator;
        result += text[i];
    }
    return result;
}

std::string formatNum(std::int64_t number, std::string_view separator, int width) {
    std::string digits = std::to_string(number);
    // Removed from the text, so the sign does not count towards the width and the smallest number
    // need not be negated.
    if (number < 0) digits.erase(0, 1);
    std::string_view unit;
    if (const int excess = static_cast<int>(digits.size()) - width; excess > 0) {
        // With width 5, 1234567 has two digits too many, so one step is taken and the result is
        // "1,234K". Digits are cut off, not rounded.
        const std::size_t steps = excess <= 4 ? 1 : excess <= 7 ? 2 : 3;
        // At least one digit must remain: "123" at width 1 stays whole and gets no unit.
        if (steps * 3 < digits.size()) {
            digits.resize(digits.size() - steps * 3);
            unit = std::string_view("KMG").substr(steps - 1, 1);
        }
    }
    return fmt::format("{}{}{}", number < 0 ? "-" : "", joinGroups(digits, separator, 3, GroupFrom::Right), unit);
}

WordCount checkWord(std::string_view text) {
    WordCount count;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at++;
        // Bytes that cannot begin a character are passed over and not counted.
        if (!startsCharacter(text[start])) continue;
        while (at < text.size() && continuesCharacter(text[at])) ++at;
        count.characters.emplace_back(text.substr(start, at - start));
        // A character of more than one byte counts as wide: "a天" has one narrow and one wide.
        ++(at - start > 1 ? count.wide : count.narrow);
        ++count.total;
    }
    return count;
}

bool checkWordAlignment(std::string_view text, int limit) {
    const WordCount count = checkWord(text);
    // A wide character takes two columns, so "a天" needs a limit of at least 3.
    return 2 * count.wide + count.narrow <= limit;
}

Color hexToRGB(std::string_view text) {
    constexpr std::size_t kDigits = 6;
    std::string_view digits = text;
    if (digits.starts_with('#')) digits.remove_prefix(1);
    if (digits.starts_with("0x")) digits.remove_prefix(2);
    std::string padded(digits);
    // Fills up short colours with zeros on the right and cuts off digits after the sixth.
    padded.resize(kDigits, '0');
    // The length test is on the text as given, prefix included; anything under six characters is
    // logged and becomes white.
    if (const auto color = Color::fromHex(padded); color && text.size() >= kDigits) return *color;
    logError("\"{}\" is no colour", text);
    return palette::white;
}

}  // namespace zorvy
