#pragma once

#include <cstdint>

#include "core/Alarm.h"
#include "net/Model.h"

namespace zorvy {

/// When the home screen offers the daily knockout: from five minutes before its pick-up to the end of its window, to
/// players of level 30 on a server at least six days old that has the knockout. It raises `Tournament_Icon_Show`
/// when the entry is due, and `Tournament_Icon_Hide` when the window is over.
class TournamentCDHelper : public Model<TournamentCDHelper> {
public:
    static constexpr int kLeadTime = 300;
    static constexpr int _TournamentLastTime = 2400;

    struct Start {
        bool running = false;
        std::int64_t seconds = -1;  ///< to the start, or while running to the end; -1 for none

        bool operator==(const Start&) const = default;
    };

    /// Once a run, when the player's record is there; again after each return from the background.
    void init();
    void uninit();
    /// Signed seconds to today's start and end of the window on the server's clock.
    std::int64_t getTournamentStart() const;
    std::int64_t getTournamentEnd() const;
    Start getTournamentStartTime() const;
    bool isTournamentStart() const;
    /// Shows the entry, or arms the countdown to it.
    void check();

private:
    static bool mayEnter();

    bool initialised_ = false;
    bool closed_ = false;  ///< the server's switch as last heard
    int startHour_ = 0;
    int startMinute_ = 0;
    Alarm entry_;
    Alarm end_;
};

}  // namespace zorvy
