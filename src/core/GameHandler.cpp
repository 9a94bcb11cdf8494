/*
 * Follows the app into the background and back through two AppLifecycle signals. Leaving notes the
 * device time and sets up the local reminders. Returning removes them and compares the times: a
 * long absence restarts the game, a shorter one raises the return events after a small delay.
 */
#include "core/GameHandler.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/AppControl.h"
#include "core/EventSystem.h"
#include "core/Reminders.h"
#include "core/Scheduler.h"
#include "core/events/AppEvents.h"
#include "core/events/MenuEvents.h"
#include "host/AppLifecycle.h"

namespace zorvy {
namespace {

constexpr std::int64_t kRestartAfterSeconds = 15 * 60;
constexpr double kReturnNewsDelay = 0.3;

std::int64_t deviceSeconds() {
    return static_cast<std::int64_t>(Clock::get().now());
}

}  // namespace

void GameHandler::init() {
    leaving_ = AppLifecycle::get().enteredBackground.connect([this] { onEnterBackground(); });
    returning_ = AppLifecycle::get().enteredForeground.connect([this] { onEnterForeground(); });
}

void GameHandler::onEnterBackground() {
    logInfo("*** Game did enter background ***");
    backgroundTime_ = deviceSeconds();
    Reminders::get().createLocalNotifications();
    postEvent(event::APP_EnterBackground{});
}

void GameHandler::onEnterForeground() {
    logInfo("*** Game did enter foreground ***");
    const std::int64_t now = deviceSeconds();
    Reminders::get().removeAllLocalNotifications();
    // Without a noted time the absence counts as 0. Exactly 900 seconds still continues the game;
    // 901 restarts it.
    const bool awayTooLong = now - backgroundTime_.value_or(now) > kRestartAfterSeconds;
    // Leaves before the news is scheduled, so a restarting game gets none.
    if (awayTooLong) return restartGame();

    Scheduler::get().scheduleOnce(
        [] {
            postEvent(event::Notice_MainUI_Check{});
            postEvent(event::enterGameFromeBackGround{});
        },
        kReturnNewsDelay);
}

}  // namespace zorvy
