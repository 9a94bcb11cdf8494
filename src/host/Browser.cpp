/*
 * Passes an address to the host's launch() only if it begins with a listed scheme and holds no
 * control character.
 */
#include "host/Browser.h"

#include <algorithm>
#include <array>

namespace zorvy {

namespace {
constexpr std::array kSchemes{"http://", "https://", "market://", "itms-apps://"};
}

bool Browser::openUrl(const std::string& url) {
    const bool hasKnownScheme =
        std::ranges::any_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); });
    // As signed chars, UTF-8 bytes would be negative and count as control characters.
    const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
    return hasKnownScheme && !hasControlCharacter && launch(url);
}

}  // namespace zorvy
