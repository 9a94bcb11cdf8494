#pragma once

// Digests, and the encodings that web requests use.

#include <string>
#include <string_view>

namespace zorvy {

/// In lower-case hexadecimal.
std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);
std::string base64Encode(std::string_view bytes);
/// Letters, digits and `plainMarks` stay, a blank becomes "+", and every other byte "%" and two digits.
std::string formEncode(std::string_view bytes, std::string_view plainMarks = ".-");
/// Unguessable, in the 8-4-4-4-12 form.
std::string randomUuid();

}  // namespace zorvy
