/*
 * Works on protobuf messages through reflection, so that callers need not know the type. Fields
 * are found by name or by walking the descriptor, and single plain values all pass through
 * `copyPlainField`. Missing required fields are tolerated both when writing bytes and when parsing
 * text, so half-filled messages can be handled too.
 */
#include "tools/sandbox/core/Messages.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/text_format.h>

#include "base/Log.h"
#include "protocol/ProtocolMgr.h"

namespace zorvy::sandbox {
namespace {

using google::protobuf::FieldDescriptor;

/// An absent field reads as its default, so copying one onto itself makes it present.
void copyPlainField(const Message& from, const FieldDescriptor* source, Message& to, const FieldDescriptor* target) {
    // One type picks both getter and setter, so the two fields must be singular and of the same
    // C++ type; reflection aborts the program otherwise. Enums and nested messages end in the
    // default case and are not copied.
    const auto& in = *from.GetReflection();
    const auto& out = *to.GetReflection();
    switch (source->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return out.SetInt32(&to, target, in.GetInt32(from, source));
        case FieldDescriptor::CPPTYPE_INT64: return out.SetInt64(&to, target, in.GetInt64(from, source));
        case FieldDescriptor::CPPTYPE_UINT32: return out.SetUInt32(&to, target, in.GetUInt32(from, source));
        case FieldDescriptor::CPPTYPE_UINT64: return out.SetUInt64(&to, target, in.GetUInt64(from, source));
        case FieldDescriptor::CPPTYPE_FLOAT: return out.SetFloat(&to, target, in.GetFloat(from, source));
        case FieldDescriptor::CPPTYPE_DOUBLE: return out.SetDouble(&to, target, in.GetDouble(from, source));
        case FieldDescriptor::CPPTYPE_BOOL: return out.SetBool(&to, target, in.GetBool(from, source));
        case FieldDescriptor::CPPTYPE_STRING: return out.SetString(&to, target, in.GetString(from, source));
        default: return;
    }
}

std::vector<const FieldDescriptor*> presentFields(const Message& message) {
    std::vector<const FieldDescriptor*> fields;
    // Lists count as present when they have at least one entry, so an empty list is not among the
    // results.
    message.GetReflection()->ListFields(message, &fields);
    return fields;
}

std::unique_ptr<Message> newMessage(std::string_view name) {
    // The protocol's own names go first. Other types are found by full name, such as
    // "save.Amounts", provided they are linked into the program; null means neither lookup knew
    // the name.
    if (const auto type = ProtocolMgr::typeNamed(name)) return ProtocolMgr::newMessage(*type);
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string(name));
    if (!type) return nullptr;
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

struct FirstError : google::protobuf::io::ErrorCollector {
    void AddError(int, int, const std::string& message) override {
        // A parser can report several errors for one text; the first is kept and becomes the
        // answer of `parseMessage`.
        if (text.empty()) text = message;
    }

    std::string text;
};

}  // namespace

void copyMatchingFields(const Message& from, Message& to) {
    for (const FieldDescriptor* source : presentFields(from)) {
        const FieldDescriptor* target = to.GetDescriptor()->FindFieldByName(source->name());
        // The types must match as well as the names, since `copyPlainField` reads and writes with
        // the accessors of the source's type.
        if (target && target->cpp_type() == source->cpp_type() && !source->is_repeated() && !target->is_repeated()) {
            copyPlainField(from, source, to, target);
        }
    }
}

void writeOutZeros(Message& message) {
    const auto& reflection = *message.GetReflection();
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        const FieldDescriptor* field = message.GetDescriptor()->field(index);
        const bool nested = field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
        if (field->is_repeated()) {
            // Entries of a plain list have no absent state, so only lists of messages are
            // descended into.
            for (int entry = 0; nested && entry < reflection.FieldSize(message, field); ++entry) {
                writeOutZeros(*reflection.MutableRepeatedMessage(&message, field, entry));
            }
        } else if (nested) {
            // An absent optional message stays absent. Creating it would change what the message
            // says, and a type that contains itself would never come to an end. `MutableMessage`
            // creates a required one.
            if (field->is_required() || reflection.HasField(message, field)) {
                writeOutZeros(*reflection.MutableMessage(&message, field));
            }
        } else if (field->is_required() || field->cpp_type() != FieldDescriptor::CPPTYPE_STRING) {
            copyPlainField(message, field, message, field);
        }
    }
}

void setResultCode(Message& reply, int code) {
    // The first name that fits wins. A field with a fitting name but another type is passed over,
    // so a reply with a text `res` and an int32 `ret` gets its code in `ret`.
    for (const char* name : {"res", "ret", "result", "returnvalue", "sucess"}) {
        const FieldDescriptor* field = reply.GetDescriptor()->FindFieldByName(name);
        if (field && !field->is_repeated() && field->cpp_type() == FieldDescriptor::CPPTYPE_INT32) {
            return reply.GetReflection()->SetInt32(&reply, field, code);
        }
    }
    programmingError("sandbox: {} has no result code", reply.GetTypeName());
}

void overwrite(Message& target, const Message& changes) {
    // `MergeFrom` appends to lists and merges nested messages, so the old content has to go first:
    // 1, 2 overwritten with 3 gives 3, not 1, 2, 3. An empty list in `changes` is not present and
    // so cannot empty the target's. Both messages must be of the same type.
    for (const FieldDescriptor* field : presentFields(changes)) target.GetReflection()->ClearField(&target, field);
    target.MergeFrom(changes);
}

std::string toBytes(const Message& message) {
    std::string bytes;
    {
        // The block ends the streams before `bytes` is returned: the coded stream hands back its
        // unused buffer space on destruction, and until then the string may be longer than the
        // message.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.SetSerializationDeterministic(true);
        message.SerializePartialToCodedStream(&coded);
    }
    return bytes;
}

Result<std::unique_ptr<Message>> parseMessage(std::string_view name, std::string_view text) {
    std::unique_ptr<Message> message = newMessage(name);
    if (!message) return Error{fmt::format("there is no message {}", name)};
    FirstError error;
    google::protobuf::TextFormat::Parser parser;
    parser.RecordErrorsTo(&error);
    // Lets a short text leave out required fields.
    parser.AllowPartialMessage(true);
    if (!parser.ParseFromString(std::string(text), message.get())) return Error{error.text};
    return message;
}

}  // namespace zorvy::sandbox
