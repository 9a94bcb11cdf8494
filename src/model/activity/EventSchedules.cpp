/*
 * Pure calculations for three event screens: which festival day is current and how far to scroll
 * to it, what the tabs, boxes and bar of the power contest show, and where the task list of the
 * server-open seven days starts. Times and scores come in as arguments and nothing is stored, so
 * the same input gives the same answer; only the glow test looks beyond its arguments, to BagData
 * for a quality.
 */
#include "model/activity/EventSchedules.h"

#include <algorithm>

#include "core/Time.h"
#include "model/player/BagData.h"
#include "model/player/Rewards.h"
#include "protocol/activity_challenge.pb.h"

namespace zorvy {
namespace {

constexpr int kFestivalDaysInView = 3;
constexpr int kPartGlowQuality = 4;
constexpr int kShipGlowQuality = 5;

float percentOf(float part, float whole) {
    return whole <= 0 ? 0 : std::clamp(part / whole * 100, 0.0F, 100.0F);
}

}  // namespace

std::int64_t festivalDayBegin(std::int64_t start, int day) {
    return start + std::int64_t{day - 1} * kSecondsPerDay;
}

FestivalDayState festivalDayState(std::int64_t start, int day, std::int64_t now) {
    const std::int64_t since = now - festivalDayBegin(start, day);
    if (since < 0) return FestivalDayState::Upcoming;
    // The closing second is included, so exactly 24 hours after a day began both that day and the
    // next one are current.
    return since <= kSecondsPerDay ? FestivalDayState::Current : FestivalDayState::Over;
}

float festivalScrollOffset(std::int64_t start, std::int64_t now, float contentWidth, float viewWidth, float dayWidth) {
    const std::int64_t since = now - start;
    // Rounded up, so the closing second belongs to the ending day: exactly three days in is day 3
    // and no scroll, one second more is day 4 and one day's width to the left.
    const std::int64_t day = since <= 0 ? 0 : (since + kSecondsPerDay - 1) / kSecondsPerDay;
    if (day <= kFestivalDaysInView) return 0;
    const float furthest = std::max(contentWidth - viewWidth, 0.0F);
    return -std::min(static_cast<float>(day - kFestivalDaysInView) * dayWidth, furthest);
}

namespace FightRank {

int rankingType(int tab) {
    switch (tab) {
        case kStars: return 1;
        case kArena: return 7;
        default: return 5;
    }
}

int awardRow(int tab, int box) {
    // Stars take rows 1 to 3, arena 4 to 6 and power 7 to 9, so arena box 2 is row 5.
    const int first = tab == kPower ? 7 : tab == kStars ? 1 : 4;
    return first + std::clamp(box, 1, kBoxes) - 1;
}

TabChoice chooseTab(int tab, std::int64_t starsLeft, std::int64_t arenaLeft) {
    if (tab == kStars && starsLeft <= 0) return TabChoice::Ended;
    // Must come before the arena's own end test: while the star phase runs, the arena is not yet
    // open, whatever its time left says.
    if (tab == kArena && starsLeft > 0) return TabChoice::NotYet;
    if (tab == kArena && arenaLeft <= 0) return TabChoice::Ended;
    return TabChoice::Select;
}

int daysUntilArena(std::int64_t starsLeft) {
    // Part of a day counts as a whole one: 90000 seconds give 2, and exactly two days also give 2.
    if (starsLeft > 2 * kSecondsPerDay) return 3;
    return starsLeft > kSecondsPerDay ? 2 : 1;
}

bool reached(int tab, int count, std::int64_t score, int rank) {
    return tab == kArena ? rank > 0 && rank <= count : count <= score;
}

std::array<float, kBoxes> arenaSegments(int rank, const std::array<int, kBoxes>& thresholds) {
    // The thresholds are expected to fall, as a smaller rank is better. With 200, 100 and 50, rank
    // 300 fills half of the first segment, (400 - 300) / (400 - 200), and rank 150 gives 100, 50
    // and 0.
    const auto [a, b, c] = thresholds;
    if (rank <= 0 || rank > kArenaBarStart) return {0, 0, 0};
    if (rank > a)
        return {percentOf(static_cast<float>(kArenaBarStart - rank), static_cast<float>(kArenaBarStart - a)), 0, 0};
    if (rank > b) return {100, percentOf(static_cast<float>(a - rank), static_cast<float>(a - b)), 0};
    if (rank > c) return {100, 100, percentOf(static_cast<float>(b - rank), static_cast<float>(b - c))};
    return {100, 100, 100};
}

BoxTap tapBox(int tab, int count, std::int64_t score, int rank, bool claimed) {
    if (tab == kArena) {
        // Tested before the claimed flag, so a rank that has slipped behind the threshold shows
        // the preview even for a claimed box.
        if (count < rank) return BoxTap::Preview;
        if (claimed) return BoxTap::Done;
        // No place, or one that no ranking gives, claims nothing.
        if (rank <= 0) return BoxTap::Preview;
        return BoxTap::Claim;
    }
    if (count > score) return BoxTap::Preview;
    return claimed ? BoxTap::Done : BoxTap::Claim;
}

}  // namespace FightRank

int getUndoneIndex(const std::vector<pb::NewUserSevenDetail>& tasks) {
    const int n = static_cast<int>(tasks.size());
    const auto open = std::ranges::find_if(
        tasks, [](const pb::NewUserSevenDetail& task) { return task.getinfo() == 0 || task.getinfo() == 1; });
    // Counted from 1, or the full length when no task is open. With 10 tasks and the third one
    // open, k is 3 and the result 6; an open last task, no open task and an empty list give 0.
    const int k = open == tasks.end() ? n : static_cast<int>(open - tasks.begin()) + 1;
    return n - k == 0 ? 0 : n - k - 1;
}

float sevenDayListOffset(int scrollRow, float rowHeight, float contentHeight, float viewHeight) {
    const float lift = scrollRow >= 2 ? rowHeight / 2 - 10 : 0;
    // Row height 100 and scroll row 6 give -600 + 40 = -560. The inner maximum keeps the lower
    // bound at or below 0 for a list shorter than its view, as std::clamp requires.
    const float wanted = -rowHeight * static_cast<float>(scrollRow) + lift;
    return std::clamp(wanted, -std::max(contentHeight - viewHeight, 0.0F), 0.0F);
}

bool sevenDayGlows(const Reward& reward) {
    switch (reward.type) {
        case RewardKind::Diamond: return true;
        case RewardKind::Part: return BagData::getDropInfo(reward).quality >= kPartGlowQuality;
        case RewardKind::Tank: return BagData::getDropInfo(reward).quality >= kShipGlowQuality;
        default: return false;
    }
}

}  // namespace zorvy
