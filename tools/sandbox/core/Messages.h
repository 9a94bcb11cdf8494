#pragma once

// What can be done to any message, whatever its type.

#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace zorvy::sandbox {

using Message = google::protobuf::Message;

/// Copies each plain field that is set in `from` to the field of the same name and type in `to`.
void copyMatchingFields(const Message& from, Message& to);
/// Sets every absent number and flag, in nested messages too, so that zeros and `false` travel.
void writeOutZeros(Message& message);
/// Sets the result code of a reply, under whichever of the protocol's names for it the reply has.
void setResultCode(Message& reply, int code);
/// Replaces the fields of `target` that `changes` has, lists included.
void overwrite(Message& target, const Message& changes);
/// The same bytes for the same content, which plain serialising does not promise for maps.
std::string toBytes(const Message& message);

/// A message of the protocol or of the save file, from "DseUserData" or "save.Amounts" and a text such as "gold: 5".
Result<std::unique_ptr<Message>> parseMessage(std::string_view name, std::string_view text);

}  // namespace zorvy::sandbox
