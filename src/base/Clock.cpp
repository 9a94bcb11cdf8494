/*
 * Reads the system's wall clock, steady clock and time zone as plain numbers of seconds.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>

namespace zorvy {

double Clock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Clock::monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int Clock::utcOffset(std::int64_t time) const {
    const std::time_t seconds = time;
    std::tm local{};
    // The offset includes summer time, so it depends on `time`: a zone one hour ahead gives 3600
    // in winter and 7200 in summer. A time that cannot be converted gives 0.
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace zorvy
