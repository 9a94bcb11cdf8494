// The screens that show the outcome of improving gear.
#pragma once

#include <string>

namespace zorvy::route {

/// A part has evolved into a red one.
struct PartsEvolutionSuccess {
    std::string partSid{};
};

/// What an automatic upgrade changed. The earlier state, `WorkShopData::_workShopDataCache`, lasts while it opens.
struct WorkShopAutoUpgarde {};

}  // namespace zorvy::route
