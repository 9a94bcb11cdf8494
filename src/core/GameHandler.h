#pragma once

#include <cstdint>
#include <optional>

#include "base/Run.h"
#include "base/Signal.h"

namespace zorvy {

/// Reacts when the app leaves the foreground and returns. After a long absence it restarts the client.
class GameHandler : public Service<GameHandler> {
public:
    void init();

private:
    void onEnterBackground();
    void onEnterForeground();

    std::optional<std::int64_t> backgroundTime_;
    Subscription leaving_;
    Subscription returning_;
};

}  // namespace zorvy
