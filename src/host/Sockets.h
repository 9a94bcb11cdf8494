#pragma once

// TCP connections whose every call returns at once.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace zorvy {

/// One connection; destroying it closes it.
class TcpSocket {
public:
    enum class Progress { Connecting, Connected, Failed };
    enum class ReadEnd { Drained, Closed, Error };

    virtual ~TcpSocket() = default;

    /// Moves the name look-up and the connect on. It has failed when every address of the host has.
    virtual Progress pollConnect() = 0;

    /// Appends the bytes that are waiting to `into`, and tells why it stopped reading.
    virtual ReadEnd read(std::string& into) = 0;

    /// How many bytes were taken, which may be fewer than given or none; nothing when the connection is broken.
    virtual std::optional<std::size_t> write(std::string_view bytes) = 0;
};

class Sockets : public Service<Sockets> {
public:
    virtual ~Sockets() = default;

    /// Starts connecting to a host name or a numeric address. Never null.
    virtual std::unique_ptr<TcpSocket> connect(const std::string& host, int port) = 0;
};

}  // namespace zorvy
