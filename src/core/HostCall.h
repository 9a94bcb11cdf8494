#pragma once

// Shorthands for calling the phone app's own classes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostBridge.h"

namespace zorvy {

/// The path of an Android class of the app's own package.
std::string androidClass(std::string_view name);

enum class AndroidResult { None, Text, Integer, Boolean };

/// Calls a static method, whose type signature follows from the values. Gives nothing when the call failed.
std::optional<std::string> callAndroid(std::string className, std::string method, std::vector<BridgeValue> values = {},
                                       AndroidResult result = AndroidResult::None);
std::optional<std::string> callIos(std::string className, std::string method, std::vector<BridgeArgument> record = {});

}  // namespace zorvy
