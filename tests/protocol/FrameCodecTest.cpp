/*
 * Checks the wire format in both directions: the bytes that the encoders write, and the frames
 * that the two readers cut from a stream. Readers are fed chunks of arbitrary size and asked for
 * frames after each, so they must keep partial input between calls. On the client's stream the
 * handshake has to be read before the frames. An impossible length or a malformed handshake breaks
 * a reader, and the server frame reader is shown to stay broken until it is reset.
 */
#include "protocol/FrameCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/protocol/Bytes.h"

namespace zorvy {
namespace {

using Frames = std::vector<std::tuple<int, int, std::string>>;

// Serves both readers. next() gives nothing when no whole frame is left or the reader is broken,
// so the loop ends in either case.
template <class Reader>
void drain(Reader& reader, Frames& frames) {
    while (const auto frame = reader.next()) frames.emplace_back(frame->type, frame->index, frame->body);
}

TEST(FrameCodec, WritesTheDocumentedBytes) {
    EXPECT_EQ(encodePreamble("game.example", 8001), "tgw_17_forward\r\nHost: game.example:8001\r\n\r\n");
    // Eight bytes: five for "a,42," and three for the character in UTF-8. The length counts bytes,
    // not characters.
    EXPECT_EQ(encodeAuthFrame("42", "密"), hexBytes("00 08") + "a,42,密");
    // The two-byte length leaves itself out: two bytes of type (1309 is 0x051D) and four fixed
    // ones make 6.
    EXPECT_EQ(encodeClientFrame(1309, ""), hexBytes("00 06 05 1D 00 00 00 01"));
    EXPECT_EQ(encodeClientFrame(1308, hexBytes("08 73")), hexBytes("00 08 05 1C 00 00 00 01 08 73"));
    // The server's length takes four bytes and covers type, index and body: 2 + 2 + 2 = 6. Index
    // 258 is 0x0102, which shows the byte order.
    EXPECT_EQ(encodeServerFrame(828, hexBytes("08 01"), 258), hexBytes("00 00 00 06 03 3C 01 02 08 01"));
}

TEST(FrameCodec, RefusesWhatItsLengthCannotHold) {
    const std::string longest(kMaxClientBodySize, 'x');
    // FF FF is 65,535, so the largest body is that less the six bytes ahead of it, 65,529.
    EXPECT_TRUE(encodeClientFrame(1024, longest).value().starts_with(hexBytes("FF FF")));
    EXPECT_FALSE(encodeClientFrame(1024, longest + 'x'));
    // The prefix "a,1234," adds seven bytes to the 65,529, which makes 65,536, one too many.
    EXPECT_FALSE(encodeAuthFrame("1234", longest));
    // Type and index add four bytes, so this body too is one byte over the limit.
    EXPECT_FALSE(encodeServerFrame(512, std::string(kMaxServerFrameLength - 3, 'x')));
}

TEST(ServerFrameReader, CutsTheSameFramesFromChunksOfAnySize) {
    // The values sit at the edges: an empty body, the highest index, a type above 32,767 that a
    // signed 16-bit number would turn negative, and bodies that look like lengths themselves.
    const Frames sent = {{512, 0, ""}, {953, 65535, std::string(200, '\xFF')}, {40000, 7, hexBytes("00 00")}};
    std::string stream;
    for (const auto& [type, index, body] : sent) {
        stream += *encodeServerFrame(static_cast<std::uint16_t>(type), body, static_cast<std::uint16_t>(index));
    }

    for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        ServerFrameReader reader;
        Frames received;
        for (std::size_t offset = 0; offset < stream.size(); offset += chunk) {
            reader.feed(stream.substr(offset, chunk));
            drain(reader, received);
        }
        ASSERT_EQ(received, sent) << "chunks of " << chunk;
        ASSERT_EQ(reader.buffered(), 0u);
    }
}

TEST(ServerFrameReader, BreaksOnAnImpossibleLengthUntilReset) {
    const std::string good = *encodeServerFrame(512, "ok");
    // Lengths 0 and 3 cannot hold the four bytes of type and index, 0x01000001 is one above the
    // maximum, and the last is the largest possible.
    for (const char* length : {"00 00 00 00", "00 00 00 03", "01 00 00 01", "FF FF FF FF"}) {
        SCOPED_TRACE(length);
        ServerFrameReader reader;
        reader.feed(good + hexBytes(length) + good);
        // The good frame ahead of the bad length is still delivered. The one behind it is not,
        // since without a valid length nobody can tell where the next frame starts.
        EXPECT_TRUE(reader.next());
        EXPECT_FALSE(reader.next());
        EXPECT_TRUE(reader.broken());

        reader.feed(good);
        EXPECT_FALSE(reader.next());

        reader.reset();
        reader.feed(good);
        EXPECT_TRUE(reader.next());
    }
}

TEST(ServerFrameReader, WaitsForAFrameOfTheLargestLength) {
    ServerFrameReader reader;
    // 0x01000000 is exactly the maximum, so the reader waits for the body instead of breaking.
    reader.feed(hexBytes("01 00 00 00 02 00 00 00"));
    EXPECT_FALSE(reader.next());
    EXPECT_FALSE(reader.broken());
}

TEST(ClientFrameReader, ReadsTheHandshakeAndFramesFromChunksOfAnySize) {
    // The address contains colons, so the port has to be split off at the last one. The secret
    // contains a comma and the blank line that ends the preamble, so only the first two commas
    // separate, and the length alone ends the auth frame.
    const std::string stream = encodePreamble("::1", 65535) + *encodeAuthFrame("21000000001", "s,e\r\n\r\nc") +
                               *encodeClientFrame(1309, "") + *encodeClientFrame(1099, "body");

    for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        SCOPED_TRACE(chunk);
        ClientFrameReader reader;
        std::optional<Handshake> handshake;
        Frames received;
        for (std::size_t offset = 0; offset < stream.size(); offset += chunk) {
            reader.feed(stream.substr(offset, chunk));
            // Frames are drained only once the handshake is complete, and in the same round, since
            // one chunk may hold the end of the handshake and whole frames.
            if (!handshake) handshake = reader.readHandshake();
            if (handshake) drain(reader, received);
        }
        ASSERT_TRUE(handshake);
        EXPECT_EQ(handshake->address, "::1");
        EXPECT_EQ(handshake->port, 65535);
        EXPECT_EQ(handshake->uid, "21000000001");
        EXPECT_EQ(handshake->secret, "s,e\r\n\r\nc");
        EXPECT_EQ(received, (Frames{{1309, 0, ""}, {1099, 0, "body"}}));
    }
}

TEST(ClientFrameReader, BreaksOnAMalformedHandshakeOrFrame) {
    const std::string auth = *encodeAuthFrame("1", "s");
    // The complete auth frame behind some of these rules out mere waiting for more input. The
    // second has no end of line within a thousand characters and must break instead of being
    // buffered on. Port 65,536 is one too high, and the last two have a wrong letter and no
    // secret.
    const std::string openings[] = {
        "GET / HTTP/1.1\r\n",
        "tgw_17_forward\r\nHost: " + std::string(1000, 'h'),
        "tgw_17_forward\r\nHost: no-port\r\n\r\n" + auth,
        encodePreamble("host", 65536) + auth,
        encodePreamble("host", 1) + hexBytes("00 05") + "b,1,s",
        encodePreamble("host", 1) + hexBytes("00 03") + "a,1",
    };
    for (const std::string& opening : openings) {
        ClientFrameReader reader;
        reader.feed(opening);
        EXPECT_FALSE(reader.readHandshake()) << opening;
        EXPECT_TRUE(reader.broken()) << opening;
    }

    ClientFrameReader reader;
    // Length 5 is below the six bytes that precede every client body.
    reader.feed(hexBytes("00 05 04 00 00 00 00 01"));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

}  // namespace
}  // namespace zorvy
