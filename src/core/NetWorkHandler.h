#pragma once

#include "host/Reachability.h"

namespace zorvy {

/// Whether the network works, by what the device last reported.
class NetWorkHandler : public Service<NetWorkHandler> {
public:
    /// Asks a phone to report every change.
    void init();

    NetworkKind getNetState() const { return Reachability::get().current(); }
    /// An unknown state counts as working.
    bool isWorking() const { return getNetState() != NetworkKind::None; }
};

}  // namespace zorvy
