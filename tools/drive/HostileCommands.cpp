// A server that talks nonsense, and a connection that breaks at the worst moment.

#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <limits>

#include "net/NetMessageSystem.h"
#include "protocol/ProtocolMgr.h"
#include "protocol/session.pb.h"
#include "tools/drive/Finger.h"
#include "tools/drive/LocalSockets.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Recovery.h"
#include "tools/drive/SceneView.h"
#include "tools/drive/Scrambler.h"
#include "tools/sandbox/core/GameServer.h"

namespace zorvy::drive {
namespace {

using sandbox::GameServer;

const Error kNeedsSeedAndSandbox{"this step needs a number and the driver's own sandbox"};

/// A client that has been told nonsense may ask for features that the sandbox does not have.
void expectAnyRequest(Rig& rig) {
    rig.sandbox()->visit([] { GameServer::get().ignoresUnknownRequests = true; });
}

bool isOnline(Rig& rig) {
    bool online = false;
    rig.sandbox()->visit([&] { online = GameServer::get().isOnline(); });
    return online;
}

/// Every message of the server, or, when the step names some, those whose names hold one of the names.
std::vector<pb::PacketType> shuffledServerMessages(Random& random, const std::vector<std::string>& names) {
    std::vector<pb::PacketType> types(ProtocolMgr::packetTypes().begin(), ProtocolMgr::packetTypes().end());
    std::erase_if(types, [&](pb::PacketType type) {
        const std::string_view name = ProtocolMgr::nameOf(type);
        if (!name.starts_with("Dse")) return true;
        return !names.empty() && std::none_of(names.begin(), names.end(), [&](const std::string& part) {
            return name.find(part) != std::string_view::npos;
        });
    });
    for (int last = static_cast<int>(types.size()) - 1; last > 0; --last)
        std::swap(types[last], types[random.integer(0, last)]);
    return types;
}

/// Whatever the messages have left open can be left. One of them may have had the game start afresh, which ends at
/// the way in.
Failure leaveForHome(Rig& rig) {
    Failure failure = findWayHome(rig);
    if (!failure || (rig.playerRecord() && isOnline(rig))) return failure;
    if (Failure notIn = runStep(allCommands(), rig, {.verb = "login"})) return notIn;
    return findWayHome(rig);
}

/// The steps in the braces open a screen, and open it again whenever a message has closed it.
Failure pushEveryMessage(Rig& rig, const Step& step) {
    const std::optional<double> seed = step.number(0);
    if (!seed || !rig.sandbox()) return kNeedsSeedAndSandbox;
    expectAnyRequest(rig);
    const google::protobuf::LogSilencer quietOnBrokenUtf8;
    Random random(std::llround(*seed));
    Monkey monkey(rig, random.bits());
    const int actions = static_cast<int>(step.number(1).value_or(0));
    std::vector<std::string> names;
    for (std::size_t at = 2; at < step.arguments.size(); ++at) names.push_back(step.text(at));
    const std::vector<pb::PacketType> types = shuffledServerMessages(random, names);
    if (types.empty()) return Error{"no message of the server has one of those names"};
    // An earlier step's scrambled messages may have left the models with values that hide what these steps tap.
    if (Failure first = runBody(rig, step)) {
        fmt::print("{}; logging in afresh\n", first->message);
        if (Failure failure = logInAfresh(rig)) return failure;
        if (Failure failure = runBody(rig, step)) return failure;
    }
    const std::string screen = topScreen();

    for (const pb::PacketType type : types) {
        for (const float density : {0.f, .7f, 1.f}) {
            const auto message = ProtocolMgr::newMessage(type);
            scramble(*message, random, density);
            rig.sandbox()->visit([&] { GameServer::get().sendAsIs(*message); });
            rig.pass(0.05);
        }
        for (int done = 0; done < actions; ++done) monkey.act();
        if (Failure failure = carryOn(rig, fmt::format("after {}", ProtocolMgr::nameOf(type)))) return failure;

        if (isOnline(rig) && rig.playerRecord()) {
            if (step.body.empty() || isScreenOpen(screen)) continue;
            // Something has closed the screen: the way home is open, and from there the screen opens again.
            if (Failure failure = leaveForHome(rig)) return failure;
            const Failure again = runBody(rig, step);
            if (!again) continue;
            fmt::print("after {}, {}; logging in afresh\n", ProtocolMgr::nameOf(type), again->message);
        }
        if (Failure failure = logInAfresh(rig)) return failure;
        if (Failure failure = runBody(rig, step)) return failure;
    }
    return leaveForHome(rig);
}

/// Unlike a push out of the blue, a reply finds the screen that asked for it open and waiting.
Failure garbleMessages(Rig& rig, const Step& step) {
    constexpr float kShares[] = {0, 0, .02f, .1f, .3f};
    const std::optional<double> seed = step.number(0);
    if (!seed || !rig.sandbox()) return kNeedsSeedAndSandbox;
    expectAnyRequest(rig);
    const google::protobuf::LogSilencer quietOnBrokenUtf8;
    Random random(std::llround(*seed));
    rig.sandbox()->visit([&] {
        GameServer::get().tamper = [&](sandbox::Message& message) {
            garble(message, random, kShares[random.bits() % std::size(kShares)]);
        };
    });
    const Failure failure = runBody(rig, step);
    rig.sandbox()->visit([] { GameServer::get().tamper = nullptr; });
    return failure;
}

void acceptOfferToReconnect(Rig& rig) {
    constexpr const char* kReconnect = "\"重新连接\"";
    if (!rig.passUntil([] { return findTappable(kReconnect); })) return;
    if (const Result<Vec2> point = reach(rig, kReconnect)) tapAt(rig, *point);
    rig.settle();
}

Failure reconnectAndGoHome(Rig& rig) {
    acceptOfferToReconnect(rig);
    if (Failure failure = findWayHome(rig)) return failure;
    if (isOnline(rig)) return std::nullopt;
    // A client that waits for no reply misses the connection only at its next request.
    sendRequest(pb::DceHeartbeat{});
    acceptOfferToReconnect(rig);
    return isOnline(rig) ? findWayHome(rig) : Error{"the client stays without a connection"};
}

/// Each round gets one request further, and so proves that the cut before it has left nothing stuck. A long journey
/// may be shared out by the requests to begin and end with.
Failure cutEachRequest(Rig& rig, const Step& step) {
    if (!rig.sockets()) return Error{"this step needs the driver's own sandbox"};
    const int first = static_cast<int>(step.number(0).value_or(1));
    const int last = static_cast<int>(step.number(1).value_or(std::numeric_limits<int>::max() / 2));
    if (first < 1 || last < first) return Error{"the requests are counted from 1, the first before the last"};
    std::optional<LocalSockets::Cut>& cut = rig.sockets()->cut;
    const int start = 2 * (first - 1);
    for (int round = start;; ++round) {
        const LocalSockets::Cut planned{.writesBefore = round / 2, .arrives = round % 2 == 1};
        if (planned.writesBefore >= last) {
            fmt::print("the connection was cut {} times\n", round - start);
            return std::nullopt;
        }
        cut = planned;
        Failure failure = runBody(rig, step, [&] { return !cut; });
        const bool happened = !std::exchange(cut, std::nullopt);
        if (!failure && happened) failure = reconnectAndGoHome(rig);
        if (failure) {
            return Error{fmt::format("in the round that loses {} {}: {}", planned.arrives ? "reply" : "request",
                                     planned.writesBefore + 1, failure->message)};
        }
        if (happened) continue;
        fmt::print("the connection was cut {} times\n", round - start);
        return round > start ? Failure() : Error{"the steps send no request"};
    }
}

}  // namespace

void addHostileCommands(Commands& commands) {
    commands["hostile"] = {"SEED [ACTIONS] [NAME...] {steps}", pushEveryMessage};
    commands["garble"] = {"SEED {steps}", garbleMessages};
    commands["cut-each-request"] = {"[FIRST] [LAST] {steps}", cutEachRequest};
}

}  // namespace zorvy::drive
