#pragma once

// What a feature of the sandbox is written with. docs/testing.md has an example.
//
// A handler changes the saved state and fills its reply. It never pushes data itself: whatever is published and has
// changed goes out by itself, before the reply.

#include <functional>
#include <type_traits>

#include "protocol/PacketType.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/GameServer.h"
#include "tools/sandbox/core/SavedState.h"

namespace zorvy::sandbox {

/// The result code of success, in every reply.
inline constexpr int kDone = 0;

// Sending.

/// Pushes what has changed, and then this message with its absent numbers and flags written as 0 and false.
void send(const Message& message);
/// The same without the pushes, which then follow it.
void sendBeforeChanges(const Message& message);
/// Sends a published message whole, changed or not.
template <pb::ServerMessage Data>
void resend() {
    GameServer::get().resend(Data::descriptor()->name());
}
/// Runs once, that many seconds from now. It is not saved, so it is lost when the sandbox ends.
void after(double seconds, std::function<void()> action);

// Requests.

namespace detail {

template <pb::Request Request>
void handle(std::function<void(const Request&)> handler) {
    GameServer::get().addHandler(Request::default_instance(),
                                 [handler](const Message& request) { handler(static_cast<const Request&>(request)); });
}

template <class Code, pb::Request Request, pb::ServerMessage Reply>
void handle(std::function<Code(const Request&, Reply&)> handler) {
    handle<Request>([handler](const Request& request) {
        Reply reply;
        copyMatchingFields(request, reply);
        if constexpr (std::is_void_v<Code>) {
            handler(request, reply);
        } else {
            setResultCode(reply, static_cast<int>(handler(request, reply)));
        }
        send(reply);
    });
}

}  // namespace detail

/// Registers a function or lambda of one of these forms:
///
///     int  (const pb::DceX&, pb::DseX&)   returns the result code, as a number or an enum
///     void (const pb::DceX&, pb::DseX&)   leaves the result code, if there is one, at 0
///     void (const pb::DceX&)              sends what it likes
///
/// The reply starts with the request's plain fields of the same names.
template <class Handler>
void handle(Handler handler) {
    detail::handle(std::function(handler));
}

// Data messages. A published DseX is sent again whenever it changes, in the order of publishing, and answers DceX
// unless that has a handler.

enum class FirstPush { AtLogin, WhenAsked };

/// Publishes a message that is worked out from other state.
template <pb::ServerMessage Data>
void publishView(std::function<void(Data&)> describe, FirstPush first = FirstPush::AtLogin) {
    GameServer::get().addPublication({.prototype = &Data::default_instance(),
                                      .describe = [describe](Message& data) { describe(static_cast<Data&>(data)); },
                                      .atLogin = first == FirstPush::AtLogin});
}

/// Publishes `saved<Data>()`.
template <pb::ServerMessage Data>
void publish(FirstPush first = FirstPush::AtLogin) {
    publishView<Data>([](Data& data) { data = saved<Data>(); }, first);
}

/// Publishes `saved<Data>()` at login, and has its changes told in other messages, which go by `sendBeforeChanges`.
template <pb::ServerMessage Data>
void publishChanges(void (*sendChanges)(const Data& before, const Data& now)) {
    GameServer::get().addPublication({.prototype = &Data::default_instance(),
                                      .describe = [](Message& data) { data.CopyFrom(saved<Data>()); },
                                      .sendChanges =
                                          [sendChanges](const Message& before, const Message& now) {
                                              sendChanges(static_cast<const Data&>(before),
                                                          static_cast<const Data&>(now));
                                          }});
}

// Hooks. Those of one kind run in the order of Features.cpp.

/// Sets up the state that every player starts with.
void onNewPlayer(std::function<void()> hook);
/// Turns that state into a veteran's.
void onVeteran(std::function<void()> hook);
/// After the published messages of a login have gone out.
void onLogin(std::function<void()> hook);
/// Resets what lasts a day.
void onNewDay(std::function<void()> hook);
/// Credits what time alone has brought; before each login and request.
void onCatchUp(std::function<void()> hook);
/// Brings figures that follow from other state up to date; before each round of pushes. It sends nothing.
void onRecompute(std::function<void()> hook);

}  // namespace zorvy::sandbox
