// The calendars and figures of the festival seven days, the power contest and the server-open seven days.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tables/Reward.h"

namespace pb {
class NewUserSevenDetail;
}

namespace zorvy {

// The festival seven days: each day may be claimed on that day only.

enum class FestivalDayState { Upcoming, Current, Over };

/// A day counts as current from its beginning through exactly 24 hours later.
FestivalDayState festivalDayState(std::int64_t start, int day, std::int64_t now);
std::int64_t festivalDayBegin(std::int64_t start, int day);
/// The horizontal offset that brings the current day into view: none up to day 3, then a day's width a day, within
/// the list.
float festivalScrollOffset(std::int64_t start, std::int64_t now, float contentWidth, float viewWidth, float dayWidth);

// The power contest: three phases counted from the server's opening midnight.

namespace FightRank {

inline constexpr int kPower = 1;
inline constexpr int kStars = 2;
inline constexpr int kArena = 3;
inline constexpr int kBoxes = 3;
/// Beyond this arena rank the first segment of the bar stays empty.
inline constexpr int kArenaBarStart = 400;

/// The ranking type that a tab asks for.
int rankingType(int tab);
/// The row of LimitRankPointsAwardTemplate behind a box, from 1.
int awardRow(int tab, int box);

/// What a tap on a tab does, by the phase times left.
enum class TabChoice { Select, Ended, NotYet };
TabChoice chooseTab(int tab, std::int64_t starsLeft, std::int64_t arenaLeft);
/// The N of "%d天后开启" while the star phase still has that many seconds.
int daysUntilArena(std::int64_t starsLeft);

/// Whether the player's score or rank reaches a box's threshold.
bool reached(int tab, int count, std::int64_t score, int rank);
/// The three segments of the arena bar, in percent.
std::array<float, kBoxes> arenaSegments(int rank, const std::array<int, kBoxes>& thresholds);

/// What a tap on a box shows: the preview, or the done popup with or without a claim.
enum class BoxTap { Preview, Done, Claim };
BoxTap tapBox(int tab, int count, std::int64_t score, int rank, bool claimed);

}  // namespace FightRank

// The server-open seven days.

/// The scroll row of a task list: how many rows from its end the first task not yet claimed lies, less one.
int getUndoneIndex(const std::vector<pb::NewUserSevenDetail>& tasks);
/// The offset of a list of equal rows scrolled that many rows from its end, kept within the list.
float sevenDayListOffset(int scrollRow, float rowHeight, float contentHeight, float viewHeight);
/// Whether a reward gets the glow ring: diamonds, a part of quality 4 or more, a ship of quality 5 or more.
bool sevenDayGlows(const Reward& reward);

}  // namespace zorvy
