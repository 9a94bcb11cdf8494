// The pictures that a layout names: what a screen shows as it opens, and so what can be drawn before it first does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvy {

/// The names of the pictures that the layout "layouts/<name>.xml" gives as a `src`, `bg`, `icon` or page `backdrop`,
/// each turn of a `repeat` with its counter and value, and each use of a template (of the kit, of a file it imports or
/// its own) with the values that the use gives; short of those that only the code fills in, and with those that its
/// root lists in `pictures` for what the screen's code shows (`pictures="arena/card_1,arena/card_2"`). Nothing for a
/// layout that cannot be read.
std::vector<std::string> picturesOfLayout(std::string_view name);
/// The same for each of these layouts, which reads the kit's templates once.
std::vector<std::vector<std::string>> picturesOfLayouts(const std::vector<std::string>& names);

}  // namespace zorvy
