// What the screens of the limited events share: countdowns, periods and the scrolling of their lists.
#pragma once

#include <cstdint>
#include <string>

namespace zorvy {

class Label;
class TableViewLogicBase;

/// Days, hours and minutes while a day is left, down to the seconds alone; a negative time counts as none.
std::string countdownText(std::int64_t seconds);

/// Fills the label's layout text with the start of the type's open switch record as month/day and its end as
/// month/day hour:minute; leaves it as laid out when the type is not open.
void showSwitchPeriod(Label& label, int type);
void showPeriod(Label& label, std::int64_t start, std::int64_t end);

/// Moves the list forward just far enough that the row, from 0, is the last in view: never back, never past the end.
void scrollForwardTo(TableViewLogicBase& list, int row);

}  // namespace zorvy
