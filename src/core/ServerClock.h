#pragma once

#include <cstdint>

#include "base/Run.h"

namespace zorvy {

/// The game server's clock, which the heartbeat of `net` fills.
class ServerClock : public Service<ServerClock> {
public:
    virtual ~ServerClock() = default;

    /// Whether the clock can be trusted yet.
    virtual bool isReady() const { return false; }
    /// Whole seconds since 1970; 0 before any time is known.
    virtual std::int64_t getTime() const { return 0; }
};

}  // namespace zorvy
