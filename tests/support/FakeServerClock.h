#pragma once

#include <memory>

#include "base/Clock.h"
#include "core/ServerClock.h"
#include "core/ServerConfig.h"

namespace zorvy {

/// A server clock that is ready, in UTC+8, and moves with the test's own clock.
class FakeServerClock : public ServerClock {
public:
    static FakeServerClock& install() {
        ServerConfig::get().ZONE = 8;
        return Run::current().provide<ServerClock>(std::make_unique<FakeServerClock>());
    }

    void setTime(std::int64_t time) { ahead_ += time - getTime(); }

    bool isReady() const override { return true; }
    std::int64_t getTime() const override { return static_cast<std::int64_t>(Clock::get().now()) + ahead_; }

private:
    std::int64_t ahead_ = 0;
};

}  // namespace zorvy
