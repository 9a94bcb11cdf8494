#pragma once

// Calls into the phone app around the client, by class and method name.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Run.h"

namespace zorvy {

/// What the app hands to a callback: one text, or on iOS also a record.
struct BridgeReply {
    std::string text;
    std::map<std::string, std::string> record;
};

using BridgeCallback = std::function<void(const BridgeReply&)>;
using BridgeValue = std::variant<std::string, std::int64_t, double, bool, BridgeCallback>;

/// iOS takes its arguments by name; Android takes them in order, and the name stays empty.
struct BridgeArgument {
    std::string name;
    BridgeValue value;
};

struct BridgeCall {
    std::string className;
    std::string method;
    std::vector<BridgeArgument> arguments;
    std::string signature;  // Android only, such as "(Ljava/lang/String;)V".

    /// The named argument, or null.
    const BridgeValue* find(std::string_view name) const;
};

/// A desktop has no such app, so here every call fails.
class HostBridge : public Service<HostBridge> {
public:
    virtual ~HostBridge() = default;

    /// The method's result as text (empty when it has none), or nothing when the call failed.
    virtual std::optional<std::string> call(const BridgeCall& call);
};

}  // namespace zorvy
