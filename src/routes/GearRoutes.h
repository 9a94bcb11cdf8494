// The screens that show the outcome of improving gear.
#pragma once

#include <optional>
#include <string>

namespace zorvy::route {

/// A part has evolved into a red one.
struct PartsEvolutionSuccess {
    std::string partSid{};
};

/// What an automatic upgrade changed. The earlier state, `WorkShopData::_workShopDataCache`, lasts while it opens.
struct WorkShopAutoUpgarde {};

/// The player's medals by kind. `tab` is a `MedalTab`. Opened for a slot, it puts the chosen medal there.
struct MedalBag {
    /// A medal slot of a ship on the battle line. Both count from 0.
    struct Socket {
        int position = 0;
        int slot = 0;
    };

    int tab = 1;
    std::optional<Socket> socket{};
};

/// One medal absorbing others.
struct MedalUpgrade {
    std::string medalSid{};
};

/// Exploring for new medals, for gold or diamonds.
struct MedalExplore {};

/// One owned medal, with a tab for what it is, its remould and its reduction. It pages through
/// `MedalData::_medalDetailData` when that holds the medal.
struct MedalInfo {
    enum class Tab { Info = 0, Remould = 1, Reduce = 2 };

    std::string medalSid{};
    Tab tab = Tab::Info;
};

/// Selling spare medals for merit points.
struct MedalDecompose {};

}  // namespace zorvy::route
