/*
 * Gives guild tests an initialised guild and a fixed player, plus a join that forgets the requests
 * its own guild data caused.
 */
#pragma once

#include "model/guild/GuildInfo.h"
#include "tests/support/ModelTest.h"

namespace zorvy {

class GuildTest : public ModelTest {
protected:
    GuildTest() {
        player.userid = "1000001";
        guild.init();
    }

    void join(int position, std::string_view more = "") {
        server.push<pb::DseGuildData>(fmt::format(R"(id: "10001" pos: {} {})", position, more));
        server.clearSent();
    }

    GuildInfo& guild = GuildInfo::get();
};

}  // namespace zorvy
