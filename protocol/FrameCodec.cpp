/*
 * Turns messages into the connection's bytes and cuts received bytes back into messages. The
 * encoders are free functions that build one whole message as a string, or return nothing where a
 * size does not fit. On the reading side, feed() collects bytes, and next() or readHandshake()
 * cuts one message a call, leaving an unfinished one in the buffer until more arrives. Bytes that
 * cannot be right mark the stream as broken, and feed() then ignores its input until reset().
 */
#include "protocol/FrameCodec.h"

#include <charconv>
#include <limits>

namespace zorvy {
namespace {

constexpr std::string_view kPreambleStart = "tgw_17_forward\r\nHost: ";
constexpr std::string_view kPreambleEnd = "\r\n\r\n";
/// Room for the longest host name and a port.
constexpr std::size_t kMaxPreambleSize = 512;
constexpr std::string_view kAuthPrefix = "a,";

constexpr std::size_t kShortSize = 2;
constexpr std::size_t kLongSize = 4;
/// A length counts everything after itself, so also the rest of the header.
constexpr std::size_t kMinClientLength = FrameReader::kHeaderSize - kShortSize;
constexpr std::size_t kMinServerLength = FrameReader::kHeaderSize - kLongSize;
constexpr std::size_t kClientFrameConstant = 1;

// Writes the highest byte first: 9 in two bytes becomes 00 09. Bits above the width are dropped
// silently, so a caller checks the size before it writes a length.
void appendInteger(std::string& bytes, std::size_t value, std::size_t width) {
    while (width-- > 0) bytes.push_back(static_cast<char>((value >> (8 * width)) & 0xFF));
}

std::size_t readInteger(std::string_view bytes, std::size_t offset, std::size_t width) {
    std::size_t value = 0;
    // The cast to unsigned char matters where char is signed: a byte of 0xFF would otherwise widen
    // to a negative number and set every higher bit of the result.
    for (const char byte : bytes.substr(offset, width)) value = (value << 8) | static_cast<unsigned char>(byte);
    return value;
}

std::uint16_t readShort(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(readInteger(bytes, offset, kShortSize));
}

/// "address:port". An IPv6 address has colons of its own, so the last one counts.
bool parseHost(std::string_view host, Handshake& handshake) {
    const std::size_t colon = host.rfind(':');
    if (colon == std::string_view::npos) return false;
    // "::1:8080" gives the address "::1" and the port 8080.
    handshake.address = host.substr(0, colon);
    const char* const last = host.data() + host.size();
    const auto [end, error] = std::from_chars(host.data() + colon + 1, last, handshake.port);
    // from_chars refuses an empty port and one above 65535, and comparing the end refuses trailing
    // characters, as in "80x".
    return error == std::errc() && end == last;
}

/// "a,uid,secret". The secret may hold commas.
bool parseCredentials(std::string_view text, Handshake& handshake) {
    if (!text.starts_with(kAuthPrefix)) return false;
    text.remove_prefix(kAuthPrefix.size());
    // The first comma after the prefix ends the uid, so a uid cannot hold one: "a,7,x,y" gives the
    // uid "7" and the secret "x,y".
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    handshake.uid = text.substr(0, comma);
    handshake.secret = text.substr(comma + 1);
    return true;
}

}  // namespace

std::string encodePreamble(std::string_view address, int port) {
    return std::string(kPreambleStart).append(address).append(":").append(std::to_string(port)).append(kPreambleEnd);
}

std::optional<std::string> encodeAuthFrame(std::string_view uid, std::string_view secret) {
    const std::string text = std::string(kAuthPrefix).append(uid).append(",").append(secret);
    // The length covers the prefix and the comma as well, so the uid and the secret have 65,532
    // bytes between them.
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    std::string frame;
    appendInteger(frame, text.size(), kShortSize);
    return frame + text;
}

std::optional<std::string> encodeClientFrame(std::uint16_t type, std::string_view body) {
    if (body.size() > kMaxClientBodySize) return std::nullopt;
    std::string frame;
    // With a body of 3 bytes the length is 6 + 3 = 9, and the whole frame takes 11 bytes.
    appendInteger(frame, kMinClientLength + body.size(), kShortSize);
    appendInteger(frame, type, kShortSize);
    appendInteger(frame, kClientFrameConstant, kLongSize);
    frame += body;
    return frame;
}

std::optional<std::string> encodeServerFrame(std::uint16_t type, std::string_view body, std::uint16_t index) {
    // Subtracting from the limit, instead of adding to the body's size, cannot overflow.
    if (body.size() > kMaxServerFrameLength - kMinServerLength) return std::nullopt;
    std::string frame;
    appendInteger(frame, kMinServerLength + body.size(), kLongSize);
    appendInteger(frame, type, kShortSize);
    appendInteger(frame, index, kShortSize);
    frame += body;
    return frame;
}

void FrameReader::feed(std::string_view bytes) {
    if (broken_) return;
    // Dropping the frames already cut here, and not one by one, keeps a burst of small frames linear.
    buffer_.erase(0, consumed_);
    consumed_ = 0;
    buffer_ += bytes;
}

void FrameReader::reset() {
    buffer_.clear();
    consumed_ = 0;
    broken_ = false;
}

std::nullopt_t FrameReader::fail() {
    // The order matters, since reset() also clears the flag that is set next.
    reset();
    broken_ = true;
    return std::nullopt;
}

std::optional<Frame> ServerFrameReader::next() {
    const std::string_view bytes = pending();
    if (bytes.size() < kLongSize) return std::nullopt;
    const std::size_t length = readInteger(bytes, 0, kLongSize);
    // Checked before waiting for the body, so that a senseless length does not keep the reader
    // collecting bytes for a frame that never ends.
    if (length < kMinServerLength || length > kMaxServerFrameLength) return fail();
    if (bytes.size() < kLongSize + length) return std::nullopt;

    // This only moves the offset. The buffer stays as it is until the next feed(), so the view can
    // still be read below, and the body is copied out of it.
    consume(kLongSize + length);
    return Frame{.type = readShort(bytes, kLongSize),
                 .index = readShort(bytes, kLongSize + kShortSize),
                 .body = std::string(bytes.substr(kHeaderSize, length - kMinServerLength))};
}

std::optional<Handshake> ClientFrameReader::readHandshake() {
    const std::string_view bytes = pending();
    // Compares only what has arrived: "tgw_1" passes and waits for more, while a wrong first byte
    // breaks the stream at once.
    if (!kPreambleStart.starts_with(bytes.substr(0, kPreambleStart.size()))) return fail();
    const std::size_t hostEnd = bytes.substr(0, kMaxPreambleSize).find(kPreambleEnd, kPreambleStart.size());
    if (hostEnd == std::string_view::npos) {
        if (bytes.size() >= kMaxPreambleSize) return fail();
        return std::nullopt;
    }

    // For the host "host:80", hostEnd is 22 + 7 = 29, and the text starts at 29 + 4 + 2 = 35, just
    // after its two length bytes.
    const std::size_t textStart = hostEnd + kPreambleEnd.size() + kShortSize;
    if (bytes.size() < textStart) return std::nullopt;
    const std::size_t textSize = readShort(bytes, textStart - kShortSize);
    if (bytes.size() < textStart + textSize) return std::nullopt;

    Handshake handshake;
    const std::string_view host = bytes.substr(kPreambleStart.size(), hostEnd - kPreambleStart.size());
    if (!parseHost(host, handshake) || !parseCredentials(bytes.substr(textStart, textSize), handshake)) return fail();
    // Nothing is consumed before this point, so an early call can simply be repeated. Frames that
    // came along with the handshake stay buffered for next().
    consume(textStart + textSize);
    return handshake;
}

std::optional<Frame> ClientFrameReader::next() {
    const std::string_view bytes = pending();
    if (bytes.size() < kShortSize) return std::nullopt;
    const std::size_t length = readShort(bytes, 0);
    // No upper limit is needed here, since two bytes cannot announce more than 65,535.
    if (length < kMinClientLength) return fail();
    if (bytes.size() < kShortSize + length) return std::nullopt;

    consume(kShortSize + length);
    return Frame{.type = readShort(bytes, kShortSize),
                 .body = std::string(bytes.substr(kHeaderSize, length - kMinClientLength))};
}

}  // namespace zorvy
