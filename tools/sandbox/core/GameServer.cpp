/*
 * Carries a client's bytes through to handlers and queues the answers on its connection. receive
 * authenticates a connection or serves its frames; each request is caught up, answered and
 * committed. commit pushes the publications whose content has changed and then saves. Every
 * message leaves through sendAsIs, except the authentication reply, which is written directly. One
 * client at most is current, and each publication remembers the bytes that this client was last
 * sent.
 */
#include "tools/sandbox/core/GameServer.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "protocol/ProtocolMgr.h"
#include "protocol/session.pb.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Crypto.h"
#include "tools/sandbox/core/SavedState.h"

namespace zorvy::sandbox {
namespace {

constexpr int kBadCredentials = 1;

const std::string& nameOf(const Message& message) {
    return message.GetDescriptor()->name();
}

/// "DseBuy" for "DceBuy". A request whose name ends in "Req" may be answered by one ending in "Res" or "Result"
/// instead, as "DseWishingTreeDataRes" answers "DceWishingTreeDataReq".
std::vector<std::string> replyNamesOf(const Message& request) {
    const std::string stem = nameOf(request).substr(3);
    // "DceBuyReq" gives "DseBuyReq", "DseBuyRes" and "DseBuyResult". The plain form must stay
    // first, because answer looks for a publication under that name alone.
    std::vector<std::string> names{"Dse" + stem};
    if (stem.ends_with("Req")) {
        const std::string base = "Dse" + stem.substr(0, stem.size() - 3);
        names.push_back(base + "Res");
        names.push_back(base + "Result");
    }
    return names;
}

void write(Connection& connection, const Message& message) {
    const auto type = ProtocolMgr::typeOf(message);
    // Partial serialization lets a message go out even when required fields are unset.
    const auto frame = type ? encodeServerFrame(*type, message.SerializePartialAsString()) : std::nullopt;
    if (!frame) return programmingError("sandbox: {} cannot be sent", nameOf(message));
    connection.outgoing += *frame;
}

}  // namespace

GameServer::GameServer() : secret_(randomHex()) {}

void GameServer::addHandler(const Message& request, Handler handler) {
    // emplace leaves an existing entry alone, so the first handler stays and the second is
    // dropped.
    if (!handlers_.emplace(nameOf(request), std::move(handler)).second) {
        programmingError("sandbox: {} has two handlers", nameOf(request));
    }
}

void GameServer::addPublication(Publication publication) {
    if (std::ranges::count(publications_, publication.prototype, &Publication::prototype) > 0) {
        return programmingError("sandbox: {} is published twice", nameOf(*publication.prototype));
    }
    publications_.push_back(std::move(publication));
}

void GameServer::receive(const std::shared_ptr<Connection>& connection, std::string_view bytes) {
    if (connection->closed) return;
    connection->incoming.feed(bytes);
    if (connection != client_) {
        if (const auto handshake = connection->incoming.readHandshake()) authenticate(connection, *handshake);
    }
    // Bytes that came along with the handshake are served in this same call. The condition is
    // checked again for each frame, since serving one may end or replace the connection.
    while (connection == client_ && isOnline()) {
        const std::optional<Frame> frame = connection->incoming.next();
        if (!frame) break;
        serve(*frame);
    }
    if (connection->incoming.broken()) connection->closed = true;
}

void GameServer::dropConnection() {
    if (client_) std::exchange(client_, nullptr)->closed = true;
}

void GameServer::authenticate(const std::shared_ptr<Connection>& connection, const Handshake& handshake) {
    pb::DseAuthState state;
    state.set_pass(handshake.uid == kPlayerUid && handshake.secret == secret_);
    state.set_type(state.pass() ? 0 : kBadCredentials);
    state.set_leftmin(0);
    // Goes to the connection itself, as it is not yet client_ and sendAsIs would not reach it.
    write(*connection, state);
    if (!state.pass()) {
        connection->closed = true;
        return;
    }

    dropConnection();
    client_ = connection;
    // The new client has nothing yet. Clearing this also keeps publications that are not sent at
    // login out of the pushes until they are asked for.
    for (Publication& publication : publications_) publication.sent.reset();
    authenticated.emit();
    catchingUp.emit();
    recomputing.emit();
    for (Publication& publication : publications_) {
        if (publication.atLogin) push(publication, false);
    }
    loggedIn.emit();
    commit();
}

void GameServer::serve(const Frame& frame) {
    std::unique_ptr<Message> request = ProtocolMgr::newMessage(frame.type);
    if (!request || frame.type < pb::kFirstRequestType || !request->ParseFromString(frame.body)) {
        return programmingError("sandbox: unreadable request {} {}", frame.type, ProtocolMgr::nameOf(frame.type));
    }
    catchingUp.emit();
    answer(*request);
    commit();
    // A reference into the descriptor, not the message, so it stays valid when the request is
    // moved.
    const std::string& name = nameOf(*request);
    lastRequests_[name] = std::move(request);
}

void GameServer::answer(const Message& request) {
    const std::vector<std::string> replies = replyNamesOf(request);
    for (const std::string& reply : replies) {
        // extract removes the forced reply, so it serves one request only. It comes before the
        // handler, which then does not run.
        if (const auto forced = forcedReplies_.extract(reply)) return sendAsIs(*forced.mapped());
    }
    if (const auto found = handlers_.find(nameOf(request)); found != handlers_.end()) return found->second(request);
    if (resend(replies.front())) return;
    if (!ignoresUnknownRequests) return programmingError("sandbox: {} has no handler", nameOf(request));
    // Any message ends the client's wait.
    resend("DseUserData");
}

void GameServer::sendAsIs(const Message& message) {
    if (!isOnline()) return;
    if (!tamper) {
        if (overheard) overheard(message);
        return write(*client_, message);
    }
    // Tampering works on a copy; the caller's message stays unchanged.
    const std::unique_ptr<Message> changed(message.New());
    changed->CopyFrom(message);
    tamper(*changed);
    if (overheard) overheard(*changed);
    write(*client_, *changed);
}

void GameServer::pushChanges() {
    recomputing.emit();
    // Offline, this returns before takeChanges, so the noted changes are not taken while nobody
    // can receive them.
    if (!isOnline()) return;
    const std::set<const Message*> changed = SavedState::get().takeChanges();
    const int time = now();
    const auto mayHaveChanged = [&](const Publication& publication) {
        const Reads& reads = publication.reads;
        // A description that read no records gives no hint of what it depends on, so it is made
        // anew each time. One that read the clock is made anew once the second has changed.
        return reads.records.empty() || (reads.clock && publication.describedAt != time) ||
               std::ranges::any_of(reads.records, [&](const Message* record) { return changed.contains(record); });
    };
    for (Publication& publication : publications_) {
        if (publication.sent && mayHaveChanged(publication)) push(publication, true);
    }
}

bool GameServer::answers(std::string_view requestName) const {
    if (handlers_.contains(std::string(requestName))) return true;
    const std::string reply = "Dse" + std::string(requestName.substr(std::min<std::size_t>(3, requestName.size())));
    return std::ranges::any_of(publications_,
                               [&](const Publication& publication) { return nameOf(*publication.prototype) == reply; });
}

bool GameServer::resend(std::string_view messageName) {
    for (Publication& publication : publications_) {
        if (nameOf(*publication.prototype) != messageName) continue;
        // Cleared first, so that pushChanges skips this publication and it goes out once, whole,
        // after the other changes.
        publication.sent.reset();
        pushChanges();
        push(publication, false);
        return true;
    }
    return false;
}

void GameServer::push(Publication& publication, bool onlyChanges) {
    const std::unique_ptr<Message> current(publication.prototype->New());
    publication.reads = {};
    {
        // Notes what describe reads, for the length of this block only.
        const SavedState::Noting noting(publication.reads);
        publication.describe(*current);
    }
    publication.describedAt = now();
    const std::optional<std::string> before = std::exchange(publication.sent, toBytes(*current));
    // Compares the bytes from before the zeros are written out, which is also the form kept in
    // sent.
    if (onlyChanges && before == publication.sent) return;

    writeOutZeros(*current);
    if (!onlyChanges || !publication.sendChanges) return sendAsIs(*current);
    const std::unique_ptr<Message> previous(publication.prototype->New());
    // before has a value here: pushChanges, which alone asks for changes only, passes over
    // publications with nothing sent.
    previous->ParsePartialFromString(*before);
    writeOutZeros(*previous);
    publication.sendChanges(*previous, *current);
}

void GameServer::commit() {
    // Comes before the save, so that figures brought up to date by recomputing are saved too.
    pushChanges();
    SavedState::get().save();
}

void GameServer::after(double seconds, std::function<void()> action) {
    // Keyed by the moment it is due; actions due at the same moment are all kept, in the order
    // they were added.
    delayed_.emplace(Clock::get().now() + seconds, std::move(action));
}

void GameServer::runDueActions() {
    while (!delayed_.empty() && delayed_.begin()->first <= Clock::get().now()) {
        // Taken out before it runs, so an action may schedule others, even itself again.
        delayed_.extract(delayed_.begin()).mapped()();
        commit();
    }
}

void GameServer::forceReply(std::unique_ptr<Message> reply) {
    const std::string& name = nameOf(*reply);
    forcedReplies_[name] = std::move(reply);
}

std::unique_ptr<Message> GameServer::takeRequest(const std::string& name) {
    // Leaves a null entry behind, as a name never seen also does, so asking twice gives null the
    // second time.
    return std::move(lastRequests_[name]);
}

}  // namespace zorvy::sandbox
