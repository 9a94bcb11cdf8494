#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pb {
class DseUserData;
}

namespace zorvy {

/// The fields of the player's record that come from the server, under their names on the wire.
struct PlayerProfile {
    std::string name;  ///< equal to the uid until the role is created
    int head = 0;      ///< camp * 10 + portrait; 0 without a role
    int camp = 0;
    int level = 1;
    int exp = 0;  ///< within the current level
    int viplevel = 0;
    std::int64_t gold = 0;
    std::int64_t cash = 0;  ///< diamonds
    int totalbuy = 0;       ///< recharged so far, which is the VIP experience
    std::int64_t regtime = 0;
    std::int64_t serverstarttime = 0;
    int genericparts = 0;
    int advgenericparts = 0;
    int technology = 0;
    int oil = 0;
    std::int64_t oilrecovertime = 0;  ///< from when the next unit regenerates
    int dataday = 0;                  ///< the day number of the daily data
    int rob = 0;                      ///< challenge tokens
    std::int64_t robrecovertime = 0;
    int power = 0;
    int unreadmail = 0;
    int militaryrank = 0;  ///< at least 1 once a record has arrived
    int honour = 0;
    int guide = 0;            ///< the tutorial step
    std::optional<int> zone;  ///< the server's, in hours east of UTC, once a record has named it
    bool createrole = false;
    int medalremouldpoint = 0;  ///< exploit points
    bool contestclose = false;  ///< this server has no daily knockout
    std::string guildid;        ///< the guild model writes it too
    int reputation = 0;
    int mineral = 0;  ///< mining tokens
    bool firstwechatshare = false;
    int headframe = 0;
    bool arenafirst = false;  ///< has held first place in the arena
    int prestige = 0;
    int recycleshoppoint = 0;
    int expeditionmoney = 0;
    int sergeantpoint = 0;
    int badge = 0;

    /// Takes the fields that the message carries, and leaves the others as they are.
    void merge(const pb::DseUserData& record);
};

}  // namespace zorvy
