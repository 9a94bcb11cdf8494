// The guild's screens that its models open.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zorvy::route {

/// The choice of a badge.
struct Guild_ChgIcon {
    /// Takes the badge, from 1 to 6, once the popup has closed.
    std::function<void(int)> onChosen{};
};

/// The choice of whether applications are reviewed.
struct Guild_Examine {};

/// The guild war's main screen. Enter it by `GuildWarData::openView`.
struct GuildWar {};

/// The members who take part in the guild war.
struct GuildWar_ChooseMember {
    enum class Mode { Choose = 4, ViewOnly = 5 };

    Mode mode = Mode::ViewOnly;
    std::function<void(const std::vector<std::string>& uids)> onChosen{};
};

/// The participants of the champion guild.
struct GuildWar_WorshipJoinList {};

}  // namespace zorvy::route
