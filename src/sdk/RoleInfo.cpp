/*
 * Gathers what the stores are told about the player and translates the report kinds into the codes
 * they expect.
 */
#include "sdk/RoleInfo.h"

#include "core/ServerConfig.h"
#include "model/player/PlayerData.h"

namespace zorvy {

// A snapshot copied at the call; later changes to the player do not reach it, so callers fetch it
// anew for each report.
RoleInfo currentRole() {
    const PlayerData& player = PlayerData::get();
    return {.serverId = std::to_string(ServerConfig::get().SELECTED_SERVER),
            .serverName = ServerConfig::get().REGION_NAME,
            .userid = player.userid,
            .name = player.name,
            .level = player.level,
            .viplevel = player.viplevel,
            .camp = static_cast<int>(player.camp),
            .head = player.head,
            .cash = player.cash,
            .power = player.power,
            .regtime = player.regtime,
            .created = player.createrole,
            .rechargedProducts = {player.rechargeList.begin(), player.rechargeList.end()},
            .guild = GuildLink::get().membership()};
}

int reportNumber(RoleReport kind) {
    switch (kind) {
        case RoleReport::Created: return 0;
        case RoleReport::ServerChosen:
        case RoleReport::EnteredGame: return 1;
        case RoleReport::LevelUp: return 2;
        case RoleReport::Exit: return 3;
    }
    // Reached only by a value outside the named kinds, which then counts as created.
    return 0;
}

// Choosing a server gives the text "1" and entering the game the number 1, so the type alone
// separates them.
BridgeValue reportValue(RoleReport kind) {
    if (kind == RoleReport::EnteredGame || kind == RoleReport::LevelUp) return reportNumber(kind);
    return std::to_string(reportNumber(kind));
}

}  // namespace zorvy
