#pragma once

#include "base/Run.h"

namespace zorvy {

/// What the activity entries ask of the camp war and the peak tournament. The defaults are those of a build without
/// them.
class ModeSchedule : public Service<ModeSchedule> {
public:
    virtual ~ModeSchedule() = default;

    virtual bool hasCampWar() const { return false; }
    virtual bool isCampWarRunning(bool /*crossServer*/) const { return false; }
    virtual bool isPeakTournamentEnabled() const { return false; }
};

}  // namespace zorvy
