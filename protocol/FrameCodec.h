// The bytes of the game-server connection, in both directions, for the client and the sandbox alike.
//
// A connection opens with the client's gateway preamble and authentication frame. After that the client writes
// client frames and the server writes server frames. Every integer is big-endian. docs/protocol.md has the layouts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvy {

/// The longest request body: a client frame's 16-bit length also counts six bytes of header.
inline constexpr std::size_t kMaxClientBodySize = 65'529;
/// The largest length that a server frame may announce. Anything above it is garbage, not a message to wait for.
inline constexpr std::size_t kMaxServerFrameLength = 16 * 1024 * 1024;

/// One message as it travels. The type is a plain number, since a peer may send one that is no pb::PacketType.
struct Frame {
    std::uint16_t type = 0;
    /// Server frames only, and only of interest to the log.
    std::uint16_t index = 0;
    std::string body;
};

/// What a client says before its first frame.
struct Handshake {
    std::string address;
    std::uint16_t port = 0;
    std::string uid;
    std::string secret;
};

/// The text that tells the gateway which game server the connection is for.
std::string encodePreamble(std::string_view address, int port);
/// Nothing if the credentials do not fit the 16-bit length.
std::optional<std::string> encodeAuthFrame(std::string_view uid, std::string_view secret);
/// Nothing if the body is longer than kMaxClientBodySize.
std::optional<std::string> encodeClientFrame(std::uint16_t type, std::string_view body);
/// Nothing if the frame would be longer than kMaxServerFrameLength.
std::optional<std::string> encodeServerFrame(std::uint16_t type, std::string_view body, std::uint16_t index = 0);

/// The received bytes of one connection, waiting to be cut into frames. They may be split or joined anywhere.
class FrameReader {
public:
    /// Both kinds of frame have a header of this size.
    static constexpr std::size_t kHeaderSize = 8;

    void feed(std::string_view bytes);
    /// Forgets everything, ready for a new connection.
    void reset();

    /// The stream made no sense and has no frame boundary to return to: close the connection.
    bool broken() const { return broken_; }
    /// Bytes fed and not yet cut off.
    std::size_t buffered() const { return buffer_.size() - consumed_; }

protected:
    std::string_view pending() const { return std::string_view(buffer_).substr(consumed_); }
    void consume(std::size_t count) { consumed_ += count; }
    /// Marks the stream as broken, and is what a read returns then.
    std::nullopt_t fail();

private:
    std::string buffer_;
    std::size_t consumed_ = 0;
    bool broken_ = false;
};

/// Cuts what a server writes into frames. The client reads with this.
class ServerFrameReader : public FrameReader {
public:
    /// The next whole frame; nothing if more bytes are needed or the stream is broken().
    std::optional<Frame> next();
};

/// Cuts what a client writes into its handshake and then frames. A server reads with this.
class ClientFrameReader : public FrameReader {
public:
    /// The preamble and the authentication frame, once both are whole. Ask until it comes, then go on with next().
    std::optional<Handshake> readHandshake();
    /// The next whole frame; nothing if more bytes are needed or the stream is broken().
    std::optional<Frame> next();
};

}  // namespace zorvy
