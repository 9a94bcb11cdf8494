#pragma once

// The look-up of every text that the player sees.
//
// The tables are res/lang/*.txt (game) and res/lang/web/*.txt (start-up, accounts, web services): one file for each
// area, one "key = text" on each line, "\n" for a line break and "#" before a comment. A Chinese key stands for itself
// unless a file overrides it; an id such as "camp_1" needs an entry.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/Run.h"

namespace zorvy {

/// A value for a placeholder. Any value fits any placeholder.
struct LangValue {
    LangValue(std::string_view text) : value(std::string(text)) {}
    LangValue(const std::string& text) : value(text) {}
    LangValue(const char* text) : value(std::string(text)) {}
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> LangValue(T number)
        : value(static_cast<std::int64_t>(number)) {}
    LangValue(double number) : value(number) {}

    std::variant<std::string, std::int64_t, double> value;
};

/// Turns "&quot;" into a quote and, when there are values, fills "%s", "%d", "%02d", "%.2f" and "%%". A placeholder
/// without a value, and a "%" that starts none, stay as they are, so any text is safe here.
std::string formatLangWith(std::string_view text, std::span<const LangValue> values);

class Lang : public Service<Lang> {
public:
    enum class Table { Game, Web };

    /// Reads the tables.
    Lang();
    /// Reads them again, after an update has brought new files.
    void load();

    bool has(Table table, std::string_view key) const;
    std::string text(Table table, std::string_view key, std::span<const LangValue> values) const;

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    Entries game_;
    Entries web_;
};

/// The text of a key with its placeholders filled. An id without an entry is a programming error.
template <class... Args>
std::string getLang(std::string_view key, const Args&... args) {
    const std::initializer_list<LangValue> values{LangValue(args)...};
    return Lang::get().text(Lang::Table::Game, key, values);
}

template <class... Args>
std::string getWebLang(std::string_view key, const Args&... args) {
    const std::initializer_list<LangValue> values{LangValue(args)...};
    return Lang::get().text(Lang::Table::Web, key, values);
}

/// Fills a text that is no key, such as one from a design table.
template <class... Args>
std::string formatLang(std::string_view text, const Args&... args) {
    const std::initializer_list<LangValue> values{LangValue(args)...};
    return formatLangWith(text, values);
}

/// Whether the key has a text. Ask first when it holds a code from a server.
bool hasLang(std::string_view key);

}  // namespace zorvy
