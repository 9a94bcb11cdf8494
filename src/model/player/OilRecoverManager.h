#pragma once

#include <cstdint>

#include "core/Alarm.h"
#include "net/Model.h"

namespace zorvy {

/// Counts down to the next unit of oil, and asks the server to credit it when it is due.
class OilRecoverManager : public Model<OilRecoverManager> {
public:
    /// Seconds for each unit.
    static constexpr int RECOVERY_TIME = 300;

    void init();

    /// The seconds until the next unit, 0 at the cap. It asks the server at once when the record lags behind.
    int GetOilSingleCD();
    /// The seconds until the cap.
    std::int64_t GetOilAllCD();

private:
    void rearm();

    Alarm alarm_;
};

}  // namespace zorvy
