#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "protocol/battle_record.pb.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/Sandbox.h"

namespace zorvy::sandbox {

/// A side as it sails into a battle: every ship that it has with all its hit points, as a server sends it when the
/// battle, and its replay, start.
testing::AssertionResult sailsInWhole(const pb::BattlePlayer& side);
/// The record ends with every ship of the side sunk: the side lost the battle, as the playback shows it.
testing::AssertionResult sinksAll(const pb::BattleInfo& record, const pb::BattlePlayer& side);

/// Base of the tests of handlers: a sandbox whose Run is current, and a client's end of a connection to it.
class SandboxTest : public testing::Test {
protected:
    ~SandboxTest() override;

    /// Starts the sandbox, or starts it again on the same save file, and logs in.
    void start(PlayerKind kind);
    void logIn(std::string_view secret);
    /// Forgets what has been received, and sends a request: `request("DceRename", R"(newname: "x")")`.
    void request(std::string_view name, std::string_view fields = {});
    /// Forgets what has been received, and takes what a change made by the test itself pushes.
    void commit();

    std::vector<std::string> receivedNames() const;
    /// The last received message of that type; an empty one, and a failure, when there is none.
    template <class Reply>
    const Reply& last() const {
        return static_cast<const Reply&>(lastLike(Reply::default_instance()));
    }

    ManualClock clock{static_cast<double>(*parseTime("2017-11-15 10:00"))};
    TemporaryFolder folder;
    std::vector<std::string> programmingErrors;
    std::unique_ptr<Sandbox> sandbox;
    std::shared_ptr<Connection> connection;

private:
    void exchange(std::string_view bytes);
    const Message& lastLike(const Message& prototype) const;

    std::unique_ptr<zorvy::Run::Scope> scope_;
    std::vector<std::unique_ptr<Message>> received_;
};

}  // namespace zorvy::sandbox
