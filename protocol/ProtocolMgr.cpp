/*
 * Keeps a constant table with one row for each packet message, filled by including
 * PacketMessages.inc under a macro. Lookups by number use a binary search, which relies on the
 * order checked at compile time; lookups by name go through the rows one by one.
 */
#include "protocol/ProtocolMgr.h"

#include <algorithm>
#include <array>

// The only file that includes every schema. Naming each class here also keeps the linker from dropping any.
#include "protocol/AllSchemas.inc"

namespace zorvy {
namespace {

struct Entry {
    pb::PacketType type;
    std::string_view name;
    // A function and not the instance itself, so that the table can be a compile-time constant.
    const google::protobuf::Message& (*prototype)();
};

template <class Message>
const google::protobuf::Message& prototypeOf() {
    return Message::default_instance();
}

constexpr Entry kEntries[] = {
#define PB_PACKET(Name) {pb::ID_##Name, #Name, &prototypeOf<pb::Name>},
#include "protocol/PacketMessages.inc"
#undef PB_PACKET
};

constexpr auto kPacketTypes = [] {
    std::array<pb::PacketType, std::size(kEntries)> types{};
    std::ranges::transform(kEntries, types.begin(), &Entry::type);
    return types;
}();

// Looks for a neighbour that is not larger than the one before it, so both 7, 3 and 5, 5 stop the
// build.
static_assert(std::ranges::adjacent_find(kPacketTypes, std::ranges::greater_equal()) == kPacketTypes.end(),
              "PacketType.h must list distinct numbers in ascending order");

const Entry* findEntry(int type) {
    const Entry* entry = std::ranges::lower_bound(kEntries, type, {}, [](const Entry& e) -> int { return e.type; });
    // For a number between two rows the search stops at the next higher one, hence the comparison.
    return entry != std::end(kEntries) && entry->type == type ? entry : nullptr;
}

}  // namespace

std::span<const pb::PacketType> ProtocolMgr::packetTypes() {
    return kPacketTypes;
}

std::unique_ptr<google::protobuf::Message> ProtocolMgr::newMessage(int type) {
    const Entry* entry = findEntry(type);
    return std::unique_ptr<google::protobuf::Message>(entry ? entry->prototype().New() : nullptr);
}

std::string_view ProtocolMgr::nameOf(int type) {
    const Entry* entry = findEntry(type);
    return entry ? entry->name : std::string_view();
}

std::optional<pb::PacketType> ProtocolMgr::typeOf(const google::protobuf::Message& message) {
    // The descriptor's name() leaves out the package, which matches the names in the table.
    return typeNamed(message.GetDescriptor()->name());
}

std::optional<pb::PacketType> ProtocolMgr::typeNamed(std::string_view name) {
    const Entry* entry = std::ranges::find(kEntries, name, &Entry::name);
    if (entry == std::end(kEntries)) return std::nullopt;
    return entry->type;
}

}  // namespace zorvy
