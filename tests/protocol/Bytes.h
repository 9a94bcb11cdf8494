// Writes wire bytes in a test the way one reads them in a dump.
#pragma once

#include <sstream>
#include <string>

namespace zorvy {

/// The bytes of a text such as "08 96 01".
inline std::string hexBytes(const std::string& text) {
    std::istringstream stream(text);
    std::string bytes;
    for (unsigned byte = 0; stream >> std::hex >> byte;) bytes.push_back(static_cast<char>(byte));
    return bytes;
}

}  // namespace zorvy
