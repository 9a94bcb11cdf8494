// The registry of the messages that travel on their own: from packet type to message and name, and back.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "protocol/PacketType.h"

namespace google::protobuf {
class Message;
}

namespace zorvy {

/// For code that learns a message's type only at run time. Typed code uses pb::packetTypeOf instead.
/// The registry is a constant table, so there is nothing to construct.
class ProtocolMgr {
public:
    ProtocolMgr() = delete;

    /// Every packet type, in ascending order.
    static std::span<const pb::PacketType> packetTypes();
    /// A fresh, empty message, or null if no message has that number. Include <google/protobuf/message.h> to use it.
    static std::unique_ptr<google::protobuf::Message> newMessage(int type);
    /// "DseFuncSwitch" for 512; empty if no message has that number.
    static std::string_view nameOf(int type);

    /// Nothing for a record that only travels inside other messages.
    static std::optional<pb::PacketType> typeOf(const google::protobuf::Message& message);
    /// By the name without the package, as nameOf() gives it.
    static std::optional<pb::PacketType> typeNamed(std::string_view name);
};

}  // namespace zorvy
