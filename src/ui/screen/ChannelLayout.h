#pragma once

#include <string>
#include <string_view>

namespace zorvy {

/// The numeric channel that selects an edition's art: the build's own, unless the web server has set another.
int artChannel();
/// "<folder>/<channel>/<name>" where the edition has such a layout, and otherwise "<folder>/<name>".
std::string channelLayout(std::string_view folder, std::string_view name);

}  // namespace zorvy
