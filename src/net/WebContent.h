#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvy::web {

/// A JSON value from the web server, read leniently: servers write numbers as texts and texts as numbers, and whatever
/// is absent or of another shape reads as empty.
class Content {
public:
    /// An absent value.
    Content() = default;
    /// Nothing when the text is not JSON, or is nested too deeply to be a reply.
    static std::optional<Content> parse(std::string_view text);

    /// Neither absent nor null.
    bool isPresent() const;
    bool isList() const;
    /// A number, not a text that holds one.
    bool isNumber() const;

    Content operator[](const std::string& member) const;
    std::vector<std::string> memberNames() const;
    std::vector<Content> elements() const;

    /// A text as it is; any other value as JSON writes it; empty when it is not present.
    std::string text() const;
    std::optional<int> integer() const;
    /// True for true, "true" and any number but 0.
    bool flag() const;

    std::string json() const;
    /// The same for the log, with every credential masked.
    std::string maskedJson() const;

private:
    struct Value;

    std::shared_ptr<const Value> value_;
};

/// A form body for the log, with every credential masked.
std::string maskForm(std::string_view body);

}  // namespace zorvy::web
