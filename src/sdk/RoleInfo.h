#pragma once

// What the stores are told about the player.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/SDKManager.h"
#include "host/HostBridge.h"
#include "model/player/AreaLinks.h"

namespace zorvy {

struct RoleInfo {
    std::string serverId;
    std::string serverName;
    std::string userid;
    std::string name;
    int level = 1;
    int viplevel = 0;
    int camp = 0;
    int head = 0;
    std::int64_t cash = 0;
    std::int64_t power = 0;
    /// 0 until the server's first player record, and the stores are told that 0 as it is: the record always holds a
    /// time, so a store's stand-in for a record without one never comes into play.
    std::int64_t regtime = 0;
    bool created = false;
    std::set<int> rechargedProducts;
    std::optional<GuildMembership> guild;

    std::string guildName() const { return guild ? guild->name : ""; }
};

/// Before the game login it has the player record's start values.
RoleInfo currentRole();

/// 0 created, 1 server chosen or game entered, 2 level up, 3 exit.
int reportNumber(RoleReport kind);
/// The same for the stores that tell the kinds apart by type: a number from the player record, else a digit text.
BridgeValue reportValue(RoleReport kind);

}  // namespace zorvy
