// Small fixed tables from codes to names, for the vocabulary of this folder.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zorvy {

/// The name that stands beside a code; empty for a code that is not listed.
template <class Code>
std::string_view nameOf(Code code, std::initializer_list<std::pair<std::type_identity_t<Code>, const char*>> names) {
    for (const auto& [listed, name] : names) {
        if (listed == code) return name;
    }
    return {};
}

/// The element that a number counted from 1 names, or the fallback.
template <class T>
T nthOr(int number, std::initializer_list<std::type_identity_t<T>> elements, T fallback) {
    return number >= 1 && number <= std::ssize(elements) ? elements.begin()[number - 1] : fallback;
}

/// The name that a code counted from 1 stands for; empty out of range.
template <class Code>
std::string_view nthName(Code code, std::initializer_list<std::string_view> names) {
    return nthOr(static_cast<int>(code), names, std::string_view());
}

template <class Code>
bool isOneOf(Code code, std::initializer_list<std::type_identity_t<Code>> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace zorvy
