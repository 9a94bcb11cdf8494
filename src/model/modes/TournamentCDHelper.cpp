/*
 * Turns the knockout's start time into an entry on the home screen that comes and goes by itself.
 * Control runs through `check`: shortly after `init`, on return from the background, when the
 * server reopens the knockout, and from its own alarm. It either posts the show event and arms the
 * alarm that hides the entry, or arms the one that calls it again. `init` must come first, since
 * it stores the hour and minute from which both distances are worked out afresh.
 */
#include "model/modes/TournamentCDHelper.h"

#include <fmt/format.h>

#include <utility>

#include "core/Scheduler.h"
#include "core/events/AppEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/modes/TournamentData.h"
#include "model/player/PlayerData.h"
#include "net/HeartBeatManager.h"

namespace zorvy {
namespace {

constexpr int kLevel = 30;
constexpr int kServerDays = 6;
constexpr double kFirstCheckDelay = 1;
constexpr int kWindowMinutes = TournamentCDHelper::_TournamentLastTime / 60;

std::int64_t secondsTo(int hour, int minute) {
    return HeartBeatManager::get().getPeriodByData(fmt::format("{}|{}|00", hour, minute));
}

}  // namespace

void TournamentCDHelper::init() {
    if (std::exchange(initialised_, true)) return;
    // Read once: later moves of the knockout's times do not reach the entry.
    startHour_ = TournamentData::get().START_HOUR();
    startMinute_ = TournamentData::get().START_MIN();
    Scheduler::get().scheduleOnce([this] { check(); }, kFirstCheckDelay);
    registerEventListener<event::enterGameFromeBackGround>([this] {
        if (PlayerData::get().getGameIsStart()) check();
    });
    // A server that opens the knockout again offers its entry at once within its hours, or when it falls due.
    closed_ = PlayerData::get().contestclose;
    registerEventListener<event::UserDataUpdate>([this] {
        const bool closed = PlayerData::get().contestclose;
        // `exchange` stores the new state on every update, so only the change from closed to open
        // leads to a check.
        if (std::exchange(closed_, closed) && !closed) check();
    });
}

void TournamentCDHelper::uninit() {
    entry_.stop();
    end_.stop();
}

std::int64_t TournamentCDHelper::getTournamentStart() const {
    return secondsTo(startHour_, startMinute_);
}

std::int64_t TournamentCDHelper::getTournamentEnd() const {
    // In minutes of the day: a start at 19:30 gives 1170 + 40 = 1210, which is 20:10.
    const int minutes = startHour_ * 60 + startMinute_ + kWindowMinutes;
    return secondsTo(minutes / 60, minutes % 60);
}

TournamentCDHelper::Start TournamentCDHelper::getTournamentStartTime() const {
    const std::int64_t start = getTournamentStart();
    const std::int64_t end = getTournamentEnd();
    if (start > kLeadTime || end <= 0) return {};
    if (start > 0) return {false, start};
    return {true, end};
}

bool TournamentCDHelper::mayEnter() {
    const PlayerData& player = PlayerData::get();
    return !player.contestclose && player.level >= kLevel && player.getServerStartDays() >= kServerDays;
}

bool TournamentCDHelper::isTournamentStart() const {
    return mayEnter() && getTournamentStart() <= kLeadTime && getTournamentEnd() > 0;
}

void TournamentCDHelper::check() {
    const std::int64_t start = getTournamentStart();
    const std::int64_t end = getTournamentEnd();
    std::int64_t countdown = -1;
    bool due = false;
    if (end > 0) {
        due = start <= kLeadTime;
        if (!due) countdown = start - kLeadTime;
    }
    if (!mayEnter()) return;
    if (due) {
        postEvent(event::Tournament_Icon_Show{});
        end_.set(static_cast<double>(end), [] { postEvent(event::Tournament_Icon_Hide{}); });
        return;
    }
    // At 1000 seconds before the start this waits 700; `check` then finds 300 left and shows the
    // entry.
    if (countdown > 0) entry_.set(static_cast<double>(countdown), [this] { check(); });
}

}  // namespace zorvy
