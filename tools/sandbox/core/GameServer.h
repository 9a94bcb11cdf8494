#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Run.h"
#include "base/Signal.h"
#include "protocol/FrameCodec.h"
#include "tools/sandbox/core/Messages.h"
#include "tools/sandbox/core/SavedState.h"

namespace zorvy::sandbox {

/// One client's connection, apart from whatever carries its bytes.
struct Connection {
    ClientFrameReader incoming;
    std::string outgoing;
    bool closed = false;
};

/// A data message that the client is sent again whenever its content changes.
struct Publication {
    const Message* prototype = nullptr;
    /// Fills an empty message with the present content.
    std::function<void(Message&)> describe;
    /// Sends a change in the place of the whole message; may be unset.
    std::function<void(const Message& before, const Message& now)> sendChanges;
    bool atLogin = true;
    /// What the client has; nothing until it has been sent on this connection.
    std::optional<std::string> sent;
    /// What `describe` read the last time, and when: it is described again only once some of that has changed.
    Reads reads;
    int describedAt = 0;
};

/// The game server: authenticates a connection, hands its requests to their handlers, and keeps the client's data up
/// to date. Features use it through Feature.h.
class GameServer : public Service<GameServer> {
public:
    using Handler = std::function<void(const Message&)>;

    static constexpr std::string_view kPlayerUid = "100000000001";

    GameServer();

    void addHandler(const Message& request, Handler handler);
    void addPublication(Publication publication);

    Signal<> creatingPlayer;
    Signal<> creatingVeteran;
    Signal<> authenticated;
    Signal<> loggedIn;
    Signal<> newDay;
    Signal<> catchingUp;
    Signal<> recomputing;

    /// What the web login hands out, and the authentication asks for. Each start of the sandbox makes a new one.
    const std::string& secret() const { return secret_; }

    /// Takes bytes from a client. One that authenticates displaces the client before it.
    void receive(const std::shared_ptr<Connection>& connection, std::string_view bytes);
    void dropConnection();
    bool isOnline() const { return client_ && !client_->closed; }

    void sendAsIs(const Message& message);
    void pushChanges();
    /// Sends the publication of that type whole; false when there is none.
    bool resend(std::string_view messageName);
    /// Whether a request of that name has a handler, or a publication that answers it.
    bool answers(std::string_view requestName) const;
    /// Pushes what has changed and saves. It ends every piece of work.
    void commit();

    void after(double seconds, std::function<void()> action);
    void runDueActions();

    /// A request without a handler has no effect, and is no programming error.
    bool ignoresUnknownRequests = false;
    /// Changes each message on its way out; may be unset.
    std::function<void(Message&)> tamper;
    /// Hears each message as it goes out, after any tampering; may be unset.
    std::function<void(const Message&)> overheard;

    /// The next request that this is the reply to gets it, and does not reach its handler.
    void forceReply(std::unique_ptr<Message> reply);
    /// The latest request of that name, which is then forgotten; null when none has come since.
    std::unique_ptr<Message> takeRequest(const std::string& name);

private:
    void authenticate(const std::shared_ptr<Connection>& connection, const Handshake& handshake);
    void serve(const Frame& frame);
    void answer(const Message& request);
    void push(Publication& publication, bool onlyChanges);

    std::string secret_;
    std::shared_ptr<Connection> client_;
    std::map<std::string, Handler> handlers_;
    std::vector<Publication> publications_;
    std::multimap<double, std::function<void()>> delayed_;
    std::map<std::string, std::unique_ptr<Message>> forcedReplies_;
    std::map<std::string, std::unique_ptr<Message>> lastRequests_;
};

}  // namespace zorvy::sandbox
