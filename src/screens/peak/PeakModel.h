#pragma once

#include "model/modes/GlobalTournamentData.h"

namespace zorvy {

/// The peak tournament, as every screen of it reads it.
inline GlobalTournamentData& model() {
    return GlobalTournamentData::get();
}

}  // namespace zorvy
