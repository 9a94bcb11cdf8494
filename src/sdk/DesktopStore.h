#pragma once

#include <optional>
#include <string>

#include "host/HostBridge.h"

namespace zorvy {

/// Stands in for this build's store SDK on a desktop, which has none. Its login succeeds at once, with one account for
/// each installation. Its payment charges nothing, and only asks the web server to credit the product: a development
/// server does, and a real one refuses.
class DesktopStore final : public HostBridge {
public:
    /// Fills HostBridge, before ChannelSdk::install.
    static void install();

    std::optional<std::string> call(const BridgeCall& call) override;

private:
    static void askToPay(const BridgeCall& call);
    static void pay(const BridgeCall& call);

    BridgeCallback onLogin_;
    BridgeCallback onExit_;
};

}  // namespace zorvy
