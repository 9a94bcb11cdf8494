// Any bytes from the game server, in pieces of any size, and the decoding of every frame that they hold.

#include <google/protobuf/message.h>

#include "protocol/FrameCodec.h"
#include "protocol/ProtocolMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvy;
    if (size == 0) return 0;
    const google::protobuf::LogSilencer quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t piece = data[0] + 1;
    ServerFrameReader reader;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        reader.feed(bytes.substr(at, piece));
        while (const auto frame = reader.next()) {
            if (const auto message = ProtocolMgr::newMessage(frame->type)) message->ParseFromString(frame->body);
        }
    }
    return 0;
}
