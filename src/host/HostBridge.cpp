#include "host/HostBridge.h"

#include <algorithm>
#include <charconv>

namespace zorvy {

const BridgeValue* BridgeCall::find(std::string_view name) const {
    const auto found = std::ranges::find(arguments, name, &BridgeArgument::name);
    return found != arguments.end() ? &found->value : nullptr;
}

std::optional<std::string> HostBridge::call(const BridgeCall&) {
    return std::nullopt;
}

std::optional<std::int64_t> HostBridge::callForInteger(const BridgeCall& call) {
    const std::string text = this->call(call).value_or("");
    std::int64_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

}  // namespace zorvy
