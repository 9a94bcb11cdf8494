#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace zorvy {

/// A value of a JSON file that knows its path there. Absent values give the fallback; so do values of the wrong kind,
/// which also fail the whole reading with the first such path.
class JsonField {
public:
    /// Hands the file's top value to `use`, and gives the first error.
    static std::optional<Error> read(std::string_view file, std::string_view text,
                                     const std::function<void(const JsonField&)>& use);

    explicit operator bool() const { return value_ != nullptr; }
    JsonField operator[](const char* key) const;
    std::vector<JsonField> items() const;
    float number(float fallback = 0) const;
    /// Fails outside the limits.
    int integer(int fallback, int lowest, int highest) const;
    std::string text(std::string_view fallback = {}) const;

    void fail(std::string_view reason) const;

private:
    struct Reading {
        std::string_view file;
        std::optional<Error> error;
    };

    JsonField(const nlohmann::json* value, std::string path, Reading& reading);
    /// Fails unless the value is `fitting`.
    bool check(bool fitting, std::string_view kind) const;

    const nlohmann::json* value_;
    std::string path_;
    Reading* reading_;
};

}  // namespace zorvy
