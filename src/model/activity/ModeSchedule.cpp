/*
 * Reads the tournament's switch from settings row 1; a missing row counts as off.
 */
#include "model/activity/ModeSchedule.h"

#include "tables/PeakTables.h"

namespace zorvy {

bool ModeSchedule::isPeakTournamentEnabled() const {
    const PeakArenaBaseDataTemplate* settings = PeakArenaBaseDataTemplate::find(1);
    return settings && settings->enable == 1;
}

}  // namespace zorvy
