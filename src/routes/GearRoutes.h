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

/// The player's medals by kind. `tab` is a `MedalTab`.
struct MedalBag {
    int tab = 1;
};

/// One medal absorbing others.
struct MedalUpgrade {
    std::string medalSid{};
};

/// Exploring for new medals, for gold or diamonds.
struct MedalExplore {};

}  // namespace zorvy::route
