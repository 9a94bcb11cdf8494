#include <gtest/gtest.h>

#include <thread>

#include "protocol/player.pb.h"
#include "tools/drive/Commands.h"

namespace zorvy::drive {
namespace {

// Journeys hand their bytes to the game server directly, so this is where the sockets of both sides meet.
TEST(RealWireTest, TheClientLogsInOverLoopback) {
    auto server = sandbox::Sandbox::start({.player = sandbox::PlayerKind::Veteran});
    ASSERT_TRUE(server);
    const std::jthread serving([&server](const std::stop_token& stop) {
        while (!stop.stop_requested()) (*server)->poll(5);
    });

    const auto rig = Rig::start({.webUrl = (*server)->webUrl()});
    const Failure failure = runStep(allCommands(), **rig, {.verb = "login"});
    ASSERT_FALSE(failure) << failure->message;
    EXPECT_TRUE((*rig)->playerRecord()->createrole());
}

}  // namespace
}  // namespace zorvy::drive
