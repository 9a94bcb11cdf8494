#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace zorvy {

struct LayoutDocument;

/// Thrown inside the loader only; `Layouts` turns it into an Error.
struct LayoutError {
    std::string message;
};

/// An element of a layout file, with typed reading of its attributes. An empty attribute counts as absent, and a
/// malformed one throws a LayoutError.
struct LayoutElement {
    using Attributes = std::map<std::string, std::string, std::less<>>;

    std::string tag;
    /// "file:line".
    std::string where;
    Attributes attributes;
    std::vector<LayoutElement> children;
    /// Set on the root of a nested layout.
    std::shared_ptr<const LayoutDocument> nested;

    /// Marks the names of the attributes, of this element and every one inside it, so that asking for one that it
    /// lacks, as building a node asks for dozens, needs no search. For an element that no longer changes: a copy, which
    /// may change, is unmarked.
    void seal();

    [[noreturn]] void fail(std::string_view problem) const;
    [[noreturn]] void failOn(std::string_view attribute, std::string_view expected) const;

    bool has(std::string_view name) const { return !text(name).empty(); }
    const std::string& text(std::string_view name) const;
    /// Removes the attribute and gives its value.
    std::string take(std::string_view name);
    bool flag(std::string_view name, bool fallback = false) const;
    float number(std::string_view name, float fallback = 0) const;
    int integer(std::string_view name, int fallback = 0) const { return static_cast<int>(number(name, fallback)); }
    std::vector<float> numbers(std::string_view name) const;
    /// "x,y", or one number for both.
    Vec2 pair(std::string_view name, Vec2 fallback = {}) const;
    std::optional<Color> color(std::string_view name) const;

    /// One bit for each name that the attributes hold, once sealed.
    struct NameMarks {
        std::uint64_t bits = 0;
        bool sealed = false;

        NameMarks() = default;
        NameMarks(const NameMarks& /*other*/) {}
        NameMarks& operator=(const NameMarks& /*other*/) {
            sealed = false;
            return *this;
        }
        ~NameMarks() = default;
    };
    NameMarks marks;

    /// The value that goes with the attribute's word.
    template <class T>
    std::optional<T> choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> words) const {
        const std::string& given = text(name);
        if (given.empty()) return std::nullopt;
        for (const auto& [word, value] : words) {
            if (word == given) return value;
        }
        std::string expected = "one of";
        for (const auto& [word, value] : words) expected.append(" ").append(word);
        failOn(name, expected);
    }
};

/// A finite number of a size that makes sense in a layout.
std::optional<float> parseLayoutNumber(std::string_view text);
/// The pieces between separators, without the blanks around them. An empty text has none.
std::vector<std::string> splitList(std::string_view text, char separator);

}  // namespace zorvy
