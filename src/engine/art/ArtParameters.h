#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvy {

/// The named values that a drawing sees, and the `{...}` expressions over them. A name that this
/// scope lacks is looked up in the scope around it. Faults are thrown as ArtError.
class ArtParameters {
public:
    /// `outer` must outlive this scope.
    explicit ArtParameters(const ArtParameters* outer = nullptr) : outer_(outer) {}

    void set(std::string_view name, std::string value);
    /// Takes the values that `other` holds itself, and not those of the scopes around it.
    void setAll(const ArtParameters& other);
    const std::string* find(std::string_view name) const;

    /// `text` with every `{expression}` replaced by its value.
    std::string substitute(std::string_view text) const;

private:
    const ArtParameters* outer_;
    std::map<std::string, std::string, std::less<>> values_;
};

/// The finite number that is the whole of `text`, if it is one.
std::optional<double> parseArtNumber(std::string_view text);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string_view> splitArtList(std::string_view text, std::string_view separators);

}  // namespace zorvy
