/*
 * Joins the client to the sandbox's game server by calls within the process. A write hands its
 * bytes to the server, whose answer gathers in the connection's outgoing buffer until a read takes
 * it. The planned cut is shared by reference between LocalSockets and its sockets, and the write
 * that carries it out clears it.
 */
#include "tools/drive/LocalSockets.h"

#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/core/GameServer.h"
#include "tools/sandbox/servers/Web.h"

namespace zorvy::drive {
namespace {

class LocalSocket : public TcpSocket {
public:
    LocalSocket(sandbox::Sandbox& sandbox, bool accepted, std::optional<LocalSockets::Cut>& cut)
        : sandbox_(sandbox), accepted_(accepted), cut_(cut) {}
    ~LocalSocket() override {
        sandbox_.visit([this] { connection_->closed = true; });
    }

    Progress pollConnect() override { return accepted_ ? Progress::Connected : Progress::Failed; }

    ReadEnd read(std::string& into) override {
        bool closed = false;
        sandbox_.visit([&] {
            into += std::exchange(connection_->outgoing, {});
            closed = connection_->closed;
        });
        return closed ? ReadEnd::Closed : ReadEnd::Drained;
    }

    std::optional<std::size_t> write(std::string_view bytes) override {
        if (!accepted_) return std::nullopt;
        // With writesBefore at 2, two writes pass and count it down to 0, and the third breaks.
        const bool breaks = cut_ && cut_->writesBefore-- == 0;
        sandbox_.visit([&] {
            const std::size_t sentBefore = connection_->outgoing.size();
            if (!breaks || cut_->arrives) sandbox::GameServer::get().receive(connection_, bytes);
            if (!breaks) return;
            // Drops only what the server has just answered; earlier output can still be read.
            connection_->outgoing.resize(sentBefore);
            connection_->closed = true;
            cut_.reset();
        });
        // A broken write also reports success, so the client learns of the break from a read.
        return bytes.size();
    }

private:
    sandbox::Sandbox& sandbox_;
    bool accepted_;
    std::optional<LocalSockets::Cut>& cut_;
    std::shared_ptr<sandbox::Connection> connection_ = std::make_shared<sandbox::Connection>();
};

}  // namespace

// A refused connect still returns a socket, and its pollConnect reports the failure.
std::unique_ptr<TcpSocket> LocalSockets::connect(const std::string&, int port) {
    bool accepted = false;
    sandbox_.visit([&] { accepted = !down && port == sandbox::Web::get().gamePort; });
    return std::make_unique<LocalSocket>(sandbox_, accepted, cut);
}

}  // namespace zorvy::drive
