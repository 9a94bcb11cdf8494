/*
 * Loads the "key = text" files into a game table and a web table, and turns a key and values into
 * the text to show. Lang::text finds the entry and passes it to formatLangWith, which walks
 * through the text and fills printf-like placeholders by readPlaceholder, render and pad. A key
 * that does not look like an id serves as its own text when it has no entry, so source-language
 * sentences work untranslated.
 */
#include "core/Lang.h"

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "base/Resources.h"
#include "core/Utils.h"

namespace zorvy {
namespace {

constexpr std::string_view kWebFolder = "lang/web/";
constexpr std::string_view kSeparator = " = ";

struct Placeholder {
    bool leftAligned = false;
    bool zeroPadded = false;
    bool signedAlways = false;
    std::size_t width = 0;
    // Read for every kind, but used by 'f' alone.
    std::optional<int> precision;
    char kind = 's';
    // Includes the '%', so the caller can drop exactly this many characters.
    std::size_t length = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads the placeholder that `text` starts with. Widths have two digits at most, which bounds the result's size.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    Placeholder result;
    std::size_t at = 1;
    // Gives a zero at the end of the text, which matches no flag, digit or kind, so a cut-off
    // placeholder is refused without reading past the end.
    const auto peek = [&] { return at < text.size() ? text[at] : '\0'; };
    const auto readNumber = [&] {
        int number = 0;
        for (int digits = 0; digits < 2 && isDigit(peek()); ++digits) number = number * 10 + (text[at++] - '0');
        return number;
    };
    for (; peek() == '-' || peek() == '0' || peek() == '+'; ++at) {
        result.leftAligned |= peek() == '-';
        result.zeroPadded |= peek() == '0';
        result.signedAlways |= peek() == '+';
    }
    result.width = readNumber();
    if (peek() == '.') {
        ++at;
        result.precision = readNumber();
    }
    if (std::string_view("sdif").find(peek()) == std::string_view::npos) return std::nullopt;
    result.kind = peek();
    result.length = at + 1;
    return result;
}

// The value's own type need not match the placeholder: a text that holds a number is converted for
// 'd' and 'f', and a whole number is widened for 'f'.
std::string render(const Placeholder& placeholder, const LangValue& argument) {
    const auto* text = std::get_if<std::string>(&argument.value);
    const auto* whole = std::get_if<std::int64_t>(&argument.value);
    if (text && placeholder.kind == 's') return *text;
    if (whole && placeholder.kind != 'f') return std::to_string(*whole);

    const std::optional<double> number = text    ? toNumber(*text)
                                         : whole ? static_cast<double>(*whole)
                                                 : std::get<double>(argument.value);
    // Only a text can fail to convert, so `text` is set here, and it is shown unchanged.
    if (!number) return *text;
    if (placeholder.kind == 'f') return fmt::format("{:.{}f}", *number, placeholder.precision.value_or(6));
    return placeholder.kind == 's' ? numberText(*number) : std::to_string(saturate<std::int64_t>(*number));
}

std::string pad(const Placeholder& placeholder, std::string text) {
    const bool numeric = placeholder.kind != 's';
    // The sign goes in before the width is measured, so it counts towards it.
    if (numeric && placeholder.signedAlways && !text.starts_with('-')) text.insert(0, "+");
    if (text.size() >= placeholder.width) return text;
    const std::size_t missing = placeholder.width - text.size();
    if (placeholder.leftAligned) return text.append(missing, ' ');
    if (!numeric || !placeholder.zeroPadded) return text.insert(0, missing, ' ');
    // Zeros go behind the sign: -42 in "%05d" becomes "-0042", not "00-42".
    return text.insert(text.starts_with('-') || text.starts_with('+') ? 1 : 0, missing, '0');
}

/// An id needs an entry; any other key is a text of the source language.
bool isId(std::string_view key) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return std::ranges::any_of(key, isLetter) &&
           std::ranges::all_of(key, [&](char c) { return isLetter(c) || isDigit(c) || c == '_' || c == '-'; });
}

template <class Entries>
void readEntries(const std::string& file, Entries& entries) {
    const Result<std::string> content = Resources::get().read(file);
    if (!content) return logError("{}", content.error().message);
    int lineNumber = 0;
    for (std::string line : split(*content, '\n')) {
        ++lineNumber;
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        // Done after the split into lines, so that an entry can hold line breaks.
        line = replaceAll(line, "\\n", "\n");
        // An entry with an empty text may have lost its closing blank; putting it back lets the
        // separator match.
        if (line.ends_with(" =")) line += ' ';
        const std::size_t separator = line.find(kSeparator);
        if (separator == std::string::npos) {
            programmingError("{}:{}: expected \"key = text\"", file, lineNumber);
            continue;
        }
        // Only the first separator counts: "a = b = c" gives the key "a" and the text "b = c".
        const std::string text = line.substr(separator + kSeparator.size());
        // emplace keeps the entry that was there, so the first text of a key wins, also across
        // files. A repeat with the same text passes silently.
        const auto [entry, added] = entries.emplace(line.substr(0, separator), text);
        if (!added && entry->second != text)
            logWarning("{}:{}: {} has another text already", file, lineNumber, entry->first);
    }
}

}  // namespace

// Values are used up in order: "%s: %d%%" with "HP" and 50 gives "HP: 50%". Placeholders beyond
// the values stay as written, and values beyond the placeholders are dropped.
std::string formatLangWith(std::string_view text, std::span<const LangValue> values) {
    const std::string unescaped = replaceAll(text, "&quot;", "\"");
    // Without values nothing is scanned, so "%%" keeps both signs.
    if (values.empty()) return unescaped;

    std::string result;
    std::string_view rest = unescaped;
    while (!rest.empty()) {
        const auto placeholder = rest.front() == '%' && !values.empty() ? readPlaceholder(rest) : std::nullopt;
        if (placeholder) {
            result += pad(*placeholder, render(*placeholder, values.front()));
            values = values.subspan(1);
            rest.remove_prefix(placeholder->length);
        } else {
            result += rest.front();
            // A '%' that starts no valid placeholder is copied as it is and uses up no value; of
            // "%%" one sign is copied and both are skipped.
            rest.remove_prefix(rest.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

Lang::Lang() {
    load();
}

void Lang::load() {
    // Cleared first, because entries already present would win over newly read ones.
    game_.clear();
    web_.clear();
    for (const std::string& file : Resources::get().list("lang", ".txt")) {
        readEntries(file, file.starts_with(kWebFolder) ? web_ : game_);
    }
}

bool Lang::has(Table table, std::string_view key) const {
    // A key that is no id can be shown as it stands, so it counts as present even without an
    // entry.
    return !isId(key) || (table == Table::Web ? web_ : game_).contains(key);
}

std::string Lang::text(Table table, std::string_view key, std::span<const LangValue> values) const {
    const Entries& entries = table == Table::Web ? web_ : game_;
    if (const auto entry = entries.find(key); entry != entries.end()) return formatLangWith(entry->second, values);
    if (!isId(key)) return formatLangWith(key, values);

    // The caller still gets something to show: an unknown id "camp_9" comes out as "Lang[camp_9]
    // is nil".
    std::string standIn = fmt::format("{}[{}] is nil", table == Table::Web ? "WebLang" : "Lang", key);
    programmingError("{}", standIn);
    return standIn;
}

bool hasLang(std::string_view key) {
    return Lang::get().has(Lang::Table::Game, key);
}

}  // namespace zorvy
