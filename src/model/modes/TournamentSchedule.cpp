/*
 * Holds the start of each step as a second of the day and finds the step that a given second falls
 * in. The constructor fills the starts from the design table, and `move` shifts them to the
 * server's times, after which `at` answers from the shifted ones. `at` relies on the starts rising
 * from step to step.
 */
#include "model/modes/TournamentSchedule.h"

#include "core/Time.h"
#include "tables/ContestTables.h"

namespace zorvy {
namespace {

constexpr int kCountdown = 300;
constexpr int kCd = static_cast<int>(TournamentStep::cd);
constexpr int kPickup = static_cast<int>(TournamentStep::fightPickup);
constexpr int kPreparation = static_cast<int>(TournamentStep::fightUpgradePre);
constexpr int kEnd = static_cast<int>(TournamentStep::fightEnd);

}  // namespace

TournamentSchedule::TournamentSchedule() {
    for (int step = kPickup; step <= kEnd; ++step) {
        const ContestTimeTemplate& row = ContestTimeTemplate::findOrBlank(step);
        starts_[step] = row.hour * kSecondsPerHour + row.minute * kSecondsPerMinute;
    }
    starts_[kCd] = starts_[kPickup] - kCountdown;
}

void TournamentSchedule::move(int pickupStart, int preparationStart) {
    starts_[kPickup] = pickupStart;
    starts_[kCd] = pickupStart - kCountdown;
    // Taken before the loop overwrites the old start. Moving the preparation from 20:00 to 20:10
    // adds 600 to it and to every later step.
    const int shift = preparationStart - starts_[kPreparation];
    for (int step = kPreparation; step <= kEnd; ++step) starts_[step] += shift;
}

int TournamentSchedule::startOf(TournamentStep step) const {
    // `null` is -1 and would index before the array.
    return step == TournamentStep::null ? -1 : starts_[static_cast<int>(step)];
}

TournamentSchedule::Moment TournamentSchedule::at(int secondOfDay) const {
    const int untilPickup = starts_[kPickup] - secondOfDay;
    if (secondOfDay < starts_[kCd]) return {TournamentStep::null, untilPickup};
    if (untilPickup > 0) return {TournamentStep::cd, untilPickup};
    for (int step = kPickup; step < kEnd; ++step) {
        if (secondOfDay < starts_[step + 1])
            return {static_cast<TournamentStep>(step), starts_[step + 1] - secondOfDay};
    }
    // The day's last step is over and `untilPickup` is negative, so this counts to tomorrow's
    // pick-up: 9800 seconds after it, 86400 - 9800 = 76600 remain.
    return {TournamentStep::null, kSecondsPerDay + untilPickup};
}

std::string TournamentSchedule::nameOf(TournamentStep step) {
    return ContestTimeTemplate::findOrBlank(static_cast<int>(step)).name;
}

}  // namespace zorvy
