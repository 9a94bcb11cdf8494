#pragma once

#include <optional>

#include "base/Run.h"

namespace zorvy {

/// The start-up funnel, which tells the operator how far new installations get. Each step is reported once for an
/// installation, and nothing is from the run after its first game login on.
class Statistics : public Service<Statistics> {
public:
    enum class ID {
        NOTICE,
        CHECK_READY,
        CHECK_ING,
        CHECK_FAILED,
        OLD_VERSION,
        DOWNLOAD_READY,
        DOWNLOAD_ING,
        DOWNLOAD_FINISH,
        DOWNLOAD_ERROR,
        LOGIN_PLATFORM,
        START_GAME,
        LOGIN_GAME,
        LOGIN_SUCC,
        LOGIN_FAILED,
    };

    /// Call it every time that the step is reached.
    void record(ID step);

private:
    /// As it stood at the first step of this run.
    std::optional<bool> enabled_;
};

}  // namespace zorvy
