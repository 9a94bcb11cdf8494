// What the screens of the limited events share: countdowns, and periods.
#pragma once

#include <cstdint>
#include <string>

namespace zorvy {

class Label;

/// Days, hours and minutes while a day is left, down to the seconds alone; a negative time counts as none.
std::string countdownText(std::int64_t seconds);

/// Fills the label's layout text with the start of the type's open switch record as month/day and its end as
/// month/day hour:minute; leaves it as laid out when the type is not open.
void showSwitchPeriod(Label& label, int type);
void showPeriod(Label& label, std::int64_t start, std::int64_t end);

}  // namespace zorvy
