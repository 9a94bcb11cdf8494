#pragma once

#include "base/Dispatcher.h"
#include "base/Run.h"

namespace zorvy {

struct SendOptions {
    /// Raises no busy overlay.
    bool onlySend = false;
    /// Goes to the server even when a cached reply is still valid.
    bool force = false;
};

/// Sends requests to the game server, and hands its messages to their listeners.
class NetMessageSystem : public Service<NetMessageSystem> {
public:
    /// The listener takes `const Message&`, or nothing.
    template <class Message, class Listener>
    Subscription listen(Listener listener) {
        return dispatcher_.listen<Message>(std::move(listener));
    }

    template <class Request>
    void sendRequest(const Request& /*request*/, SendOptions /*options*/ = {}) {}

private:
    Dispatcher dispatcher_;
};

template <class Request>
void sendRequest(const Request& request, SendOptions options = {}) {
    NetMessageSystem::get().sendRequest(request, options);
}

}  // namespace zorvy
