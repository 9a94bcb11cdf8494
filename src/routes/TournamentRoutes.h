#pragma once

#include <string>

namespace zorvy::route {

/// Asks whether to back one of the daily knockout's final four.
struct TournamentSupport {
    std::string uid{};
};

}  // namespace zorvy::route
