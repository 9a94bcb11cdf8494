#pragma once

#include <array>
#include <string>

namespace zorvy {

/// The steps of the daily knockout, in their order. From `fightPickup` on they are rows of ContestTimeTemplate.
enum class TournamentStep {
    null = -1,  ///< outside the day's window
    cd,         ///< the countdown
    fightPickup,
    fightUpgradePre,
    fight16,
    fight8,
    fight4,
    chipin,
    fightSemifinal,
    fightFinal,
    fightEnd,  ///< only a boundary: never the current step
};

/// At which second of the server's day each step starts.
class TournamentSchedule {
public:
    struct Moment {
        TournamentStep step = TournamentStep::null;
        int secondsLeft = 0;  ///< until the next step; before the pick-up, until that

        bool operator==(const Moment&) const = default;
    };

    /// The design table's.
    TournamentSchedule();

    /// Moves the pick-up and the bracket's preparation. The later steps keep their distance from the latter.
    void move(int pickupStart, int preparationStart);
    int startOf(TournamentStep step) const;
    Moment at(int secondOfDay) const;
    /// Empty before the pick-up.
    static std::string nameOf(TournamentStep step);

private:
    std::array<int, static_cast<int>(TournamentStep::fightEnd) + 1> starts_{};
};

}  // namespace zorvy
