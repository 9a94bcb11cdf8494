#pragma once

// The list, text and number helpers that the standard library and fmt lack.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace zorvy {

enum class SortOrder { Ascending, Descending };

namespace detail {
template <class T>
int compareKeys(const T& a, const T& b, SortOrder order) {
    if (a == b) return 0;
    return (a < b) == (order == SortOrder::Ascending) ? -1 : 1;
}

template <class T>
int compareKeys(const std::optional<T>& a, const std::optional<T>& b, SortOrder order) {
    return a && b ? compareKeys(*a, *b, order) : int{b.has_value()} - int{a.has_value()};
}
}  // namespace detail

/// Sorts stably by members or functions, the first that differs deciding. An empty optional comes last in either order.
template <class List, class... Keys>
void sortOn(List& list, SortOrder order, Keys... keys) {
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        int decision = 0;
        ((decision = decision ? decision : detail::compareKeys(std::invoke(keys, a), std::invoke(keys, b), order)),
         ...);
        return decision < 0;
    });
}

/// The element's position, counted from 0.
template <class List, class T>
std::optional<std::size_t> indexOf(const List& list, const T& element) {
    const auto found = std::find(std::begin(list), std::end(list), element);
    if (found == std::end(list)) return std::nullopt;
    return static_cast<std::size_t>(std::distance(std::begin(list), found));
}

/// The first element whose key is nearest to `wanted`; null for an empty list.
template <class List, class Key = std::identity>
auto arrayNear(const List& list, double wanted, Key key = {}) -> decltype(&*std::begin(list)) {
    const auto nearest = std::ranges::min_element(list, {}, [&](const auto& element) {
        const double gap = static_cast<double>(std::invoke(key, element)) - wanted;
        return gap < 0 ? -gap : gap;
    });
    return nearest == std::end(list) ? nullptr : &*nearest;
}

/// The powers of two that add up to the number, largest first and none above 32768.
std::vector<int> getNumMask(int number);

/// Cuts the fraction off. A value out of range gives the nearest limit, and not-a-number gives 0.
template <class Integer = int>
constexpr Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

/// floor(value × numerator ÷ denominator), computed exactly, for a denominator above 0. A result out of range gives
/// the nearest limit. Figures that the player sees take their ratios this way, never through a double.
constexpr std::int64_t mulDiv(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    const __int128 product = static_cast<__int128>(value) * numerator;
    __int128 quotient = product / denominator;
    if (product % denominator != 0 && product < 0) --quotient;
    using Limits = std::numeric_limits<std::int64_t>;
    if (quotient > Limits::max()) return Limits::max();
    if (quotient < Limits::min()) return Limits::min();
    return static_cast<std::int64_t>(quotient);
}

/// The same, rounded up.
constexpr std::int64_t mulDivUp(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t down = mulDiv(-value, numerator, denominator);
    return down == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -down;
}

/// Halves go towards plus infinity: 2.5 gives 3, and -2.5 gives -2.
double roundHalfUp(double value, int digits = 0);

/// The whole text, but for blanks around it, as a finite number.
std::optional<double> toNumber(std::string_view text);
std::optional<std::int64_t> toInteger(std::string_view text);
/// The text as a number, or 0.
double checknumber(std::string_view text);
/// The text as a rounded number, or 0.
int checkint(std::string_view text);
/// A number as players read it: "3", "2.5", "0.1".
std::string numberText(double value);

/// Keeps empty parts: "a,b," has three, and the empty text has one.
std::vector<std::string> split(std::string_view text, char separator = ',');
/// The parts that are numbers.
std::vector<int> splitNumbers(std::string_view text, char separator = ',');
/// The numbers of a text such as "1.12.7", cut at any punctuation.
std::vector<int> splitVersion(std::string_view text);
/// The parts between "|" that are not empty.
std::vector<std::string> formatTemplateContent(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trim(std::string_view text);

enum class GroupFrom { Left, Right };
/// Puts the separator between groups of `step` bytes.
std::string joinGroups(std::string_view text, std::string_view separator, std::size_t step, GroupFrom from);
/// Groups the digits, and shortens a number of more than `width` digits with "K", "M" or "G".
std::string formatNum(std::int64_t number, std::string_view separator = ",", int width = 8);

/// The characters of a UTF-8 text. Every one of several bytes counts as wide.
struct WordCount {
    std::vector<std::string> characters;
    int wide = 0;
    int narrow = 0;
    int total = 0;
};
WordCount checkWord(std::string_view text);
/// Whether a one-line text is short enough to be centred, a wide character counting twice.
bool checkWordAlignment(std::string_view text, int limit);

/// Reads "FF8000", "#FF8000" or "0xFF8000". Anything else is logged and gives white.
Color hexToRGB(std::string_view text);

}  // namespace zorvy
