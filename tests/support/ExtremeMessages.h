#pragma once

#include <google/protobuf/message.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "protocol/ProtocolMgr.h"
#include "tests/support/FakeServer.h"

namespace zorvy {

/// Sets every whole number but the result code to the value, and every text to a list of it that a split at "|" finds
/// hard to read, with one element in each list.
inline void fillNumbers(google::protobuf::Message& message, int value) {
    using Field = google::protobuf::FieldDescriptor;
    const auto& reflection = *message.GetReflection();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const Field* field = message.GetDescriptor()->field(i);
        const bool list = field->is_repeated();
        if (field->cpp_type() == Field::CPPTYPE_MESSAGE) {
            fillNumbers(list ? *reflection.AddMessage(&message, field) : *reflection.MutableMessage(&message, field),
                        value);
        } else if (field->cpp_type() == Field::CPPTYPE_INT32) {
            const int number =
                field->name() == "res" || field->name() == "ret" || field->name() == "result" ? 0 : value;
            list ? reflection.AddInt32(&message, field, number) : reflection.SetInt32(&message, field, number);
        } else if (field->cpp_type() == Field::CPPTYPE_STRING) {
            const std::string text = std::to_string(value) + "|x||" + std::to_string(value);
            list ? reflection.AddString(&message, field, text) : reflection.SetString(&message, field, text);
        } else if (field->cpp_type() == Field::CPPTYPE_INT64) {
            // The widest values of the type, where the value is one of the extremes of an int.
            const std::int64_t number = value == INT_MAX ? INT64_MAX : value == INT_MIN ? INT64_MIN : value;
            list ? reflection.AddInt64(&message, field, number) : reflection.SetInt64(&message, field, number);
        }
    }
}

/// Sets the whole numbers but the result code to the lowest and the highest of their types in turn, in runs of
/// `run` fields, so that a difference or a sum of two of them is as wide as it can be. Texts are as `fillNumbers` sets
/// them.
inline void fillMixedNumbers(google::protobuf::Message& message, int run, bool lowFirst) {
    using Field = google::protobuf::FieldDescriptor;
    const auto& reflection = *message.GetReflection();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const Field* field = message.GetDescriptor()->field(i);
        const bool list = field->is_repeated();
        const bool low = (i / run % 2 == 0) == lowFirst;
        if (field->cpp_type() == Field::CPPTYPE_MESSAGE) {
            auto& inner = list ? *reflection.AddMessage(&message, field) : *reflection.MutableMessage(&message, field);
            fillMixedNumbers(inner, run, low);
        } else if (field->cpp_type() == Field::CPPTYPE_INT32) {
            const bool code = field->name() == "res" || field->name() == "ret" || field->name() == "result";
            const int number = code ? 0 : low ? INT_MIN : INT_MAX;
            list ? reflection.AddInt32(&message, field, number) : reflection.SetInt32(&message, field, number);
        } else if (field->cpp_type() == Field::CPPTYPE_INT64) {
            const std::int64_t number = low ? INT64_MIN : INT64_MAX;
            list ? reflection.AddInt64(&message, field, number) : reflection.SetInt64(&message, field, number);
        } else if (field->cpp_type() == Field::CPPTYPE_STRING) {
            const std::string text = std::to_string(low ? INT_MIN : INT_MAX) + "|x||0";
            list ? reflection.AddString(&message, field, text) : reflection.SetString(&message, field, text);
        }
    }
}

/// Calls back with a new message of each server type of the schemas whose file names begin with one of the prefixes.
template <class Visit>
void forEachServerMessage(std::initializer_list<std::string> prefixes, Visit visit) {
    for (const pb::PacketType type : ProtocolMgr::packetTypes()) {
        const auto message = ProtocolMgr::newMessage(type);
        const std::string& file = message->GetDescriptor()->file()->name();
        const auto holdsIt = [&](const std::string& prefix) { return file.starts_with("protocol/" + prefix); };
        if (std::ranges::none_of(prefixes, holdsIt) || !message->GetDescriptor()->name().starts_with("Dse")) continue;
        visit(type, *message);
    }
}

/// Pushes every server message, so filled, of the schemas whose file names begin with one of the prefixes.
inline void pushExtremeMessages(FakeServer& server, std::initializer_list<std::string> prefixes, int value) {
    forEachServerMessage(prefixes, [&](pb::PacketType type, google::protobuf::Message& message) {
        fillNumbers(message, value);
        server.push(type, message.ShortDebugString());
    });
}

/// Pushes every server message of those schemas four times, its numbers mixed at their extremes by `fillMixedNumbers`
/// in runs of one and of two, each run beginning low and then high, and calls back after each push of them all.
template <class Read>
void pushMixedExtremes(FakeServer& server, std::initializer_list<std::string> prefixes, Read read) {
    for (const int run : {1, 2}) {
        for (const bool lowFirst : {true, false}) {
            forEachServerMessage(prefixes, [&](pb::PacketType type, google::protobuf::Message& message) {
                fillMixedNumbers(message, run, lowFirst);
                server.push(type, message.ShortDebugString());
            });
            read();
        }
    }
}

/// Pushes every server message of those schemas with none of its fields.
inline void pushEmptyMessages(FakeServer& server, std::initializer_list<std::string> prefixes) {
    forEachServerMessage(prefixes, [&](pb::PacketType type, google::protobuf::Message&) { server.push(type, ""); });
}

}  // namespace zorvy
