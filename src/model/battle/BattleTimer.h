#pragma once

#include <functional>

#include "core/EventSystem.h"
#include "core/events/BattlePlaybackEvents.h"

namespace zorvy {

/// The delay of a step that only must not run inside the call that asks for it.
inline constexpr double kNextMoment = .01;

/// Runs a step of the battle after seconds of game time, unless the battle has ended or closed by then.
inline void afterBattleDelay(double seconds, std::function<void()> step) {
    postEvent(event::Battle_Schedule{std::move(step), seconds});
}

template <class Event>
void postAfterBattleDelay(double seconds, Event news) {
    afterBattleDelay(seconds, [news] { postEvent(news); });
}

}  // namespace zorvy
