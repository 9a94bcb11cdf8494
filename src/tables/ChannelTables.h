// The design table of the game's editions.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

struct ChannelIDTemplate : Table<ChannelIDTemplate> {
    enum class Parm { Invitation, SecondInvitation, Greeting, LogoFile, Title };

    COLUMN(int, id);
    COLUMN(std::vector<int>, channelIDs);
    COLUMN(std::vector<std::string>, parm);  ///< in the order of `Parm`
    COLUMN(std::vector<std::string>, des);

    std::string text(Parm which) const {
        const auto position = static_cast<std::size_t>(which);
        return position < parm.size() ? parm[position] : "";
    }
};

/// The first row that serves a channel, or null.
inline const ChannelIDTemplate* getChannelInfo(std::optional<int> channelId) {
    for (const ChannelIDTemplate& row : ChannelIDTemplate::all()) {
        if (std::ranges::count(row.channelIDs, channelId) > 0) return &row;
    }
    return nullptr;
}

/// How players reach customer service, by channel or region.
struct PlayerConnectTemplate : Table<PlayerConnectTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, connect_id);
    COLUMN(std::string, des);
};

}  // namespace zorvy
