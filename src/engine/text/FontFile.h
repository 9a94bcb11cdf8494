#pragma once

#include <string>

namespace zorvy {

/// Where the game's typeface is on this machine. The path is empty when it has no fonts at all.
struct FontFile {
    std::string path;
    int index = 0;
};

/// Safe on any thread.
const FontFile& fontFile(bool bold);

}  // namespace zorvy
