#pragma once

#include "base/Run.h"

namespace zorvy {

/// What the activity entries ask of the camp war and the peak tournament. The camp war's defaults are those of a
/// build without it.
class ModeSchedule : public Service<ModeSchedule> {
public:
    virtual ~ModeSchedule() = default;

    virtual bool hasCampWar() const { return false; }
    virtual bool isCampWarRunning(bool /*crossServer*/) const { return false; }
    /// By the switch of the tournament's settings.
    virtual bool isPeakTournamentEnabled() const;
};

}  // namespace zorvy
