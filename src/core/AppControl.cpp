/*
 * Signals a restart at most once, and on leaving lets listeners save before the client quits.
 */
#include "core/AppControl.h"

#include <utility>

#include "core/Reminders.h"
#include "host/AppLifecycle.h"

namespace zorvy {

void AppControl::restart() {
    // The flag is set before the signal, so a listener that asks again causes no second one.
    if (!std::exchange(restartRequested_, true)) restarting.emit();
}

void AppControl::leave() {
    savingBeforeExit.emit();
    Reminders::get().createLocalNotifications();
    AppLifecycle::get().quit();
}

void restartGame() {
    AppControl::get().restart();
}

}  // namespace zorvy
