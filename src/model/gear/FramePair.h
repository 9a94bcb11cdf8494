#pragma once

#include <string>

namespace zorvy {

/// The pictures behind a small and a big portrait.
struct FramePair {
    std::string small{};
    std::string big{};
};

}  // namespace zorvy
