#include "host/Browser.h"

#include <algorithm>

namespace zorvy {

bool Browser::openUrl(const std::string& url) {
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
    return isWebAddress && !hasControlCharacter && launch(url);
}

}  // namespace zorvy
