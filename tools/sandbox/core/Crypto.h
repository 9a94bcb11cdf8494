#pragma once

// Digests and unguessable texts.

#include <string>
#include <string_view>

namespace zorvy::sandbox {

std::string sha256Hex(std::string_view bytes);
/// What is kept of a password.
std::string hashPassword(std::string_view password, std::string_view salt);
/// 32 hexadecimal digits from the system's secure source.
std::string randomHex();

}  // namespace zorvy::sandbox
