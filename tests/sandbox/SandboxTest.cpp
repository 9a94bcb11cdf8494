/*
 * Runs a sandbox server inside the test and talks to it in the bytes of the real protocol. start
 * builds the server and logs in; request and commit both end in exchange, which hands bytes in,
 * takes the server's output and parses it into the list of received messages. That list holds one
 * exchange only, and the lookups search it. Two free functions judge battle records.
 */
#include "tests/sandbox/SandboxTest.h"

#include <map>

#include "protocol/ProtocolMgr.h"

namespace zorvy::sandbox {

// Errors reported at any time in the test fail it here, even if its own checks passed.
SandboxTest::~SandboxTest() {
    EXPECT_THAT(programmingErrors, testing::IsEmpty());
}

void SandboxTest::start(PlayerKind kind) {
    // The scope refers to a run inside the sandbox, so it goes first. The old sandbox must be gone
    // before a new one opens the same folder.
    scope_.reset();
    sandbox.reset();
    const auto keepError = [this](std::string_view error) { programmingErrors.emplace_back(error); };
    auto started =
        Sandbox::start({.player = kind, .dataFolder = folder.path(), .clock = &clock, .onProgrammingError = keepError});
    ASSERT_TRUE(started) << started.error().message;
    sandbox = std::move(*started);
    zorvy::Run* run = nullptr;
    // The run is current only within the visit. The scope made from it keeps it current
    // afterwards, so that tests can call the server's functions directly.
    sandbox->visit([&run] { run = &zorvy::Run::current(); });
    scope_ = std::make_unique<zorvy::Run::Scope>(run);
    logIn(GameServer::get().secret());
}

void SandboxTest::logIn(std::string_view secret) {
    // A new connection for each login, so no bytes of an earlier one are left to read.
    connection = std::make_shared<Connection>();
    exchange(encodePreamble("127.0.0.1", 1) + *encodeAuthFrame(GameServer::kPlayerUid, secret));
}

void SandboxTest::request(std::string_view name, std::string_view fields) {
    const auto message = parseMessage(name, fields);
    ASSERT_TRUE(message) << message.error().message;
    // The partial form allows a test to leave out required fields.
    exchange(*encodeClientFrame(*ProtocolMgr::typeOf(**message), (*message)->SerializePartialAsString()));
}

void SandboxTest::commit() {
    GameServer::get().commit();
    // No bytes go in; this only collects what the commit made the server send.
    exchange({});
}

void SandboxTest::exchange(std::string_view bytes) {
    GameServer::get().receive(connection, bytes);
    ServerFrameReader reader;
    // Takes the output and leaves it empty, so no message is read twice.
    reader.feed(std::exchange(connection->outgoing, {}));
    // References to earlier messages end here.
    received_.clear();
    while (const std::optional<Frame> frame = reader.next()) {
        received_.push_back(ProtocolMgr::newMessage(frame->type));
        EXPECT_TRUE(received_.back()->ParseFromString(frame->body)) << ProtocolMgr::nameOf(frame->type);
    }
}

std::vector<std::string> SandboxTest::receivedNames() const {
    std::vector<std::string> names;
    for (const auto& message : received_) names.push_back(message->GetDescriptor()->name());
    return names;
}

const Message& SandboxTest::lastLike(const Message& prototype) const {
    // From the back, so that the newest of several messages of a kind is found.
    for (auto message = received_.rbegin(); message != received_.rend(); ++message) {
        if ((*message)->GetDescriptor() == prototype.GetDescriptor()) return **message;
    }
    ADD_FAILURE() << "no " << prototype.GetTypeName() << " was received";
    // The failure is noted but the test runs on, so the caller still needs a message to read.
    return prototype;
}

testing::AssertionResult sailsInWhole(const pb::BattlePlayer& side) {
    if (side.tanklist_size() == 0) return testing::AssertionFailure() << "the side has no ships";
    for (const pb::BattleTank& ship : side.tanklist()) {
        // The id "0" marks a place without a ship, which has no hit points to compare.
        if (ship.id() != "0" && ship.hp() != ship.maxhp()) {
            return testing::AssertionFailure()
                   << "ship " << ship.id() << " starts with " << ship.hp() << " of " << ship.maxhp();
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult sinksAll(const pb::BattleInfo& record, const pb::BattlePlayer& side) {
    std::map<std::string, int> hp;
    for (const pb::BattleTank& ship : side.tanklist()) {
        if (ship.id() != "0") hp[ship.id()] = ship.hp();
    }
    // Keeps the latest reading of each ship of this side. One that starts with 500 and is then
    // seen with 200 and 0 ends at 0; units of the other side and readings without hit points
    // change nothing.
    const auto see = [&hp](const pb::BattleUnit& unit) {
        if (hp.contains(unit.id()) && unit.has_hp()) hp[unit.id()] = unit.hp();
    };
    for (const pb::BattleRound& round : record.roundlist()) {
        for (const pb::BattleAction& action : round.actionlist()) {
            see(action.actiontank());
            for (const auto* list : {&action.targetlist(), &action.enemylist(), &action.selflist()}) {
                for (const pb::BattleUnit& unit : *list) see(unit);
            }
        }
    }
    // Without this a side with no ships would count as sunk.
    if (hp.empty()) return testing::AssertionFailure() << "the side has no ships";
    for (const auto& [id, left] : hp) {
        if (left > 0) return testing::AssertionFailure() << "ship " << id << " ends with " << left << " hit points";
    }
    return testing::AssertionSuccess();
}

}  // namespace zorvy::sandbox
