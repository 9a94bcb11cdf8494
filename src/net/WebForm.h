#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvy {

/// The body of a web request: name=value pairs joined by "&", each value form-encoded exactly once.
class WebForm {
public:
    WebForm& add(std::string_view name, std::string_view value);
    WebForm& add(std::string_view name, std::int64_t value);
    /// A field without a value is left out.
    WebForm& addIfSet(std::string_view name, const std::optional<std::string>& value);
    /// For a value that is form-encoded already.
    WebForm& addEncoded(std::string_view name, std::string_view value);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace zorvy
