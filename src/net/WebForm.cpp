/*
 * Builds a form body by appending one pair at a time, with the other adders ending in
 * addEncoded().
 */
#include "net/WebForm.h"

#include <fmt/format.h>

#include "core/Digest.h"

namespace zorvy {

WebForm& WebForm::add(std::string_view name, std::string_view value) {
    return addEncoded(name, formEncode(value, "-._*"));
}

WebForm& WebForm::add(std::string_view name, std::int64_t value) {
    return addEncoded(name, std::to_string(value));
}

WebForm& WebForm::addIfSet(std::string_view name, const std::optional<std::string>& value) {
    return value ? add(name, *value) : *this;
}

WebForm& WebForm::addEncoded(std::string_view name, std::string_view value) {
    // Only the first pair goes without "&", as in "a=1&b=2". The name is written as given, so it
    // must need no encoding.
    text_ += fmt::format("{}{}={}", text_.empty() ? "" : "&", name, value);
    return *this;
}

}  // namespace zorvy
