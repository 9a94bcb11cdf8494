#pragma once

// The other players of the server: a fixed cast to befriend, rank, scout and fight.

#include <string>
#include <string_view>
#include <vector>

#include "protocol/ship.pb.h"
#include "tools/sandbox/core/Messages.h"

namespace zorvy::sandbox {

struct OtherPlayer {
    std::string uid;
    std::string name;
    int camp = 0;
    int head = 0;
    int level = 0;
    int viplevel = 0;
    int militaryrank = 0;
    int power = 0;
    /// By place in the team, without gaps.
    std::vector<pb::TankData> fleet;
};

/// Thirty players from level 98 down to 11, the strongest first; the camps take turns.
const std::vector<OtherPlayer>& cast();
/// Null for the player and for an unknown uid.
const OtherPlayer* findOtherPlayer(std::string_view uid);
/// The player in the same form, for the lists that hold both.
OtherPlayer playerAsOther();

/// Sets whichever of uid, name, camp, head, level, viplevel, militaryrank and power the record has.
void describe(const OtherPlayer& other, Message& record);

}  // namespace zorvy::sandbox
