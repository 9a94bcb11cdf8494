#pragma once

// The award centre, where rewards wait to be collected.

#include <string>

#include "tools/sandbox/core/Holdings.h"

namespace zorvy::sandbox {

void postAward(const std::string& title, const std::string& text, const Rewards& rewards);

}  // namespace zorvy::sandbox
