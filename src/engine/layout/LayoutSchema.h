#pragma once

// Which elements a layout may hold, and which attributes each of them takes.

#include <string_view>

namespace zorvy {

bool isLayoutElement(std::string_view tag);
bool takesAttribute(std::string_view tag, std::string_view attribute);
bool anyElementTakes(std::string_view attribute);

}  // namespace zorvy
