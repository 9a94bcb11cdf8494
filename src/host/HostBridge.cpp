/*
 * Finds a call's argument by name, the first if names repeat, and by default answers calls with
 * nothing.
 */
#include "host/HostBridge.h"

#include <algorithm>

namespace zorvy {

const BridgeValue* BridgeCall::find(std::string_view name) const {
    const auto found = std::ranges::find(arguments, name, &BridgeArgument::name);
    return found != arguments.end() ? &found->value : nullptr;
}

std::optional<std::string> HostBridge::call(const BridgeCall&) {
    return std::nullopt;
}

}  // namespace zorvy
