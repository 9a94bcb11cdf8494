/*
 * Answers questions about the build mostly straight from Config; the version text is the one value
 * worked out here. The string getters return references into Config, without a copy.
 */
#include "core/Platform.h"

#include <fmt/format.h>

#include "core/AppHelper.h"
#include "core/Config.h"
#include "core/Digest.h"
#include "core/Utils.h"
#include "host/SettingsStore.h"

namespace zorvy {

const std::string& Platform::getChannelID() const {
    return Config::get().channel;
}

const std::string& Platform::getSubChannel() const {
    return Config::get().subChannel;
}

const std::string& Platform::getWebIP() const {
    return Config::get().webUrl;
}

const std::string& Platform::getGroupId() const {
    return Config::get().serviceGroupId;
}

std::string Platform::getAppVersion() const {
    // A stored version wins over the one built into the package.
    std::string version = SettingsStore::get().getString(md5Hex("svn_version"));
    if (version.empty()) version = Config::get().nativeVersion;

    // Players see the second number one lower than the package has it.
    std::vector<std::string> parts = split(replaceAll(version, ",", "."), '.');
    // "1,16,15" becomes "1.16.15" and then "1.15.15". A second number of 0 stays, as does a
    // version of one part.
    if (parts.size() > 1 && checkint(parts[1]) > 0) parts[1] = std::to_string(checkint(parts[1]) - 1);
    return fmt::format("{}", fmt::join(parts, "."));
}

bool Platform::isAppstore() const {
    return Config::get().appStore;
}

// The whole version string is compared, so any other text, older or newer, gives true.
bool Platform::getPackVerison() const {
    return AppHelper::get().getPackageVersion() != "1.16.15";
}

}  // namespace zorvy
