#pragma once

#include <google/protobuf/message.h>

#include "core/Config.h"
#include "core/LogHelper.h"

namespace zorvy {

/// In a debug build, appends the message in readable form to a file of the writable folder.
inline void dumpBattleMessage(const google::protobuf::Message& message, std::string_view file) {
    if (Config::get().Debug) LogHelper::get().logF(message.Utf8DebugString(), file);
}

}  // namespace zorvy
