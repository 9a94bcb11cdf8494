#pragma once

// The server's time, in the protocol's whole seconds since 1970.

#include <optional>
#include <string>

namespace zorvy::sandbox {

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;
/// The server's zone, in hours ahead of UTC.
inline constexpr int kZone = 8;

int now();
/// Days since 1970 in the server's zone.
int dayNumber(int time = now());
/// The midnight with which the day of that time began.
int startOfDay(int time = now());
/// 0 for Sunday.
int weekday(int time = now());

/// "2017-11-15 10:00", in the server's zone; seconds may follow, and the time may be left out.
std::optional<int> parseTime(const std::string& text);

}  // namespace zorvy::sandbox
