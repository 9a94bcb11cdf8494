#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace zorvy {

/// What the installed package says about itself.
class AppHelper : public Service<AppHelper> {
public:
    const std::string& getPackageVersion();
    std::string getApplicationName();
    /// Puts the text on the clipboard.
    void copyText(const std::string& text);

    /// Whether the package's version is at least this one, by its first three numbers.
    bool validVersion(std::string_view version);
    /// The version's three numbers written one after the other: 11615 for "1.16.15".
    std::int64_t getVerNumber();
    /// Whether the host has the older push service, which takes a date in place of a delay.
    bool hasXGVersion();
    /// Whether this is one of the first store packages, whose host has no notifications.
    bool isOldVersion();

    const std::string& getChannel() const;
    const std::string& getSubChannel() const;

private:
    std::optional<std::string> packageVersion_;
    std::string applicationName_;
};

}  // namespace zorvy
