/*
 * Opens TCP connections without blocking the caller, and moves them on a step at a time. A socket
 * first gets its addresses, at once for a numeric host or else from a background look-up, then
 * tries them in order until one connects. Received bytes gather in unread_ until read() hands them
 * over. Each socket enters itself in its owner's open_ list and leaves it when destroyed, so that
 * PosixSockets::poll() can drive them all.
 */
#include "host/desktop/PosixSockets.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <future>
#include <thread>
#include <utility>

namespace zorvy {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// An address that stays silent this long gives way to the next one.
constexpr auto kPatiencePerAddress = std::chrono::seconds(4);
/// Some requests have no reply, so the wait for one must end by itself.
constexpr auto kPatienceForReply = std::chrono::milliseconds(500);
/// Keeps a flood from holding up the frame or filling the memory; the rest waits in the system's buffer.
constexpr std::size_t kMaxUnreadBytes = 4 * 1024 * 1024;

struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

// Gives an empty list on failure. The addresses are copied because freeaddrinfo() releases the
// originals.
std::deque<Address> lookUp(const std::string& host, int port, int flags) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags | AI_NUMERICSERV;
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) return {};
    std::deque<Address> addresses;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        Address& address = addresses.emplace_back();
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
        address.length = entry->ai_addrlen;
    }
    freeaddrinfo(list);
    return addresses;
}

// A look-up cannot be interrupted, so the thread is left to finish alone; it shares nothing but the result.
std::future<std::deque<Address>> lookUpInBackground(const std::string& host, int port) {
    // Host and port are captured by value, as the thread may outlive the caller. A future from a
    // packaged_task does not wait in its destructor, unlike one from std::async, so a socket can
    // be dropped in the middle of a look-up.
    std::packaged_task<std::deque<Address>()> task([host, port] { return lookUp(host, port, 0); });
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

// Reads errno, so it must come straight after the failed call. An interrupted call counts as one
// to repeat later.
bool wouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

class PosixSockets::Socket final : public TcpSocket {
public:
    Socket(PosixSockets& owner, const std::string& host, int port) : owner_(owner) {
        owner_.open_.push_back(this);
        // A port out of range leaves no address and no look-up, so the first pollConnect() reports
        // Failed.
        if (port <= 0 || port > UINT16_MAX) return;
        untried_ = lookUp(host, port, AI_NUMERICHOST);
        if (untried_.empty()) lookUp_ = lookUpInBackground(host, port);
    }

    ~Socket() override {
        closeDescriptor();
        std::erase(owner_.open_, this);
    }

    // Each turn of the loop judges the current attempt and, if that failed, starts the next
    // address. With two addresses of which the first is refused, it closes the first descriptor,
    // starts the second, and returns Connecting while that one is pending.
    Progress pollConnect() override {
        if (lookUp_.valid()) {
            if (lookUp_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return progress_;
            untried_ = lookUp_.get();
        }
        while (progress_ == Progress::Connecting) {
            // No descriptor means that nothing was started yet or that startAttempt() gave up at
            // once; both lead to the next address.
            const Progress attempt = descriptor_ < 0 ? Progress::Failed : checkAttempt();
            if (attempt != Progress::Failed) return progress_ = attempt;
            closeDescriptor();
            if (untried_.empty()) return progress_ = Progress::Failed;
            startAttempt(untried_.front());
            untried_.pop_front();
        }
        return progress_;
    }

    // Bytes that arrived before the end are handed over together with the Closed or Error that
    // followed them.
    ReadEnd read(std::string& into) override {
        receive();
        into += std::exchange(unread_, {});
        return readEnd_;
    }

    // Nothing means failure, and 0 means that the system's buffer is full for now. The count may
    // be less than was offered, so the caller must keep the rest.
    std::optional<std::size_t> write(std::string_view bytes) override {
        if (progress_ != Progress::Connected) return std::nullopt;
        // Without MSG_NOSIGNAL, writing to a connection that the peer has closed would raise
        // SIGPIPE, which ends the process by default.
        const ssize_t sent = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) return wouldBlock() ? std::optional<std::size_t>(0) : std::nullopt;
        awaitReplyUntil_ = SteadyClock::now() + kPatienceForReply;
        return static_cast<std::size_t>(sent);
    }

    void receive() {
        if (progress_ != Progress::Connected) return;
        std::array<char, 16 * 1024> chunk;
        // The limit is tested before each read, so unread_ can pass it by up to one chunk.
        while (readEnd_ == ReadEnd::Drained && unread_.size() < kMaxUnreadBytes) {
            const ssize_t count = ::recv(descriptor_, chunk.data(), chunk.size(), 0);
            if (count < 0 && wouldBlock()) return;
            // Data, a close and an error all end the wait for a reply.
            awaitReplyUntil_ = {};
            if (count > 0) {
                unread_.append(chunk.data(), static_cast<std::size_t>(count));
            } else {
                readEnd_ = count == 0 ? ReadEnd::Closed : ReadEnd::Error;
            }
        }
    }

    bool isBusy() const { return progress_ == Progress::Connecting || SteadyClock::now() < awaitReplyUntil_; }

private:
    void startAttempt(const Address& address) {
        descriptor_ = ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (descriptor_ < 0) return;
        const int on = 1;
        setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        attemptStart_ = SteadyClock::now();
        const auto* target = reinterpret_cast<const sockaddr*>(&address.storage);
        // A non-blocking connect normally reports EINPROGRESS; checkAttempt() learns the outcome
        // later.
        if (::connect(descriptor_, target, address.length) != 0 && errno != EINPROGRESS) closeDescriptor();
    }

    Progress checkAttempt() const {
        pollfd watched{.fd = descriptor_, .events = POLLOUT, .revents = 0};
        // The socket turns ready when the attempt ends, well or badly, and SO_ERROR tells which.
        // The last address has no successor to give way to, so it waits until the system gives up.
        if (::poll(&watched, 1, 0) <= 0) {
            const bool giveWay = !untried_.empty() && SteadyClock::now() - attemptStart_ > kPatiencePerAddress;
            return giveWay ? Progress::Failed : Progress::Connecting;
        }
        int error = 0;
        socklen_t size = sizeof error;
        const bool known = getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) == 0;
        return known && error == 0 ? Progress::Connected : Progress::Failed;
    }

    void closeDescriptor() {
        // Resetting to -1 lets this be called again without closing a number that the system may
        // have reused.
        if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    }

    PosixSockets& owner_;
    std::future<std::deque<Address>> lookUp_;
    std::deque<Address> untried_;
    int descriptor_ = -1;
    Progress progress_ = Progress::Connecting;
    SteadyClock::time_point attemptStart_;
    SteadyClock::time_point awaitReplyUntil_;
    std::string unread_;
    ReadEnd readEnd_ = ReadEnd::Drained;
};

std::unique_ptr<TcpSocket> PosixSockets::connect(const std::string& host, int port) {
    return std::make_unique<Socket>(*this, host, port);
}

void PosixSockets::poll() {
    for (Socket* socket : open_) {
        socket->pollConnect();
        // Does nothing until the connection stands, so a socket that connects in this call can
        // also receive in it.
        socket->receive();
    }
}

bool PosixSockets::isBusy() const {
    return std::ranges::any_of(open_, &Socket::isBusy);
}

}  // namespace zorvy
