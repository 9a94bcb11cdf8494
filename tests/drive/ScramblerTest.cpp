/*
 * Scrambles the messages that are named with a leading Dse and checks what the scrambler puts into
 * them. One test asks for density 0 and looks at each message by itself. The other fills the
 * messages at two higher densities, gathers the extremes in one Seen for each seed, and judges
 * only the sum, since a single message need not hold every kind of nonsense. Seen walks a message
 * by reflection, with look and lookAt calling each other, so a value counts at whatever depth it
 * is nested.
 */
#include <gtest/gtest.h>

#include <limits>

#include "protocol/ProtocolMgr.h"
#include "tools/drive/Scrambler.h"

namespace zorvy::drive {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Decodes each character into its code point instead of only matching byte patterns, because
// overlong forms and surrogates have well-formed bytes and show only in the decoded number.
bool isSoundUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass U+10FFFF, so
        // they get length 0 like a stray continuation byte.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        if (length == 0 || at + length > text.size()) return false;
        // The shift leaves the payload bits of the lead byte: for length 3 the mask is 0x0F, so
        // 0xE8 gives 8. A single byte is its own code point.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            point = point << 6 | (next & 0x3F);
        }
        // Indexed by length, the smallest point that needs that many bytes. 0xC0 0xAF never gets
        // here, but 0xE0 0x80 0x80 decodes to 0 and falls below 0x800.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < least[length] || (point >= 0xD800 && point < 0xE000) || point > 0x10FFFF) return false;
        at += length;
    }
    return true;
}

/// What a hostile server has said, over all its messages.
struct Seen {
    // Both extremes start at 0, so a least that is still 0 means that no negative number was met.
    std::int64_t least = 0;
    std::int64_t most = 0;
    int longestList = 0;
    bool shortList = false;
    bool brokenText = false;
    bool emptyText = false;

    void look(const Message& message) {
        const auto& access = *message.GetReflection();
        std::vector<const FieldDescriptor*> fields;
        access.ListFields(message, &fields);
        for (const FieldDescriptor* field : fields) {
            const int count = field->is_repeated() ? access.FieldSize(message, field) : 1;
            if (field->is_repeated()) {
                longestList = std::max(longestList, count);
                // ListFields leaves out empty lists, so a count here is at least 1, and an empty
                // list leaves no trace.
                shortList |= count == 1;
            }
            // An index of -1 tells lookAt to use the getter for a single field; the repeated
            // getters would be wrong there.
            for (int at = 0; at < count; ++at) lookAt(message, field, field->is_repeated() ? at : -1);
        }
    }

    void lookAt(const Message& message, const FieldDescriptor* field, int at) {
        const auto& access = *message.GetReflection();
        // Stays 0 for texts, nested messages and the types that are not read, which cannot move
        // least or most past where they started.
        std::int64_t number = 0;
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                number = at < 0 ? access.GetInt32(message, field) : access.GetRepeatedInt32(message, field, at);
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                number = at < 0 ? access.GetInt64(message, field) : access.GetRepeatedInt64(message, field, at);
                break;
            case FieldDescriptor::CPPTYPE_STRING: {
                const std::string text =
                    at < 0 ? access.GetString(message, field) : access.GetRepeatedString(message, field, at);
                brokenText |= !isSoundUtf8(text);
                emptyText |= text.empty();
                break;
            }
            case FieldDescriptor::CPPTYPE_MESSAGE:
                look(at < 0 ? access.GetMessage(message, field) : access.GetRepeatedMessage(message, field, at));
                break;
            default: break;
        }
        least = std::min(least, number);
        most = std::max(most, number);
    }
};

std::vector<pb::PacketType> serverMessages() {
    std::vector<pb::PacketType> types;
    for (const pb::PacketType type : ProtocolMgr::packetTypes())
        if (ProtocolMgr::nameOf(type).starts_with("Dse")) types.push_back(type);
    return types;
}

// ListFields reports only fields that are set, so an optional field or a filled list at density 0
// fails here. IsInitialized checks the other direction: each required field is there, in nested
// messages too.
TEST(ScramblerTest, AnEmptyMessageHoldsOnlyWhatItMust) {
    Random random(1);
    for (const pb::PacketType type : serverMessages()) {
        const auto message = ProtocolMgr::newMessage(type);
        scramble(*message, random, 0);
        std::vector<const FieldDescriptor*> fields;
        message->GetReflection()->ListFields(*message, &fields);
        for (const FieldDescriptor* field : fields) EXPECT_TRUE(field->is_required()) << field->full_name();
        EXPECT_TRUE(message->IsInitialized()) << ProtocolMgr::nameOf(type);
    }
}

TEST(ScramblerTest, EachSeedSaysEveryKindOfNonsense) {
    ASSERT_TRUE(isSoundUtf8("舰队 ok"));
    // In order: a character cut off after two of its three bytes, the surrogate U+D800, and an
    // overlong slash.
    ASSERT_FALSE(isSoundUtf8("舰\xE8\x88") || isSoundUtf8("\xED\xA0\x80") || isSoundUtf8("\xC0\xAF"));
    for (const std::uint64_t seed : {1, 2, 3}) {
        Random random(seed);
        Seen seen;
        for (const pb::PacketType type : serverMessages()) {
            for (const float density : {.7f, 1.f}) {
                const auto message = ProtocolMgr::newMessage(type);
                scramble(*message, random, density);
                seen.look(*message);
            }
        }
        // No 64-bit number lies below the minimum, so this holds only when that very value was
        // seen; the same goes for the maximum.
        EXPECT_LE(seen.least, std::numeric_limits<std::int64_t>::min()) << seed;
        EXPECT_GE(seen.most, std::numeric_limits<std::int64_t>::max()) << seed;
        EXPECT_GE(seen.longestList, 50) << seed;
        EXPECT_TRUE(seen.shortList) << seed;
        EXPECT_TRUE(seen.brokenText) << seed;
        EXPECT_TRUE(seen.emptyText) << seed;
    }
}

}  // namespace
}  // namespace zorvy::drive
