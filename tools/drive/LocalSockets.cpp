#include "tools/drive/LocalSockets.h"

#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/core/GameServer.h"
#include "tools/sandbox/servers/Web.h"

namespace zorvy::drive {
namespace {

class LocalSocket : public TcpSocket {
public:
    LocalSocket(sandbox::Sandbox& sandbox, bool accepted) : sandbox_(sandbox), accepted_(accepted) {}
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
        sandbox_.visit([&] { sandbox::GameServer::get().receive(connection_, bytes); });
        return bytes.size();
    }

private:
    sandbox::Sandbox& sandbox_;
    bool accepted_;
    std::shared_ptr<sandbox::Connection> connection_ = std::make_shared<sandbox::Connection>();
};

}  // namespace

std::unique_ptr<TcpSocket> LocalSockets::connect(const std::string&, int port) {
    bool accepted = false;
    sandbox_.visit([&] { accepted = !down && port == sandbox::Web::get().gamePort; });
    return std::make_unique<LocalSocket>(sandbox_, accepted);
}

}  // namespace zorvy::drive
