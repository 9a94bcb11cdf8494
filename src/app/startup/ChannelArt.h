#pragma once

// The pictures of the start-up screens, which an edition may replace in a folder named by its channel.

#include <span>
#include <string>
#include <string_view>

namespace zorvy {

class Node;

/// The picture behind the login screens.
std::string loadingPicture();
/// The picture behind the progress bars, which differs in the editions with two.
std::string progressPicture();

/// Fills the five lines of the publication's registration, for the editions that must show them.
void showRegistration(Node& view, std::span<const std::string_view, 5> labels);

}  // namespace zorvy
