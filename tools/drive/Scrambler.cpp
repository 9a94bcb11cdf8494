/*
 * Writes test values into protobuf messages through reflection, without knowing their classes. One
 * entry point fills a message from the top; the other walks a message that already holds values
 * and alters a share of its fields. Both rely on addValue, which picks a value by the field's type
 * and goes back into fill for a nested message. The depth handed down between them keeps the
 * result from growing without end.
 */
#include "tools/drive/Scrambler.h"

#include <limits>

namespace zorvy::drive {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// A message nested in one at this depth gets a density of 0, so only its required fields are set.
constexpr int kDeepest = 5;
constexpr int kListLengths[] = {1, 1, 2, 3, 12};
// Longer than any row of slots on a screen; only at the top, as lists of lists of it would be too many.
constexpr int kLongList = 64;
// Ids of a ship, an item, a stage and a part, and a time, get past the first look-up and reach the code behind it.
constexpr int kNumbers[] = {0,  0,     0,    1,      1,   2,          3,      -1,        -1000,
                            99, 10100, 1005, 100101, 101, 1510711200, 987654, INT32_MAX, INT32_MIN};
constexpr const char* kTexts[] = {"",
                                  "0",
                                  "1",
                                  "-1",
                                  "10001",
                                  "100101",
                                  "99999999999999999999",
                                  "%s%n%d",
                                  "\xFF\xFE\xE6",
                                  "\xED\xA0\x80\xC0\xAF",
                                  "舰队\xE8\x88",
                                  "../../x",
                                  "a,b|c",
                                  "1,2,3",
                                  "很长很长很长很长很长很长很长很长的名字"};

// An entry listed more than once is drawn more often: three of the 18 numbers are 0, so about one
// draw in six gives it.
template <class T, std::size_t N>
const T& anyOf(const T (&choices)[N], Random& random) {
    return choices[random.bits() % N];
}

// Four draws in five come from the table of ints, widened; the rest fall evenly on the two ends of
// the 64-bit range.
std::int64_t anyLong(Random& random) {
    if (random.chance(.8f)) return anyOf(kNumbers, random);
    return random.chance(.5f) ? INT64_MAX : INT64_MIN;
}

void fill(Message& message, Random& random, float density, int depth);

// Appends one value to a repeated field but overwrites a singular one, so the length of a list is
// the caller's concern.
void addValue(Message& message, const FieldDescriptor* field, Random& random, float density, int depth) {
    const auto& access = *message.GetReflection();
    const bool list = field->is_repeated();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: {
            const int number = random.chance(.3f) ? random.integer(0, 30) : anyOf(kNumbers, random);
            return list ? access.AddInt32(&message, field, number) : access.SetInt32(&message, field, number);
        }
        case FieldDescriptor::CPPTYPE_INT64: {
            const std::int64_t number = anyLong(random);
            return list ? access.AddInt64(&message, field, number) : access.SetInt64(&message, field, number);
        }
        case FieldDescriptor::CPPTYPE_BOOL: {
            const bool flag = random.chance(.5f);
            return list ? access.AddBool(&message, field, flag) : access.SetBool(&message, field, flag);
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            const char* text = anyOf(kTexts, random);
            return list ? access.AddString(&message, field, text) : access.SetString(&message, field, text);
        }
        // Takes the field for a message, so a further scalar type in the schema needs a case of
        // its own above.
        default: {
            Message& inner = list ? *access.AddMessage(&message, field) : *access.MutableMessage(&message, field);
            fill(inner, random, depth < kDeepest ? density : 0, depth + 1);
        }
    }
}

void fill(Message& message, Random& random, float density, int depth) {
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const FieldDescriptor* field = message.GetDescriptor()->field(i);
        if (!field->is_required() && !random.chance(density)) continue;
        // From depth 3 on a list gets a single entry. Five nested lists of 12 would already make
        // 12^5 = 248,832 messages.
        int count = field->is_repeated() && depth < 3 ? anyOf(kListLengths, random) : 1;
        if (field->is_repeated() && depth == 0 && random.chance(.1f)) count = kLongList;
        for (int added = 0; added < count; ++added) addValue(message, field, random, density, depth);
    }
}

}  // namespace

void scramble(Message& message, Random& random, float density) {
    fill(message, random, density, 0);
}

// A field that is not picked is searched for nested messages, and the share applies afresh to the
// fields in them. A picked one is not searched further.
void garble(Message& message, Random& random, float share) {
    const auto& access = *message.GetReflection();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const FieldDescriptor* field = message.GetDescriptor()->field(i);
        if (random.chance(share)) {
            // Required fields are never cleared, as a message without one could not be serialized.
            if (!field->is_required() && random.chance(.3f)) {
                access.ClearField(&message, field);
            } else {
                // Starting at depth 4 keeps the new value small: a nested message is filled at
                // depth 5 with density .7 and lists of one, and whatever it nests gets only
                // required fields.
                addValue(message, field, random, .7f, kDeepest - 1);
            }
        } else if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            continue;
        } else if (field->is_repeated()) {
            for (int at = 0; at < access.FieldSize(message, field); ++at)
                garble(*access.MutableRepeatedMessage(&message, field, at), random, share);
        } else if (access.HasField(message, field)) {
            garble(*access.MutableMessage(&message, field), random, share);
        }
    }
}

}  // namespace zorvy::drive
