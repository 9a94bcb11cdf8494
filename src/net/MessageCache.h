#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "base/Run.h"
#include "protocol/PacketType.h"

namespace google::protobuf {
class Message;
}

namespace zorvy {

/// Keeps the last reply to the requests whose answer changes at most once a day, so that screens may ask for it each
/// time they open.
class MessageCache : public Service<MessageCache> {
public:
    /// Starts the day for which the replies that are pushed at login count. Only the first call does anything.
    void init();

    /// The type of the stored reply that answers the request, if there is one that is still valid. The first call of a
    /// new day finds none, and counts on its caller to ask the server.
    std::optional<pb::PacketType> findAnswer(pb::PacketType request);

    /// Keeps a copy, if the message is one of the cached replies.
    void cacheMsg(pb::PacketType type, const google::protobuf::Message& message);
    std::shared_ptr<const google::protobuf::Message> stored(pb::PacketType type) const;

private:
    bool initialised_ = false;
    /// For each daily request, the midnight after which it goes to the server again, on the clock of Time::getTime.
    std::unordered_map<pb::PacketType, std::int64_t> thresholds_;
    std::unordered_map<pb::PacketType, std::shared_ptr<const google::protobuf::Message>> store_;
};

}  // namespace zorvy
