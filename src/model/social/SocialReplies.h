#pragma once

#include <string_view>

namespace zorvy {

/// Shows the text whose key is the prefix and the server's code; a code that has none refuses in silence.
void showRefusal(std::string_view prefix, int code);

}  // namespace zorvy
