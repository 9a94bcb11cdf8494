#pragma once

#include "model/modes/TournamentData.h"

namespace zorvy {

/// The day's knockout, as every screen of it reads it.
inline TournamentData& contest() {
    return TournamentData::get();
}

/// The day is over, and its screens only show how it went.
inline bool isReview() {
    return contest().isReview();
}

inline bool reached(TournamentStep step) {
    return contest().reached(step);
}

}  // namespace zorvy
